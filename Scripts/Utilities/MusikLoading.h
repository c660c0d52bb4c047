#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"

class BackgroundMusic;

// Silences the background music while its scene is shown, by default with a short fade in
// unscaled time (so it also ends while the game is paused), and gives the music its volume back
// when the scene is left.
class MusikLoading : public engine::Component {
public:
    // Redam
    // Turunkan volume perlahan, bukan langsung senyap.
    bool pakaiFade = true;
    // Lama fade menuju senyap (detik).
    float durasiFade = 0.4f;
    // Pulihkan
    // Kembalikan volume saat scene ini ditinggalkan. Matikan hanya bila scene berikutnya mengatur
    // musiknya sendiri.
    bool pulihkanSaatKeluar = true;

    engine::Routine RedamPerlahan(engine::Ref<BackgroundMusic> bgm);

    void Start() override;
    void OnDestroy() override;

private:
    float volumeAsli = -1;
};
