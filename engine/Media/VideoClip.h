#pragma once
#include <filesystem>
#include <string>

#include "engine/Core/Object.h"

namespace engine {

// A video file the game ships: its name (the file's stem) and where it lies. The pictures and the
// sound are decoded while a VideoPlayer plays it, never kept whole.
class VideoClip : public Object {
public:
    VideoClip(std::string name, std::filesystem::path file) : Object(std::move(name)), file_(std::move(file)) {}

    // A free clip owned by the engine for an existing file; nullptr with one log line when the
    // file is not there (whether it holds a video shows when it is prepared).
    static VideoClip* LoadFromFile(const std::filesystem::path& file);

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

}  // namespace engine
