#pragma once
#include <cstdint>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "Scripts/Dialog/DialogData.h"
#include "Scripts/Dialog/DialogLine.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Image;
class TextLabel;
}  // namespace engine

namespace Pelomar::Dialog {

// Lets the game's characters speak: plays one DialogData at a time, line by line, with the
// speaker's name, colour and portrait, a typewriter reveal with a voice-over or typing clicks, a
// tap to complete and a tap to go on (or an automatic advance), and a pause after marked lines
// until the teacher presses the continue button.
//
// Callers switch the manager's object on before Play (the reveal runs as a routine of this
// component) and wait for the end on onDialogComplete.
class DialogManager : public engine::Component {
public:
    // --- UI References ---
    // Panel/root UI dialog. Akan di-nonaktifkan saat dialog selesai.
    engine::Ref<engine::GameObject> dialogPanel;
    // Shows the speaker's name in the speaker's colour.
    engine::Ref<engine::TextLabel> nameText;
    // Shows the line; the typewriter works on its limit of visible characters.
    engine::Ref<engine::TextLabel> dialogText;
    // Image untuk portrait pembicara (opsional).
    engine::Ref<engine::Image> portraitImage;
    // Indikator "klik untuk lanjut" (opsional). Muncul saat baris selesai diketik.
    engine::Ref<engine::GameObject> continueIndicator;

    // --- Dialog Content ---
    // Played when the component starts (if playOnStart) and by Play() without argument.
    engine::Ref<DialogData> dialogData;
    // Mainkan dialogData otomatis ketika scene dimulai.
    bool playOnStart = true;

    // --- Typing Settings ---
    // Jeda antar huruf (detik). Semakin kecil semakin cepat.
    float typingSpeed = 0.04f;
    // Jika true, dialog lanjut sendiri setelah jeda. Jika false, tunggu klik pemain.
    bool autoAdvance = false;
    // Jeda sebelum lanjut baris berikutnya saat autoAdvance aktif (detik).
    float autoAdvanceDelay = 1.5f;

    // --- Input ---
    // Izinkan klik/tap untuk mempercepat ketikan lalu lanjut ke baris berikutnya.
    bool allowClickToAdvance = true;

    // --- Jeda Tanya Jawab ---
    // Panel berisi tombol lanjut. Muncul saat baris yang ditandai 'Jeda Tanya Jawab' selesai diketik.
    // Kosongkan bila tidak dipakai.
    engine::Ref<engine::GameObject> panelJeda;

    // --- Audio ---
    // Plays voice-overs (as its clip) and typing clicks (as one-shots).
    engine::Ref<engine::AudioSource> audioSource;
    // Suara efek ketik per huruf (dipakai bila baris tidak punya voice over).
    engine::Ref<engine::AudioClip> typingSound;
    // Mainkan typingSound setiap N huruf, agar tidak terlalu ramai.
    int typingSoundInterval = 2;

    // --- Events ---
    // Raised when Play starts a dialogue.
    engine::Event<> onDialogStart;
    // Dipanggil setelah baris terakhir selesai.
    engine::Event<> onDialogComplete;

    // Starts `data` from its first line; a dialogue already running is abandoned without
    // onDialogComplete. A missing dialogue or one without lines is refused with a warning.
    void Play(engine::Ref<DialogData> data);
    // Plays the dialogData setting (bound to buttons and events in the scene setup).
    void Play();
    // Ends a question-and-answer pause and goes to the next line (the pause panel's button).
    void LanjutkanSetelahJeda();

    void Start() override;
    void Update() override;

private:
    void ShowLine(int index);
    engine::Routine TypeLine(DialogLine line);
    void CompleteTypingInstantly();
    void OnLineFinishedTyping();
    engine::Routine AutoAdvanceRoutine();
    void NextLine();
    void CompleteDialog();
    void OnAdvanceInput();
    void ShowContinueIndicator(bool show);

    void CancelAutoAdvance();
    // Plays the line's voice-over; true when the line is voiced.
    bool PlayVoiceOver(const DialogLine& line);
    void PlayTypingClick();
    // The line on screen, or nothing when the dialogue asset is gone.
    const DialogLine* CurrentLine() const;

    engine::Ref<DialogData> activeDialog;
    int currentLineIndex = 0;
    bool isTyping = false;
    bool isRunning = false;
    bool sedangJeda = false;
    engine::RoutineHandle typingRoutine;
    // The one pending auto-advance wait; it belongs to the line on screen.
    engine::RoutineHandle autoAdvanceRoutine;
    // Counts the dialogues started, so that completing one can tell whether a listener started another.
    std::uint64_t playGeneration = 0;
};

}  // namespace Pelomar::Dialog
