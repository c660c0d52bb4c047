#include "Scripts/Dialog/DialogManager.h"

#include <string>
#include <string_view>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Media/AudioSource.h"
#include "engine/Platform/Input.h"
#include "engine/UI/Image.h"
#include "engine/UI/TextLabel.h"

namespace Pelomar::Dialog {

namespace {

// Length of a UTF-8 text in UTF-16 units: one per code point, two for those outside the basic plane.
int Utf16Length(std::string_view s) {
    int n = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        n += (c >= 0xF0) ? 2 : 1;
    }
    return n;
}

}  // namespace

void DialogManager::Start() {
    // A caller may have switched a never-shown manager on and called Play already. Its dialogue
    // must not be replaced by the default one, and a line that finished inside that Play keeps
    // its marker or its pause panel (hiding the pause panel would leave the dialogue stuck).
    if (isRunning) return;
    ShowContinueIndicator(false);
    if (panelJeda) panelJeda->SetActive(false);
    if (playOnStart && dialogData) Play(dialogData);
}

void DialogManager::Play() { Play(dialogData); }

void DialogManager::Play(engine::Ref<DialogData> data) {
    if (!data || data->Count() == 0) {
        engine::Log::Warning("[DialogManager] DialogData kosong atau null.");
        return;
    }
    activeDialog = data;
    isRunning = true;
    sedangJeda = false;
    currentLineIndex = 0;
    ++playGeneration;

    if (panelJeda) panelJeda->SetActive(false);
    if (dialogPanel) dialogPanel->SetActive(true);

    onDialogStart.Invoke();
    ShowLine(0);
}

const DialogLine* DialogManager::CurrentLine() const {
    if (!activeDialog) return nullptr;
    if (currentLineIndex < 0 || currentLineIndex >= activeDialog->Count()) return nullptr;
    return &activeDialog->lines[static_cast<std::size_t>(currentLineIndex)];
}

void DialogManager::ShowLine(int index) {
    currentLineIndex = index;
    const DialogLine* line = CurrentLine();
    if (!line) return;

    if (nameText) {
        nameText->SetText(line->SpeakerName());
        nameText->SetColor(line->SpeakerColor());
    }
    if (portraitImage) {
        engine::Ref<engine::Sprite> portrait = line->Portrait();
        portraitImage->SetSprite(portrait);
        portraitImage->SetEnabled(static_cast<bool>(portrait));
    }

    ShowContinueIndicator(false);
    CancelAutoAdvance();

    if (typingRoutine) StopRoutine(typingRoutine);
    // The routine gets its own copy of the line: its first step runs here, up to its first wait.
    typingRoutine = StartRoutine(TypeLine(*line));
}

engine::Routine DialogManager::TypeLine(DialogLine line) {
    isTyping = true;
    const std::string& text = line.text;

    if (dialogText) {
        dialogText->SetText(text);
        dialogText->ForceMeshUpdate();
        dialogText->maxVisibleCharacters = 0;
    }

    const bool voiced = PlayVoiceOver(line);

    const int total = dialogText ? dialogText->characterCount() : Utf16Length(text);
    for (int v = 1; v <= total; ++v) {
        if (dialogText) dialogText->maxVisibleCharacters = v;
        if (!voiced && typingSoundInterval >= 1 && (v - 1) % typingSoundInterval == 0) PlayTypingClick();
        co_await engine::Wait(typingSpeed);
    }

    OnLineFinishedTyping();
}

bool DialogManager::PlayVoiceOver(const DialogLine& line) {
    // Without a clip the source is left alone: an earlier line's voice plays on.
    if (!line.voiceOver || !audioSource) return false;
    audioSource->Stop();
    audioSource->clip = line.voiceOver;
    audioSource->Play();
    return true;
}

void DialogManager::PlayTypingClick() {
    if (!typingSound || !audioSource) return;
    audioSource->PlayOneShot(typingSound);
}

void DialogManager::CompleteTypingInstantly() {
    if (typingRoutine) StopRoutine(typingRoutine);
    typingRoutine = {};
    if (dialogText) {
        const DialogLine* line = CurrentLine();
        dialogText->SetText(line ? std::string_view(line->text) : std::string_view());
        dialogText->ForceMeshUpdate();
        dialogText->maxVisibleCharacters = dialogText->characterCount();
    }
    OnLineFinishedTyping();
}

void DialogManager::OnLineFinishedTyping() {
    isTyping = false;
    const DialogLine* line = CurrentLine();
    if (line && line->jedaTanyaJawab) {
        sedangJeda = true;
        ShowContinueIndicator(false);
        if (panelJeda) {
            panelJeda->SetActive(true);
        } else {
            engine::Log::Warning(
                "[DialogManager] Baris ditandai jeda tanya jawab, tapi 'Panel Jeda' belum di-assign. Dialog akan "
                "berhenti di sini.");
        }
        return;
    }
    ShowContinueIndicator(true);
    if (autoAdvance) {
        CancelAutoAdvance();
        autoAdvanceRoutine = StartRoutine(AutoAdvanceRoutine());
    }
}

engine::Routine DialogManager::AutoAdvanceRoutine() {
    co_await engine::Wait(autoAdvanceDelay);
    autoAdvanceRoutine = {};
    if (!isTyping && isRunning) NextLine();
}

void DialogManager::CancelAutoAdvance() {
    if (autoAdvanceRoutine) StopRoutine(autoAdvanceRoutine);
    autoAdvanceRoutine = {};
}

void DialogManager::Update() {
    if (!isRunning || sedangJeda || !allowClickToAdvance) return;
    bool tap = engine::Input::GetMouseButtonDown(0);
    if (!tap && engine::Input::touchCount() > 0) tap = engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
    if (tap) OnAdvanceInput();
}

void DialogManager::OnAdvanceInput() {
    if (isTyping) {
        CompleteTypingInstantly();
    } else {
        NextLine();
    }
}

void DialogManager::NextLine() {
    currentLineIndex += 1;
    if (activeDialog && currentLineIndex < activeDialog->Count()) {
        ShowLine(currentLineIndex);
    } else {
        CompleteDialog();
    }
}

void DialogManager::LanjutkanSetelahJeda() {
    if (!sedangJeda) return;
    sedangJeda = false;
    if (panelJeda) panelJeda->SetActive(false);
    NextLine();
}

void DialogManager::CompleteDialog() {
    CancelAutoAdvance();
    isTyping = false;
    isRunning = false;
    sedangJeda = false;
    if (panelJeda) panelJeda->SetActive(false);
    ShowContinueIndicator(false);

    const std::uint64_t generation = playGeneration;
    onDialogComplete.Invoke();
    // A listener that started the next dialogue on this manager keeps the panel (hiding it would
    // hide, or freeze, the new dialogue).
    if (generation != playGeneration) return;
    if (dialogPanel) dialogPanel->SetActive(false);
}

void DialogManager::ShowContinueIndicator(bool show) {
    if (!continueIndicator || continueIndicator == dialogPanel) return;
    if (dialogText && &dialogText->gameObject() == continueIndicator.get()) {
        engine::Log::Warning(
            "[DialogManager] 'Continue Indicator' salah di-assign ke objek Dialog Text. Diabaikan. Assign ke objek "
            "panah/ikon terpisah, atau kosongkan.");
        return;
    }
    continueIndicator->SetActive(show);
}

}  // namespace Pelomar::Dialog
