/*
 * Builds a fixed screen on two canvases, with all its pictures made in code instead of loaded.
 * MakeQuarters paints one small texture, which the whole sprite, the cut sprite and the raw image
 * all share, so a wrong flip, cut or uv shows up as a quarter in the wrong place. HexagonMesh
 * supplies the custom geometry, and Picture places the sprite samples. The builder makes its
 * objects through the widget helpers and leaves its Scene argument unused.
 */
#include "scenes/TestScreenScene.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Media/Sprite.h"
#include "engine/Media/Texture2D.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/MeshGraphic.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/RectMask.h"
#include "engine/Core/RectTransform.h"
#include "scenes/Widgets.h"

namespace scenes {

using namespace engine;

namespace {

// A hexagon fanned from its centre: yellow in the middle, orange at the rim.
class HexagonMesh : public MeshGraphic {
protected:
    void PopulateMesh(MeshBuilder& mb) override {
        mb.Clear();
        Rect r = transform().rect();
        Vec2 c = r.center();
        // Half the shorter side, so the hexagon stays inside its rectangle: a 220 by 220 rectangle
        // gives a radius of 110.
        float radius = std::min(r.width, r.height) * 0.5f;
        mb.AddVert(c, Color32{255, 235, 60, 255});
        for (int i = 0; i < 6; ++i) {
            double a = i * 3.14159265358979323846 / 3.0;
            mb.AddVert({c.x + radius * static_cast<float>(std::cos(a)), c.y + radius * static_cast<float>(std::sin(a))},
                       Color32{240, 110, 20, 255});
        }
        // Vertex 0 is the centre and 1 to 6 are the rim, in the order added above. The modulus
        // closes the fan: i = 5 gives the triangle 0, 6, 1.
        for (std::uint32_t i = 0; i < 6; ++i) mb.AddTriangle(0, 1 + i, 1 + (i + 1) % 6);
    }
};

// Four coloured quarters, so that a test can tell up from down and left from right: red bottom-left,
// green bottom-right, blue top-left, white top-right (row 0 is the bottom).
Texture2D* MakeQuarters() {
    // BuildTestScreenScene cuts the red quarter out as a 32 by 32 pixel rectangle, which is n / 2,
    // so a change here needs one there too.
    constexpr int n = 64;
    Texture2D* t = Texture2D::Create(n, n, "TestScreen Quarters");
    std::vector<Color32> px(static_cast<std::size_t>(n) * n);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            bool right = x >= n / 2, top = y >= n / 2;
            Color32 c = !top ? (right ? Color32{0, 200, 0} : Color32{220, 0, 0})
                             : (right ? Color32{255, 255, 255} : Color32{0, 0, 230});
            // Rows follow one another from the bottom up: x = 40, y = 10 is index 680, in the
            // green quarter.
            px[static_cast<std::size_t>(y) * n + x] = c;
        }
    }
    t->SetPixels32(px);
    t->Apply();
    return t;
}

Image* Picture(GameObject* parent, const char* name, Ref<Sprite> sprite, Vec2 at, Vec2 size, Color tint) {
    Image* img = MakeImage(parent, name, tint, at, size);
    img->SetSprite(sprite);
    return img;
}

}  // namespace

void BuildTestScreenScene(Scene&) {
    // Created first but drawn last: its sort order puts it above the screen's canvas.
    Canvas* top = MakeCanvas("TopCanvas", 10);
    MakeImage(&top->gameObject(), "SortBadge", palette::red, {820, 470}, {160, 80});

    Canvas* canvas = MakeCanvas("TestScreenCanvas");
    GameObject* root = &canvas->gameObject();
    MakePanel(root, "Background", Color{0.93f, 0.95f, 0.98f, 1});
    // Shares its centre with SortBadge and is 40 units larger each way, so a blue rim 20 units
    // wide surrounds the red when the sort order holds.
    MakeImage(root, "UnderBadge", palette::blue, {820, 470}, {200, 120});
    MakeLabel(root, "Title", "Layar Uji: semua jenis gambar", 56, palette::ink, {0, 470}, {1400, 100});

    Texture2D* quarters = MakeQuarters();
    Sprite* whole = Sprite::Create(quarters, "Quarters");
    Sprite* cut = Sprite::Create(quarters, Rect{0, 0, 32, 32}, {0.5f, 0.5f}, "Quarters Red");

    Image* rotated = Picture(root, "TintedRotatedImage", whole, {-660, 220}, {240, 240}, Color{1, 1, 0.5f, 1});
    rotated->transform().localRotation = 30;
    Image* mirrored = Picture(root, "MirroredImage", whole, {-330, 220}, {200, 200}, Color::white());
    // The negative x scale swaps left and right only: green now stands at the bottom left and red
    // at the bottom right.
    mirrored->transform().localScale = {-1, 1, 1};
    Picture(root, "SpriteCut", cut, {0, 220}, {200, 200}, Color::white());

    auto* raw = MakeRect(root, "RawImage", {330, 220}, {200, 200})->AddComponent<RawImage>();
    raw->SetTexture(quarters);
    raw->SetUvRect({0, 0.5f, 0.5f, 0.5f});  // the blue quarter
    raw->raycastTarget = false;

    MakeRect(root, "Mesh", {660, 220}, {220, 220})->AddComponent<HexagonMesh>();

    // A mask narrower than its child: the child shows only inside it.
    GameObject* mask = &MakeImage(root, "Mask", palette::paper, {-600, -120}, {300, 200})->gameObject();
    mask->AddComponent<RectMask>();
    // The child is 500 wide in a mask 300 wide, so 100 units are cut from each end, while its
    // height of 100 fits with paper showing above and below.
    MakeImage(mask, "MaskedChild", palette::green, {0, 0}, {500, 100});

    // A white square at half alpha over a dark one.
    MakeImage(root, "GroupBacking", palette::ink, {-150, -120}, {220, 220});
    // The group is 10 units smaller on each side than its backing, which leaves a border of
    // unfaded ink to compare with.
    GameObject* group = MakeRect(root, "Group", {-150, -120}, {200, 200});
    group->AddComponent<CanvasGroup>()->alpha = 0.5f;
    MakeImage(group, "GroupedSquare", palette::paper, {0, 0}, {200, 200});

    MakeLabel(root, "RichText", "Halo <color=#E53935>merah</color> dan <b>tebal</b>, <i>miring</i>", 56,
              palette::ink, {430, -120}, {760, 200});

    MakeLabel(root, "EmojiLabel", "\xF0\x9F\x8D\x8E Apel", 96, palette::ink, {-560, -380}, {520, 170});
    MakeLabel(root, "ArabicLetter", "\xD8\xA8", 150, palette::ink, {-90, -380}, {220, 220});
    TextLabel* typed = MakeLabel(root, "TypedText", "Huruf demi huruf", 64, palette::ink, {430, -380}, {760, 170},
                                 TextAlignment::Left);
    // Just enough for the first word, "Huruf"; the rest of the text stays hidden.
    typed->maxVisibleCharacters = 5;
}

}  // namespace scenes
