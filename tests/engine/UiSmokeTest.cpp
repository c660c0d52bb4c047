/*
 * Taps a button through the whole path from queued input to its onClick listener, and checks that
 * one tap gives one click and a tap elsewhere none.
 */
#include <gtest/gtest.h>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/GameObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"

using namespace engine;

TEST(UiSmoke, TapOnAButtonClicksItOnce) {
    engine::testing::Harness h(800, 600);
    GameObject* o = GameObject::Create("Button", &h.canvas()->gameObject());
    o->transform().sizeDelta = {200, 100};
    auto* img = o->AddComponent<Image>();
    auto* b = o->AddComponent<Button>();
    b->targetGraphic = img;
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    h.Step(1.0 / 64);
    h.Tap({400, 300});
    h.Step(1.0 / 64);
    // The first frame handles only the press. The click comes with the release, one frame later.
    EXPECT_EQ(clicks, 0);
    h.Step(1.0 / 64);
    EXPECT_EQ(clicks, 1);
    h.Tap({10, 10});
    h.Step(1.0 / 64);
    h.Step(1.0 / 64);
    EXPECT_EQ(clicks, 1);
}
