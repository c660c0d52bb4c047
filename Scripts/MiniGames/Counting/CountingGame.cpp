/*
 * Runs a counting round in which numbered buttons must be pressed in ascending order from 1.
 * SpawnButtons fills the container and ties each button to its number; OnButtonClicked compares
 * that number with currentCount, the last one counted correctly, and either advances the count or
 * plays the error sound. UpdateButtonsInteractable repaints the buttons from the same count after
 * a spawn and after a correct press. Once the last number is reached, presses are ignored until
 * ResetGame, called after restartDelay, builds a new set.
 */
#include "Scripts/MiniGames/Counting/CountingGame.h"

#include <cstddef>

#include "engine/Core/Format.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Prefab.h"
#include "engine/Media/AudioSource.h"
#include "engine/UI/Button.h"
#include "engine/UI/PlainTextLabel.h"
#include "engine/UI/TextLabel.h"

using engine::Button;
using engine::GameObject;
using engine::Ref;

void CountingGame::Start() {
    currentCount = 0;
    isGameComplete = false;
    UpdateUI();
    SpawnButtons();
}

void CountingGame::ResetGame() {
    // Drops a restart that is still pending, so a reset called during the delay is not followed by
    // a second one.
    CancelInvoke();
    currentCount = 0;
    isGameComplete = false;
    UpdateUI();
    SpawnButtons();
}

void CountingGame::UpdateUI() {
    if (countText) countText->SetText(engine::FormatInt(currentCount));
}

void CountingGame::SpawnButtons() {
    if (!buttonPrefab || !buttonContainer) {
        engine::Log::Error("Button Prefab atau Button Container belum diisi!");
        return;
    }

    // Read from the prefab because UpdateButtonsInteractable overwrites the colours of the spawned
    // buttons. If the prototype has no Button, nothing is cached and the buttons keep the colours
    // they were made with.
    if (!colorsCached) {
        GameObject* prototype = buttonPrefab->Prototype();
        if (const Button* templateButton = prototype ? prototype->GetComponent<Button>() : nullptr) {
            originalButtonColors = templateButton->colors;
            colorsCached = true;
        }
    }

    // Everything in the container goes, not only the buttons made here: the container holds
    // the buttons and nothing else. The old ones stay until the end of this frame.
    GameObject& container = *buttonContainer;
    for (std::size_t i = 0; i < container.childCount(); ++i) engine::Destroy(container.GetChild(i));

    spawnedButtons.clear();

    for (int i = 0; i < numberOfButtonsToSpawn; ++i) {
        const int number = i + 1;
        const std::size_t index = static_cast<std::size_t>(i);
        // A number beyond the list of names gets an empty one: with three names, button 4 is still
        // made but shows only its number.
        const std::string name = index < numberNames.size() ? numberNames[index] : std::string();
        GameObject* instance = engine::Instantiate(buttonPrefab, &container);
        if (!instance) continue;
        Button* button = instance->GetComponent<Button>();
        SetButtonText(*instance, engine::FormatInt(number), name);
        if (button) {
            spawnedButtons.emplace_back(button);
            Ref<Button> held(button);
            button->onClick.AddListener(this, [this, held, number] { OnButtonClicked(held, number); });
        }
    }

    UpdateButtonsInteractable();
}

namespace {

// One label: the number, a line break and the name; two or more: the number on the first and
// the name on the second, the rest left alone.
template <class Label>
bool WriteNumberAndName(GameObject& buttonObj, const std::string& numberString, const std::string& latinString) {
    const std::vector<Label*> labels = buttonObj.GetComponentsInChildren<Label>(false);
    if (labels.empty()) return false;
    if (labels.size() == 1) {
        labels[0]->SetText(numberString + "\n" + latinString);
    } else {
        labels[0]->SetText(numberString);
        labels[1]->SetText(latinString);
    }
    return true;
}

}  // namespace

void CountingGame::SetButtonText(GameObject& buttonObj, const std::string& numberString,
                                 const std::string& latinString) {
    // Plain labels are tried only when the button has no TextLabel at all; the two kinds are not
    // mixed.
    if (WriteNumberAndName<engine::TextLabel>(buttonObj, numberString, latinString)) return;
    WriteNumberAndName<engine::PlainTextLabel>(buttonObj, numberString, latinString);
}

void CountingGame::UpdateButtonsInteractable() {
    for (std::size_t k = 0; k < spawnedButtons.size(); ++k) {
        Button* button = spawnedButtons[k].get();
        if (!button) continue;
        // Zero-based, so position k stands for button k + 1. With currentCount 2, positions 0 and
        // 1 are locked, position 2 (button 3) gets the full colours, and position 3 onwards is dim
        // but can still be pressed.
        const int number = static_cast<int>(k);
        button->gameObject().SetActive(true);
        button->SetInteractable(number >= currentCount);
        if (!colorsCached) continue;
        engine::ColorBlock block = button->colors;
        if (number == currentCount) {
            block.normalColor = originalButtonColors.normalColor;
            block.highlightedColor = originalButtonColors.highlightedColor;
            block.pressedColor = originalButtonColors.pressedColor;
            block.selectedColor = originalButtonColors.selectedColor;
        } else {
            // Pressable but dim: a later number looks off in every state, so only the next one
            // invites a press.
            const engine::Color dim = originalButtonColors.disabledColor;
            block.normalColor = dim;
            block.highlightedColor = dim;
            block.pressedColor = dim;
            block.selectedColor = dim;
        }
        button->colors = block;
    }
}

void CountingGame::OnButtonClicked(const Ref<Button>& /*clickedButton*/, int buttonIndex) {
    if (isGameComplete) return;

    // With currentCount 2 only button 3 counts; pressing 4 leaves the count as it is and ends in
    // the log line and error sound below.
    if (buttonIndex == currentCount + 1) {
        currentCount = buttonIndex;
        PlayNumberSound(buttonIndex);
        UpdateUI();
        OnCountEvent.Invoke();
        if (currentCount < numberOfButtonsToSpawn) {
            UpdateButtonsInteractable();
            return;
        }
        // Set before the listeners run, so a press from here on is ignored. The repaint then locks
        // the whole set: with five buttons the count is 5, above positions 0 to 4.
        isGameComplete = true;
        UpdateButtonsInteractable();
        OnMaxCountReached.Invoke();
        Invoke("ResetGame", restartDelay, [this] { ResetGame(); });
        return;
    }

    engine::Log::Info("Salah! Harusnya " + engine::FormatInt(currentCount + 1) + ", tapi klik " +
                      engine::FormatInt(buttonIndex));
    if (audioSource && errorSound) audioSource->PlayOneShot(errorSound);
}

void CountingGame::PlayNumberSound(int count) {
    // Counts start at 1 and clips at 0, so count 3 plays numberSounds[2]; a count with no clip
    // stays silent.
    const int index = count - 1;
    if (index < 0 || index >= static_cast<int>(numberSounds.size())) return;
    const Ref<engine::AudioClip>& clip = numberSounds[static_cast<std::size_t>(index)];
    if (audioSource && clip) audioSource->PlayOneShot(clip);
}
