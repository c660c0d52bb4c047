#pragma once
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"

namespace engine {
class GameObject;
class RectTransform;
class TextLabel;
}  // namespace engine

namespace Pelomar::MiniGames::FloodCleanup {

class FloodCleanupController;

// Lets one to four children play the flood game side by side on one screen. Each player has a
// panel with a whole play field run by its own FloodCleanupController. The manager shows the
// screen where the number of players is chosen, lays the chosen panels out, counts the players
// whose round has ended and, 1.2 seconds after the last one, swaps the panels for a results
// screen with every player's score. It never judges who won: each controller plays its own round.
//
// Any slot of the arrays may be empty, and an array may be shorter than panelPemain: a slot past
// its end counts as empty.
class MultiplayerFloodManager : public engine::Component {
public:
    // --- Panel Pemain ---
    // Container tiap pemain, urut dari Pemain 1.
    std::vector<engine::Ref<engine::RectTransform>> panelPemain = std::vector<engine::Ref<engine::RectTransform>>(4);
    // Controller di dalam tiap panel. Urutannya harus sama dengan daftar di atas.
    std::vector<engine::Ref<FloodCleanupController>> pemain = std::vector<engine::Ref<FloodCleanupController>>(4);

    // --- Layar ---
    // The screen on which the number of players is chosen.
    engine::Ref<engine::GameObject> panelPilihJumlah;
    // The results screen.
    engine::Ref<engine::GameObject> panelHasil;

    // --- Isi Layar Hasil ---
    // Satu baris hasil per pemain, urut. Baris pemain yang tidak ikut akan disembunyikan.
    std::vector<engine::Ref<engine::GameObject>> barisHasil = std::vector<engine::Ref<engine::GameObject>>(4);
    // The score label of each result row, same order.
    std::vector<engine::Ref<engine::TextLabel>> teksSkorHasil = std::vector<engine::Ref<engine::TextLabel>>(4);

    // --- Tata Letak ---
    // Jarak antar panel dalam piksel, supaya area tiap anak terlihat terpisah.
    float jarakPanel = 10.0f;

    // --- Events ---
    // Raised when the results screen has been shown.
    engine::Event<> onSemuaSelesai;

    // How long the ended fields stay on screen before the results replace them (seconds).
    static constexpr float kJedaHasil = 1.2f;

    // Starts a game for `jumlah` players (at least 1, at most one per panel slot). Ignored while a
    // game is being played.
    void Mulai(int jumlah);
    void Mulai1Pemain() { Mulai(1); }
    void Mulai2Pemain() { Mulai(2); }
    void Mulai3Pemain() { Mulai(3); }
    void Mulai4Pemain() { Mulai(4); }
    // Back to the choosing screen. It ends no round itself: a hidden controller waits.
    void MainLagi();

    // Players of the current or last game; 0 before the first game and after MainLagi.
    int JumlahMain() const { return jumlahMain; }

    void Start() override;
    void OnDestroy() override;

private:
    // This manager's listener on one controller's end events, and whether that player's end has
    // been counted in the current game.
    struct Pendaftaran {
        engine::Ref<FloodCleanupController> controller;
        engine::ListenerId onWin = 0;
        engine::ListenerId onLose = 0;
        bool dihitung = false;  // takes part and has a controller: its end is awaited
        bool selesai = false;   // its end has been counted this game
    };

    void SembunyikanSemuaPanel();
    void AturTataLetak(int jumlah);
    void PemainSelesai(int slot);
    engine::Routine TampilkanHasil();

    void DaftarkanPemain(int slot, FloodCleanupController* controller);
    void LepaskanPemain(int slot);
    void LepaskanSemuaPemain();
    void BatalkanHasil();

    int jumlahMain = 0;
    int selesai = 0;
    bool sedangMain = false;

    // Players whose end is awaited this game (active slots with a controller).
    int jumlahDitunggu = 0;
    std::vector<Pendaftaran> pendaftaran;
    engine::RoutineHandle hasilRoutine;
};

}  // namespace Pelomar::MiniGames::FloodCleanup
