#include "scenes/IkutiPetugas/IkutiPetugasScene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Random.h"
#include "engine/Core/Scene.h"
#include "engine/Math/Mathf.h"
#include "engine/Media/AudioClip.h"
#include "engine/Media/AudioSource.h"
#include "engine/Media/Sprite.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/Dialog/DialogData.h"
#include "Scripts/MiniGames/AreaKeluarJalur.h"
#include "Scripts/MiniGames/FootprintStep.h"
#include "Scripts/MiniGames/IkutiPetugasManager.h"
#include "scenes/Celebration.h"
#include "scenes/DialogUi.h"
#include "scenes/IkutiPetugas/IkutiPetugasPictures.h"
#include "scenes/IkutiPetugas/IkutiPetugasSounds.h"
#include "scenes/Navigation.h"
#include "scenes/SpokenHint.h"
#include "scenes/Widgets.h"
#include "scenes/art/Sounds.h"
#include "scenes/content/DialogContent.h"

namespace scenes {

using namespace engine;

namespace {

constexpr Vec2 kFootSize{144, 172};
constexpr Vec2 kTentSize{340, 302};
constexpr Vec2 kOfficerSize{170, 272};
// The footprints keep clear of the dialogue box along the bottom and of the hint along the top.
constexpr float kPathLow = -100;
constexpr float kPathHigh = 160;

constexpr Color kRoad{0.62f, 0.62f, 0.66f, 1};
constexpr Color kField{0.96f, 0.88f, 0.68f, 1};

// A fresh path each time the screen opens: six to eight steps from the left edge towards the tent
// on the right, in a gentle wave whose height and phase change from round to round.
std::vector<Vec2> MakePathPoints() {
    const int count = Random::Range(6, 9);
    const float phase = Random::Range(0.0f, 6.2831853f);
    const float height = Random::Range(50.0f, 100.0f);
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        const float x = -720 + 1010 * static_cast<float>(i) / static_cast<float>(count - 1);
        const float y = 30 + height * std::sin(phase + 1.1f * static_cast<float>(i));
        points.push_back({x, std::clamp(y, kPathLow, kPathHigh)});
    }
    return points;
}

// Where the tent stands: past the last step, a little higher, always between the dialogue box and
// the hint.
Vec2 TentSpot(const std::vector<Vec2>& points) { return {650, std::clamp(points.back().y + 60, 0.0f, 200.0f)}; }

// The officer walks three steps ahead of the child, well clear of the footprint to tap, and waits
// at the tent's door at the end.
Vec2 OfficerSpot(const std::vector<Vec2>& points, int step) {
    const int ahead = step + 3;
    if (ahead >= static_cast<int>(points.size())) {
        const Vec2 tent = TentSpot(points);
        return {tent.x - 120, tent.y - 20};
    }
    const Vec2 p = points[static_cast<std::size_t>(ahead)];
    return {p.x, std::min(p.y + 110, 260.0f)};
}

Image* MakeDecor(GameObject* parent, std::string name, Ref<Sprite> sprite, Vec2 position, Vec2 size) {
    Image* image = MakeImage(parent, std::move(name), Color::white(), position, size);
    image->SetSprite(sprite);
    image->raycastTarget = false;
    return image;
}

// A band across the whole width, however wide the screen is.
Image* MakeBand(GameObject* parent, std::string name, Color color, float centreY, float height) {
    Image* band = MakeImage(parent, std::move(name), color, {0, centreY}, {0, height});
    RectTransform& t = band->transform();
    t.anchorMin = {0, 0.5f};
    t.anchorMax = {1, 0.5f};
    band->raycastTarget = false;
    return band;
}

// The calm street: sky and sun, a row of houses and trees, the road, and the sandy square in front
// where the footprints are. None of it takes taps; the off-path area over it does.
void MakeStreet(GameObject* root) {
    MakePanel(root, "Langit", palette::sky)->raycastTarget = false;
    MakeDecor(root, "Matahari", art::SunPicture(), {250, 340}, {150, 150});
    const float houses[] = {-790, -480, -170, 140, 450, 760};
    for (int i = 0; i < 6; ++i) {
        MakeDecor(root, "Rumah" + std::to_string(i), art::HousePicture(i), {houses[i], 300}, {240, 210});
    }
    for (float x : {-635.0f, 0.0f, 605.0f}) MakeDecor(root, "Pohon", art::TreePicture(), {x, 300}, {120, 165});
    MakeBand(root, "Rumput", palette::grass, 205, 50);

    // The square reaches down to the screen's bottom edge on any shape of screen.
    Image* field = MakeImage(root, "Lapangan", kField, {0, 0}, {0, 200});
    RectTransform& t = field->transform();
    t.anchorMin = {0, 0};
    t.anchorMax = {1, 0.5f};
    t.pivot = {0.5f, 0};
    t.anchoredPosition = {0, 0};
    field->raycastTarget = false;

    MakeBand(root, "Jalan", kRoad, 160, 64);
    for (int i = -6; i <= 6; ++i) {
        MakeImage(root, "Marka", Color::white(), {static_cast<float>(i) * 170, 160}, {80, 8})->raycastTarget = false;
    }
}

// Left and right feet take turns on either side of the path, each turned the way the path goes.
std::vector<FootprintStep*> MakeFootprints(GameObject* root, const std::vector<Vec2>& points) {
    GameObject* path = MakeFill(root, "Jalur");
    std::vector<FootprintStep*> steps;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 from = points[i == n - 1 ? i - 1 : i];
        const Vec2 to = points[i == n - 1 ? i : i + 1];
        const Vec2 d = to - from;
        const float len = std::max(d.magnitude(), 1.0f);
        const Vec2 side{-d.y / len, d.x / len};
        const bool left = i % 2 == 0;
        const Vec2 at = points[i] + side * (left ? 24.0f : -24.0f);

        Image* foot = MakeImage(path, "Jejak" + std::to_string(i + 1), Color::white(), at, kFootSize);
        foot->SetSprite(art::FootprintPicture());
        RectTransform& t = foot->transform();
        t.localRotation = std::atan2(d.y, d.x) * Mathf::Rad2Deg - 90;
        // The picture is a right foot; a left one is its mirror image.
        t.localScale = {left ? -1.0f : 1.0f, 1, 1};
        steps.push_back(foot->gameObject().AddComponent<FootprintStep>());
        // Hidden until the game starts and shows the first one.
        foot->gameObject().SetActive(false);
    }
    return steps;
}

GameObject* MakeSafePlace(GameObject* root, Vec2 spot) {
    Image* tent = MakeDecor(root, "TempatAman", art::TentPicture(), spot, kTentSize);
    Image* sign = MakeImage(&tent->gameObject(), "Papan", palette::paper, {0, -170}, {300, 56});
    sign->raycastTarget = false;
    TextLabel* label = MakeLabel(&sign->gameObject(), "Tulisan", "TEMPAT AMAN", 36, palette::green, {0, 0}, {290, 50});
    label->bold = true;
    label->raycastTarget = false;
    return &tent->gameObject();
}

// Pinned to the top-right corner, the mirror of "Kembali".
Button* MakeRestartButton(GameObject* root) {
    Button* button = MakeButton(root, "Ulangi", "Ulangi", {0, 0}, {300, 110}, palette::green, {}, 52);
    RectTransform& t = button->transform();
    t.anchorMin = {1, 1};
    t.anchorMax = {1, 1};
    t.pivot = {1, 1};
    t.anchoredPosition = {-32, -32};
    return button;
}

GameObject* MakeWinPanel(GameObject* root) {
    Image* shade = MakePanel(root, "PanelMenang", palette::shade);
    GameObject* panel = &shade->gameObject();
    GameObject* card = &MakeImage(panel, "Kartu", palette::sand, {0, 40}, {1000, 560})->gameObject();
    TextLabel* title = MakeLabel(card, "Judul", "Hebat!", 110, palette::green, {0, 170}, {900, 140});
    title->bold = true;
    MakeLabel(card, "Pesan", "Kamu sampai di tempat aman\nbersama Petugas!", 50, palette::ink, {0, 20}, {900, 150});
    MakeButton(card, "MainLagi", "Main lagi", {-220, -170}, {380, 120}, palette::green,
               [] { GoToScene(kIkutiPetugasScene); });
    MakeButton(card, "KeMenu", "Menu", {220, -170}, {380, 120}, palette::blue, [] { GoToScene(kMainMenuScene); });
    panel->SetActive(false);
    return panel;
}

}  // namespace

void BuildIkutiPetugasScene(Scene& /*scene*/) {
    Canvas* canvas = MakeCanvas(std::string(kIkutiPetugasScene));
    GameObject* root = &canvas->gameObject();
    MakeStreet(root);

    // Behind the footprints and over the street: a tap that misses the current footprint lands here.
    Image* offPath = MakePanel(root, "AreaKeluarJalur", Color{1, 1, 1, 0});
    auto* area = offPath->gameObject().AddComponent<AreaKeluarJalur>();

    const std::vector<Vec2> points = MakePathPoints();
    const std::vector<FootprintStep*> steps = MakeFootprints(root, points);
    GameObject* safePlace = MakeSafePlace(root, TentSpot(points));
    Image* officer = MakeDecor(root, "SosokPetugas", art::OfficerPicture(), OfficerSpot(points, 0), kOfficerSize);

    SpokenHint hint = MakeSpokenHint(root, "ikutipetugas_hint", {0, 455}, {960, 110}, 40);
    MakeBackButton(root);
    Button* restart = MakeRestartButton(root);

    // Drawn over the game: the dialogue box, then the win panel. The officer's lines go on by
    // themselves once spoken, so a small child never has to find the box to carry on.
    DialogUi dialog = BuildDialogUi(root);
    dialog.manager->autoAdvance = true;
    dialog.manager->autoAdvanceDelay = 2.5f;
    GameObject* winPanel = MakeWinPanel(root);

    GameObject* gameObject = GameObject::Create("Permainan", root);
    auto* sounds = gameObject->AddComponent<AudioSource>();
    sounds->playOnAwake = false;
    auto* game = gameObject->AddComponent<IkutiPetugasManager>();
    for (FootprintStep* step : steps) game->jejak.emplace_back(step);
    game->tempatAman = safePlace;
    game->dialogManager = dialog.manager;
    game->dialogIntro = content::LoadDialog("ikutipetugas_intro");
    game->dialogBenar = content::LoadDialog("ikutipetugas_benar");
    game->dialogKeluarJalur = content::LoadDialog("ikutipetugas_keluar");
    game->audioSource = sounds;
    game->suaraLangkah = art::FootstepSound();
    game->suaraSelesai = art::ArrivalSound();
    area->manager = game;

    Ref<IkutiPetugasManager> gameRef(game);
    Ref<Image> officerRef(officer);
    Ref<GameObject> win(winPanel);
    Ref<GameObject> rootRef(root);
    Ref<Pelomar::Dialog::DialogManager> dm(dialog.manager);
    Ref<Pelomar::Dialog::DialogData> arrivalDialog = content::LoadDialog("ikutipetugas_sampai");
    auto moveOfficer = [points, gameRef, officerRef] {
        if (gameRef && officerRef) officerRef->transform().anchoredPosition = OfficerSpot(points, gameRef->LangkahSelesai());
    };
    game->OnLangkahBenar.AddListener(moveOfficer);
    game->OnKeluarJalur.AddListener([gameRef] {
        if (gameRef && gameRef->audioSource) gameRef->audioSource->PlayOneShot(art::OopsSound(), 0.6f);
    });

    // Arrival: the celebration and the officer's last words, then the win panel.
    auto arrivalPlaying = std::make_shared<bool>(false);
    game->OnSelesai.AddListener([rootRef, dm, arrivalDialog, arrivalPlaying, win] {
        if (rootRef) Celebrate(rootRef.get(), {0, 80});
        if (dm && arrivalDialog && arrivalDialog->Count() > 0) {
            dm->gameObject().SetActive(true);
            *arrivalPlaying = true;
            dm->Play(arrivalDialog);
        } else if (win) {
            win->SetActive(true);
        }
    });
    dialog.manager->onDialogComplete.AddListener([arrivalPlaying, gameRef, win] {
        if (!*arrivalPlaying) return;
        *arrivalPlaying = false;
        if (win && gameRef && gameRef->SudahSelesai()) win->SetActive(true);
    });
    restart->onClick.AddListener([gameRef, win, arrivalPlaying, moveOfficer] {
        *arrivalPlaying = false;
        if (win) win->SetActive(false);
        if (gameRef) gameRef->UlangiDariAwal();
        moveOfficer();
    });

    // The narrator's instruction is heard first; the officer steps in once it has been said.
    gameObject->SetActive(false);
    const float wait = (hint.voice->clip ? hint.voice->clip->length() : 0.0f) + 0.3f;
    Ref<GameObject> gameObj(gameObject);
    hint.voice->Invoke("MulaiPermainan", wait, [gameObj] {
        if (gameObj) gameObj->SetActive(true);
    });
}

}  // namespace scenes
