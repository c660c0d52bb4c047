#pragma once
#include <string>
#include <vector>

#include "engine/Core/Asset.h"
#include "engine/Core/Ref.h"
#include "Scripts/MiniGames/SiagaBag/SiagaSpeech.h"

namespace engine {
class Sprite;
}

namespace Pelomar::MiniGames::SiagaBag {

// One kind of item of the emergency bag game. Authored as data and only read by the game.
class SiagaItemData : public engine::Asset {
public:
    SiagaItemData() : engine::Asset("NewSiagaItem") {}

    // Authoring identifier and name; the game does not read them.
    std::string id;
    std::string itemName;
    // The item's icon.
    engine::Ref<engine::Sprite> sprite;
    // Centang jika benda ini PENTING dibawa (boleh masuk tas siaga).
    bool isImportant = false;
    // Reaksi Bima/Tara saat benda ini dipilih (ditampilkan di bubble).
    std::vector<SiagaSpeech> reaction;
};

}  // namespace Pelomar::MiniGames::SiagaBag
