#include "scenes/Tracing/TracingScene.h"

#include <cmath>
#include <string>

#include "engine/Core/Format.h"
#include "engine/Core/Scene.h"
#include "engine/Media/AudioSource.h"
#include "engine/Media/Sprite.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RawImage.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/MiniGames/Tracing/HijaiyahTracingManager.h"
#include "Scripts/MiniGames/Tracing/UITracingCanvas.h"
#include "scenes/Navigation.h"
#include "scenes/SpokenHint.h"
#include "scenes/Tracing/LetterVoiceAfterHint.h"
#include "scenes/Tracing/TracingContent.h"
#include "scenes/Tracing/TracingPictures.h"
#include "scenes/Widgets.h"

namespace scenes {

using namespace engine;
using Tukavio::MiniGames::Tracing::HijaiyahTracingManager;
using Tukavio::MiniGames::Tracing::UITracingCanvas;

namespace {

constexpr Color kBackground{0.93f, 0.89f, 0.98f, 1};
constexpr Color kDeepPurple{0.36f, 0.22f, 0.55f, 1};
// The letter's shape to trace over: pale enough for the green paint to stand out on it.
constexpr Color kLetterShape{0.80f, 0.72f, 0.93f, 1};
constexpr Vec2 kCardSize{660, 660};
constexpr Vec2 kLetterSize{600, 600};

// A button with a picture above its caption.
Button* MakePictureButton(GameObject* parent, std::string name, std::string_view caption, Ref<Sprite> picture,
                          Vec2 position, Vec2 size, Color face, float pictureSide) {
    Button* button = MakeButton(parent, std::move(name), "", position, size, face);
    GameObject* o = &button->gameObject();
    const float captionHeight = 50;
    Image* icon = MakeImage(o, "Gambar", Color::white(), {0, captionHeight / 2}, {pictureSide, pictureSide});
    icon->SetSprite(picture);
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    TextLabel* label = MakeLabel(o, "Tulisan", caption, 34, palette::paper, {0, -size.y / 2 + captionHeight / 2 + 8},
                                 {size.x - 16, captionHeight});
    label->bold = true;
    label->raycastTarget = false;
    return button;
}

std::string CoverageText(float percent) { return "Terisi " + FormatInt(std::lround(percent)) + "%"; }

}  // namespace

void BuildTracingScene(Scene& /*scene*/) {
    Canvas* canvas = MakeCanvas(std::string(kTracingScene));
    GameObject* root = &canvas->gameObject();

    MakePanel(root, "Latar", kBackground)->raycastTarget = false;
    TextLabel* title = MakeLabel(root, "Judul", "Menulis Huruf Hijaiyah", 72, kDeepPurple, {0, 478}, {1000, 90});
    title->bold = true;
    SpokenHint hint = MakeSpokenHint(root, "tracing_hint", {0, 392}, {1180, 90}, 38);

    // The card with the letter, its paint over it and nothing else: the whole card is for the finger.
    Image* card = MakeImage(root, "Kartu", palette::paper, {0, -45}, kCardSize);
    card->raycastTarget = false;
    GameObject* cardObj = &card->gameObject();
    Image* letter = MakeImage(cardObj, "Huruf", kLetterShape, {0, 0}, kLetterSize);
    letter->preserveAspect = true;
    letter->raycastTarget = false;
    GameObject* paintObj = MakeRect(cardObj, "Coretan", {0, 0}, kLetterSize);
    paintObj->AddComponent<RawImage>();
    auto* surface = paintObj->AddComponent<UITracingCanvas>();
    surface->restrictToMask = true;
    // A wide brush forgives a small, unsteady finger; the mask keeps the paint on the letter.
    surface->brushRadius = 20;

    Button* prev = MakePictureButton(root, "Sebelumnya", "Sebelumnya", art::ArrowLeftPicture(), {-560, -45},
                                     {250, 250}, palette::purple, 150);
    Button* next = MakePictureButton(root, "Berikutnya", "Berikutnya", art::ArrowRightPicture(), {560, -45},
                                     {250, 250}, palette::purple, 150);

    // Along the bottom: hear it, its name, clear it, and how much of it is painted.
    Button* listen = MakePictureButton(root, "Dengar", "Dengar", SpeakerPicture(), {-380, -458}, {250, 140},
                                       palette::blue, 80);
    TextLabel* name = MakeLabel(root, "NamaHuruf", "", 84, kDeepPurple, {0, -458}, {420, 130});
    name->bold = true;
    name->raycastTarget = false;
    Button* clear = MakePictureButton(root, "Hapus", "Hapus", art::EraserPicture(), {380, -458}, {250, 140},
                                      palette::orange, 80);
    TextLabel* coverage = MakeLabel(root, "Terisi", CoverageText(0), 40, kDeepPurple, {660, -458}, {260, 80});
    coverage->raycastTarget = false;

    MakeBackButton(root);

    GameObject* gameObj = GameObject::Create("Permainan", root);
    auto* letterVoice = gameObj->AddComponent<AudioSource>();
    letterVoice->playOnAwake = false;
    auto* game = gameObj->AddComponent<HijaiyahTracingManager>();
    game->hijaiyahList = content::HijaiyahLetters();
    game->letterDisplayImage = letter;
    game->tracingCanvas = surface;
    game->letterNameRichText = name;
    game->nextButton = next;
    game->prevButton = prev;
    game->resetButton = clear;
    game->playAudioButton = listen;

    auto* handOver = gameObj->AddComponent<LetterVoiceAfterHint>();
    handOver->hintVoice = hint.voice;
    handOver->letterVoice = letterVoice;
    handOver->manager = game;

    // The share painted is worked out when a stroke ends (a full read of the picture, so never per
    // frame); a clear or another letter starts again from nothing.
    Ref<HijaiyahTracingManager> gameRef(game);
    Ref<TextLabel> coverageRef(coverage);
    surface->OnTracingEnded.AddListener([gameRef, coverageRef] {
        if (gameRef && coverageRef) coverageRef->SetText(CoverageText(gameRef->GetCurrentTracingProgress()));
    });
    for (Button* b : {prev, next, clear}) {
        b->onClick.AddListener([coverageRef] {
            if (coverageRef) coverageRef->SetText(CoverageText(0));
        });
    }
}

}  // namespace scenes
