#pragma once
#include <string_view>

namespace engine {
class Scene;
}

namespace scenes {

inline constexpr std::string_view kTracingScene = "Tracing";

// The letter tracing game: one big Hijaiyah letter on a card to trace with the finger (the paint
// stays on the letter), its name under it, buttons to hear it, to clear the paint and to go to the
// previous and next letter, and the spoken instruction at the top. Nothing is judged and nothing
// ends; the share of the letter painted so far is shown after each stroke.
void BuildTracingScene(engine::Scene& scene);

}  // namespace scenes
