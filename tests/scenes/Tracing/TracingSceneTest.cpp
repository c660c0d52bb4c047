// The letter tracing screen used as a child would: the spoken instruction, then the letter's name,
// a finger tracing the letter, the clear button, and the arrows through all 28 letters.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/RectTransform.h"
#include "engine/Media/Sprite.h"
#include "engine/Media/Texture2D.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/MiniGames/Tracing/HijaiyahTracingManager.h"
#include "Scripts/MiniGames/Tracing/UITracingCanvas.h"
#include "scenes/Tracing/TracingContent.h"
#include "scenes/Tracing/TracingScene.h"
#include "tests/support/GameHarness.h"

namespace {

using namespace engine;
using Tukavio::MiniGames::Tracing::HijaiyahLetterData;
using Tukavio::MiniGames::Tracing::HijaiyahTracingManager;
using Tukavio::MiniGames::Tracing::UITracingCanvas;

// A power of two, so a double holds it exactly and adding up frames brings in no rounding error.
constexpr double kDt = 1.0 / 64;

// The names Indonesian teachers use, in alphabetical order.
const std::vector<std::string> kNames = {
    "Alif", "Ba",   "Ta",   "Tsa",   "Jim", "Ha",  "Kho", "Dal", "Dzal", "Ro",  "Zai", "Sin", "Syin",     "Shod",
    "Dhod", "Tho",  "Zho",  "'Ain",  "Ghoin", "Fa", "Qof", "Kaf", "Lam",  "Mim", "Nun", "Wau", "Ha kecil", "Ya"};

// gtest builds a new fixture object for each test, so each one starts with a fresh harness and a
// newly loaded scene, and no paint, letter position or audio record carries over.
class TracingSceneTest : public ::testing::Test {
protected:
    pelomar::testing::GameHarness h{1920, 1080};

    // A failed ASSERT here makes gtest skip the test body, which is why the tests use manager and
    // surface without checking them. The lookups come after the load, since they search the
    // scene's objects.
    void SetUp() override {
        ASSERT_TRUE(h.LoadScene(scenes::kTracingScene));
        h.Step(kDt);
        manager = GameObject::FindObjectOfType<HijaiyahTracingManager>();
        surface = GameObject::FindObjectOfType<UITracingCanvas>();
        ASSERT_TRUE(manager);
        ASSERT_TRUE(surface);
    }

    // The name must exist in the scene for the helpers below, which dereference the result at
    // once.
    GameObject* Find(std::string_view name) const { return GameObject::Find(name); }
    Button* ButtonNamed(std::string_view name) const { return Find(name)->GetComponent<Button>(); }
    std::string Text(std::string_view name) const { return Find(name)->GetComponent<TextLabel>()->text(); }
    // The object's position is used directly as a screen point, so its pivot has to lie on the
    // part that takes the tap. The frames after it let the tap take effect before a test reads
    // labels or audio.
    void Tap(std::string_view name) {
        h.Tap(Find(name)->transform().position());
        h.Step(kDt);
        h.Step(kDt);
    }
    // The clips started on the letter's voice, in order.
    std::vector<std::string> LettersSaid() const {
        // The instruction is recorded as Play and the letters as OneShot, so filtering by kind
        // keeps the hint out of this list. The list runs from the start of the test, so repeated
        // clips stay in it.
        std::vector<std::string> out;
        for (const AudioEvent& e : h.audio()) {
            if (e.kind == AudioEvent::Kind::OneShot) out.push_back(e.clip);
        }
        return out;
    }
    bool HintPlayed() const {
        for (const AudioEvent& e : h.audio()) {
            if (e.kind == AudioEvent::Kind::Play && e.clip == "tracing_hint") return true;
        }
        return false;
    }
    // The screen point over pixel (x, y) of the letter's picture (drawn square over the surface).
    Vec2 OverPicture(float x, float y) const {
        // Corner 0 holds the smallest x and y and corner 2 the largest, so row 0 of the picture
        // lies at the low y edge. The added half aims at the pixel's centre: with a picture 256
        // wide drawn 512 wide, column 10 lands at 10.5 / 256 * 512 = 21 from the left edge.
        const Texture2D& t = *manager->CurrentLetterData()->letterSprite->texture;
        const auto corners = surface->transform().GetWorldCorners();
        const float w = corners[2].x - corners[0].x, hgt = corners[2].y - corners[0].y;
        return {corners[0].x + (x + 0.5f) / static_cast<float>(t.width()) * w,
                corners[0].y + (y + 0.5f) / static_cast<float>(t.height()) * hgt};
    }
    // The middle of the letter's opaque run on row y of its picture.
    float MiddleOfRow(int y) const {
        // Takes the midpoint of the first and last pixels with alpha of 200 or more: columns 100
        // and 110 give 105. Gaps between them are ignored, so the row should cross a single
        // stroke, or the midpoint may fall beside the ink. A row with no such pixel gives -1.
        const Texture2D& t = *manager->CurrentLetterData()->letterSprite->texture;
        int first = -1, last = -1;
        for (int x = 0; x < t.width(); ++x) {
            if (t.rawPixels()[static_cast<std::size_t>(y * t.width() + x)].a < 200) continue;
            if (first < 0) first = x;
            last = x;
        }
        return 0.5f * static_cast<float>(first + last);
    }
    // Counts pixels of the drawing texture with any alpha at all, so even the faintest paint off
    // the letter would show up in the checks for zero.
    int PaintedPixels() const {
        int n = 0;
        for (Color32 p : surface->drawingTexture()->rawPixels()) n += p.a != 0;
        return n;
    }

    HijaiyahTracingManager* manager = nullptr;
    UITracingCanvas* surface = nullptr;
};

TEST_F(TracingSceneTest, OpensOnAlifWithItsPictureAndNoWayBackFromTheFirstLetter) {
    EXPECT_EQ(manager->TotalLetters(), 28);
    EXPECT_EQ(Text("NamaHuruf"), "Alif");
    EXPECT_EQ(Text("Terisi"), "Terisi 0%");
    EXPECT_EQ(Text("Judul"), "Menulis Huruf Hijaiyah");
    Image* letter = Find("Huruf")->GetComponent<Image>();
    EXPECT_TRUE(letter->enabled());
    EXPECT_EQ(letter->sprite(), manager->CurrentLetterData()->letterSprite);
    EXPECT_TRUE(surface->restrictToMask);
    // The mask must be the very texture on show, or the finger would be held to a different shape
    // from the one the child sees.
    EXPECT_EQ(surface->activeMaskTexture, manager->CurrentLetterData()->letterSprite->texture);
    EXPECT_FALSE(ButtonNamed("Sebelumnya")->interactable());
    EXPECT_TRUE(ButtonNamed("Berikutnya")->interactable());
    EXPECT_TRUE(Find("Kembali"));
    EXPECT_TRUE(h.log().empty());
}

TEST_F(TracingSceneTest, TheInstructionIsSpokenFirstThenTheLetterItself) {
    EXPECT_TRUE(HintPlayed());
    EXPECT_TRUE(LettersSaid().empty()) << "the letter's name waits for the instruction";
    // Long enough for the instruction to end, after which the letter's name is due without a tap.
    h.Advance(10, kDt);
    EXPECT_EQ(LettersSaid(), (std::vector<std::string>{"tracing_alif"}));
    Tap("Dengar");
    EXPECT_EQ(LettersSaid(), (std::vector<std::string>{"tracing_alif", "tracing_alif"}));
}

TEST_F(TracingSceneTest, AFingerAlongTheLetterPaintsItAndTheShareShowsWhenItLifts) {
    // The column is measured on one row and reused for the whole stroke, which works because this
    // letter is upright between rows 100 and 220.
    const float x = MiddleOfRow(160);
    h.Drag(OverPicture(x, 100), OverPicture(x, 220), 8, kDt);
    h.Step(kDt);
    EXPECT_GT(PaintedPixels(), 0);
    const float share = manager->GetCurrentTracingProgress();
    // Wide bounds on purpose: the stroke must fill some of the letter but cannot fill it all, and
    // the exact share depends on the brush and the picture. The label is then compared with the
    // same share rounded to a whole number, so 41.6 would read 42%.
    EXPECT_GT(share, 5.0f);
    EXPECT_LT(share, 95.0f);
    EXPECT_EQ(Text("Terisi"), "Terisi " + std::to_string(static_cast<int>(std::lround(share))) + "%");

    // Paint never lands off the letter: a stroke across the empty card leaves nothing.
    Tap("Hapus");
    EXPECT_EQ(PaintedPixels(), 0);
    EXPECT_EQ(Text("Terisi"), "Terisi 0%");
    // Row 20, columns 10 to 60, lies near a corner of the picture, clear of the letter, so the
    // mask alone must keep the paint away.
    h.Drag(OverPicture(10, 20), OverPicture(60, 20), 6, kDt);
    EXPECT_EQ(PaintedPixels(), 0);
    EXPECT_TRUE(h.log().empty());
}

TEST_F(TracingSceneTest, TheArrowsWalkTheTwentyEightLettersInOrderAndStopAtTheEnds) {
    h.Advance(10, kDt);  // past the instruction
    // Starts with the letter already on screen, so 27 taps bring the list to 28 names.
    std::vector<std::string> names{Text("NamaHuruf")};
    for (int i = 0; i < 27; ++i) {
        Tap("Berikutnya");
        names.push_back(Text("NamaHuruf"));
    }
    EXPECT_EQ(names, kNames);
    EXPECT_FALSE(ButtonNamed("Berikutnya")->interactable());
    // The button is already off, so this tap must change neither the name nor the audio record
    // checked next.
    Tap("Berikutnya");
    EXPECT_EQ(Text("NamaHuruf"), "Ya");
    // One clip for the first letter after the instruction and one for each of the 27 moves. It is
    // counted before the step back, which is a move of its own.
    ASSERT_EQ(LettersSaid().size(), 28u) << "every letter said once as it came";
    EXPECT_EQ(LettersSaid().back(), "tracing_ya");
    Tap("Sebelumnya");
    EXPECT_EQ(Text("NamaHuruf"), "Ha kecil");
    EXPECT_TRUE(h.log().empty());
}

TEST(TracingContentTest, EveryLetterHasItsPictureWithAShapeAndItsVoice) {
    // No scene is loaded here. The harness exists before the letters are fetched so that the log
    // check at the end covers their loading.
    pelomar::testing::GameHarness h;
    const std::vector<HijaiyahLetterData> letters = scenes::content::HijaiyahLetters();
    // Must stop the test on a mismatch, because the loop uses the same index for both lists.
    ASSERT_EQ(letters.size(), kNames.size());
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const HijaiyahLetterData& l = letters[i];
        EXPECT_EQ(l.letterName, kNames[i]);
        ASSERT_TRUE(l.letterSprite) << l.letterName;
        ASSERT_TRUE(l.pronunciationAudio) << l.letterName;
        EXPECT_GT(l.pronunciationAudio->length(), 0.1f) << l.letterName;
        const Texture2D& t = *l.letterSprite->texture;
        EXPECT_TRUE(t.isReadable) << "the mask is read for painting and coverage";
        int inside = 0;
        // Alpha 26 is about a tenth of full, so faint edge pixels count as outside. This is much
        // looser than the 200 used to find the middle of a stroke.
        for (Color32 p : t.rawPixels()) inside += p.a >= 26;
        const double share = static_cast<double>(inside) / static_cast<double>(t.rawPixels().size());
        // A letter's body covers a fair part of its picture, never all of it.
        EXPECT_GT(share, 0.03) << l.letterName;
        EXPECT_LT(share, 0.6) << l.letterName;
    }
    EXPECT_TRUE(h.log().empty());
}

}  // namespace
