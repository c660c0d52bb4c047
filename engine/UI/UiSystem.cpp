/*
 * Hooks the UI into the engine's frame and does the layout work. LayoutUi places the root canvases
 * first and then walks the root objects with LayoutTree, which hands an object's rectangle down as
 * the parent rectangle of its children. Drawing has its own hook, so DrawList::Build works on
 * rectangles that layout has already settled.
 */
#include "engine/UI/UiSystem.h"

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Platform/Input.h"
#include "engine/UI/DrawList.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/LayoutGroup.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/UiTree.h"

namespace engine {

namespace {

void LayoutTree(GameObject& o, const Rect& parentRect) {
    // Stopping here skips the whole branch, so graphics under an inactive object are not rebuilt.
    if (!o.activeSelf() || o.pendingDestroy()) return;
    Rect r = o.transform().RectFor(parentRect);
    // Index loops: a rebuild may (rarely) add to the tree. The first component is the rectangle.
    for (std::size_t i = 1; i < o.components().size(); ++i) {
        Component* c = o.components()[i].get();
        if (!c->enabled() || c->markedForDestroy()) continue;
        if (auto* g = dynamic_cast<Graphic*>(c)) {
            g->Rebuild(r);
        } else if (auto* group = dynamic_cast<LayoutGroup*>(c)) {
            group->Arrange();
        }
    }
    // Children come last, so a group on this object has arranged them before their own rectangles
    // are worked out.
    for (std::size_t i = 0; i < o.childCount(); ++i) LayoutTree(*o.GetChild(i), r);
}

std::vector<Canvas*>& Canvases() {
    // One list is kept between frames: RootCanvases clears it but the capacity stays, so up to
    // eight canvases need no new allocation.
    static std::vector<Canvas*> v = [] {
        std::vector<Canvas*> x;
        x.reserve(8);
        return x;
    }();
    return v;
}

}  // namespace

void LayoutUi() {
    auto& canvases = Canvases();
    UiTree::RootCanvases(canvases);
    for (Canvas* c : canvases) c->UpdatePlacement();
    UiTree::ForEachRoot([](GameObject& root) { LayoutTree(root, Rect{}); });
}

void InstallUi() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Input::Install();
    EventSystem::Install();
    Engine::Hooks h;
    h.layout = [] { LayoutUi(); };
    h.draw = [] { DrawList::Build(); };
    h.afterDestroy = [] { DrawList::Prune(); };
    h.reset = [] {
        Input::Reset();
        EventSystem::Reset();
        DrawList::Clear();
    };
    Engine::Get().AddHooks(std::move(h));
}

}  // namespace engine
