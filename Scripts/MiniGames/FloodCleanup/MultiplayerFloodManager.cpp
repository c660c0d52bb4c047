#include "Scripts/MiniGames/FloodCleanup/MultiplayerFloodManager.h"

#include <algorithm>
#include <string>

#include "Scripts/MiniGames/FloodCleanup/FloodCleanupController.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"

namespace Pelomar::MiniGames::FloodCleanup {

namespace {

// Slot i of an array from the scene setup; a slot past the array's end counts as empty.
template <class T>
T* Slot(const std::vector<engine::Ref<T>>& slots, std::size_t i) {
    return i < slots.size() ? slots[i].get() : nullptr;
}

}  // namespace

void MultiplayerFloodManager::Start() {
    // A game accepted before this component started (by the scene setup or a test) keeps its panels.
    if (sedangMain || jumlahMain > 0 || hasilRoutine) return;
    SembunyikanSemuaPanel();
    if (panelHasil) panelHasil->SetActive(false);
    if (panelPilihJumlah) panelPilihJumlah->SetActive(true);
}

void MultiplayerFloodManager::OnDestroy() {
    LepaskanSemuaPemain();
}

void MultiplayerFloodManager::Mulai(int jumlah) {
    if (sedangMain) return;

    const int slots = static_cast<int>(panelPemain.size());
    jumlahMain = jumlah < 1 ? 1 : std::min(jumlah, slots);
    selesai = 0;
    sedangMain = true;
    // A results display still pending from the last game must not land on this one.
    BatalkanHasil();

    if (panelPilihJumlah) panelPilihJumlah->SetActive(false);
    if (panelHasil) panelHasil->SetActive(false);

    AturTataLetak(jumlahMain);

    // Every controller loses this manager's listeners; only the active players get them back, so
    // a controller never carries two and each end is counted once.
    LepaskanSemuaPemain();
    pendaftaran.resize(std::max(pendaftaran.size(), static_cast<std::size_t>(slots)));

    for (int i = 0; i < slots; ++i) {
        if (engine::RectTransform* panel = Slot(panelPemain, static_cast<std::size_t>(i))) {
            panel->gameObject().SetActive(i < jumlahMain);
        }
    }

    // Only players that can end a round are awaited: a chosen slot without a controller, or with
    // one that cannot run, would otherwise keep the game from ever ending.
    jumlahDitunggu = 0;
    for (int i = 0; i < jumlahMain; ++i) {
        FloodCleanupController* controller = Slot(pemain, static_cast<std::size_t>(i));
        if (!controller || !controller->isActiveAndEnabled()) continue;
        DaftarkanPemain(i, controller);
        ++jumlahDitunggu;
    }

    // A fresh round for each awaited player. A controller that has never started begins its first
    // round by itself in its start step, now that its panel is shown; starting it here as well
    // would give it two rounds.
    for (int i = 0; i < jumlahMain; ++i) {
        Pendaftaran& p = pendaftaran[static_cast<std::size_t>(i)];
        if (!p.dihitung || !p.controller) continue;
        if (p.controller->started()) p.controller->StartGame();
    }

    if (jumlahDitunggu == 0 && sedangMain) {
        sedangMain = false;
        hasilRoutine = StartRoutine(TampilkanHasil());
    }
}

void MultiplayerFloodManager::MainLagi() {
    BatalkanHasil();
    sedangMain = false;
    jumlahMain = 0;
    selesai = 0;
    SembunyikanSemuaPanel();
    if (panelHasil) panelHasil->SetActive(false);
    if (panelPilihJumlah) panelPilihJumlah->SetActive(true);
}

void MultiplayerFloodManager::SembunyikanSemuaPanel() {
    for (const auto& panel : panelPemain) {
        if (panel) panel->gameObject().SetActive(false);
    }
}

void MultiplayerFloodManager::AturTataLetak(int jumlah) {
    const float g = jarakPanel;
    for (std::size_t s = 0; s < panelPemain.size(); ++s) {
        engine::RectTransform* t = panelPemain[s].get();
        if (!t) continue;
        const float i = static_cast<float>(s);
        engine::Vec2 min;
        engine::Vec2 max;
        switch (jumlah) {
            case 1:
                min = {0, 0};
                max = {1, 1};
                break;
            case 2:
                min = {i / 2, 0};
                max = {(i + 1) / 2, 1};
                break;
            case 3:
                min = {i / 3, 0};
                max = {(i + 1) / 3, 1};
                break;
            default: {
                // Two players share the top half, two the bottom half.
                const float c = static_cast<float>(s % 2);
                const float r = static_cast<float>(s / 2);
                min = {c / 2, 0.5f - r / 2};
                max = {(c + 1) / 2, 1 - r / 2};
                break;
            }
        }
        t->anchorMin = min;
        t->anchorMax = max;
        t->pivot = {0.5f, 0.5f};
        t->SetOffsetMin({g / 2, g / 2});
        t->SetOffsetMax({-g / 2, -g / 2});
        t->localScale = {1, 1, 1};
    }
}

void MultiplayerFloodManager::PemainSelesai(int slot) {
    if (!sedangMain) return;
    if (slot < 0 || static_cast<std::size_t>(slot) >= pendaftaran.size()) return;
    Pendaftaran& p = pendaftaran[static_cast<std::size_t>(slot)];
    // A child who replays inside the panel ends again; the game counts that player once.
    if (!p.dihitung || p.selesai) return;
    p.selesai = true;
    ++selesai;
    if (selesai >= jumlahDitunggu) {
        sedangMain = false;
        hasilRoutine = StartRoutine(TampilkanHasil());
    }
}

engine::Routine MultiplayerFloodManager::TampilkanHasil() {
    co_await engine::Wait(kJedaHasil);

    for (std::size_t i = 0; i < barisHasil.size(); ++i) {
        engine::GameObject* row = barisHasil[i].get();
        if (!row) continue;
        const bool ikut = static_cast<int>(i) < jumlahMain;
        row->SetActive(ikut);
        if (!ikut) continue;
        engine::TextLabel* label = Slot(teksSkorHasil, i);
        FloodCleanupController* controller = Slot(pemain, i);
        if (label && controller) label->SetText(std::to_string(controller->Score()));
    }

    SembunyikanSemuaPanel();
    if (panelHasil) panelHasil->SetActive(true);
    // Finished: a listener that starts another game must not stop this routine from inside it.
    hasilRoutine = {};
    onSemuaSelesai.Invoke();
}

void MultiplayerFloodManager::DaftarkanPemain(int slot, FloodCleanupController* controller) {
    Pendaftaran& p = pendaftaran[static_cast<std::size_t>(slot)];
    p.controller = controller;
    p.dihitung = true;
    p.selesai = false;
    // Bound to this manager, so a controller that outlives it calls nothing.
    p.onWin = controller->onWin.AddListener(this, [this, slot] { PemainSelesai(slot); });
    p.onLose = controller->onLose.AddListener(this, [this, slot] { PemainSelesai(slot); });
}

void MultiplayerFloodManager::LepaskanPemain(int slot) {
    Pendaftaran& p = pendaftaran[static_cast<std::size_t>(slot)];
    if (FloodCleanupController* c = p.controller.get()) {
        if (p.onWin) c->onWin.RemoveListener(p.onWin);
        if (p.onLose) c->onLose.RemoveListener(p.onLose);
    }
    p = Pendaftaran{};
}

void MultiplayerFloodManager::LepaskanSemuaPemain() {
    for (std::size_t i = 0; i < pendaftaran.size(); ++i) LepaskanPemain(static_cast<int>(i));
}

void MultiplayerFloodManager::BatalkanHasil() {
    if (hasilRoutine) StopRoutine(hasilRoutine);
    hasilRoutine = {};
}

}  // namespace Pelomar::MiniGames::FloodCleanup
