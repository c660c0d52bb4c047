#include "scenes/FloodCleanup/FloodItemLayout.h"

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Prefab.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/MiniGames/FloodCleanup/FallingItem.h"
#include "scenes/FloodCleanup/FloodContent.h"
#include "scenes/ItemCardFace.h"
#include "scenes/Widgets.h"
#include "scenes/FloodCleanup/FloodPictures.h"

namespace scenes {

using namespace engine;
using Pelomar::MiniGames::FloodCleanup::FallingItem;

Prefab* MakeFloodItemTemplate(const FloodItemLayout& layout) {
    return engine::New<Prefab>("BendaJatuh", [layout](GameObject* parent) {
        GameObject* go = GameObject::Create("Benda", parent);
        go->transform().sizeDelta = layout.size;
        auto* icon = go->AddComponent<Image>();
        icon->SetSprite(art::FloodItemDiscSprite());
        go->AddComponent<FallingItem>()->iconImage = icon;
        auto* face = go->AddComponent<ItemCardFace>();
        face->describe = content::FloodItemCardFace;
        face->pictureLabel = MakeLabel(go, "Gambar", "", layout.pictureFontSize, palette::ink, layout.picturePosition,
                                       layout.pictureSize);
        face->nameLabel =
            MakeLabel(go, "Nama", "", layout.nameFontSize, palette::ink, layout.namePosition, layout.nameSize);
        face->nameLabel->bold = true;
        return go;
    });
}

}  // namespace scenes
