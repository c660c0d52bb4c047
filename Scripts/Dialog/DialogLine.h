#pragma once
#include <string>

#include "engine/Core/Ref.h"
#include "engine/Math/Color.h"
#include "Scripts/Dialog/DialogCharacter.h"

namespace engine {
class AudioClip;
class Sprite;
}

namespace Pelomar::Dialog {

// One line of a dialogue, stored inside the DialogData that holds it.
struct DialogLine {
    // Karakter yang mengucapkan baris ini. Kosongkan untuk baris narator.
    engine::Ref<DialogCharacter> character;
    // Isi kalimat yang diucapkan.
    // May hold the text label's markup tags; they are not counted when the line is revealed.
    std::string text;
    // Voice over penuh untuk baris ini (opsional).
    engine::Ref<engine::AudioClip> voiceOver;
    // Berhenti setelah baris ini sampai guru menekan tombol lanjut. Dipakai untuk sesi tanya jawab
    // dengan anak.
    bool jedaTanyaJawab = false;

    // A line whose character is unset or destroyed is a narrator line: empty name, white, no portrait.
    std::string SpeakerName() const { return character ? character->characterName : std::string(); }
    engine::Color SpeakerColor() const { return character ? character->nameColor : engine::Color::white(); }
    engine::Ref<engine::Sprite> Portrait() const {
        return character ? character->portrait : engine::Ref<engine::Sprite>();
    }
};

}  // namespace Pelomar::Dialog
