#include "Scripts/Utilities/QuitGameHandler.h"

#include "engine/Core/Log.h"
#include "engine/Platform/Application.h"

namespace Pelomar::Utilities {

void QuitGameHandler::Quit() {
    engine::Log::Info("[QuitGameHandler] Quitting application...");
    engine::Application::Quit();
}

}  // namespace Pelomar::Utilities
