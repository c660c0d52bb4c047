#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "scenes/ItemCardFace.h"
#include "Scripts/MiniGames/FloodCleanup/FallingItemData.h"

// The flood game's falling objects: assets/flood/ID.json for each kind and assets/flood/pool.json
// for the kinds of one round, in order (a kind listed twice falls twice as often). Each kind is
// loaded once per engine and shared; a damaged or missing file is reported with its path and
// field, and the round goes on without it.
namespace scenes::content {

// The kinds that pool.json names, in its order; unreadable ones are left out.
std::vector<engine::Ref<Pelomar::MiniGames::FloodCleanup::FallingItemData>> FloodItemPool();

// One kind by its file name; unset when the file cannot be read.
engine::Ref<Pelomar::MiniGames::FloodCleanup::FallingItemData> LoadFloodItem(std::string_view id);

// The emoji that pictures a kind; empty when it has none.
std::string FloodItemEmoji(const Pelomar::MiniGames::FloodCleanup::FallingItemData& item);

// The card face of a falling object, once the round has told it what it is.
std::optional<CardFace> FloodItemCardFace(engine::GameObject& card);

}  // namespace scenes::content
