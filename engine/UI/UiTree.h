#pragma once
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
    // Insertion sort: stable, and unlike std::stable_sort it needs no buffer (a frame allocates
    // nothing); there are only a few canvases.
    for (std::size_t i = 1; i < out.size(); ++i) {
        Canvas* c = out[i];
        std::size_t j = i;
        for (; j > 0 && out[j - 1]->sortingOrder > c->sortingOrder; --j) out[j] = out[j - 1];
        out[j] = c;
    }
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
