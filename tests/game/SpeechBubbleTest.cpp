/*
 * Runs a speech-bubble routine on a headless engine and checks what the bubble shows as engine
 * time passes. The fixture builds a hidden panel, two labels, a portrait and a character list, and
 * a component on the parent object owns the routine. Each test starts the routine, looks at the
 * first line at once, then advances the clock by whole line times to reach the next line or the
 * hiding.
 */
#include <gtest/gtest.h>

#include "Scripts/Dialog/SpeechBubble.h"
#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Component.h"
#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/RectTransform.h"
#include "engine/Media/Sprite.h"
#include "engine/Media/Texture2D.h"
#include "engine/UI/Image.h"
#include "engine/UI/TextLabel.h"

using Pelomar::Dialog::DialogCharacter;
using Pelomar::Dialog::SpeakerLine;
using Pelomar::Dialog::SpeechBubble;

namespace {

// A power of two, so 0.5 s is exactly 32 steps and 0.25 s exactly 16, with no rounding drift at
// the moment a line changes.
constexpr double kDt = 1.0 / 64;

// Something to own the routine, as a game's controller does.
class Speaker : public engine::Component {};

class SpeechBubbleTest : public ::testing::Test {
protected:
    engine::testing::Harness h{800, 600};
    SpeechBubble bubble;
    Speaker* speaker = nullptr;

    void SetUp() override {
        auto* root = engine::GameObject::Create("Root");
        speaker = root->AddComponent<Speaker>();
        auto* panel = engine::GameObject::Create("Bubble");
        panel->transform().SetParent(root, false);
        // Hidden from the start, so the routine itself must show the panel. Its owner sits on the
        // parent, which hiding the panel leaves active.
        panel->SetActive(false);
        bubble.bubble = panel;
        bubble.nameText = engine::GameObject::Create("Name")->AddComponent<engine::TextLabel>();
        bubble.text = engine::GameObject::Create("Text")->AddComponent<engine::TextLabel>();
        bubble.image = engine::GameObject::Create("Face")->AddComponent<engine::Image>();
        auto* bima = engine::New<DialogCharacter>();
        bima->characterName = "Bima";
        bima->nameColor = {0.2f, 0.4f, 1, 1};
        bima->portrait = engine::Sprite::Create(engine::Texture2D::Create(4, 4, "bima"), "bima");
        bubble.characters = {engine::Ref<DialogCharacter>(), engine::Ref<DialogCharacter>(bima)};  // an unset entry is passed over
    }
};

TEST_F(SpeechBubbleTest, ShowsEachLineForItsTimeThenHides) {
    speaker->StartRoutine(Pelomar::Dialog::SpeakLines(
        bubble, {{"Bima", "Ayo buang sampahnya!"}, {"bima", "Hampir selesai."}}, 0.5f));
    // No frame has been stepped yet: starting the routine already runs it up to its first wait.
    EXPECT_TRUE(bubble.bubble->activeSelf());
    EXPECT_EQ(bubble.nameText->text(), "Bima");
    EXPECT_EQ(bubble.text->text(), "Ayo buang sampahnya!");
    EXPECT_EQ(bubble.nameText->color(), (engine::Color{0.2f, 0.4f, 1, 1}));
    EXPECT_TRUE(bubble.image->enabled());

    h.Advance(0.5, kDt);
    // Names match exactly: "bima" is nobody, so the colour stays and the portrait hides.
    EXPECT_EQ(bubble.nameText->text(), "bima");
    EXPECT_EQ(bubble.text->text(), "Hampir selesai.");
    EXPECT_EQ(bubble.nameText->color(), (engine::Color{0.2f, 0.4f, 1, 1}));
    EXPECT_FALSE(bubble.image->enabled());
    EXPECT_TRUE(bubble.bubble->activeSelf());

    h.Advance(0.5, kDt);
    EXPECT_FALSE(bubble.bubble->activeSelf());
}

TEST_F(SpeechBubbleTest, UnsetPartsAreSkipped) {
    bubble.nameText = {};
    bubble.image = {};
    speaker->StartRoutine(Pelomar::Dialog::SpeakLines(bubble, {{"Tara", "Hore!"}}, 0.25f));
    EXPECT_EQ(bubble.text->text(), "Hore!");
    h.Advance(0.25, kDt);
    EXPECT_FALSE(bubble.bubble->activeSelf());
    // The unset first entry and the non-matching "Bima" are both passed by, which leaves null.
    EXPECT_EQ(bubble.FindCharacter("Tara"), nullptr);
}

}  // namespace
