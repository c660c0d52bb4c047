#pragma once
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace engine {
class AudioSource;
class TextLabel;
}  // namespace engine

namespace Pelomar::MiniGames::GIClassification {
class GIMiniGameController;
}

namespace scenes {

// The feedback popup's own touches: each time the game puts another food on it, a food without a
// drawn picture gets its emoji where the picture would be, and a soft "oops" sounds once.
class GIFeedbackFace : public engine::Component {
public:
    engine::Ref<Pelomar::MiniGames::GIClassification::GIMiniGameController> game;
    // The popup's name label, which the game writes.
    engine::Ref<engine::TextLabel> nameLabel;
    engine::Ref<engine::TextLabel> emojiLabel;
    engine::Ref<engine::AudioSource> sound;

    void OnEnable() override;
    void LateUpdate() override;

private:
    void ShowFood();

    std::string shownName_;
};

}  // namespace scenes
