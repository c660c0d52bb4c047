/*
 * Reports a tap on its area to the path manager, unless the press came while the manager was
 * waiting on a dialogue.
 */
#include "Scripts/MiniGames/AreaKeluarJalur.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "Scripts/MiniGames/IkutiPetugasManager.h"

void AreaKeluarJalur::Start() {
    if (manager) return;
    manager = engine::GameObject::FindObjectOfType<IkutiPetugasManager>();
    if (!manager) engine::Log::Warning("[AreaKeluarJalur] IkutiPetugasManager tidak ditemukan di scene.");
}

void AreaKeluarJalur::OnPointerDown(engine::PointerEventData&) {
    tekanSaatDialog = manager && manager->MenungguDialog();
}

void AreaKeluarJalur::OnPointerClick(engine::PointerEventData&) {
    const bool tertahan = tekanSaatDialog;
    // Cleared before the early return, so the mark holds back one click at most.
    tekanSaatDialog = false;
    if (tertahan || !manager) return;
    manager->KeluarJalurDisentuh();
}
