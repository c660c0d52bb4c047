#pragma once
#include <cstdint>

namespace Pelomar::MiniGames::GIClassification {

// The glycaemic-index class of a food, and of a zone that takes it. There is no medium class:
// every food of the game has exactly one right zone.
enum class GICategory : std::int32_t {
    Unassigned = 0,
    LowGI = 1,
    HighGI = 2,
};

}  // namespace Pelomar::MiniGames::GIClassification
