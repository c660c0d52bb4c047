/*
 * Drives a letter-tracing screen through taps and direct calls, and checks the manager that ties a
 * list of letters to images, name labels, paint surface, sound and buttons. Build wires a whole
 * scene, applies a test's changes and steps one frame, so a test with letters begins with the
 * first one on show. After that the tests compare the manager's index, the painted pixels of the
 * surface and the harness's audio events. The audio events pile up from the first frame on, so
 * expected clip lists include the opening letter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Media/AudioClip.h"
#include "engine/Media/AudioSource.h"
#include "engine/Media/Sprite.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/PlainTextLabel.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/MiniGames/Tracing/HijaiyahTracingManager.h"
#include "TracingFixture.h"

using namespace tracing_test;
using Tukavio::MiniGames::Tracing::HijaiyahLetterData;
using Tukavio::MiniGames::Tracing::HijaiyahTracingManager;

namespace {

// The screen: a letter image and a guide image under the surface, two name labels, a sound
// source and four buttons along the bottom, wired to one manager.
struct Screen {
    GameObject* root = nullptr;
    Image* letterImage = nullptr;
    Image* guideImage = nullptr;
    UITracingCanvas* surface = nullptr;
    TextLabel* richName = nullptr;
    PlainTextLabel* plainName = nullptr;
    AudioSource* audio = nullptr;
    Button* next = nullptr;
    Button* prev = nullptr;
    Button* reset = nullptr;
    Button* play = nullptr;
    HijaiyahTracingManager* manager = nullptr;
};

class HijaiyahTracingManagerTest : public ::testing::Test {
protected:
    // The screen centre is (960, 540) and objects are placed relative to it: the surface covers x
    // 800 to 1120 and y 380 to 700, and the buttons lie below it around y 140.
    engine::testing::Harness h{1920, 1080};

    // A letter whose picture is a 4 x 4 texture (opaque in its left half), with a guide and a
    // clip named after it.
    static HijaiyahLetterData Letter(const std::string& name, bool picture = true, bool guide = true) {
        HijaiyahLetterData d;
        d.letterName = name;
        if (picture) d.letterSprite = Sprite::Create(MakeMask(4, 4, [](int x, int) { return x < 2; }), name);
        if (guide) d.guideSprite = Sprite::Create(Texture2D::Create(2, 2, name + " guide"));
        d.pronunciationAudio = AudioClip::Create(name, 800, 1, 16000);
        return d;
    }

    Screen Build(std::vector<HijaiyahLetterData> letters, const std::function<void(Screen&)>& configure = {}) {
        Screen s;
        Engine::Get().ReplaceScenes("TracingManagerTest", 0, [&](Scene&) {
            s.root = GameObject::Create("Root");
            s.root->AddComponent<Canvas>()->UpdatePlacement();
            s.letterImage = GameObject::Create("Letter", s.root)->AddComponent<Image>();
            s.guideImage = GameObject::Create("Guide", s.root)->AddComponent<Image>();
            for (Image* i : {s.letterImage, s.guideImage}) {
                i->transform().sizeDelta = {320, 320};
                // The pictures share the surface's place, so they must let presses through to it.
                i->raycastTarget = false;
            }
            GameObject* paint = GameObject::Create("Surface", s.root);
            paint->transform().sizeDelta = {320, 320};
            paint->AddComponent<RawImage>();
            s.surface = paint->AddComponent<UITracingCanvas>();
            s.surface->textureWidth = s.surface->textureHeight = 32;
            s.surface->restrictToMask = true;
            // Farther than any pixel lies from the middle (about 23 pixels to the corner), so one
            // tap floods the surface and the painted count shows just the mask's effect.
            s.surface->brushRadius = 40;
            s.richName = GameObject::Create("RichName", s.root)->AddComponent<TextLabel>();
            s.plainName = GameObject::Create("PlainName", s.root)->AddComponent<PlainTextLabel>();
            s.richName->raycastTarget = s.plainName->raycastTarget = false;  // over the surface
            s.audio = GameObject::Create("Voice", s.root)->AddComponent<AudioSource>();
            s.audio->playOnAwake = false;
            auto button = [&](const char* name, float x) {
                GameObject* o = GameObject::Create(name, s.root);
                o->transform().anchoredPosition = {x, -400};
                o->transform().sizeDelta = {150, 100};
                o->AddComponent<Image>();
                return o->AddComponent<Button>();
            };
            s.prev = button("Prev", -600);
            s.next = button("Next", -300);
            s.reset = button("Reset", 300);
            s.play = button("Play", 600);
            s.manager = GameObject::Create("Manager", s.root)->AddComponent<HijaiyahTracingManager>();
            HijaiyahTracingManager& m = *s.manager;
            m.hijaiyahList = std::move(letters);
            m.letterDisplayImage = s.letterImage;
            m.guideDisplayImage = s.guideImage;
            m.tracingCanvas = s.surface;
            m.letterNameRichText = s.richName;
            m.letterNameLegacyText = s.plainName;
            m.audioSource = s.audio;
            m.nextButton = s.next;
            m.prevButton = s.prev;
            m.resetButton = s.reset;
            m.playAudioButton = s.play;
            // Runs last, after the wiring and before the first frame, so a test can replace or
            // unset any reference before the manager starts.
            if (configure) configure(s);
        });
        // One frame starts the manager, which shows and speaks the first letter, or warns about an
        // empty list.
        h.Step(kDt);
        return s;
    }

    // Taps the button's centre and gives the tap two frames to be handled. A button that is not
    // interactable is tapped just the same; refusing is its own job.
    void Click(const Button* b) {
        h.Tap(b->transform().position());
        h.Step(kDt);
        h.Step(kDt);
    }
    // A press and release in the middle of the surface (a full stamp: radius 40 over 32 pixels).
    void Paint() {
        h.Tap({960, 540});
        h.Step(kDt);
        h.Step(kDt);
    }
    int PaintedPixels(const Screen& s) const {
        int n = 0;
        for (Color32 p : s.surface->drawingTexture()->rawPixels()) n += p.a != 0;
        return n;
    }
    // The clips started as one-shots, in order, each after a stop of the source.
    std::vector<std::string> Spoken() const {
        std::vector<std::string> out;
        // The log is not cleared in these tests, so the result covers the whole test so far, and a
        // second call repeats the check below for the old events.
        const auto& events = h.audio();
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (events[i].kind != AudioEvent::Kind::OneShot) continue;
            // i > 0 is tested first, since a one-shot at index 0 has no event before it to read.
            EXPECT_TRUE(i > 0 && events[i - 1].kind == AudioEvent::Kind::Stop) << "stopped before " << events[i].clip;
            out.push_back(events[i].clip);
        }
        return out;
    }

    std::vector<HijaiyahLetterData> ThreeLetters() { return {Letter("Alif"), Letter("Ba"), Letter("Ta")}; }
};

TEST_F(HijaiyahTracingManagerTest, ANewLetterRecordIsNamedAlif) {
    HijaiyahLetterData d;
    EXPECT_EQ(d.letterName, "Alif");
    EXPECT_FALSE(d.letterSprite);
    EXPECT_FALSE(d.guideSprite);
    EXPECT_FALSE(d.pronunciationAudio);
}

TEST_F(HijaiyahTracingManagerTest, StartShowsTheFirstLetterAndSaysIt) {
    Screen s = Build(ThreeLetters());
    const HijaiyahLetterData& alif = s.manager->hijaiyahList[0];
    EXPECT_EQ(s.manager->CurrentIndex(), 0);
    EXPECT_EQ(s.manager->TotalLetters(), 3);
    // The address is compared: the manager hands out its own list entry, not a copy, so adding to
    // the list may invalidate the pointer.
    EXPECT_EQ(s.manager->CurrentLetterData(), &alif);
    EXPECT_EQ(s.letterImage->sprite(), alif.letterSprite);
    EXPECT_TRUE(s.letterImage->enabled());
    EXPECT_EQ(s.guideImage->sprite(), alif.guideSprite);
    EXPECT_TRUE(s.guideImage->enabled());
    EXPECT_EQ(s.richName->text(), "Alif");
    EXPECT_EQ(s.plainName->text(), "Alif");
    EXPECT_EQ(s.surface->activeMaskTexture, alif.letterSprite->texture);
    EXPECT_EQ(Spoken(), (std::vector<std::string>{"Alif"}));
    EXPECT_FALSE(s.prev->interactable());
    EXPECT_TRUE(s.next->interactable());
    EXPECT_TRUE(h.log().empty());
}

TEST_F(HijaiyahTracingManagerTest, TheButtonsStepThroughTheListAndStopAtBothEnds) {
    Screen s = Build(ThreeLetters());
    Click(s.next);
    EXPECT_EQ(s.richName->text(), "Ba");
    EXPECT_TRUE(s.prev->interactable());
    EXPECT_TRUE(s.next->interactable());
    Click(s.next);
    EXPECT_EQ(s.manager->CurrentIndex(), 2);
    EXPECT_FALSE(s.next->interactable());

    // At the last letter: the button is off, and the operation itself changes nothing either.
    Paint();
    const auto said = Spoken().size();
    // The tap tests the disabled button, the direct call the manager's own bound. Displaying a
    // letter clears and speaks, so paint and sound count left as they were show that it did not
    // run.
    Click(s.next);
    s.manager->NextLetter();
    EXPECT_EQ(s.manager->CurrentIndex(), 2);
    EXPECT_EQ(Spoken().size(), said) << "no sound";
    EXPECT_GT(PaintedPixels(s), 0) << "no clear";

    Click(s.prev);
    Click(s.prev);
    EXPECT_EQ(s.richName->text(), "Alif");
    s.manager->PreviousLetter();
    EXPECT_EQ(s.manager->CurrentIndex(), 0) << "no wrap-around";
    // Four effective taps give four clips after the opening one; the direct calls at both ends add
    // none.
    EXPECT_EQ(Spoken(), (std::vector<std::string>{"Alif", "Ba", "Ta", "Ba", "Alif"}));
}

TEST_F(HijaiyahTracingManagerTest, ResetClearsAndPlaySaysTheLetterAgain) {
    Screen s = Build(ThreeLetters());
    Paint();
    ASSERT_GT(PaintedPixels(s), 0);
    Click(s.reset);
    EXPECT_EQ(PaintedPixels(s), 0);
    Click(s.play);
    Click(s.play);
    EXPECT_EQ(Spoken(), (std::vector<std::string>{"Alif", "Alif", "Alif"}));
    EXPECT_EQ(s.manager->CurrentIndex(), 0);
}

TEST_F(HijaiyahTracingManagerTest, ListenersGoOnInTheOrderNextPrevResetPlay) {
    // One button for next and for play: the next letter is shown (and said) before play says it.
    Screen s = Build(ThreeLetters(), [](Screen& sc) { sc.manager->playAudioButton = sc.next; });
    Click(s.next);
    // With play's listener first the list would read Alif, Alif, Ba.
    EXPECT_EQ(Spoken(), (std::vector<std::string>{"Alif", "Ba", "Ba"}));
}

TEST_F(HijaiyahTracingManagerTest, DisplayLetterClampsAndAlwaysClearsAndSays) {
    Screen s = Build(ThreeLetters());
    struct Case {
        int asked, shown;
    };
    // -2 and 99 fall outside 0 to 2 and are pulled to the nearest end. The first and third cases
    // land on the letter already shown, yet must clear and speak like a change.
    for (Case c : {Case{-2, 0}, Case{99, 2}, Case{2, 2}, Case{1, 1}}) {
        Paint();
        const auto said = Spoken().size();
        s.manager->DisplayLetter(c.asked);
        EXPECT_EQ(s.manager->CurrentIndex(), c.shown) << c.asked;
        EXPECT_EQ(s.richName->text(), s.manager->hijaiyahList[static_cast<std::size_t>(c.shown)].letterName);
        EXPECT_EQ(PaintedPixels(s), 0) << c.asked;
        EXPECT_EQ(Spoken().size(), said + 1) << c.asked;
    }
}

TEST_F(HijaiyahTracingManagerTest, WithOneLetterNeitherWayIsOpen) {
    Screen s = Build({Letter("Ba")});
    // Index 0 is the first and the last entry at once, so both limits apply.
    EXPECT_FALSE(s.prev->interactable());
    EXPECT_FALSE(s.next->interactable());
    s.manager->NextLetter();
    s.manager->PreviousLetter();
    EXPECT_EQ(s.manager->CurrentIndex(), 0);
    EXPECT_EQ(Spoken(), (std::vector<std::string>{"Ba"}));
}

TEST_F(HijaiyahTracingManagerTest, ALetterWithoutAPictureHidesItAndHoldsThePaintToNothing) {
    Screen s = Build({Letter("Alif"), Letter("Ba", false, false)});
    // Alif: the paint stays in the picture's left half (20 of 32 columns, as the mask is sampled).
    Paint();
    // Surface column x is read at mask position x / 32 * 4 - 0.5. Column 19 gives 1.875, alpha
    // 0.125, which is still at least 0.1; column 20 gives 2, alpha 0. So columns 0 to 19 take
    // paint in each of the 32 rows.
    EXPECT_EQ(PaintedPixels(s), 20 * 32);
    Click(s.next);
    EXPECT_FALSE(s.letterImage->enabled());
    EXPECT_FALSE(s.guideImage->enabled());
    EXPECT_FALSE(s.letterImage->sprite());
    EXPECT_FALSE(s.surface->activeMaskTexture) << "no mask of a letter that is no longer shown";
    Paint();
    // The restriction is still on, but with no mask it holds nothing back. Alif's half mask would
    // have kept this at 20 columns.
    EXPECT_EQ(PaintedPixels(s), 32 * 32);
    Click(s.prev);
    EXPECT_TRUE(s.letterImage->enabled());
    EXPECT_TRUE(s.guideImage->enabled());
}

TEST_F(HijaiyahTracingManagerTest, ALetterCutFromASheetMasksWithItsCut) {
    // An 8 x 4 sheet: the left cut is opaque, the right cut clear in its right half.
    Texture2D* sheet = MakeMask(8, 4, [](int x, int) { return x < 6; });
    HijaiyahLetterData cut;
    cut.letterName = "Jim";
    cut.letterSprite = Sprite::Create(sheet, Rect{4, 0, 4, 4});
    Screen s = Build({cut});
    EXPECT_EQ(s.surface->activeMaskTexture.get(), sheet);
    // The sprite's pixel rectangle as fractions of the sheet: 4 / 8, 0 / 4, 4 / 8 and 4 / 4.
    EXPECT_EQ(s.surface->activeMaskRect, (Rect{0.5f, 0, 0.5f, 1}));
    Paint();
    // Column 19 reads sheet position 5.875 (alpha 0.125), column 20 reads 6 (alpha 0). Sampled
    // across the whole sheet, columns 0 to 25 would pass instead.
    EXPECT_EQ(PaintedPixels(s), 20 * 32) << "the cut's own left half, not most of the sheet";
}

TEST_F(HijaiyahTracingManagerTest, AnEmptyListOnlyWarns) {
    // The next button and the label get values of their own, so a write by the manager would show.
    Screen s = Build({}, [](Screen& sc) {
        sc.next->SetInteractable(false);
        sc.richName->SetText("tetap");
    });
    EXPECT_TRUE(h.Logged(LogLevel::Warning, "[HijaiyahTracingManager] List Hijaiyah kosong! Tambahkan elemen pada Inspector."));
    EXPECT_EQ(h.log().size(), 1u);
    EXPECT_EQ(s.manager->CurrentLetterData(), nullptr);
    EXPECT_EQ(s.manager->TotalLetters(), 0);
    EXPECT_FALSE(s.next->interactable());
    EXPECT_TRUE(s.prev->interactable()) << "the buttons keep their state";
    EXPECT_EQ(s.richName->text(), "tetap");
    s.surface->restrictToMask = false;
    Paint();
    // An empty list stops the call before it clears, and it warns again: one line from the start,
    // one from here.
    s.manager->DisplayLetter(0);
    EXPECT_GT(PaintedPixels(s), 0) << "the painting is not cleared";
    EXPECT_EQ(h.log().size(), 2u);
    s.manager->PlayCurrentLetterAudio();
    s.manager->NextLetter();
    s.manager->PreviousLetter();
    EXPECT_TRUE(Spoken().empty());
}

TEST_F(HijaiyahTracingManagerTest, ProgressIsTheSurfacesCoverageOrZeroWithoutOne) {
    Screen s = Build(ThreeLetters());
    Paint();
    // 100 although 12 of the 32 columns are bare: coverage is measured against the mask, not the
    // surface.
    EXPECT_FLOAT_EQ(s.manager->GetCurrentTracingProgress(), 100.0f);
    EXPECT_FLOAT_EQ(s.manager->GetCurrentTracingProgress(), s.surface->CalculateCoveragePercentage());
    Click(s.reset);
    EXPECT_FLOAT_EQ(s.manager->GetCurrentTracingProgress(), 0.0f);
    // No canvas gives 0 from the manager itself, without the warning that a canvas lacking a mask
    // would log.
    s.manager->tracingCanvas = nullptr;
    EXPECT_FLOAT_EQ(s.manager->GetCurrentTracingProgress(), 0.0f);
    EXPECT_TRUE(h.log().empty());
}

TEST_F(HijaiyahTracingManagerTest, UnsetReferencesAndClipsAreSkippedSilently) {
    Screen s = Build({Letter("Alif"), Letter("Ba")}, [](Screen& sc) {
        HijaiyahTracingManager& m = *sc.manager;
        // Only the second letter loses its clip, so the opening "Alif" proves that the source
        // works.
        m.hijaiyahList[1].pronunciationAudio = nullptr;
        m.letterDisplayImage = nullptr;
        m.guideDisplayImage = nullptr;
        m.letterNameLegacyText = nullptr;
        m.tracingCanvas = nullptr;
        m.prevButton = nullptr;
        m.resetButton = nullptr;
    });
    Click(s.next);
    EXPECT_EQ(s.richName->text(), "Ba");
    EXPECT_EQ(Spoken(), (std::vector<std::string>{"Alif"})) << "Ba has no clip";
    // Now the letter has a clip but no source to play it, the other half of the check.
    s.manager->audioSource = nullptr;
    s.manager->DisplayLetter(0);
    s.manager->ResetTracing();
    EXPECT_EQ(Spoken().size(), 1u);
    EXPECT_TRUE(h.log().empty());
}

}  // namespace
