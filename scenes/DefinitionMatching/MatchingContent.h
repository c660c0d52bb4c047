#pragma once
#include <string_view>
#include <vector>

#include "engine/Core/Ref.h"
#include "Scripts/MiniGames/DefinitionMatching/MatchItemData.h"

// The matching game's pairs: assets/definitionmatching/ID.json for each term and its definition, and
// assets/definitionmatching/pool.json for every pair the game may use. Each pair is loaded once per
// engine and shared; a damaged or missing file is reported with its path and field, and the game
// goes on without it.
namespace scenes::content {

// The pairs that pool.json names, in its order; unreadable ones are left out.
std::vector<engine::Ref<Pelomar::MiniGames::DefinitionMatching::MatchItemData>> MatchPairPool();

// One pair by its file name; unset when the file cannot be read.
engine::Ref<Pelomar::MiniGames::DefinitionMatching::MatchItemData> LoadMatchPair(std::string_view id);

// One round: `count` pairs drawn at random from the pool, none twice (all of them when the pool is
// smaller), in the order drawn.
std::vector<engine::Ref<Pelomar::MiniGames::DefinitionMatching::MatchItemData>> PickMatchRound(
    const std::vector<engine::Ref<Pelomar::MiniGames::DefinitionMatching::MatchItemData>>& pool, int count);

}  // namespace scenes::content
