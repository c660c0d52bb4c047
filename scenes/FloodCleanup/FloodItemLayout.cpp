/*
 * Packs the recipe for a falling object into a Prefab: the lambda builds the disc, its tap
 * handling and two empty labels, which ItemCardFace fills once the object has its data. Layout and
 * sound are captured by value, since the lambda outlives this call.
 */
#include "scenes/FloodCleanup/FloodItemLayout.h"

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Prefab.h"
#include "engine/Media/AudioSource.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/MiniGames/FloodCleanup/FallingItem.h"
#include "scenes/FloodCleanup/FloodContent.h"
#include "scenes/FloodCleanup/FloodTapFeedback.h"
#include "scenes/ItemCardFace.h"
#include "scenes/Widgets.h"
#include "scenes/FloodCleanup/FloodPictures.h"

namespace scenes {

using namespace engine;
using Pelomar::MiniGames::FloodCleanup::FallingItem;

Prefab* MakeFloodItemTemplate(const FloodItemLayout& layout, AudioSource* feedback) {
    Ref<AudioSource> sound(feedback);
    return engine::New<Prefab>("BendaJatuh", [layout, sound](GameObject* parent) {
        GameObject* go = GameObject::Create("Benda", parent);
        go->transform().sizeDelta = layout.size;
        auto* icon = go->AddComponent<Image>();
        icon->SetSprite(art::FloodItemDiscSprite());
        go->AddComponent<FallingItem>()->iconImage = icon;
        // After the FallingItem: it hears the tap once the object has taken it.
        auto* answer = go->AddComponent<FloodTapFeedback>();
        answer->sound = sound;
        // The same Image is the FallingItem's icon and the disc the tap feedback works on.
        answer->disc = icon;
        auto* face = go->AddComponent<ItemCardFace>();
        // FloodItemCardFace looks up the FallingItem on this same object; without that component
        // the face would get no description.
        face->describe = content::FloodItemCardFace;
        face->pictureLabel = MakeLabel(go, "Gambar", "", layout.pictureFontSize, palette::ink, layout.picturePosition,
                                       layout.pictureSize);
        // With a 110 high disc and a name 30 high at y -68, the name spans -53 to -83, starting
        // about at the disc's lower edge of -55.
        face->nameLabel =
            MakeLabel(go, "Nama", "", layout.nameFontSize, palette::ink, layout.namePosition, layout.nameSize);
        face->nameLabel->bold = true;
        return go;
    });
}

}  // namespace scenes
