/*
 * Turns the food files into item objects. The shared item file loaders get the folder and
 * BuildFood, which reads the fields of one file through the DataReader. A bad class or picture
 * name is reported but the food is still returned, so one wrong field does not cost the game the
 * whole food.
 */
#include "scenes/GIClassification/GIClassificationContent.h"

#include "engine/Core/Engine.h"
#include "engine/Platform/AssetStore.h"
#include "scenes/GIClassification/GIPictures.h"
#include "scenes/content/ItemFiles.h"

namespace scenes::content {

using engine::DataReader;
using engine::Need;
using Pelomar::MiniGames::GIClassification::GICategory;
using Pelomar::MiniGames::GIClassification::GIMiniGameItemData;

namespace {

constexpr const char* kFolder = "giclassification/";

GIMiniGameItemData* BuildFood(const DataReader& r) {
    auto* food = engine::New<GIMiniGameItemData>();
    food->id = r.GetString("id");
    // Without an id the object keeps the name it was created with.
    if (!food->id.empty()) food->name = food->id;
    food->itemName = r.GetString("itemName", {}, Need::Required);
    food->educationalNote = r.GetString("educationalNote", {}, Need::Required);
    // Any other text, such as "MediumGI", is reported below and leaves correctCategory at its
    // default; a file without the field skips that report.
    const std::string category = r.GetString("correctCategory", {}, Need::Required);
    if (category == "LowGI") {
        food->correctCategory = GICategory::LowGI;
    } else if (category == "HighGI") {
        food->correctCategory = GICategory::HighGI;
    } else if (r.Has("correctCategory")) {
        // The game has no medium class: a food of any other class has no right zone.
        r.Report("correctCategory", "is not \"LowGI\" or \"HighGI\"");
    }
    if (r.Has("sprite")) {
        const std::string picture = r.GetString("sprite");
        // An unknown picture name leaves itemImage unset, and the feedback popup then falls back
        // to the food's emoji.
        food->itemImage = art::GIFoodPicture(picture);
        if (!food->itemImage) r.Report("sprite", "names no picture \"" + picture + "\"");
    }
    return food;
}

}  // namespace

engine::Ref<GIMiniGameItemData> LoadGIFood(std::string_view id) { return LoadItemFile(kFolder, id, &BuildFood); }

std::vector<engine::Ref<GIMiniGameItemData>> GIFoodPool() { return LoadItemPool(kFolder, &BuildFood); }

std::string GIFoodEmoji(const GIMiniGameItemData& food) { return ItemFileEmoji(food); }

}  // namespace scenes::content
