#pragma once
#include <algorithm>
#include <vector>

#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Canvas.h"

// The walks the UI phases share: the root canvases in drawing order.
namespace engine::UiTree {

namespace detail {
inline void FindRootCanvases(GameObject& o, std::vector<Canvas*>& out) {
    if (!o.activeSelf() || o.pendingDestroy()) return;
    if (auto* c = o.GetComponent<Canvas>()) {
        if (c->enabled() && !c->pendingDestroy()) out.push_back(c);
        return;
    }
    for (std::size_t i = 0; i < o.childCount(); ++i) FindRootCanvases(*o.GetChild(i), out);
}
}  // namespace detail

// Every active root canvas of the loaded scenes and of the kept scene, by sorting order (lower
// first, so higher draws on top); equal orders keep scene and hierarchy order.
inline void RootCanvases(std::vector<Canvas*>& out) {
    out.clear();
    Engine& e = Engine::Get();
    for (auto& s : e.loadedScenes()) {
        for (std::size_t i = 0; i < s->rootCount(); ++i) detail::FindRootCanvases(*s->GetRoot(i), out);
    }
    Scene& kept = e.keptScene();
    for (std::size_t i = 0; i < kept.rootCount(); ++i) detail::FindRootCanvases(*kept.GetRoot(i), out);
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

// Every root object of the loaded scenes and of the kept scene.
template <class F>
void ForEachRoot(F&& fn) {
    Engine& e = Engine::Get();
    for (auto& s : e.loadedScenes()) {
        for (std::size_t i = 0; i < s->rootCount(); ++i) fn(*s->GetRoot(i));
    }
    Scene& kept = e.keptScene();
    for (std::size_t i = 0; i < kept.rootCount(); ++i) fn(*kept.GetRoot(i));
}

}  // namespace engine::UiTree
