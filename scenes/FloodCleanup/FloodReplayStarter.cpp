#include "scenes/FloodCleanup/FloodReplayStarter.h"

#include "engine/Core/Engine.h"
#include "engine/Core/Statics.h"

namespace scenes {

namespace {

int g_pendingPlayers = 0;
// A fresh engine (a test's harness) starts with the choice.
ENGINE_STATIC_RESET([] { g_pendingPlayers = 0; });

}  // namespace

int& FloodReplayStarter::PendingPlayers() { return g_pendingPlayers; }

void FloodReplayStarter::Update() {
    if (players > 0 && start) start(players);
    players = 0;
    engine::Destroy(this);
}

}  // namespace scenes
