#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/Core/GameObject.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vec2.h"
#include "engine/UI/TextLabel.h"

namespace engine {
class Button;
class Canvas;
class Image;
class Slider;
}  // namespace engine

// The small kit the scene builders share, so that every screen looks like the same game: big,
// rounded-feeling buttons, bright colours, large text a child can read.
namespace scenes {

namespace palette {
inline constexpr engine::Color sky{0.55f, 0.82f, 0.98f, 1};
inline constexpr engine::Color grass{0.45f, 0.78f, 0.36f, 1};
inline constexpr engine::Color sand{0.98f, 0.91f, 0.72f, 1};
inline constexpr engine::Color water{0.20f, 0.50f, 0.85f, 0.85f};
inline constexpr engine::Color orange{0.98f, 0.60f, 0.20f, 1};
inline constexpr engine::Color red{0.90f, 0.30f, 0.30f, 1};
inline constexpr engine::Color green{0.30f, 0.72f, 0.40f, 1};
inline constexpr engine::Color blue{0.25f, 0.45f, 0.85f, 1};
inline constexpr engine::Color purple{0.58f, 0.40f, 0.80f, 1};
inline constexpr engine::Color teal{0.10f, 0.60f, 0.62f, 1};
inline constexpr engine::Color pink{0.92f, 0.40f, 0.62f, 1};
inline constexpr engine::Color ink{0.15f, 0.15f, 0.22f, 1};
inline constexpr engine::Color paper{1, 1, 1, 1};
inline constexpr engine::Color shade{0, 0, 0, 0.55f};
}  // namespace palette

// The reference size every screen is laid out for; the canvas scaler fits it to the window.
inline constexpr engine::Vec2 kReferenceSize{1920, 1080};

// A screen-covering canvas root that scales the reference size to the window.
engine::Canvas* MakeCanvas(std::string name, int sortingOrder = 0);

// A rectangle centred on the parent at `position` (from the parent's centre) with `size`.
engine::GameObject* MakeRect(engine::GameObject* parent, std::string name, engine::Vec2 position, engine::Vec2 size);
// Pins `o` to one point of its parent: anchors at `anchor` (fractions of the parent, y up), its own
// `pivot` there, offset by `position`. Laying a screen out from its corners keeps it whole at 4:3,
// 16:10 and 16:9 alike.
void PinTo(engine::GameObject* o, engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 position);
// A rectangle that fills the parent.
engine::GameObject* MakeFill(engine::GameObject* parent, std::string name);

engine::Image* MakeImage(engine::GameObject* parent, std::string name, engine::Color color, engine::Vec2 position,
                         engine::Vec2 size);
// A solid panel that fills the parent.
engine::Image* MakePanel(engine::GameObject* parent, std::string name, engine::Color color);

engine::TextLabel* MakeLabel(engine::GameObject* parent, std::string name, std::string_view text, float fontSize,
                             engine::Color color, engine::Vec2 position, engine::Vec2 size,
                             engine::TextAlignment alignment = engine::TextAlignment::Center);

// A button with a coloured face and a centred caption; onClick is bound when given.
engine::Button* MakeButton(engine::GameObject* parent, std::string name, std::string_view caption,
                           engine::Vec2 position, engine::Vec2 size, engine::Color face,
                           std::function<void()> onClick = {}, float fontSize = 48);

// A horizontal slider with a track, a fill and a handle.
engine::Slider* MakeSlider(engine::GameObject* parent, std::string name, engine::Vec2 position, engine::Vec2 size,
                           engine::Color fill);

}  // namespace scenes
