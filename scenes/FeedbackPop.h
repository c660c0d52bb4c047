#pragma once
#include "engine/Core/Component.h"
#include "engine/Math/Vec3.h"

namespace engine {
class AudioSource;
class CanvasGroup;
class GameObject;
}  // namespace engine

// The answer to one move, at the spot where the child made it and at once: a "+1" with a sparkle
// and the reward sound for a right move, a soft sad face and the gentle "oops" for a wrong one. It
// rises a little, fades and is gone by itself after `duration`; it never takes a tap.
namespace scenes {

class FeedbackPop : public engine::Component {
public:
    // Seconds until the sign removes itself.
    float duration = 0.9f;

    void Update() override;

private:
    friend FeedbackPop* PopFeedback(engine::GameObject*, engine::Vec3, bool, engine::AudioSource*);
    engine::CanvasGroup* group_ = nullptr;
    float elapsed_ = 0;
};

// Shows the sign over `parent` (a canvas root: drawn over the play) at `worldPoint`, and plays the
// move's sound on `sound` when one is given.
FeedbackPop* PopFeedback(engine::GameObject* parent, engine::Vec3 worldPoint, bool right, engine::AudioSource* sound);

}  // namespace scenes
