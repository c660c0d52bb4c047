#pragma once
#include <string_view>

namespace engine {
class Scene;
}

namespace scenes {

inline constexpr std::string_view kDefinitionMatchingScene = "DefinitionMatching";

// Pairs of the round on each board.
inline constexpr int kMatchPairsPerRound = 4;

// The matching game: a column of terms and a shuffled column of their definitions; the child
// drags a line from each term to its meaning. A wrong line springs back with a soft sound and a
// shake, a right one turns green with a ding; a full board celebrates and offers a new round.
void BuildDefinitionMatchingScene(engine::Scene& scene);

}  // namespace scenes
