#pragma once
// A row of pages under one root, for the pager tests: which are shown, as a string such as "-X--".
#include <string>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"

namespace pager_test {

inline constexpr double kDt = 1.0 / 16;

struct Pages {
    std::vector<engine::GameObject*> pages;

    // "X" for a shown page, "-" for a hidden one, in list order.
    std::string Shown() const {
        std::string out;
        for (const engine::GameObject* p : pages) out += p->activeSelf() ? 'X' : '-';
        return out;
    }
};

// Builds `count` pages (all shown, as a scene setup might leave them) and a pager object; `add`
// puts the pager component on that object and returns it.
template <class Pager, class Add>
Pager* BuildPages(int count, Pages& out, Add add) {
    Pager* pager = nullptr;
    engine::Engine::Get().ReplaceScenes("PagerTest", 0, [&](engine::Scene&) {
        engine::GameObject* root = engine::GameObject::Create("Pages");
        out.pages.clear();
        for (int i = 0; i < count; ++i) {
            out.pages.push_back(engine::GameObject::Create("Page" + std::to_string(i), root));
        }
        pager = add(*engine::GameObject::Create("Pager", root), out.pages);
    });
    return pager;
}

}  // namespace pager_test
