#pragma once
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace engine {
class GameObject;
}

// Pages through a list of objects so that only the one at the current index is shown; buttons
// call Next and Prev. Wraps around by default.
class GameObjectManager : public engine::Component {
public:
    // Header "Objects List".
    std::vector<engine::Ref<engine::GameObject>> objects;

    // Header "Settings".
    // The index shown; used as it is at start, so an index outside the list shows nothing.
    int currentIndex = 0;
    bool loop = true;

    void Next();
    void Prev();

    void Start() override;

private:
    void ShowObject(int index);

    // An empty entry is reported once, not at every page.
    bool emptyEntryReported_ = false;
};
