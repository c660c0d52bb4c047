#pragma once
#include <functional>

#include "engine/Core/Component.h"

namespace scenes {

// "Main lagi" on the split screen opens the screen again, fresh, and starts at once with the same
// number of children. The number waits here across the reload; the starter, put on the new screen
// by its builder, starts the game in its first Update (after the manager's own start has shown the
// choosing screen) and removes itself.
class FloodReplayStarter : public engine::Component {
public:
    // Starts a game for that many players.
    std::function<void(int)> start;
    int players = 0;

    void Update() override;

    // The number of players the next build of the screen starts with; 0 shows the choice.
    static int& PendingPlayers();
};

}  // namespace scenes
