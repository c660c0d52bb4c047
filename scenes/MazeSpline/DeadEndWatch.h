#pragma once
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace scenes {

// Tells the child gently that a road goes nowhere: when the walking character comes to one of the
// dead ends, that dead end's warning sign pops up for a moment and `onArrive` fires (the screen
// plays a soft sound and the officer's hint). It fires once per arrival: the character has to
// leave the dead end before it can fire there again.
class DeadEndWatch : public engine::Component {
public:
    struct Spot {
        engine::Ref<engine::RectTransform> at;
        // Shown while the warning is up (optional).
        engine::Ref<engine::GameObject> sign;
    };
    std::vector<Spot> spots;
    engine::Ref<engine::RectTransform> character;
    // Distances are measured in this rectangle's units (the map).
    engine::Ref<engine::RectTransform> space;
    // How near counts as arrived, in `space` units.
    float radius = 30;
    // Seconds of game time a sign stays up.
    float showSeconds = 2.0f;
    engine::Event<> onArrive;

    void Awake() override;
    void Update() override;

private:
    int Nearest() const;

    int inside_ = -1;
    float left_ = 0;
};

}  // namespace scenes
