#pragma once
// One check every screen's tests can use: laid out at the three screen shapes a child's device
// has (4:3, 16:10, 16:9), is every button (and every card the test names) wholly on the screen,
// and does no button lie over another? Read from the rectangles, so it needs no renderer.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/RectTransform.h"
#include "engine/Math/Rect.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"

namespace pelomar::testing {

struct ScreenShape {
    int width, height;
    const char* name;
};

// 4:3 (an older tablet), 16:10 (a laptop, most tablets) and 16:9 (a phone, a television).
inline constexpr std::array<ScreenShape, 3> kScreenShapes{{{800, 600, "800x600"},
                                                          {1280, 800, "1280x800"},
                                                          {1920, 1080, "1920x1080"}}};

// The rectangle an object covers on the screen, rotation and scale included.
inline engine::Rect ScreenRectOf(const engine::GameObject& o) {
    const auto c = o.transform().GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

inline std::string Describe(const engine::GameObject& o, const engine::Rect& r) {
    std::string path = o.name;
    for (const engine::GameObject* p = o.parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path + " at (" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) +
           ") size " + std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height));
}

// The screen's own rectangle in the same units: the largest canvas root's.
inline engine::Rect ScreenRect() {
    engine::Rect best;
    for (engine::Canvas* c : engine::GameObject::FindObjectsOfType<engine::Canvas>()) {
        const engine::Rect r = ScreenRectOf(c->gameObject());
        if (r.width * r.height > best.width * best.height) best = r;
    }
    return best;
}

// Every active button of the loaded screens, and every active object named in `cards`, that is
// not wholly on the screen; one line each, empty when everything fits. `slack` forgives rounding.
inline std::vector<std::string> OffScreen(std::initializer_list<std::string_view> cards = {}, float slack = 0.5f) {
    const engine::Rect screen = ScreenRect();
    std::vector<std::string> out;
    auto check = [&](const engine::GameObject& o) {
        const engine::Rect r = ScreenRectOf(o);
        if (r.x < screen.x - slack || r.y < screen.y - slack || r.xMax() > screen.xMax() + slack ||
            r.yMax() > screen.yMax() + slack) {
            out.push_back(Describe(o, r) + " is not wholly on the screen " + std::to_string(int(screen.width)) +
                          "x" + std::to_string(int(screen.height)));
        }
    };
    for (engine::Button* b : engine::GameObject::FindObjectsOfType<engine::Button>()) {
        if (b->gameObject().activeInHierarchy()) check(b->gameObject());
    }
    for (std::string_view name : cards) {
        engine::GameObject* o = engine::GameObject::Find(name);
        if (!o) {
            out.push_back(std::string(name) + " is not on the screen at all");
            continue;
        }
        check(*o);
    }
    return out;
}

// Pairs of active buttons that lie over each other (one would take the other's taps).
inline std::vector<std::string> OverlappingButtons(float slack = 0.5f) {
    std::vector<engine::Button*> buttons;
    for (engine::Button* b : engine::GameObject::FindObjectsOfType<engine::Button>()) {
        if (b->gameObject().activeInHierarchy()) buttons.push_back(b);
    }
    std::vector<std::string> out;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const engine::Rect a = ScreenRectOf(buttons[i]->gameObject());
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const engine::Rect b = ScreenRectOf(buttons[j]->gameObject());
            const bool apart = a.xMax() <= b.x + slack || b.xMax() <= a.x + slack || a.yMax() <= b.y + slack ||
                               b.yMax() <= a.y + slack;
            if (!apart) out.push_back(Describe(buttons[i]->gameObject(), a) + " overlaps " +
                                      Describe(buttons[j]->gameObject(), b));
        }
    }
    return out;
}

}  // namespace pelomar::testing
