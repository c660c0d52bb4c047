#pragma once

namespace Pelomar::MiniGames::FloodCleanup {
class FloodCleanupController;
}

namespace scenes {

// The flood round's numbers for a young child, set by both flood screens (the controller keeps
// its own defaults): a child who looks every two seconds or so, taps one object a look and gets
// one wrong now and then wins most rounds; a round left alone still floods before the time is up.
// Fewer objects at a time, falling slower (a screen with short fields sets its own speed after
// this), and each rubbish that slips into the water raises it less, while every
// piece thrown away (also one fished out of the water later) lowers it more.
void TuneForYoungChildren(Pelomar::MiniGames::FloodCleanup::FloodCleanupController& game);

}  // namespace scenes
