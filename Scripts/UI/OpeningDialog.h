#pragma once
#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "engine/Media/AudioClip.h"

namespace engine {
class AudioSource;
class TextLabel;
}  // namespace engine

// The opening text: a fixed list of lines typed into a label one character at a time, each with
// its full voice-over or a short click per character. A tap completes the line being typed, or
// moves on at once when it is complete. After the last line it logs that it is done and switches
// its own object off; shown again, it only ends again at the first tap.
class OpeningDialog : public engine::Component {
public:
    // Header "UI References".
    engine::Ref<engine::TextLabel> dialogText;

    // Header "Dialog Settings".
    std::vector<std::string> dialogLines;
    // Seconds per character.
    float typingSpeed = 0.05f;
    // Seconds between a complete line and the next one.
    float delayBetweenLines = 1.5f;

    // Header "Audio Settings".
    engine::Ref<engine::AudioSource> audioSource;
    // Suara efek ketikan per huruf (kosongkan jika pakai Voice Over)
    engine::Ref<engine::AudioClip> typingSound;
    // Voice Over penuh untuk setiap baris dialog
    std::vector<engine::Ref<engine::AudioClip>> voiceOvers;

    void Start() override;
    void Update() override;

private:
    engine::Routine TypeDialog();
    engine::Routine WaitBeforeNextLine();
    void NextLine();
    void OnDialogComplete();

    // The voice-over of the line at `index`, unset when it has none.
    engine::Ref<engine::AudioClip> VoiceOverOf(int index) const;
    bool HasLabel();
    bool HasAudioSource();
    void ShowWholeLine();

    int currentLineIndex = 0;
    bool isTyping = false;
    // Each missing reference is reported once, not at every character.
    bool labelReported_ = false;
    bool sourceReported_ = false;
};
