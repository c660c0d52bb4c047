#pragma once
#include "engine/Core/GameObject.h"
#include "Scripts/Dialog/DialogManager.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class TextLabel;
}  // namespace engine

// The dialogue box every screen shares: a panel along the bottom with the speaker's portrait,
// name and line, a continue marker, and a pause panel with a "Lanjut" button for the teacher.
namespace scenes {

struct DialogUi {
    Pelomar::Dialog::DialogManager* manager = nullptr;  // on the object "Dialog"
    engine::GameObject* panel = nullptr;                // "DialogPanel", hidden until a dialogue plays
    engine::Image* box = nullptr;
    engine::Image* portrait = nullptr;
    engine::TextLabel* nameText = nullptr;
    engine::TextLabel* dialogText = nullptr;
    engine::GameObject* continueIndicator = nullptr;
    engine::GameObject* panelJeda = nullptr;
    engine::Button* lanjutButton = nullptr;
    engine::AudioSource* audioSource = nullptr;  // voice-overs and typing clicks
};

// Builds the dialogue box under `parent` (usually a canvas root). The manager's object stays
// active; the panel starts hidden and Play shows it. With playOnStart the manager plays its
// dialogData setting when it starts.
DialogUi BuildDialogUi(engine::GameObject* parent, bool playOnStart = false);

}  // namespace scenes
