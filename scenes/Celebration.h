#pragma once
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Math/Vec2.h"

namespace engine {
class Image;
class GameObject;
}  // namespace engine

// A short win celebration every game shares: a big star pops up, confetti bursts from it and
// falls away, a cheerful tune plays, and after two seconds it is gone by itself. It never takes a
// tap, so whatever lies under it (a replay button, the dialogue box) still works.
namespace scenes {

class Celebration : public engine::Component {
public:
    // Seconds from the burst until the celebration removes itself.
    float duration = 2.0f;

    void Update() override;

private:
    friend Celebration* Celebrate(engine::GameObject*, engine::Vec2);
    struct Piece {
        engine::Image* image;
        engine::Vec2 velocity;
        float spin;
    };
    std::vector<Piece> pieces_;
    engine::Image* star_ = nullptr;
    float elapsed_ = 0;
};

// Starts a celebration over `parent` (a canvas root or a panel) at `centre`, a point from the
// parent's centre in its units. Unscaled time, so a paused game still celebrates.
Celebration* Celebrate(engine::GameObject* parent, engine::Vec2 centre = {0, 0});

}  // namespace scenes
