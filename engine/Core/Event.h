#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Core/Object.h"
#include "engine/Core/Ref.h"

namespace engine {

using ListenerId = std::uint64_t;

// An event object with a listener list. Listeners run in the order they were added, over the
// list as it stood when the invocation began. A listener bound to an owner is skipped once the
// owner is destroyed.
template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    ListenerId AddListener(Fn fn) { return Add(Ref<Object>(), std::move(fn)); }
    ListenerId AddListener(Object* owner, Fn fn) { return Add(Ref<Object>(owner), std::move(fn)); }

    void RemoveListener(ListenerId id) {
        if (!list_) return;
        auto next = std::make_shared<List>(*list_);
        for (auto it = next->begin(); it != next->end(); ++it) {
            if (it->id == id) {
                next->erase(it);
                list_ = std::move(next);
                return;
            }
        }
    }

    void RemoveAllListeners() { list_.reset(); }

    void Invoke(Args... args) const {
        // Copy-on-write: holding the list keeps this invocation's snapshot without copying it.
        std::shared_ptr<const List> snapshot = list_;
        if (!snapshot) return;
        for (const auto& l : *snapshot) {
            if (l.bound && !l.owner) continue;
            l.fn(args...);
        }
    }

    std::size_t listenerCount() const { return list_ ? list_->size() : 0; }

private:
    struct Listener {
        ListenerId id;
        bool bound;
        Ref<Object> owner;
        Fn fn;
    };
    using List = std::vector<Listener>;

    ListenerId Add(Ref<Object> owner, Fn fn) {
        auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
        ListenerId id = ++nextId_;
        bool bound = static_cast<bool>(owner);
        next->push_back(Listener{id, bound, std::move(owner), std::move(fn)});
        list_ = std::move(next);
        return id;
    }

    std::shared_ptr<const List> list_;
    ListenerId nextId_ = 0;
};

}  // namespace engine
