/*
 * Steps through a list of letters and puts the chosen one on screen. Each change of letter goes
 * through DisplayLetter, which settles currentIndex first and then refreshes pictures, name, mask,
 * painting, sound and buttons from that one entry. The other methods read currentIndex, so it has
 * to be valid before they run. The scene references are tested before use, and a screen without
 * some of them still works.
 */
#include "Scripts/MiniGames/Tracing/HijaiyahTracingManager.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Media/AudioSource.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/PlainTextLabel.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/MiniGames/Tracing/UITracingCanvas.h"

namespace Tukavio::MiniGames::Tracing {

void HijaiyahTracingManager::Start() {
    if (nextButton) nextButton->onClick.AddListener(this, [this] { NextLetter(); });
    if (prevButton) prevButton->onClick.AddListener(this, [this] { PreviousLetter(); });
    if (resetButton) resetButton->onClick.AddListener(this, [this] { ResetTracing(); });
    if (playAudioButton) playAudioButton->onClick.AddListener(this, [this] { PlayCurrentLetterAudio(); });
    // The starting index passes through the same clamp as any other.
    DisplayLetter(currentIndex);
}

const HijaiyahLetterData* HijaiyahTracingManager::CurrentLetterData() const {
    // Also covers an empty list: index 0 is not below a count of 0. The pointer refers into
    // hijaiyahList, so a change to the list can leave it dangling.
    if (currentIndex < 0 || currentIndex >= TotalLetters()) return nullptr;
    return &hijaiyahList[static_cast<std::size_t>(currentIndex)];
}

void HijaiyahTracingManager::DisplayLetter(int index) {
    // Must precede the clamp, whose upper bound would be -1 for an empty list, below its lower
    // bound.
    if (hijaiyahList.empty()) {
        engine::Log::Warning("[HijaiyahTracingManager] List Hijaiyah kosong! Tambahkan elemen pada Inspector.");
        return;
    }
    // An index outside the list shows the nearest end: with 5 letters, 9 becomes 4 and -2 becomes
    // 0.
    currentIndex = std::clamp(index, 0, TotalLetters() - 1);
    const HijaiyahLetterData& letter = hijaiyahList[static_cast<std::size_t>(currentIndex)];
    ShowPictures(letter);
    ShowName(letter);
    if (tracingCanvas) {
        // The new mask is in place before the old paint goes, so the next stroke is held to the
        // letter now shown.
        SetMask(letter);
        tracingCanvas->ClearCanvas();
    }
    PlayCurrentLetterAudio();
    UpdateNavigationButtons();
}

void HijaiyahTracingManager::ShowPictures(const HijaiyahLetterData& letter) {
    if (letterDisplayImage) {
        letterDisplayImage->SetSprite(letter.letterSprite);
        // Without a sprite the image is switched off, so it draws no empty rectangle and no
        // earlier letter.
        letterDisplayImage->SetEnabled(static_cast<bool>(letter.letterSprite));
    }
    if (guideDisplayImage) {
        guideDisplayImage->SetSprite(letter.guideSprite);
        guideDisplayImage->SetEnabled(static_cast<bool>(letter.guideSprite));
    }
}

void HijaiyahTracingManager::ShowName(const HijaiyahLetterData& letter) {
    if (letterNameRichText) letterNameRichText->SetText(letter.letterName);
    if (letterNameLegacyText) letterNameLegacyText->SetText(letter.letterName);
}

void HijaiyahTracingManager::SetMask(const HijaiyahLetterData& letter) {
    // The mask is the letter's own rectangle of its texture (a letter cut from a sheet masks with
    // its cut, not the whole sheet), and a letter without a picture has no mask: the previous
    // letter's shape would hold the paint to a letter no longer on screen.
    const engine::Sprite* sprite = letter.letterSprite.get();
    if (sprite && sprite->texture) {
        tracingCanvas->SetMaskTexture(sprite->texture, sprite->uvRect());
    } else {
        tracingCanvas->SetMaskTexture({});
    }
}

void HijaiyahTracingManager::UpdateNavigationButtons() {
    // With one letter both buttons are off; with 3 letters, index 0 leaves only the next button
    // on.
    if (prevButton) prevButton->SetInteractable(currentIndex > 0);
    if (nextButton) nextButton->SetInteractable(currentIndex < TotalLetters() - 1);
}

void HijaiyahTracingManager::NextLetter() {
    // Tested here as well as on the button, since other code can call this directly; past the end
    // nothing is redrawn or replayed.
    if (currentIndex < TotalLetters() - 1) DisplayLetter(currentIndex + 1);
}

void HijaiyahTracingManager::PreviousLetter() {
    if (currentIndex > 0) DisplayLetter(currentIndex - 1);
}

void HijaiyahTracingManager::ResetTracing() {
    if (tracingCanvas) tracingCanvas->ClearCanvas();
}

void HijaiyahTracingManager::PlayCurrentLetterAudio() {
    const HijaiyahLetterData* letter = CurrentLetterData();
    if (!letter || !letter->pronunciationAudio || !audioSource) return;
    // Cuts off what the source is playing, so quick steps or repeated taps do not pile up voices.
    audioSource->Stop();
    audioSource->PlayOneShot(letter->pronunciationAudio);
}

// A percentage from 0 to 100, worked out afresh at each call; 0 when there is no canvas.
float HijaiyahTracingManager::GetCurrentTracingProgress() {
    return tracingCanvas ? tracingCanvas->CalculateCoveragePercentage() : 0.0f;
}

}  // namespace Tukavio::MiniGames::Tracing
