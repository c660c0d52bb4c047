/*
 * Turns the item files of one folder into SiagaItemData and describes a bag card's face from that
 * data. Loading one item and loading the pool both go through BuildItem, so a field added there
 * reaches both.
 */
#include "scenes/SiagaBag/SiagaBagContent.h"

#include "engine/Core/Engine.h"
#include "engine/Platform/AssetStore.h"
#include "Scripts/MiniGames/SiagaBag/SiagaBagItem.h"
#include "scenes/SiagaBag/SiagaPictures.h"
#include "scenes/content/ItemFiles.h"

namespace scenes::content {

using engine::DataReader;
using engine::Need;
using Pelomar::MiniGames::SiagaBag::SiagaItemData;

namespace {

constexpr const char* kFolder = "siagabag/";

SiagaItemData* BuildItem(const DataReader& r) {
    auto* item = engine::New<SiagaItemData>();
    item->id = r.GetString("id");
    item->itemName = r.GetString("itemName", {}, Need::Required);
    // The object's name follows the id only when the file gives one; otherwise it keeps the name
    // it was created with.
    if (!item->id.empty()) item->name = item->id;
    item->isImportant = r.GetBool("isImportant", false, Need::Required);
    if (r.Has("sprite")) {
        const std::string picture = r.GetString("sprite");
        item->sprite = art::SiagaItemPicture(picture);
        // An unknown picture is reported but does not reject the item: it is returned without a
        // sprite, and its card face then says it has no picture.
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

engine::Ref<SiagaItemData> LoadSiagaItem(std::string_view id) { return LoadItemFile(kFolder, id, &BuildItem); }

std::vector<engine::Ref<SiagaItemData>> SiagaItemPool() { return LoadItemPool(kFolder, &BuildItem); }

std::string SiagaItemEmoji(const SiagaItemData& item) { return ItemFileEmoji(item); }

std::optional<CardFace> SiagaItemCardFace(engine::GameObject& card) {
    auto* item = card.GetComponent<Pelomar::MiniGames::SiagaBag::SiagaBagItem>();
    // A card without the component, or one not yet given its data, has no face to describe.
    if (!item || !item->Data()) return std::nullopt;
    const SiagaItemData& data = *item->Data();
    return CardFace{static_cast<bool>(data.sprite), SiagaItemEmoji(data), data.itemName};
}

}  // namespace scenes::content
