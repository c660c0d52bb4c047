#pragma once
#include <string>
#include <vector>

#include "engine/Core/Component.h"

namespace pelomar::testing {

// A component that writes each lifecycle step it gets ("tag.Awake", "tag.Start", ...) into the
// trace the test points `trace` at. `only` picks the steps to record, so that a test reads just
// the ones it is about.
struct LifecycleTracer : engine::Component {
    enum Step : unsigned {
        kAwake = 1, kOnEnable = 2, kStart = 4, kUpdate = 8, kLateUpdate = 16, kOnDisable = 32, kOnDestroy = 64,
        kAll = 127,
    };
    static inline std::vector<std::string>* trace = nullptr;

    std::string tag;
    unsigned only = kAll;

    void Awake() override { Note(kAwake, ".Awake"); }
    void OnEnable() override { Note(kOnEnable, ".OnEnable"); }
    void Start() override { Note(kStart, ".Start"); }
    void Update() override { Note(kUpdate, ".Update"); }
    void LateUpdate() override { Note(kLateUpdate, ".LateUpdate"); }
    void OnDisable() override { Note(kOnDisable, ".OnDisable"); }
    void OnDestroy() override { Note(kOnDestroy, ".OnDestroy"); }

private:
    void Note(Step step, const char* what) {
        if ((only & step) && trace) trace->push_back(tag + what);
    }
};

}  // namespace pelomar::testing
