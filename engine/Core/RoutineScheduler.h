#pragma once
#include <cstdint>
#include <vector>

#include "engine/Core/Routine.h"

namespace engine {

// Owns every running routine, in start order, and resumes them in the routine phase.
class RoutineScheduler {
public:
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(Component* owner, RoutineHandle handle);
    void StopAllOf(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;

    // The routine phase: frame waits, then time waits, in start order.
    void RunFramePhase();
    void RunEndOfFramePhase();
    void Clear();
    std::size_t count() const;

    // Used by the awaiters.
    // Runs the child's first step; true when the parent must wait for it to finish.
    bool BeginChild(RoutineCoro child, RoutineCoro parent);
    void Resume(RoutineCoro h);
    bool inEndOfFramePass() const { return inEndOfFramePass_; }

private:
    void Kill(RoutineCoro h);
    void Compact();

    std::vector<RoutineCoro> list_;
    std::uint64_t nextId_ = 0;
    int iterating_ = 0;
    bool needsCompact_ = false;
    bool inEndOfFramePass_ = false;
};

}  // namespace engine
