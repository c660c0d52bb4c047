#include "Scripts/MiniGames/FootprintStep.h"

#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "Scripts/MiniGames/IkutiPetugasManager.h"

void FootprintStep::Awake() { AmbilGambarDanSkala(); }

void FootprintStep::AmbilGambarDanSkala() {
    if (sudahDiambil) return;
    sudahDiambil = true;
    gambar = GetComponent<engine::Image>();
    skalaAwal = transform().localScale;
}

void FootprintStep::Daftarkan(IkutiPetugasManager* pemilik, int nomorUrut) {
    manager = pemilik;
    urutan = nomorUrut;
}

void FootprintStep::SetStatus(Status baru, engine::Color warna, bool terlihat) {
    AmbilGambarDanSkala();
    status = baru;
    if (gambar) {
        gambar->SetColor(warna);
        // Only the current footprint takes hits: a tap on any other falls through to the area
        // behind the path.
        gambar->raycastTarget = baru == Status::Aktif;
    }
    if (baru != Status::Aktif) transform().localScale = skalaAwal;
    gameObject().SetActive(terlihat);
}

void FootprintStep::Update() {
    if (status != Status::Aktif || kuatDenyut <= 0) return;
    // One clock for every footprint, never restarted: the next footprint picks the pulse up where
    // the last one left it, so nothing jumps.
    const double fase = engine::Time::timeAsDouble() * static_cast<double>(kecepatanDenyut);
    const float faktor = 1 + kuatDenyut * static_cast<float>(std::sin(fase));
    transform().localScale = skalaAwal * faktor;
}

void FootprintStep::OnPointerDown(engine::PointerEventData&) {
    tekanSaatDialog = manager && manager->MenungguDialog();
}

void FootprintStep::OnPointerClick(engine::PointerEventData&) {
    const bool tertahan = tekanSaatDialog;
    tekanSaatDialog = false;
    if (tertahan || !manager || status != Status::Aktif) return;
    manager->JejakDisentuh(this);
}
