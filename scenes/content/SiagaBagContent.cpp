/*
 * Turns JSON files from one folder into item assets. LoadSiagaItem gives the asset store a path
 * and BuildItem as the callback that fills the object, and SiagaItemPool reads a list of ids and
 * sends them through the same call. SiagaItemEmoji goes back to the JSON behind a loaded item for
 * a value that BuildItem does not keep.
 */
#include "scenes/content/SiagaBagContent.h"

#include "engine/Core/Engine.h"
#include "engine/Platform/AssetStore.h"
#include "scenes/art/SiagaPictures.h"

namespace scenes::content {

using engine::AssetStore;
using engine::DataReader;
using engine::Need;
using Pelomar::MiniGames::SiagaBag::SiagaItemData;

namespace {

constexpr const char* kFolder = "siagabag/";

SiagaItemData* BuildItem(const DataReader& r) {
    auto* item = engine::New<SiagaItemData>();
    item->id = r.GetString("id");
    item->itemName = r.GetString("itemName", {}, Need::Required);
    // Without an id, the name stays as New left it.
    if (!item->id.empty()) item->name = item->id;
    item->isImportant = r.GetBool("isImportant", false, Need::Required);
    if (r.Has("sprite")) {
        const std::string picture = r.GetString("sprite");
        item->sprite = art::SiagaItemPicture(picture);
        // An unknown picture is reported but does not stop the build: the item comes back with a
        // null sprite.
        if (!item->sprite) r.Report("sprite", "names no picture \"" + picture + "\"");
    }
    if (auto lines = r.GetArray("reaction")) {
        for (const DataReader& line : *lines) {
            item->reaction.emplace_back(line.GetString("speaker", {}, Need::Required),
                                        line.GetString("text", {}, Need::Required));
        }
    }
    return item;
}

}  // namespace

engine::Ref<SiagaItemData> LoadSiagaItem(std::string_view id) {
    return AssetStore::Load<SiagaItemData>(std::string(kFolder) + std::string(id) + ".json", BuildItem);
}

std::vector<engine::Ref<SiagaItemData>> SiagaItemPool() {
    std::vector<engine::Ref<SiagaItemData>> pool;
    DataReader r = AssetStore::LoadJson(std::string(kFolder) + "pool.json");
    if (auto ids = r.GetStringArray("itemPool", Need::Required)) {
        for (const std::string& id : *ids) {
            // An id that loads nothing is left out, so the pool may be shorter than the list;
            // order and repeated ids are kept.
            if (auto item = LoadSiagaItem(id)) pool.push_back(item);
        }
    }
    return pool;
}

std::string SiagaItemEmoji(const SiagaItemData& item) {
    // An item with no asset path has no file to read, so its emoji is empty.
    if (item.assetPath.empty()) return {};
    return AssetStore::LoadJson(item.assetPath).GetString("emoji");
}

}  // namespace scenes::content
