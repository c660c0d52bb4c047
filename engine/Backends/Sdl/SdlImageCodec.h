#pragma once
#include <string>

namespace engine {

// Installs the picture codec made from SDL_image (PNG and the other formats it reads) as the
// engine's. The app does it when it opens; the headless harness does it for tests. Idempotent.
void InstallSdlImageCodec();

// The desktop's opener for web addresses (SDL_OpenURL: an exec of the opener program, no shell),
// for `Application::SetUrlOpener`.
bool OpenUrlWithSystem(const std::string& url);

}  // namespace engine
