#include "Scripts/UI/OpeningDialog.h"

#include <cstddef>
#include <string_view>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Media/AudioSource.h"
#include "engine/Platform/Input.h"
#include "engine/UI/TextLabel.h"

void OpeningDialog::Start() {
    if (!dialogLines.empty()) StartRoutine(TypeDialog());
}

void OpeningDialog::Update() {
    // The first touch drives mouse button 0, so a tap on a touch screen counts here once.
    if (!engine::Input::GetMouseButtonDown(0)) return;

    const bool wasTyping = isTyping;
    StopAllRoutines();
    if (wasTyping) {
        ShowWholeLine();
        isTyping = false;
        StartRoutine(WaitBeforeNextLine());
    } else {
        NextLine();
    }
}

engine::Routine OpeningDialog::TypeDialog() {
    isTyping = true;
    // A copy: the routine must not hold into the list across its waits.
    const std::string line = dialogLines[static_cast<std::size_t>(currentLineIndex)];

    const engine::Ref<engine::AudioClip> voiceOver = VoiceOverOf(currentLineIndex);
    if (voiceOver && HasAudioSource()) {
        audioSource->clip = voiceOver;
        audioSource->Play();
    }

    if (HasLabel()) {
        // The whole line goes in at once and is revealed through the visible-character limit, so
        // a character is never split into its bytes and a tag is never seen half typed.
        dialogText->SetText(line);
        dialogText->ForceMeshUpdate();
        dialogText->maxVisibleCharacters = 0;
        const int total = dialogText->characterCount();
        const bool clicks = typingSound && !voiceOver;
        for (int visible = 1; visible <= total; ++visible) {
            // The label may be destroyed while the line is typed.
            if (!dialogText) break;
            dialogText->maxVisibleCharacters = visible;
            if (clicks && HasAudioSource()) audioSource->PlayOneShot(typingSound);
            co_await engine::Wait(typingSpeed);
        }
    }

    isTyping = false;
    co_await WaitBeforeNextLine();
}

engine::Routine OpeningDialog::WaitBeforeNextLine() {
    co_await engine::Wait(delayBetweenLines);
    NextLine();
}

void OpeningDialog::NextLine() {
    currentLineIndex += 1;
    if (currentLineIndex < static_cast<int>(dialogLines.size())) {
        StartRoutine(TypeDialog());
    } else {
        OnDialogComplete();
    }
}

void OpeningDialog::OnDialogComplete() {
    engine::Log::Info("Opening Dialog Selesai!");
    gameObject().SetActive(false);
}

engine::Ref<engine::AudioClip> OpeningDialog::VoiceOverOf(int index) const {
    if (index < 0 || index >= static_cast<int>(voiceOvers.size())) return {};
    return voiceOvers[static_cast<std::size_t>(index)];
}

void OpeningDialog::ShowWholeLine() {
    if (currentLineIndex < 0 || currentLineIndex >= static_cast<int>(dialogLines.size())) return;
    if (!HasLabel()) return;
    dialogText->SetText(dialogLines[static_cast<std::size_t>(currentLineIndex)]);
    dialogText->ForceMeshUpdate();
    dialogText->maxVisibleCharacters = dialogText->characterCount();
}

bool OpeningDialog::HasLabel() {
    if (dialogText) return true;
    if (!labelReported_) {
        engine::Log::Error("[OpeningDialog] dialogText belum di-assign; teks pembuka tidak ditampilkan.");
        labelReported_ = true;
    }
    return false;
}

bool OpeningDialog::HasAudioSource() {
    if (audioSource) return true;
    if (!sourceReported_) {
        engine::Log::Error("[OpeningDialog] audioSource belum di-assign; suara tidak diputar.");
        sourceReported_ = true;
    }
    return false;
}
