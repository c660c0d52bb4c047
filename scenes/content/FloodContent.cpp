/*
 * Loads the falling items of the flood game, one JSON file each, and the pool that lists which of
 * them take part. The pool goes through LoadFloodItem for each id, so both routes give items from
 * the asset store. The emoji isn't kept in the item but read from its file when asked for.
 */
#include "scenes/content/FloodContent.h"

#include "engine/Core/Engine.h"
#include "engine/Platform/AssetStore.h"

namespace scenes::content {

using engine::AssetStore;
using engine::DataReader;
using engine::Need;
using Pelomar::MiniGames::FloodCleanup::FallingItemData;

namespace {

constexpr const char* kFolder = "flood/";

FallingItemData* BuildItem(const DataReader& r) {
    auto* item = engine::New<FallingItemData>();
    item->id = r.GetString("id");
    if (!item->id.empty()) item->name = item->id;
    item->itemName = r.GetString("itemName", {}, Need::Required);
    // An item that doesn't say what it is counts as trash.
    item->isTrash = r.GetBool("isTrash", true, Need::Required);
    item->educationalNote = r.GetString("educationalNote");
    return item;
}

}  // namespace

engine::Ref<FallingItemData> LoadFloodItem(std::string_view id) {
    return AssetStore::Load<FallingItemData>(std::string(kFolder) + std::string(id) + ".json", BuildItem);
}

std::vector<engine::Ref<FallingItemData>> FloodItemPool() {
    std::vector<engine::Ref<FallingItemData>> pool;
    DataReader r = AssetStore::LoadJson(std::string(kFolder) + "pool.json");
    if (auto ids = r.GetStringArray("itemPool", Need::Required)) {
        for (const std::string& id : *ids) {
            // An id that can't be loaded is skipped, so the pool may be shorter than the list;
            // order and repeated ids are kept.
            if (auto item = LoadFloodItem(id)) pool.push_back(item);
        }
    }
    return pool;
}

std::string FloodItemEmoji(const FallingItemData& item) {
    // An item made in code has no file to look in, so it gets an empty string.
    if (item.assetPath.empty()) return {};
    return AssetStore::LoadJson(item.assetPath).GetString("emoji");
}

}  // namespace scenes::content
