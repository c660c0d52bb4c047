#pragma once
#include <string>
#include <vector>

#include "engine/Core/Asset.h"
#include "Scripts/Dialog/DialogLine.h"

namespace Pelomar::Dialog {

// One dialogue: an ordered list of lines, played from first to last. Authored as data and only read.
class DialogData : public engine::Asset {
public:
    DialogData() : engine::Asset("NewDialogData") {}

    // Pengenal unik dialog (opsional), mis. "minigame-intro".
    std::string dialogId;
    // Judul/keterangan singkat dialog untuk memudahkan di editor.
    std::string title;
    // Urutan baris dialog yang akan dimainkan dari atas ke bawah.
    // A missing list and an empty one are the same here: no lines.
    std::vector<DialogLine> lines;

    int Count() const { return static_cast<int>(lines.size()); }
};

}  // namespace Pelomar::Dialog
