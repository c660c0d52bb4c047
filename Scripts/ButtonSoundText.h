#pragma once
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace engine {
class AudioSource;
class TextLabel;
}  // namespace engine

// A button that shows its own object's name and plays its sound when clicked.
class ButtonSoundText : public engine::Component {
public:
    // Shows the object's name (optional).
    engine::Ref<engine::TextLabel> displayText;
    // Carries the button's sound; when unset, the source on this object is taken at start (optional).
    engine::Ref<engine::AudioSource> audioSource;

    // Bound to the button's click: plays the sound from its start and writes the name again.
    void OnButtonClick();

    void Start() override;

private:
    std::string objectName;
};
