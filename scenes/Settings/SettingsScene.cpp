/*
 * Lays out the settings screen as two rows on a card, one for music and one for sound effects.
 * Each row pairs a picture button with a component on the same object that does the switching, and
 * the click listener only forwards to that component's Toggle. The music row adds a slider handed
 * to a MusicManager. Rows are placed by fixed coordinates around the canvas centre.
 */
#include "scenes/Settings/SettingsScene.h"

#include <string>

#include "engine/Core/RectTransform.h"
#include "engine/Core/Scene.h"
#include "engine/Media/AudioSource.h"
#include "engine/Media/Sprite.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Slider.h"
#include "Scripts/Music/MusicButton.h"
#include "Scripts/Music/MusicManager.h"
#include "Scripts/Music/SpriteSwapper.h"
#include "scenes/Navigation.h"
#include "scenes/Settings/SettingsPictures.h"
#include "scenes/Settings/SoundEffectsSwitch.h"
#include "scenes/SpokenHint.h"
#include "scenes/Widgets.h"
#include "scenes/art/Sounds.h"

namespace scenes {

using namespace engine;

namespace {

constexpr Vec2 kSwitchSize{220, 220};
constexpr float kSwitchX = -250;
constexpr float kMusicRow = 90;
constexpr float kSoundRow = -250;

// A round picture button that shows `on` and, after its first swap, `off`.
Button* MakeSwitch(GameObject* parent, const char* name, Vec2 position, Ref<Sprite> on, Ref<Sprite> off,
                   SpriteSwapper*& swapper) {
    // The label is empty and the tint white, so the sprite alone is seen, in its own colours.
    Button* button = MakeButton(parent, name, "", position, kSwitchSize, Color::white());
    auto* image = button->gameObject().GetComponent<Image>();
    image->SetSprite(on);
    image->preserveAspect = true;
    // It sits on the button's own object because SoundEffectsSwitch looks it up there with
    // GetComponent. The button starts with the same sprite as enabledSprite, so picture and
    // swapper begin in step.
    swapper = button->gameObject().AddComponent<SpriteSwapper>();
    swapper->enabledSprite = on;
    swapper->disabledSprite = off;
    return button;
}

void MakeRowTitle(GameObject* root, const char* name, const char* text, float y) {
    // The title spans x from -730 to -410, which ends short of the switch, whose left edge is at
    // -360.
    MakeLabel(root, name, text, 64, palette::ink, {-570, y}, {320, 120}, TextAlignment::Left)->bold = true;
}

void MakeMusicRow(GameObject* root) {
    MakeRowTitle(root, "MusikTitle", "Musik", kMusicRow);
    // The volume screen's switch finds the button by the path "MusicButton/Button".
    GameObject* holder = MakeRect(root, "MusicButton", {kSwitchX, kMusicRow}, kSwitchSize);
    SpriteSwapper* swapper = nullptr;
    Button* button = MakeSwitch(holder, "Button", {0, 0}, art::MusicOnPicture(), art::MusicOffPicture(), swapper);
    Ref<MusicButton> music(button->gameObject().AddComponent<MusicButton>());
    // The listener holds a Ref and tests it, so a click after the component is gone does nothing.
    button->onClick.AddListener([music] {
        if (music) music->Toggle();
    });

    MakeLabel(root, "VolumeTitle", "Keras pelan", 44, palette::ink, {300, kMusicRow + 90}, {700, 70});
    // Spans x from -50 to 650, to the right of the switch, which ends at -140.
    Slider* slider = MakeSlider(root, "MusicVolume", {300, kMusicRow - 10}, {700, 64}, palette::orange);
    slider->gameObject().AddComponent<MusicManager>()->volumeSlider = slider;
}

void MakeSoundRow(GameObject* root) {
    MakeRowTitle(root, "SuaraTitle", "Suara", kSoundRow);
    SpriteSwapper* swapper = nullptr;
    Button* button = MakeSwitch(root, "SoundButton", {kSwitchX, kSoundRow}, art::SoundOnPicture(),
                                art::SoundOffPicture(), swapper);
    auto* test = button->gameObject().AddComponent<AudioSource>();
    // Without this the test sound would play as the screen opens; it is meant for Toggle alone.
    test->playOnAwake = false;
    test->clip = art::RewardSound();
    Ref<SoundEffectsSwitch> sound(button->gameObject().AddComponent<SoundEffectsSwitch>());
    // Set right after the component is added; Toggle skips the sound if this is empty.
    sound->testSound = test;
    button->onClick.AddListener([sound] {
        if (sound) sound->Toggle();
    });
    MakeLabel(root, "SuaraNote", "Bunyi tombol, benar, salah, dan hore", 44, palette::ink, {300, kSoundRow},
              {760, 120});
}

}  // namespace

void BuildSettingsScene(Scene& /*scene*/) {
    Canvas* canvas = MakeCanvas(std::string(kSettingsScene));
    GameObject* root = &canvas->gameObject();
    MakePanel(root, "Background", palette::sky)->raycastTarget = false;
    MakeLabel(root, "Title", "Pengaturan", 96, palette::ink, {0, 430}, {1000, 130})->bold = true;
    MakeSpokenHint(root, "settings_hint", {0, 300}, {1500, 130}, 40);
    // A soft card behind the two rows.
    Image* card = MakeImage(root, "Card", Color{1, 1, 1, 0.55f}, {0, -110}, {1560, 600});
    // The card is made before the rows, so it lies behind them, and it takes no taps.
    card->raycastTarget = false;
    MakeMusicRow(root);
    MakeSoundRow(root);
    MakeBackButton(root);
}

}  // namespace scenes
