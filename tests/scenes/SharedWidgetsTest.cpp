/*
 * Tries the spoken hint and the celebration on a bare canvas, without loading a scene. Each test
 * creates its harness first, then the canvas, then the widget under it, and steps the clock before
 * it looks. Sounds are judged from the harness's audio record, and taps go through the harness to
 * a point on the screen.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Backends/Headless/Harness.h"
#include "tests/support/GameHarness.h"
#include "engine/Core/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "scenes/Celebration.h"
#include "scenes/SpokenHint.h"
#include "scenes/Widgets.h"

using engine::AudioEvent;
using engine::GameObject;

namespace {

constexpr double kDt = 1.0 / 64;

// Counts by the name of the source, not by the clip, and leaves one-shots out. An exact count also
// shows a line spoken twice by mistake.
std::size_t Plays(const std::vector<AudioEvent>& record, std::string_view source) {
    return static_cast<std::size_t>(std::count_if(record.begin(), record.end(), [&](const AudioEvent& e) {
        return e.kind == AudioEvent::Kind::Play && e.source == source;
    }));
}

engine::Vec2 CentreOf(const GameObject& o) {
    auto c = o.transform().GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

TEST(SpokenHint, SpeaksItsLineWhenTheScreenOpensAndAgainAtTheSpeaker) {
    pelomar::testing::GameHarness h{1920, 1080};
    GameObject* root = &scenes::MakeCanvas("Canvas")->gameObject();
    scenes::SpokenHint hint = scenes::MakeSpokenHint(root, "flood_win", {0, 300}, {1400, 120});
    h.Step(kDt);

    EXPECT_EQ(hint.label->text(), "Hore, kita berhasil! Kita tidak kebanjiran.");
    EXPECT_EQ(Plays(h.audio(), "Hint"), 1u);

    // The speaker must start the line again, bringing the count from 1 to 2.
    h.Tap(CentreOf(hint.speaker->gameObject()));
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_EQ(Plays(h.audio(), "Hint"), 2u);
}

// An unknown dialogue name must still give a usable label and speaker: both are dereferenced here,
// and a tap on the speaker adds no sound.
TEST(SpokenHint, AMissingDialogueLeavesAnEmptyHintAndASilentSpeaker) {
    pelomar::testing::GameHarness h{1920, 1080};
    GameObject* root = &scenes::MakeCanvas("Canvas")->gameObject();
    scenes::SpokenHint hint = scenes::MakeSpokenHint(root, "no_such_hint", {0, 300}, {1400, 120});
    h.Step(kDt);
    EXPECT_EQ(hint.label->text(), "");
    h.Tap(CentreOf(hint.speaker->gameObject()));
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_EQ(Plays(h.audio(), "Hint"), 0u);
}

TEST(Celebration, CheersLetsTapsThroughAndRemovesItself) {
    pelomar::testing::GameHarness h{1920, 1080};
    GameObject* root = &scenes::MakeCanvas("Canvas")->gameObject();
    int clicks = 0;
    // Made before the celebration, which therefore lies over it.
    engine::Button* under = scenes::MakeButton(root, "Replay", "Main lagi", {0, 0}, {400, 160}, scenes::palette::green,
                                               [&] { ++clicks; });
    scenes::Celebrate(root);
    h.Step(kDt);
    EXPECT_NE(GameObject::Find("Celebration"), nullptr);
    EXPECT_EQ(Plays(h.audio(), "Celebration"), 1u);

    // The star lies over the button, yet the tap reaches it.
    h.Tap(CentreOf(under->gameObject()));
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_EQ(clicks, 1);

    // The wait comes on top of the three steps already taken, by which time the celebration must
    // have removed itself.
    h.Advance(2.1, kDt);
    EXPECT_EQ(GameObject::Find("Celebration"), nullptr);
}

}  // namespace
