#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "scenes/ItemCardFace.h"
#include "Scripts/MiniGames/SiagaBag/SiagaItemData.h"

// The emergency bag game's items: assets/siagabag/ID.json for each item and assets/siagabag/pool.json
// for the items of one game, in order. Each item is loaded once per engine and shared; a damaged or
// missing file is reported with its path and field, and the rest of the game goes on without it.
namespace scenes::content {

// The items that pool.json names, in its order; unreadable ones are left out.
std::vector<engine::Ref<Pelomar::MiniGames::SiagaBag::SiagaItemData>> SiagaItemPool();

// One item by its file name; unset when the file cannot be read.
engine::Ref<Pelomar::MiniGames::SiagaBag::SiagaItemData> LoadSiagaItem(std::string_view id);

// The emoji that stands for an item without a drawn picture; empty when it has none.
std::string SiagaItemEmoji(const Pelomar::MiniGames::SiagaBag::SiagaItemData& item);

// The card face of an item card, once the game has bound it to its item.
std::optional<CardFace> SiagaItemCardFace(engine::GameObject& card);

}  // namespace scenes::content
