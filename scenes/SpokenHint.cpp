#include "scenes/SpokenHint.h"

#include <algorithm>

#include "Scripts/Dialog/DialogData.h"
#include "engine/Media/AudioSource.h"
#include "engine/Media/Sprite.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "scenes/Widgets.h"
#include "scenes/art/CachedPicture.h"
#include "scenes/content/DialogContent.h"

namespace scenes {

using namespace engine;
using P = art::PicturePainter;

// A loudspeaker with two sound waves, white on the button's face.
Ref<Sprite> SpeakerPicture() {
    return art::CachedPicture("speaker", 128, 128, [](P& p) {
        const Color white{1, 1, 1, 1};
        p.Paint(P::RoundBox({34, 64}, {14, 18}, 4), white);
        // The cone: a wedge of thick lines fanning out from the magnet.
        for (int i = -4; i <= 4; ++i) {
            p.Paint(P::Capsule({40, 64 + static_cast<float>(i) * 3}, {72, 64 + static_cast<float>(i) * 9}, 5), white);
        }
        p.Paint(P::Capsule({88, 84}, {96, 64}, 5), white);
        p.Paint(P::Capsule({96, 64}, {88, 44}, 5), white);
        p.Paint(P::Capsule({104, 98}, {116, 64}, 5), white);
        p.Paint(P::Capsule({116, 64}, {104, 30}, 5), white);
    });
}

SpokenHint MakeSpokenHint(GameObject* parent, std::string_view dialogName, Vec2 position, Vec2 size,
                          float fontSize) {
    SpokenHint hint;
    hint.root = MakeRect(parent, "Hint", position, size);

    Ref<Pelomar::Dialog::DialogData> data = content::LoadDialog(dialogName);
    const Pelomar::Dialog::DialogLine* line = data && !data->lines.empty() ? &data->lines.front() : nullptr;

    const float side = std::min(size.y, 120.0f);
    hint.speaker = MakeButton(hint.root, "HintSpeaker", "", {-size.x / 2 + side / 2, 0}, {side, side}, palette::blue);
    Image* icon = MakeImage(&hint.speaker->gameObject(), "Icon", Color::white(), {0, 0}, {side * 0.8f, side * 0.8f});
    icon->SetSprite(SpeakerPicture());
    icon->raycastTarget = false;

    hint.label = MakeLabel(hint.root, "HintText", line ? line->text : "", fontSize, palette::ink,
                           {side / 2 + 12, 0}, {size.x - side - 24, size.y}, TextAlignment::Left);

    // The voice plays as the source is first enabled, that is as the screen opens. Made on a
    // switched-off object so that the clip is set before that happens, also outside a builder.
    hint.root->SetActive(false);
    hint.voice = hint.root->AddComponent<AudioSource>();
    hint.voice->playOnAwake = true;
    if (line) hint.voice->clip = line->voiceOver;
    hint.root->SetActive(true);
    Ref<AudioSource> voice(hint.voice);
    hint.speaker->onClick.AddListener([voice] {
        if (voice) voice->Play();
    });
    return hint;
}

}  // namespace scenes
