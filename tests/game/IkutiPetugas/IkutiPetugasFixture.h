#pragma once
// A small footprint-path scene for the game tests: the off-path area over the whole screen, a row
// of footprints, the safe place, a dialogue panel at the top and the manager wired to all of them.
#include <functional>
#include <string>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Media/AudioClip.h"
#include "engine/Media/AudioSource.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/Dialog/DialogData.h"
#include "Scripts/Dialog/DialogLine.h"
#include "Scripts/Dialog/DialogManager.h"
#include "Scripts/MiniGames/AreaKeluarJalur.h"
#include "Scripts/MiniGames/FootprintStep.h"
#include "Scripts/MiniGames/IkutiPetugasManager.h"

namespace ikutipetugas_test {

using namespace engine;
using Pelomar::Dialog::DialogData;
using Pelomar::Dialog::DialogLine;
using Pelomar::Dialog::DialogManager;

inline constexpr double kDt = 1.0 / 64;
inline constexpr const char* kArrivedLine = "[IkutiPetugasManager] Sampai di tempat aman.";

inline DialogData* MakeDialog(std::vector<std::string> texts) {
    auto* d = engine::New<DialogData>();
    for (auto& t : texts) {
        DialogLine line;
        line.text = std::move(t);
        d->lines.push_back(std::move(line));
    }
    return d;
}

struct PathScene {
    engine::testing::Harness* h = nullptr;
    GameObject* root = nullptr;
    AreaKeluarJalur* area = nullptr;
    std::vector<FootprintStep*> steps;
    GameObject* safePlace = nullptr;
    GameObject* dialogObject = nullptr;
    DialogManager* dm = nullptr;
    GameObject* panel = nullptr;
    TextLabel* dialogText = nullptr;
    AudioSource* source = nullptr;
    AudioClip* stepSound = AudioClip::Create("langkah", 800, 1, 8000);
    AudioClip* arriveSound = AudioClip::Create("sampai", 800, 1, 8000);
    DialogData* intro = MakeDialog({"Halo! Ikuti jejakku."});
    DialogData* praise = MakeDialog({"Hebat!"});
    DialogData* hint = MakeDialog({"Lihat jejak yang hijau."});
    IkutiPetugasManager* manager = nullptr;
    int stepsTaken = 0, offPath = 0, arrivals = 0;

    // A child's tap on the footprint's centre: pressed in one frame, released (the click) in the next.
    void TapStep(std::size_t i) const {
        h->Tap(steps[i]->transform().position());
        h->Step(kDt);
        h->Step(kDt);
    }
    // A tap on the street, away from the footprints and the dialogue panel.
    void TapOffPath() const {
        h->Tap({960, 150});
        h->Step(kDt);
        h->Step(kDt);
    }
    // An off-path tap whose click (the release) falls exactly at game time t.
    void TapOffPathAt(double t) const {
        while (Time::timeAsDouble() + 2 * kDt < t) h->Step(kDt);
        TapOffPath();
    }
    // The dialogue on screen shows this dialogue's first line.
    bool Speaking(const DialogData* d) const {
        return panel->activeInHierarchy() && dialogText->text() == d->lines.front().text;
    }
    // Taps the dialogue panel until the dialogue is over (the first tap may only finish the typing).
    void CloseDialog() const {
        for (int i = 0; i < 10 && panel->activeSelf(); ++i) {
            h->Tap({960, 1000});
            h->Step(kDt);
            h->Step(kDt);
        }
    }

    // Builds the scene with `count` footprints 200 units apart on one row; `configure` changes the
    // settings (or the objects) before anything wakes. The scene's listeners count into this object,
    // so it stays where it is (a test fixture's member).
    void Build(engine::testing::Harness& harness, int count, const std::function<void(PathScene&)>& configure = {});
};

inline void PathScene::Build(engine::testing::Harness& harness, int count,
                             const std::function<void(PathScene&)>& configure) {
    PathScene& s = *this;
    s.h = &harness;
    Engine::Get().ReplaceScenes("IkutiPetugasTest", 0, [&](Scene&) {
        s.root = GameObject::Create("Root");
        s.root->AddComponent<Canvas>()->UpdatePlacement();

        GameObject* street = GameObject::Create("Jalan", s.root);
        street->transform().sizeDelta = {1920, 1080};
        street->AddComponent<Image>();
        s.area = street->AddComponent<AreaKeluarJalur>();

        for (int i = 0; i < count; ++i) {
            GameObject* o = GameObject::Create("Jejak" + std::to_string(i), s.root);
            o->transform().sizeDelta = {120, 120};
            o->transform().anchoredPosition = {-600.0f + 200.0f * static_cast<float>(i), 0};
            o->AddComponent<Image>();
            s.steps.push_back(o->AddComponent<FootprintStep>());
        }

        s.safePlace = GameObject::Create("TempatAman", s.root);
        s.safePlace->transform().anchoredPosition = {700, 0};
        s.safePlace->transform().sizeDelta = {200, 200};
        s.safePlace->AddComponent<Image>()->raycastTarget = false;

        // The panel lies over the top of the street and takes the taps that close a dialogue.
        s.dialogObject = GameObject::Create("Dialog", s.root);
        s.dm = s.dialogObject->AddComponent<DialogManager>();
        s.panel = GameObject::Create("Panel", s.dialogObject);
        s.panel->transform().anchoredPosition = {0, 460};
        s.panel->transform().sizeDelta = {1920, 160};
        s.panel->AddComponent<Image>();
        s.dialogText = GameObject::Create("Teks", s.panel)->AddComponent<TextLabel>();
        s.dialogText->raycastTarget = false;
        s.dm->dialogPanel = s.panel;
        s.dm->dialogText = s.dialogText;
        s.dm->playOnStart = false;
        s.panel->SetActive(false);

        GameObject* officer = GameObject::Create("Petugas", s.root);
        s.source = officer->AddComponent<AudioSource>();
        s.source->playOnAwake = false;
        s.manager = officer->AddComponent<IkutiPetugasManager>();
        IkutiPetugasManager& m = *s.manager;
        for (FootprintStep* f : s.steps) m.jejak.emplace_back(f);
        m.tempatAman = s.safePlace;
        m.dialogManager = s.dm;
        m.dialogIntro = s.intro;
        m.dialogBenar = s.praise;
        m.dialogKeluarJalur = s.hint;
        m.audioSource = s.source;
        m.suaraLangkah = s.stepSound;
        m.suaraSelesai = s.arriveSound;
        m.OnLangkahBenar.AddListener([p = &s.stepsTaken] { ++*p; });
        m.OnKeluarJalur.AddListener([p = &s.offPath] { ++*p; });
        m.OnSelesai.AddListener([p = &s.arrivals] { ++*p; });
        if (configure) configure(s);
    });
}

}  // namespace ikutipetugas_test
