#pragma once
#include <string_view>

namespace engine {
class Scene;
}

namespace scenes {

inline constexpr std::string_view kCountingScene = "Counting";

// The counting game: big number cards from 1 to 5 (or 10) pressed in order, each number shown
// and spoken as it is counted, the count so far, a choice of counting to 5 or to 10, and a short
// celebration before the cards come back for another round.
void BuildCountingScene(engine::Scene& scene);

}  // namespace scenes
