#pragma once
#include <string>

#include "engine/Core/Object.h"

namespace engine {

// The base of the game's data assets (dialogues, characters, items, ...). Assets are free objects
// (engine::New), shared by everyone who loads them and never copied; they are pointed at through
// Ref<T>, so a destroyed asset counts as unset.
class Asset : public Object {
public:
    Asset() = default;
    explicit Asset(std::string n) : Object(std::move(n)) {}

    // The file it was read from, relative to the asset folder; empty for an asset made in code.
    std::string assetPath;
};

}  // namespace engine
