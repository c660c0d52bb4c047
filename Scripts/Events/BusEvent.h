#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace Pelomar::Events {

// One event of the game's bus: an ordered list of listeners, each with a key that identifies it
// for removal (usually the subscriber's `this`). The same key may be subscribed more than once.
template <class... Args>
class BusEvent {
public:
    using Key = const void*;
    using Fn = std::function<void(Args...)>;

    // Appends the listener to the end of the list.
    void Subscribe(Key key, Fn fn) {
        auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
        next->push_back(Listener{key, std::move(fn)});
        list_ = std::move(next);
    }

    // Removes the last occurrence of the key; an unknown key leaves the list unchanged.
    void Unsubscribe(Key key) {
        if (!list_) return;
        for (auto it = list_->rbegin(); it != list_->rend(); ++it) {
            if (it->key != key) continue;
            auto next = std::make_shared<List>(*list_);
            next->erase(next->begin() + (std::distance(it, list_->rend()) - 1));
            list_ = std::move(next);
            return;
        }
    }

    // Calls every listener in the order of subscription, over the list as it stood when the
    // call began: listeners added or removed meanwhile count from the next call on.
    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot = list_;
        if (!snapshot || snapshot->empty()) return;
        for (const auto& l : *snapshot) l.fn(args...);
    }

    std::size_t listenerCount() const { return list_ ? list_->size() : 0; }
    void Clear() { list_.reset(); }

private:
    struct Listener {
        Key key;
        Fn fn;
    };
    using List = std::vector<Listener>;
    std::shared_ptr<const List> list_;
};

}  // namespace Pelomar::Events
