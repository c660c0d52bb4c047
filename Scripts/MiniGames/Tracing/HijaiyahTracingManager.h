#pragma once
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "Scripts/MiniGames/Tracing/HijaiyahLetterData.h"

namespace engine {
class AudioSource;
class Button;
class Image;
class PlainTextLabel;
class TextLabel;
}  // namespace engine

namespace Tukavio::MiniGames::Tracing {

class UITracingCanvas;

// The letter tracing screen: one Hijaiyah letter at a time with its picture, its stroke guide, its
// name and its pronunciation, over a finger-paint surface. The buttons step through the list (no
// wrap-around), clear the painting and say the letter again. Nothing is judged and nothing ends.
class HijaiyahTracingManager : public engine::Component {
public:
    // ---- Daftar Huruf Hijaiyah
    // List untuk menyimpan data sprite dan informasi setiap huruf Hijaiyah
    std::vector<HijaiyahLetterData> hijaiyahList;

    // ---- Referensi UI Canvas
    // UI Image tempat menampilkan sprite huruf aktif di latar belakang
    engine::Ref<engine::Image> letterDisplayImage;
    // UI Image untuk menampilkan petunjuk/panah arah goresan (opsional)
    engine::Ref<engine::Image> guideDisplayImage;
    // Komponen Kanvas Coretan Tracing
    engine::Ref<UITracingCanvas> tracingCanvas;
    engine::Ref<engine::TextLabel> letterNameRichText;
    engine::Ref<engine::PlainTextLabel> letterNameLegacyText;

    // ---- Audio (Opsional)
    engine::Ref<engine::AudioSource> audioSource;

    // ---- Tombol Navigasi (Opsional)
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> prevButton;
    engine::Ref<engine::Button> resetButton;
    engine::Ref<engine::Button> playAudioButton;

    int CurrentIndex() const { return currentIndex; }
    int TotalLetters() const { return static_cast<int>(hijaiyahList.size()); }
    // The letter shown, or none when the index lies outside the list.
    const HijaiyahLetterData* CurrentLetterData() const;

    void DisplayLetter(int index);
    void NextLetter();
    void PreviousLetter();
    void ResetTracing();
    void PlayCurrentLetterAudio();
    float GetCurrentTracingProgress();

    void Start() override;

private:
    void ShowPictures(const HijaiyahLetterData& letter);
    void ShowName(const HijaiyahLetterData& letter);
    void SetMask(const HijaiyahLetterData& letter);
    void UpdateNavigationButtons();

    int currentIndex = 0;
};

}  // namespace Tukavio::MiniGames::Tracing
