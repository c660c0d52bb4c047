/*
 * Each footprint tap goes to JejakDisentuh, which accepts it only when the footprint's number
 * equals langkahSekarang, moves that counter on, recolours the path and then either ends the game
 * or may praise. Start must run first: it hands out the numbers and listens for the end of
 * dialogues. Taps are dropped while menungguDialog holds; MainkanDialog raises it and
 * TandaiDialogSelesai, called by that listener, clears it.
 */
#include "Scripts/MiniGames/IkutiPetugasManager.h"

#include <cstddef>
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Media/AudioSource.h"
#include "Scripts/Dialog/DialogData.h"
#include "Scripts/Dialog/DialogManager.h"
#include "Scripts/MiniGames/FootprintStep.h"

using engine::Ref;
using Pelomar::Dialog::DialogData;

void IkutiPetugasManager::Start() {
    if (jejak.empty()) {
        engine::Log::Error("[IkutiPetugasManager] Array 'jejak' masih kosong. Isi di Inspector.");
        SetEnabled(false);
        return;
    }
    if (dialogManager) {
        pendengarDialog = dialogManager->onDialogComplete.AddListener(this, [this] { TandaiDialogSelesai(); });
        adaPendengarDialog = true;
    }
    if (tempatAman) tempatAman->SetActive(false);
    for (std::size_t i = 0; i < jejak.size(); ++i) {
        if (!jejak[i]) {
            engine::Log::Error("[IkutiPetugasManager] Elemen jejak ke-" + std::to_string(i) + " kosong.");
            continue;
        }
        jejak[i]->Daftarkan(this, static_cast<int>(i));
    }
    langkahSekarang = 0;
    selesai = false;
    SegarkanTampilanJalur();
    if (dialogIntro) MainkanDialog(dialogIntro);
}

void IkutiPetugasManager::OnDestroy() {
    if (adaPendengarDialog && dialogManager) dialogManager->onDialogComplete.RemoveListener(pendengarDialog);
    adaPendengarDialog = false;
}

bool IkutiPetugasManager::MenungguDialog() const {
    return menungguDialog && dialogManager && dialogManager->isActiveAndEnabled();
}

// Splits the path at langkahSekarang: with value 2, footprints 0 and 1 are done, 2 is current and
// later ones wait. When it equals the number of footprints, all show as done.
void IkutiPetugasManager::SegarkanTampilanJalur() {
    for (std::size_t i = 0; i < jejak.size(); ++i) {
        FootprintStep* langkah = jejak[i].get();
        if (!langkah) continue;
        const int n = static_cast<int>(i);
        if (n < langkahSekarang) {
            langkah->SetStatus(FootprintStep::Status::Selesai, warnaJejakSelesai, true);
        } else if (n == langkahSekarang) {
            langkah->SetStatus(FootprintStep::Status::Aktif, warnaJejakAktif, true);
        } else {
            langkah->SetStatus(FootprintStep::Status::Belum, warnaJejakBelum, !tampilkanSatuPerSatu);
        }
    }
}

void IkutiPetugasManager::JejakDisentuh(FootprintStep* langkah) {
    if (selesai || MenungguDialog() || !langkah) return;
    if (langkah->Urutan() != langkahSekarang) return;

    Bunyikan(suaraLangkah);
    langkahSekarang += 1;
    SegarkanTampilanJalur();
    OnLangkahBenar.Invoke();

    if (langkahSekarang >= TotalLangkah()) {
        StartRoutine(SelesaikanJalur());
        return;
    }
    // The last step returns above and gets no praise. With 2 and five footprints, praise follows
    // steps 2 and 4; the test for at least 1 also keeps the modulo from dividing by zero.
    if (pujiSetiapLangkah >= 1 && langkahSekarang % pujiSetiapLangkah == 0) MainkanDialog(dialogBenar);
}

void IkutiPetugasManager::KeluarJalurDisentuh() {
    if (selesai || MenungguDialog()) return;
    const double sekarang = engine::Time::timeAsDouble();
    // A refused tap leaves the stored time alone, so steady tapping cannot postpone the hint:
    // accepted at 10 s with a gap of 4, the next goes through from 14 s.
    if (sekarang - waktuArahanTerakhir < static_cast<double>(jedaArahanKeluarJalur)) return;
    waktuArahanTerakhir = sekarang;
    OnKeluarJalur.Invoke();
    MainkanDialog(dialogKeluarJalur);
}

void IkutiPetugasManager::MainkanDialog(Ref<DialogData> data) {
    if (!dialogManager || !data) return;
    // The dialogue runs as routines of the manager's object, so it must be shown to play at all.
    dialogManager->gameObject().SetActive(true);
    // Raised before Play, so an end announced during that call would still clear it. A dialogue
    // whose Count is zero does not make taps wait.
    if (data->Count() > 0) menungguDialog = true;
    dialogManager->Play(data);
}

void IkutiPetugasManager::TandaiDialogSelesai() { menungguDialog = false; }

void IkutiPetugasManager::Bunyikan(const Ref<engine::AudioClip>& klip) {
    if (audioSource && klip) audioSource->PlayOneShot(klip);
}

engine::Routine IkutiPetugasManager::SelesaikanJalur() {
    selesai = true;
    Bunyikan(suaraSelesai);
    if (tempatAman) tempatAman->SetActive(true);
    co_await engine::Wait(0.4f);
    OnSelesai.Invoke();
    engine::Log::Info("[IkutiPetugasManager] Sampai di tempat aman.");
}

void IkutiPetugasManager::UlangiDariAwal() {
    // Also stops a finish still in its 0.4 s wait, so OnSelesai from the old run cannot fire in
    // the new one.
    StopAllRoutines();
    selesai = false;
    menungguDialog = false;
    langkahSekarang = 0;
    waktuArahanTerakhir = -999;
    if (tempatAman) tempatAman->SetActive(false);
    SegarkanTampilanJalur();
}
