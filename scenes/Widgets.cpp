/*
 * Builds the UI pieces of a screen as small trees of game objects, each helper adding its
 * components and returning the one a scene builder will most likely adjust next. MakeRect and
 * MakeFill are the base: one places a box of fixed size, the other stretches over its parent, and
 * the image, label, button and slider helpers stack components on top of them. Every helper but
 * MakeCanvas and PinTo takes the parent first, so a screen is built from the canvas downwards.
 */
#include "scenes/Widgets.h"

#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/Slider.h"

namespace scenes {

using namespace engine;

Canvas* MakeCanvas(std::string name, int sortingOrder) {
    GameObject* root = GameObject::Create(std::move(name));
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->scaleWithScreenSize = true;
    canvas->referenceResolution = kReferenceSize;
    // Halfway between following the window's width (0) and its height (1), so neither alone
    // decides the scale.
    canvas->matchWidthOrHeight = 0.5f;
    canvas->UpdatePlacement();  // rectangles are right while the builder still runs
    return canvas;
}

GameObject* MakeRect(GameObject* parent, std::string name, Vec2 position, Vec2 size) {
    GameObject* o = GameObject::Create(std::move(name), parent);
    RectTransform& t = o->transform();
    t.anchoredPosition = position;
    t.sizeDelta = size;
    return o;
}

// With both anchors on one point the rectangle doesn't stretch, so the size it already has is
// kept. For example, anchor {1, 1}, pivot {1, 1} and position {-20, -20} put its top-right corner
// 20 units inside the parent's top-right corner. Call it after MakeRect, whose position it
// replaces.
void PinTo(GameObject* o, Vec2 anchor, Vec2 pivot, Vec2 position) {
    RectTransform& t = o->transform();
    t.anchorMin = anchor;
    t.anchorMax = anchor;
    t.pivot = pivot;
    t.anchoredPosition = position;
}

GameObject* MakeFill(GameObject* parent, std::string name) {
    GameObject* o = GameObject::Create(std::move(name), parent);
    o->transform().Stretch();
    return o;
}

Image* MakeImage(GameObject* parent, std::string name, Color color, Vec2 position, Vec2 size) {
    auto* img = MakeRect(parent, std::move(name), position, size)->AddComponent<Image>();
    img->SetColor(color);
    return img;
}

Image* MakePanel(GameObject* parent, std::string name, Color color) {
    auto* img = MakeFill(parent, std::move(name))->AddComponent<Image>();
    img->SetColor(color);
    return img;
}

TextLabel* MakeLabel(GameObject* parent, std::string name, std::string_view text, float fontSize, Color color,
                     Vec2 position, Vec2 size, TextAlignment alignment) {
    auto* label = MakeRect(parent, std::move(name), position, size)->AddComponent<TextLabel>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->SetColor(color);
    label->alignment = alignment;
    // Text lets the pointer through, so a press on a button's caption reaches the face beneath it.
    label->raycastTarget = false;
    return label;
}

Button* MakeButton(GameObject* parent, std::string name, std::string_view caption, Vec2 position, Vec2 size,
                   Color face, std::function<void()> onClick, float fontSize) {
    GameObject* o = MakeRect(parent, std::move(name), position, size);
    auto* img = o->AddComponent<Image>();
    img->SetColor(face);
    auto* button = o->AddComponent<Button>();
    button->targetGraphic = img;
    // An empty caption creates no child at all, which leaves the face free for a picture.
    if (!caption.empty()) {
        auto* label = MakeLabel(o, "Text", caption, fontSize, palette::paper, {0, 0}, size);
        // Stretching replaces the fixed size given above, so the caption keeps to the face if the
        // button is resized later.
        label->transform().Stretch();
        label->bold = true;
    }
    // An empty std::function throws when called, so it is never added as a listener.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    return button;
}

Slider* MakeSlider(GameObject* parent, std::string name, Vec2 position, Vec2 size, Color fill) {
    GameObject* o = MakeRect(parent, std::move(name), position, size);
    auto* track = o->AddComponent<Image>();
    track->SetColor({1, 1, 1, 0.6f});
    auto* slider = o->AddComponent<Slider>();
    slider->targetGraphic = track;

    GameObject* fillArea = MakeFill(o, "Fill Area");
    auto* fillImg = MakeFill(fillArea, "Fill")->AddComponent<Image>();
    fillImg->SetColor(fill);
    // The fill lies over the track and must not take the pointer from it.
    fillImg->raycastTarget = false;
    slider->fillRect = &fillImg->transform();

    GameObject* handleArea = MakeFill(o, "Handle Slide Area");
    auto* handle = MakeRect(handleArea, "Handle", {0, 0}, {size.y * 1.4f, size.y * 1.4f})->AddComponent<Image>();
    handle->SetColor(palette::paper);
    handle->transform().anchorMin = {0, 0};
    handle->transform().anchorMax = {0, 1};
    // The anchors now span the full height, so the height here is added to the parent's instead of
    // being the whole. For a slider 40 high the handle is 56 wide and 40 + 16 = 56 high.
    handle->transform().sizeDelta = {size.y * 1.4f, size.y * 0.4f};
    slider->handleRect = &handle->transform();
    return slider;
}

}  // namespace scenes
