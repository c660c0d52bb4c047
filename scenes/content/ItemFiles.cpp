/*
 * Looks up an item's emoji in the JSON file that the item was built from.
 */
#include "scenes/content/ItemFiles.h"

#include "engine/Core/Asset.h"

namespace scenes::content {

std::string ItemFileEmoji(const engine::Asset& item) {
    if (item.assetPath.empty()) return {};
    return engine::AssetStore::LoadJson(item.assetPath).GetString("emoji");
}

}  // namespace scenes::content
