#pragma once
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace engine {
class GameObject;
}

namespace Pelomar::Utilities {

// Shows one object of a fixed list at a time, stepped by buttons (Next, Previous, GoTo), and says
// which one is shown, so the screen can label the page and switch its buttons at the ends.
// Stops at the ends by default.
class SequentialObjectActivator : public engine::Component {
public:
    // Header "Objects".
    // Only the object at the current index is active; empty entries are skipped.
    std::vector<engine::Ref<engine::GameObject>> objects;

    // Header "Settings".
    // The index shown at start, clamped into the list.
    int startIndex = 0;
    // Wraps around, last to first and first to last.
    bool loop = false;

    // Header "Events".
    // Every time an object is shown, with its index.
    engine::Event<int> OnIndexChanged;
    // When the first object is shown.
    engine::Event<> OnReachedFirst;
    // When the last object is shown.
    engine::Event<> OnReachedLast;

    void Next();
    void Previous();
    void GoTo(int index);
    int CurrentIndex() const { return _currentIndex; }

    void Start() override;

private:
    void ShowOnly(int index);
    int Length() const { return static_cast<int>(objects.size()); }

    int _currentIndex = 0;
};

}  // namespace Pelomar::Utilities
