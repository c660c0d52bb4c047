#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Ref.h"
#include "Scripts/MiniGames/GIClassification/GIMiniGameItemData.h"

// The food sorting game's foods: assets/giclassification/ID.json for each food (its name, its class
// "LowGI" or "HighGI", a one-sentence note, a drawn picture or an emoji) and
// assets/giclassification/pool.json for the foods the game draws from. Each food is loaded once per
// engine and shared; a damaged or missing file is reported with its path and field, and the game
// goes on without it.
namespace scenes::content {

// The foods that pool.json names, in its order; unreadable ones are left out.
std::vector<engine::Ref<Pelomar::MiniGames::GIClassification::GIMiniGameItemData>> GIFoodPool();

// One food by its file name; unset when the file cannot be read.
engine::Ref<Pelomar::MiniGames::GIClassification::GIMiniGameItemData> LoadGIFood(std::string_view id);

// The emoji that stands for a food without a drawn picture; empty when it has none.
std::string GIFoodEmoji(const Pelomar::MiniGames::GIClassification::GIMiniGameItemData& food);

}  // namespace scenes::content
