#include "engine/Core/RoutineScheduler.h"

#include <algorithm>

#include "engine/Core/Component.h"
#include "engine/Core/Time.h"

namespace engine {

namespace {
// An object or component marked for destruction keeps its routines until the end of the frame,
// but none of them runs again.
bool OwnerPending(const RoutinePromise& p) { return p.owner && p.owner->pendingDestroy(); }
}  // namespace

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    RoutineCoro h = routine.Release();
    if (!h) return {};
    auto& p = h.promise();
    p.owner = owner;
    p.id = ++nextId_;
    list_.push_back(h);
    RoutineHandle handle{p.id};
    Resume(h);
    return handle;
}

bool RoutineScheduler::BeginChild(RoutineCoro child, RoutineCoro parent) {
    auto& p = child.promise();
    p.owner = parent.promise().owner;
    p.id = ++nextId_;
    list_.push_back(child);
    p.running = true;
    child.resume();
    p.running = false;
    if (p.done || p.stopped) {
        // A child stopped in its first step (by an error, or by stopping its owner's routines)
        // takes its parent with it, as it would in a later step; the parent, running now, then
        // suspends here and Resume ends it.
        if (p.stopped && !parent.promise().stopped) Kill(parent);
        Kill(child);
        return parent.promise().stopped;
    }
    p.parent = parent;
    parent.promise().child = child;
    parent.promise().wait = WaitKind::Child;
    return true;
}

void RoutineScheduler::Resume(RoutineCoro h) {
    auto& p = h.promise();
    if (p.stopped || p.done) return;
    p.wait = WaitKind::None;
    p.running = true;
    h.resume();
    p.running = false;
    if (p.done && !p.stopped) {
        RoutineCoro parent = p.parent;
        p.parent = {};
        Kill(h);
        if (parent && !parent.promise().stopped && parent.promise().wait == WaitKind::Child) {
            parent.promise().child = {};
            Resume(parent);
        }
        return;
    }
    if (p.stopped) Kill(h);
}

void RoutineScheduler::Kill(RoutineCoro h) {
    auto& p = h.promise();
    p.stopped = true;
    if (p.parent) {
        // A child ends before it finished only when it failed: its parent, which waits for it,
        // cannot go on and ends with it (and no longer names it).
        RoutineCoro parent = p.parent;
        p.parent = {};
        parent.promise().child = {};
        if (!parent.promise().stopped) Kill(parent);
    }
    if (p.child) {
        RoutineCoro c = p.child;
        p.child = {};
        c.promise().parent = {};
        Kill(c);
    }
    if (p.running) return;  // destroyed by Resume once the step returns
    auto it = std::find(list_.begin(), list_.end(), h);
    if (it != list_.end()) *it = {};
    needsCompact_ = true;
    h.destroy();
    if (iterating_ == 0) Compact();
}

void RoutineScheduler::Compact() {
    if (!needsCompact_) return;
    list_.erase(std::remove(list_.begin(), list_.end(), RoutineCoro{}), list_.end());
    needsCompact_ = false;
}

void RoutineScheduler::Stop(Component* owner, RoutineHandle handle) {
    if (!handle) return;
    for (std::size_t i = 0; i < list_.size(); ++i) {
        RoutineCoro h = list_[i];
        if (h && h.promise().id == handle.id && h.promise().owner == owner) {
            Kill(h);
            return;
        }
    }
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    ++iterating_;
    for (std::size_t i = 0; i < list_.size(); ++i) {
        RoutineCoro h = list_[i];
        if (h && h.promise().owner == owner && !h.promise().stopped) Kill(h);
    }
    --iterating_;
    if (iterating_ == 0) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (RoutineCoro h : list_) {
        if (h && h.promise().id == handle.id) return !h.promise().stopped && !h.promise().done;
    }
    return false;
}

void RoutineScheduler::RunFramePhase() {
    const std::int64_t frame = Time::frameCount();
    const double now = Time::timeAsDouble();
    const double unscaledNow = Time::unscaledTimeAsDouble();
    ++iterating_;
    // Routines started in this phase are appended past the count and wait for the next frame.
    const std::size_t count = list_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineCoro h = list_[i];
        if (!h) continue;
        auto& p = h.promise();
        if (p.wait == WaitKind::NextFrame && p.waitFrame < frame && !OwnerPending(p)) Resume(h);
    }
    for (std::size_t i = 0; i < count; ++i) {
        RoutineCoro h = list_[i];
        if (!h) continue;
        auto& p = h.promise();
        if (p.waitFrame >= frame || OwnerPending(p)) continue;
        if ((p.wait == WaitKind::Seconds && now >= p.waitUntil) ||
            (p.wait == WaitKind::Unscaled && unscaledNow >= p.waitUntil)) {
            Resume(h);
        }
    }
    --iterating_;
    if (iterating_ == 0) Compact();
}

void RoutineScheduler::RunEndOfFramePhase() {
    const std::int64_t frame = Time::frameCount();
    ++iterating_;
    inEndOfFramePass_ = true;
    const std::size_t count = list_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineCoro h = list_[i];
        if (!h) continue;
        auto& p = h.promise();
        if (p.wait != WaitKind::EndOfFrame) continue;
        if (p.waitFrame == frame && p.waitSetInEndOfFramePass) continue;
        if (OwnerPending(p)) continue;
        Resume(h);
    }
    inEndOfFramePass_ = false;
    --iterating_;
    if (iterating_ == 0) Compact();
}

void RoutineScheduler::Clear() {
    for (RoutineCoro h : list_) {
        if (h) h.destroy();
    }
    list_.clear();
    needsCompact_ = false;
}

std::size_t RoutineScheduler::count() const {
    std::size_t n = 0;
    for (RoutineCoro h : list_) n += (h && !h.promise().stopped) ? 1 : 0;
    return n;
}

}  // namespace engine
