#pragma once
#include <climits>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Color.h"

namespace engine {
class Image;
}
class MazeGameManager;

namespace scenes {

// The lives as a row of hearts: as many full as the referee has lives left, the rest pale. It
// follows the referee every frame, so a restart fills them again without any wiring.
class MazeHearts : public engine::Component {
public:
    engine::Ref<MazeGameManager> game;
    std::vector<engine::Ref<engine::Image>> hearts;
    engine::Color full{0.90f, 0.20f, 0.28f, 1};
    engine::Color empty{1, 1, 1, 0.45f};

    void LateUpdate() override;

private:
    int shown_ = INT_MIN;
};

}  // namespace scenes
