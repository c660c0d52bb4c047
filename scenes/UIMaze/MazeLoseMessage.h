#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine

namespace scenes {

// The lose popup's words, chosen as it opens: the referee shows the same popup for a wall, for a
// line let go before its goal, and when the last life is gone, and a child needs to hear which.
// At the end of the lives only "start again" is offered; otherwise "try again".
class MazeLoseMessage : public engine::Component {
public:
    engine::Ref<engine::TextLabel> title;
    engine::Ref<engine::TextLabel> message;
    engine::Ref<engine::GameObject> tryAgainButton;
    engine::Ref<engine::GameObject> restartButton;

    void Awake() override;
};

}  // namespace scenes
