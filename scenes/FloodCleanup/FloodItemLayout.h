#pragma once
#include "engine/Math/Vec2.h"

namespace engine {
class AudioSource;
class Prefab;
}

namespace scenes {

// The measures of one falling object of the flood screens. The single screen and the split
// screen build the same object (a soft disc that catches the taps, the kind's emoji on it and its
// name below, written by its ItemCardFace), each sized for its play field.
struct FloodItemLayout {
    engine::Vec2 size;  // the disc
    float pictureFontSize = 0;
    engine::Vec2 picturePosition, pictureSize;  // the emoji, from the disc's centre
    float nameFontSize = 0;
    engine::Vec2 namePosition, nameSize;  // the name, bold, from the disc's centre
};

// The template every falling object of a round is made from. Only the disc catches taps. A tap
// the object takes is answered at once at the object (FloodTapFeedback), its sound on `feedback`.
engine::Prefab* MakeFloodItemTemplate(const FloodItemLayout& layout, engine::AudioSource* feedback);

}  // namespace scenes
