/*
 * Turns flood item files into FallingItemData and answers what a card should show for one. Both
 * loaders pass the same BuildItem to the shared item-file helpers, so a kind is parsed alike
 * whether asked for singly or through the pool.
 */
#include "scenes/FloodCleanup/FloodContent.h"

#include "engine/Core/Engine.h"
#include "engine/Platform/AssetStore.h"
#include "Scripts/MiniGames/FloodCleanup/FallingItem.h"
#include "scenes/content/ItemFiles.h"

namespace scenes::content {

using engine::DataReader;
using engine::Need;
using Pelomar::MiniGames::FloodCleanup::FallingItemData;

namespace {

constexpr const char* kFolder = "flood/";

FallingItemData* BuildItem(const DataReader& r) {
    auto* item = engine::New<FallingItemData>();
    item->id = r.GetString("id");
    // An absent or empty id leaves the name as FallingItemData set it, rather than blanking it.
    if (!item->id.empty()) item->name = item->id;
    item->itemName = r.GetString("itemName", {}, Need::Required);
    item->isTrash = r.GetBool("isTrash", true, Need::Required);
    item->educationalNote = r.GetString("educationalNote");
    return item;
}

}  // namespace

engine::Ref<FallingItemData> LoadFloodItem(std::string_view id) { return LoadItemFile(kFolder, id, &BuildItem); }

std::vector<engine::Ref<FallingItemData>> FloodItemPool() { return LoadItemPool(kFolder, &BuildItem); }

std::string FloodItemEmoji(const FallingItemData& item) { return ItemFileEmoji(item); }

std::optional<CardFace> FloodItemCardFace(engine::GameObject& card) {
    auto* item = card.GetComponent<Pelomar::MiniGames::FloodCleanup::FallingItem>();
    // Before the round assigns data there is nothing to describe, so the caller gets nullopt
    // instead of a blank face.
    if (!item || !item->Data()) return std::nullopt;
    const auto& data = *item->Data();
    return CardFace{static_cast<bool>(data.sprite), FloodItemEmoji(data), data.itemName};
}

}  // namespace scenes::content
