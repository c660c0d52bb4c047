#pragma once
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "engine/Math/Color.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace Pelomar::Dialog {
class DialogData;
class DialogManager;
}  // namespace Pelomar::Dialog

class FootprintStep;

// The follow-the-officer game: the child taps the footprints in order to reach the safe place.
// Keeps the progress, shows whose turn it is, lets the officer introduce, praise and hint through
// the dialogue player, and ignores taps while the officer speaks so the child listens first.
class IkutiPetugasManager : public engine::Component {
public:
    // ---- Jalur
    // Jejak kaki berurutan dari titik awal ke tempat aman. Urutan array = urutan langkah.
    std::vector<engine::Ref<FootprintStep>> jejak;
    // Objek tujuan (tenda/posko). Diaktifkan setelah semua jejak dilewati.
    engine::Ref<engine::GameObject> tempatAman;

    // ---- Tampilan Jalur
    // Tampilkan hanya jejak yang sedang giliran. Layar jadi sederhana dan fokus — disarankan untuk ABK.
    bool tampilkanSatuPerSatu = true;
    // Jika tampilkanSatuPerSatu mati, jejak yang belum giliran tetap terlihat dengan warna ini.
    engine::Color warnaJejakBelum{0.5f, 0.8f, 0.5f, 0.35f};
    // Tint of the current footprint.
    engine::Color warnaJejakAktif{0.3f, 0.9f, 0.4f, 1};
    // Tint of the footprints already done.
    engine::Color warnaJejakSelesai{0.45f, 0.7f, 0.5f, 0.6f};

    // ---- Dialog
    // The dialogue player that speaks for the officer.
    engine::Ref<Pelomar::Dialog::DialogManager> dialogManager;
    // Dimainkan sekali saat game dimulai.
    engine::Ref<Pelomar::Dialog::DialogData> dialogIntro;
    // Pujian setelah melangkah benar.
    engine::Ref<Pelomar::Dialog::DialogData> dialogBenar;
    // Arahan lembut saat sentuhan meleset dari jejak.
    engine::Ref<Pelomar::Dialog::DialogData> dialogKeluarJalur;
    // Mainkan pujian setiap berapa langkah. 1 = tiap langkah, 2 = selang-seling. Terlalu sering bisa
    // mengganggu.
    int pujiSetiapLangkah = 2;
    // Jeda minimal antar arahan 'keluar jalur' (detik), agar tidak bertubi-tubi saat anak menyentuh
    // berkali-kali.
    float jedaArahanKeluarJalur = 4;

    // ---- Audio
    // Plays the game's sounds as one-shots.
    engine::Ref<engine::AudioSource> audioSource;
    // Bunyi lembut tiap melangkah.
    engine::Ref<engine::AudioClip> suaraLangkah;
    // Bunyi saat sampai di tempat aman.
    engine::Ref<engine::AudioClip> suaraSelesai;

    // ---- Events
    // After each accepted step, the last one included.
    engine::Event<> OnLangkahBenar;
    // For each accepted off-path tap, before the hint starts.
    engine::Event<> OnKeluarJalur;
    // 0.4 s after the last step.
    engine::Event<> OnSelesai;

    // A footprint reports a tap.
    void JejakDisentuh(FootprintStep* langkah);
    // A tap missed the footprints.
    void KeluarJalurDisentuh();
    // Starts the path again (the replay button).
    void UlangiDariAwal();

    int LangkahSelesai() const { return langkahSekarang; }
    int TotalLangkah() const { return static_cast<int>(jejak.size()); }
    bool SudahSelesai() const { return selesai; }
    // A dialogue the game started is still playing on a dialogue manager that can finish it, so
    // taps wait. A manager destroyed, hidden or switched off meanwhile ends the wait: the child is
    // never stuck.
    bool MenungguDialog() const;

    void Start() override;
    void OnDestroy() override;

private:
    void SegarkanTampilanJalur();
    void MainkanDialog(engine::Ref<Pelomar::Dialog::DialogData> data);
    void TandaiDialogSelesai();
    void Bunyikan(const engine::Ref<engine::AudioClip>& klip);
    engine::Routine SelesaikanJalur();

    int langkahSekarang = 0;
    bool selesai = false;
    bool menungguDialog = false;
    double waktuArahanTerakhir = -999;
    engine::ListenerId pendengarDialog = 0;
    bool adaPendengarDialog = false;
};
