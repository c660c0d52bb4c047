/*
 * Turns a path into a clip object after checking only that a regular file is there; its contents
 * are not opened.
 */
#include "engine/Media/VideoClip.h"

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"

namespace engine {

VideoClip* VideoClip::LoadFromFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        Log::Error("Video file '" + file.string() + "' not found.");
        return nullptr;
    }
    return New<VideoClip>(file.stem().string(), file);
}

}  // namespace engine
