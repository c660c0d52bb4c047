#pragma once
#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Media/AudioClip.h"
#include "engine/UI/Selectable.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Prefab;
class TextLabel;
}  // namespace engine

// The counting exercise: numbered buttons 1 to N made from a template inside a container, to be
// pressed in order. A right press plays the number's sound and shows the count, and only the next
// button looks live; a wrong press plays the error sound and costs nothing. After the last number
// every button dims and, a moment later, the game builds its buttons again and starts over.
class CountingGame : public engine::Component {
public:
    // ---- Spawning Settings
    // One numbered button: a button component and one or two text labels.
    engine::Ref<engine::Prefab> buttonPrefab;
    // Parent of the created buttons; its own layout arranges them. A rebuild destroys every child.
    engine::Ref<engine::GameObject> buttonContainer;
    // N, the number of buttons and the count to reach.
    int numberOfButtonsToSpawn = 5;

    // ---- UI References
    // Shows the current count.
    engine::Ref<engine::TextLabel> countText;

    // ---- Audio & Text Content
    // Plays every sound of the game.
    engine::Ref<engine::AudioSource> audioSource;
    // Entry i is the sound of number i + 1.
    std::vector<engine::Ref<engine::AudioClip>> numberSounds;
    // Played on a wrong press.
    engine::Ref<engine::AudioClip> errorSound;
    // Entry i is the name shown with number i + 1 (the button's second text).
    std::vector<std::string> numberNames;

    // ---- Events
    // Raised on every right press, the last one included.
    engine::Event<> OnCountEvent;
    // Raised when the last number has been pressed.
    engine::Event<> OnMaxCountReached;

    // ---- Auto Restart
    // Berapa detik sebelum game restart otomatis
    float restartDelay = 1.5f;

    // Starts over: cancels a pending restart, counts from 0 and builds the buttons again.
    void ResetGame();

    void Start() override;

private:
    void UpdateUI();
    void SpawnButtons();
    static void SetButtonText(engine::GameObject& buttonObj, const std::string& numberString,
                              const std::string& latinString);
    void UpdateButtonsInteractable();
    void OnButtonClicked(const engine::Ref<engine::Button>& clickedButton, int buttonIndex);
    void PlayNumberSound(int count);

    int currentCount = 0;
    bool isGameComplete = false;
    std::vector<engine::Ref<engine::Button>> spawnedButtons;
    engine::ColorBlock originalButtonColors;
    bool colorsCached = false;
};
