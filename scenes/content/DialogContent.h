#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Ref.h"
#include "Scripts/Dialog/DialogCharacter.h"
#include "Scripts/Dialog/DialogData.h"

// The game's dialogue content: the speakers of dialog/characters.json and the dialogues of
// dialog/NAME.json in the asset folder. Each is loaded once per engine and shared; a damaged or
// missing file is reported with its path and field, and what could be read is used.
namespace scenes::content {

// Every speaker, in the order of the file.
const std::vector<engine::Ref<Pelomar::Dialog::DialogCharacter>>& DialogCharacters();
// The speaker whose name is exactly `name`; unset when there is none.
engine::Ref<Pelomar::Dialog::DialogCharacter> FindDialogCharacter(std::string_view name);
// That speaker in a mood ("sad": the same name and colour with a sad face), for a line marked
// "mood" in its dialogue file; the speaker itself for no mood. Made once per engine and shared.
engine::Ref<Pelomar::Dialog::DialogCharacter> FindDialogCharacter(std::string_view name, std::string_view mood);

// The dialogue assets/dialog/NAME.json ("flood_win", "flood_lose", "bag_win", "demo"). Unset when
// the file cannot be read at all.
engine::Ref<Pelomar::Dialog::DialogData> LoadDialog(std::string_view name);

// The voice files a dialogue file names (paths under assets/), in line order.
std::vector<std::string> VoiceFilesOf(std::string_view name);

}  // namespace scenes::content
