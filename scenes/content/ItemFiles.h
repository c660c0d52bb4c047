#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Platform/AssetStore.h"

namespace engine {
class Asset;
}

// The item files the mini-games share the layout of: FOLDER/ID.json for each item and
// FOLDER/pool.json, whose "itemPool" names the items of one game in order. Each game has its own
// folder and its own builder for an item; reading the files is the same for all of them.
namespace scenes::content {

// Makes one item (with engine::New) from its file's root; the reader reports damaged fields.
template <class Item>
using ItemBuilder = Item* (*)(const engine::DataReader&);

// One item by its file name in `folder` (which ends in '/'), loaded once per engine and shared;
// unset when the file cannot be read.
template <class Item>
engine::Ref<Item> LoadItemFile(std::string_view folder, std::string_view id, ItemBuilder<Item> build) {
    return engine::AssetStore::Load<Item>(std::string(folder) + std::string(id) + ".json", build);
}

// The items that the folder's pool.json names, in its order (an item named twice comes twice);
// unreadable ones are left out.
template <class Item>
std::vector<engine::Ref<Item>> LoadItemPool(std::string_view folder, ItemBuilder<Item> build) {
    std::vector<engine::Ref<Item>> pool;
    engine::DataReader r = engine::AssetStore::LoadJson(std::string(folder) + "pool.json");
    if (auto ids = r.GetStringArray("itemPool", engine::Need::Required)) {
        for (const std::string& id : *ids) {
            if (auto item = LoadItemFile(folder, id, build)) pool.push_back(item);
        }
    }
    return pool;
}

// The emoji that the item's own file names; empty when it has none or was not read from a file.
std::string ItemFileEmoji(const engine::Asset& item);

}  // namespace scenes::content
