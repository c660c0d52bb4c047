/*
 * Drives buttons, sliders, graphics and polled input through a headless harness, without a window.
 * A test changes a control or queues pointer and key events, calls h.Step to run a frame, then
 * reads the control, its mesh, the draw list or Input. The fixture's tests share one way of
 * placing objects, centred on an 800 x 600 canvas, so (400, 300) hits whatever they make there.
 * The input tests need no scene and build their own harness, whose lifetime also bounds the held
 * keys and touches.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/GameObject.h"
#include "engine/Media/Sprite.h"
#include "engine/Media/Texture2D.h"
#include "engine/Platform/Input.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/DrawList.h"
#include "engine/UI/Image.h"
#include "engine/UI/MeshGraphic.h"
#include "engine/UI/RawImage.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/Slider.h"

using namespace engine;

namespace {

// A power of two, so frame times add up without rounding.
constexpr double kDt = 1.0 / 64;

class UiControlsTest : public ::testing::Test {
protected:
    engine::testing::Harness h{800, 600};
    // Without a parent the object goes on the canvas, where it sits in the middle: a 200 x 100 one
    // covers x 300..500 and y 250..350.
    GameObject* Rect(const char* name, Vec2 size, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent ? parent : &h.canvas()->gameObject());
        o->transform().sizeDelta = size;
        return o;
    }
    // A zero fade makes each state's tint land at once, so tests can compare exact colours; those
    // about fading set a duration afterwards.
    Button* MakeButton() {
        GameObject* o = Rect("Button", {200, 100});
        auto* img = o->AddComponent<Image>();
        img->SetColor({0.2f, 0.4f, 0.8f, 1});
        auto* b = o->AddComponent<Button>();
        b->targetGraphic = img;
        b->colors.fadeDuration = 0;
        return b;
    }
};

TEST_F(UiControlsTest, ButtonClicksOnlyWhenInteractable) {
    Button* b = MakeButton();
    int clicks = 0;
    b->onClick.AddListener([&] { ++clicks; });
    h.Step(kDt);
    // A tap is a press and a release, so two frames are run before the clicks are counted.
    h.Tap({400, 300});
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_EQ(clicks, 1);
    b->SetInteractable(false);
    h.Tap({400, 300});
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_EQ(clicks, 1);
    b->SetInteractable(true);
    // The button's own flag is on again here, so what blocks the third tap is the group alone.
    auto* group = b->gameObject().AddComponent<CanvasGroup>();
    group->interactable = false;
    EXPECT_FALSE(b->IsInteractable());
    h.Tap({400, 300});
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiControlsTest, StateColoursTintTheTargetGraphicAndKeepItsColour) {
    Button* b = MakeButton();
    auto* img = static_cast<Image*>(b->targetGraphic.get());
    // With a multiplier of 1 the tint is the state colour itself.
    b->colors.colorMultiplier = 1;
    h.Step(kDt);
    EXPECT_EQ(img->tint(), b->colors.normalColor);
    h.Press({400, 300}, 1);
    h.Step(kDt);
    EXPECT_EQ(b->currentState(), Selectable::State::Pressed);
    EXPECT_EQ(img->tint(), b->colors.pressedColor);
    EXPECT_EQ(img->color(), (Color{0.2f, 0.4f, 0.8f, 1}));  // the face colour is the scene's, untouched
    // Drawn as face colour times state colour.
    EXPECT_EQ(img->mesh().vertices[0].color, (Color{0.2f, 0.4f, 0.8f, 1} * b->colors.pressedColor).ToColor32());
    h.Release({400, 300}, 1);
    h.Step(kDt);
    EXPECT_EQ(img->tint(), b->colors.normalColor);  // a finger that lifted no longer hovers
    // The tint changes inside this call, before any frame runs; the draw list shows it after the
    // next Step.
    b->SetInteractable(false);
    EXPECT_EQ(img->tint(), b->colors.disabledColor);
    h.Step(kDt);
    const auto& list = DrawList::Current();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].tint, b->colors.disabledColor);
}

// The target and the colours are plain fields, so no setter tells the button about them: it has to
// pick them up itself while frames run.
TEST_F(UiControlsTest, ATargetSetAfterTheControlWokeGetsItsColour) {
    GameObject* o = Rect("Late", {100, 100});
    auto* img = o->AddComponent<Image>();
    auto* b = o->AddComponent<Button>();  // wakes at once, before its target is set
    b->colors.normalColor = {0.5f, 0.5f, 0.5f, 1};
    b->targetGraphic = img;
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_EQ(img->tint(), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(UiControlsTest, NewColoursShowFromTheNextFrameInTheSameState) {
    Button* b = MakeButton();
    auto* img = static_cast<Image*>(b->targetGraphic.get());
    h.Step(kDt);
    // The whole block is replaced while the button stays in its Normal state, so no state change
    // is there to trigger the new tint.
    ColorBlock block = b->colors;
    block.normalColor = {0.25f, 0.5f, 1, 1};
    b->colors = block;
    EXPECT_EQ(b->currentState(), Selectable::State::Normal);
    h.Step(kDt);
    EXPECT_EQ(img->tint(), (Color{0.25f, 0.5f, 1, 1}));
    // A colour of another state changes nothing on screen.
    b->colors.pressedColor = {0, 0, 0, 1};
    h.Step(kDt);
    EXPECT_EQ(img->tint(), (Color{0.25f, 0.5f, 1, 1}));
    // With a fade the new colour comes in over the fade, as a state change does.
    b->colors.fadeDuration = 0.25f;
    b->colors.normalColor = {1, 1, 1, 1};
    h.Step(0.125);  // the fade starts in this frame's Update
    h.Step(0.125);
    // Half of the 0.25 s fade has passed: red is midway from 0.25 to 1, which is 0.625. The frame
    // that started the fade added no progress, or red would already be 1.
    EXPECT_NEAR(img->tint().r, 0.625f, 1e-5f);
    h.Step(0.125);
    EXPECT_EQ(img->tint(), (Color{1, 1, 1, 1}));
}

TEST_F(UiControlsTest, StateColoursFadeOverTheFadeDuration) {
    Button* b = MakeButton();
    b->colors.fadeDuration = 0.25f;
    b->colors.normalColor = {1, 1, 1, 1};
    b->colors.pressedColor = {0, 0, 0, 1};
    auto* img = static_cast<Image*>(b->targetGraphic.get());
    h.Step(kDt);
    h.Press({400, 300}, 1);
    h.Step(kDt);  // the fade starts in this frame's pointer phase
    h.Step(0.125);
    // Halfway from white to black. The short frame that started the fade does not count towards
    // it; if it did, red would be 0.4375.
    EXPECT_NEAR(img->tint().r, 0.5f, 1e-5f);
    h.Step(0.125);
    EXPECT_EQ(img->tint(), (Color{0, 0, 0, 1}));
}

TEST_F(UiControlsTest, SliderClampsAndNotifiesOnlyOnChange) {
    GameObject* o = Rect("Slider", {400, 40});
    o->AddComponent<Image>();
    auto* s = o->AddComponent<Slider>();
    GameObject* fill = Rect("Fill", {0, 0}, o);
    fill->transform().Stretch();
    // The slider shows its value by moving this rectangle's right anchor, so a value of 0.5 in the
    // range 0..1 puts anchorMax.x at 0.5.
    s->fillRect = &fill->transform();
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    s->SetValue(0.25f);
    s->SetValue(0.25f);   // unchanged: no notification
    s->SetValue(2.0f);    // clamped to 1
    s->SetValue(1.5f);    // still 1: nothing
    // Value and fill both move, but the listener hears nothing, so seen still ends with 1.
    s->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.0f}));
    EXPECT_EQ(s->value(), 0.5f);
    EXPECT_EQ(fill->transform().anchorMax.x, 0.5f);
    // Moving a limit past the value notifies like SetValue does: 0.5 becomes 0.75 and is appended
    // to seen.
    s->SetMinValue(0.75f);  // moves the value up to the new minimum
    EXPECT_EQ(s->value(), 0.75f);
    EXPECT_EQ(seen.back(), 0.75f);
    s->SetMinValue(0);
    // The range has to grow before the next SetValue, or 2.5 would be clamped to 1. The rounded 2
    // is then 2 / 10 = 0.2 of the range.
    s->SetMaxValue(10);
    s->wholeNumbers = true;
    s->SetValue(2.5f);  // whole numbers round halves to even
    EXPECT_EQ(s->value(), 2.0f);
    EXPECT_NEAR(s->normalizedValue(), 0.2f, 1e-6f);
}

TEST_F(UiControlsTest, SliderFollowsAPressAndADrag) {
    GameObject* o = Rect("Slider", {400, 40});
    o->AddComponent<Image>();
    auto* s = o->AddComponent<Slider>();
    std::vector<float> seen;
    s->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    h.Step(kDt);
    // The slider spans x 200..600.
    h.Press({300, 300});
    h.Step(kDt);
    // The press itself sets the value, without a drag: (300 - 200) / 400 = 0.25. The move to 500
    // gives 0.75, and 900 would give 1.75, held at 1.
    EXPECT_NEAR(s->value(), 0.25f, 1e-6f);
    h.Move({500, 300});
    h.Step(kDt);
    EXPECT_NEAR(s->value(), 0.75f, 1e-6f);
    h.Move({900, 300});  // past the end: clamped
    h.Step(kDt);
    EXPECT_EQ(s->value(), 1.0f);
    h.Release({900, 300});
    h.Step(kDt);
    // One notification for the press and one for each move; the release leaves the value at 1 and
    // adds none.
    EXPECT_EQ(seen.size(), 3u);
    s->SetInteractable(false);
    h.Tap({300, 300});
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_EQ(s->value(), 1.0f);
}

// A band of vertical columns that counts how often its mesh is built. Each column has a bottom and
// a top vertex, so 200 columns give 400 vertices, and the 199 gaps of two triangles each give 398.
struct Strip : MeshGraphic {
    int columns = 200;
    int builds = 0;
    void PopulateMesh(MeshBuilder& mb) override {
        ++builds;
        engine::Rect r = transform().rect();
        Color32 c = color().ToColor32();
        for (int i = 0; i < columns; ++i) {
            // Dividing by columns - 1 puts the last column exactly on the right edge; it also
            // means columns must be at least 2.
            float x = r.xMin() + r.width * static_cast<float>(i) / static_cast<float>(columns - 1);
            mb.AddVert({x, r.yMin()}, c, {0, 0});
            mb.AddVert({x, r.yMax()}, c, {0, 1});
        }
        for (int k = 0; k + 1 < columns; ++k) {
            // Column k owns vertices 2k (bottom) and 2k + 1 (top), and the next column the two
            // after them. For k = 0 the gap is filled by triangles 0, 1, 3 and 0, 3, 2.
            auto b = static_cast<std::uint32_t>(2 * k);
            mb.AddTriangle(b, b + 1, b + 3);
            mb.AddTriangle(b, b + 3, b + 2);
        }
    }
};

TEST_F(UiControlsTest, MeshesAreRebuiltInTheLayoutPhaseOnlyWhenDirty) {
    auto* strip = Rect("Strip", {300, 100})->AddComponent<Strip>();
    // Adding the component builds nothing; the mesh stays empty until a frame runs.
    EXPECT_EQ(strip->mesh().vertexCount(), 0u);
    h.Step(kDt);
    EXPECT_EQ(strip->builds, 1);
    EXPECT_EQ(strip->mesh().vertexCount(), 400u);
    EXPECT_EQ(strip->mesh().triangleCount(), 398u);
    EXPECT_EQ(strip->mesh().vertices[0].position, (Vec2{-150, -50}));
    h.Step(kDt);
    EXPECT_EQ(strip->builds, 1);  // nothing changed
    strip->SetVerticesDirty();
    h.Step(kDt);
    EXPECT_EQ(strip->builds, 2);
    strip->transform().sizeDelta = {400, 100};  // a new rectangle rebuilds too
    h.Step(kDt);
    EXPECT_EQ(strip->builds, 3);
    EXPECT_EQ(strip->mesh().vertices[0].position, (Vec2{-200, -50}));
    strip->gameObject().SetActive(false);
    strip->SetVerticesDirty();
    h.Step(kDt);
    EXPECT_EQ(strip->builds, 3);  // hidden graphics wait until shown
    // Being shown again and the dirty mark set while hidden together cost a single build.
    strip->gameObject().SetActive(true);
    h.Step(kDt);
    EXPECT_EQ(strip->builds, 4);
}

TEST_F(UiControlsTest, ImagesAndRawImagesMapTheirTextures) {
    Texture2D* tex = Texture2D::Create(64, 32, "atlas");
    // The type needs its namespace here because the fixture's Rect method hides it. The sprite
    // takes 32 x 16 texels from x = 32 of a 64 x 32 texture, hence u 0.5..1 and v 0..0.5.
    Sprite* sprite = Sprite::Create(tex, engine::Rect{32, 0, 32, 16});
    auto* img = Rect("Picture", {100, 100})->AddComponent<Image>();
    img->SetSprite(sprite);
    img->preserveAspect = true;
    auto* raw = Rect("Raw", {100, 50})->AddComponent<RawImage>();
    raw->SetTexture(tex);
    raw->SetUvRect({0, 0, 0.5f, 0.5f});
    h.Step(kDt);
    EXPECT_EQ(img->mainTexture(), tex);
    // Vertex 0 is the lower left corner and vertex 2 the upper right one, so these two are enough
    // to check the mapping.
    const auto& v = img->mesh().vertices;
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].uv0, (Vec2{0.5f, 0}));
    EXPECT_EQ(v[2].uv0, (Vec2{1, 0.5f}));
    EXPECT_EQ(v[0].position, (Vec2{-50, -25}));  // 2:1 inside a square, centred on the pivot
    EXPECT_EQ(v[2].position, (Vec2{50, 25}));
    EXPECT_EQ(raw->mesh().vertices[2].uv0, (Vec2{0.5f, 0.5f}));
    img->SetNativeSize();
    // Native size is the sprite's own 32 x 16, not the size of the whole texture.
    EXPECT_EQ(img->transform().sizeDelta, (Vec2{32, 16}));

    const auto& list = DrawList::Current();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].texture, tex);
}

TEST_F(UiControlsTest, GroupAlphaMultipliesIntoTheDrawList) {
    GameObject* outer = Rect("Outer", {300, 300});
    outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = Rect("Inner", {100, 100}, outer);
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    auto* img = inner->AddComponent<Image>();
    h.Step(kDt);
    // The group on the image's own object counts as well as the one above it: 0.5 x 0.5 = 0.25.
    // The outer object has no graphic, so the list holds one command.
    EXPECT_FLOAT_EQ(img->inheritedAlpha(), 0.25f);
    ASSERT_EQ(DrawList::Current().size(), 1u);
    EXPECT_FLOAT_EQ(DrawList::Current()[0].alpha, 0.25f);
    // Screen placement of the command: the graphic's local origin at the screen centre.
    EXPECT_EQ(DrawList::Current()[0].toScreen.MultiplyPoint({0, 0}), (Vec2{400, 300}));
    // A destroyed graphic leaves the list at the end of the frame.
    Destroy(&img->gameObject());
    h.Step(kDt);
    EXPECT_TRUE(DrawList::Current().empty());
}

TEST(UiInput, FirstTouchDrivesMouseButtonZero) {
    engine::testing::Harness h(800, 600);
    // The last argument is the finger's id, which Move and Release must repeat. GetTouch takes a
    // position in the list instead: finger 7 is touch 0 and finger 8 touch 1.
    h.Press({100, 100}, 7);
    h.Step(kDt);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), (Vec2{100, 100}));
    h.Press({500, 100}, 8);  // a second finger does not press the mouse again
    h.Move({120, 110}, 7);
    h.Step(kDt);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Measured from the previous frame's position: (120, 110) - (100, 100).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{20, 10}));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_EQ(Input::mousePosition(), (Vec2{120, 110}));
    // Lifting the second finger leaves the mouse button down, since finger 7 holds it. The lifted
    // touch is still listed for this frame, as Ended, and gone later.
    h.Release({500, 100}, 8);
    h.Step(kDt);
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    h.Release({120, 110}, 7);
    h.Step(kDt);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    h.Step(kDt);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST(UiInput, ATapCountsOnceWhetherPolledAsMouseOrTouch) {
    engine::testing::Harness h(800, 600);
    int taps = 0;
    h.Tap({50, 50}, 0);
    for (int i = 0; i < 4; ++i) {
        h.Step(kDt);
        // The count is checked first because the list is empty once the tap is over. A frame where
        // mouse and touch both report the press adds one; had they reported it on different
        // frames, taps would be 2.
        bool began = Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began;
        if (Input::GetMouseButtonDown(0) || began) ++taps;
    }
    EXPECT_EQ(taps, 1);
}

TEST(UiInput, AxesFromArrowsAndLettersWithOppositesCancelling) {
    engine::testing::Harness h(800, 600);
    // Keys held together and the axes they should give. Arrows and letters feed the same axis:
    // Left with D cancels to 0, while Right with D stays at 1 instead of adding up to 2.
    struct Case {
        std::vector<Key> keys;
        float horizontal, vertical;
    } cases[] = {
        {{}, 0, 0},
        {{Key::Right}, 1, 0},
        {{Key::A}, -1, 0},
        {{Key::Left, Key::Right}, 0, 0},
        {{Key::A, Key::D}, 0, 0},
        {{Key::Left, Key::D}, 0, 0},
        {{Key::Right, Key::D}, 1, 0},
        {{Key::W}, 0, 1},
        {{Key::Down}, 0, -1},
        {{Key::Up, Key::S}, 0, 0},
        {{Key::Up, Key::Left}, -1, 1},
    };
    for (const auto& c : cases) {
        for (Key k : c.keys) h.Hold(k);
        h.Step(kDt);
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal);
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical);
        // Lifted, with a frame to take effect, so that no key carries over into the next case.
        for (Key k : c.keys) h.Lift(k);
        h.Step(kDt);
    }
    // An axis name that Input does not know reads as 0.
    EXPECT_EQ(Input::GetAxisRaw("Sideways"), 0.0f);
}

TEST(UiInput, KeyEdgesLastOneFrame) {
    engine::testing::Harness h(800, 600);
    h.Hold(Key::Space);
    h.Step(kDt);
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
    h.Step(kDt);
    // The edge is gone in the second frame although the key is still held; GetKey carries on until
    // the lift.
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
    h.Lift(Key::Space);
    h.Step(kDt);
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
}

// Input is read through static functions, so what one harness held could leak into the next test.
// The inner block ends a harness with a key and a finger still down.
TEST(UiInput, AFreshHarnessForgetsHeldInput) {
    {
        engine::testing::Harness h(800, 600);
        h.Hold(Key::Right);
        h.Press({10, 10}, 1);
        h.Step(kDt);
        // Shows that the key really was held; without it the zeros below would prove nothing.
        ASSERT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    }
    engine::testing::Harness h(800, 600);
    h.Step(kDt);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

}  // namespace
