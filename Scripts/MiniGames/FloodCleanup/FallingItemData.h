#pragma once
#include <string>

#include "engine/Core/Asset.h"
#include "engine/Core/Ref.h"

namespace engine {
class Sprite;
}

namespace Pelomar::MiniGames::FloodCleanup {

// One kind of object that falls in the flood game: its picture and whether it is rubbish.
// Shared by every falling object of that kind and only read at run time.
class FallingItemData : public engine::Asset {
public:
    FallingItemData() : engine::Asset("NewFallingItem") {}

    // Identifier of the kind of object.
    std::string id;
    // Name of the kind of object.
    std::string itemName;
    // Gambar benda yang tampil saat jatuh.
    engine::Ref<engine::Sprite> sprite;
    // Centang jika benda ini adalah SAMPAH/penyebab banjir yang harus dibuang. Kosongkan untuk
    // benda yang seharusnya TIDAK dibuang.
    bool isTrash = true;
    // Catatan edukasi (opsional), mis. mengapa benda ini menyebabkan banjir.
    std::string educationalNote;
};

}  // namespace Pelomar::MiniGames::FloodCleanup
