#pragma once
#include <string_view>

#include "engine/Core/Ref.h"

namespace engine {
class Sprite;
}

// Pictures drawn by code, so the game ships no picture files.
namespace scenes::art {

// The dialogue portrait of a character: "bima" (a boy), "tara" (a girl) or "petugas" (the
// disaster-response officer), a friendly face on a transparent square. Drawn once per engine and
// shared. Unset, with a log line, for another name.
engine::Ref<engine::Sprite> Portrait(std::string_view name);
// The same face in a mood: "sad" (a frown under worried brows, for a sad line), or "" for the
// friendly face above. Unset, with a log line, for another name or mood.
engine::Ref<engine::Sprite> Portrait(std::string_view name, std::string_view mood);

}  // namespace scenes::art
