#pragma once
#include <string>

#include "engine/Core/Asset.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Color.h"

namespace engine {
class Sprite;
}

namespace Pelomar::Dialog {

// One speaker of the game's dialogues. Authored as data, shared by every line that names it and
// only read at run time. The flood and bag games look characters up by `characterName`.
class DialogCharacter : public engine::Asset {
public:
    DialogCharacter() : engine::Asset("NewDialogCharacter") {}

    // Nama yang ditampilkan di UI, mis. "Bima" atau "Tara". Kosongkan untuk narator.
    std::string characterName;
    // Gambar wajah/portrait karakter (opsional).
    engine::Ref<engine::Sprite> portrait;
    // Warna teks nama karakter di UI.
    engine::Color nameColor = engine::Color::white();
};

}  // namespace Pelomar::Dialog
