#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/Core/Object.h"

namespace engine {

// A non-owning handle to an object. It tests false once its target is destroyed, so
// `if (dialogText)` is the "is set" test: a destroyed object counts as unset.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* p) : ptr_(p), life_(p ? static_cast<const Object*>(p)->life() : nullptr) {}  // NOLINT
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& o) : ptr_(o.raw()), life_(o.lifeToken()) {}  // NOLINT

    bool alive() const { return ptr_ && life_ && life_->alive; }
    explicit operator bool() const { return alive(); }
    T* get() const { return alive() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }  // NOLINT: reads like a pointer at call sites

    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    // Two references are equal when they name the same object (both unset counts as equal).
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return get() == o.get();
    }
    bool operator==(std::nullptr_t) const { return !alive(); }

    T* raw() const { return ptr_; }
    const std::shared_ptr<detail::Life>& lifeToken() const { return life_; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<detail::Life> life_;
};

template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.get()));
}

}  // namespace engine
