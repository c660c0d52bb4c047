/*
 * Checks the background music's volume as players start, fade, are muted by a scene or a loading
 * screen, and are changed from the settings screen's button and slider. Objects are built by hand
 * in a headless harness, and results are read from the live player, the stored preferences, the
 * button's picture and the recorded audio events. The player is reached through the shared
 * BackgroundMusic::Instance, while music_on and music_volume in the preferences decide what a
 * start, a toggle or a fade-in brings. Tests that need certain stored values therefore write them
 * before the player is made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Scripts/Music/BackgroundMusic.h"
#include "Scripts/Music/InitialAudioSettings.h"
#include "Scripts/Music/MusicButton.h"
#include "Scripts/Music/MusicManager.h"
#include "Scripts/Music/MuteBackgroundMusic.h"
#include "Scripts/Music/SpriteSwapper.h"
#include "Scripts/Utilities/MusikLoading.h"
#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/RectTransform.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Media/AudioClip.h"
#include "engine/Media/AudioListener.h"
#include "engine/Media/AudioSource.h"
#include "engine/Media/Sprite.h"
#include "engine/Media/Texture2D.h"
#include "engine/Platform/Prefs.h"
#include "engine/UI/Image.h"
#include "engine/UI/Slider.h"

using engine::AudioEvent;
using engine::GameObject;
using engine::Prefs;

namespace {

// A power of two, so steps add up without rounding: 64 of them make exactly the second a player's
// fade lasts.
constexpr double kDt = 1.0 / 64;

class MusicTest : public ::testing::Test {
protected:
    // Declared first, so it is built before the sprite references below and torn down after them.
    engine::testing::Harness h{800, 600};

    // The boot screen's player as the boot screen makes it: the player, then its source with a
    // looping tune, woken together.
    BackgroundMusic* MakePlayer(const char* name = "BackgroundMusic") {
        GameObject* o = GameObject::Create(name);
        // On an active object the player would wake inside AddComponent, before its source exists;
        // it would then report the missing source and stay silent, as
        // MissingPiecesAreNamedOnceAndSkipped shows.
        o->SetActive(false);
        auto* player = o->AddComponent<BackgroundMusic>();
        auto* source = o->AddComponent<engine::AudioSource>();
        source->clip = engine::AudioClip::Create("tema", 22050, 1, 22050);
        source->loop = true;
        o->SetActive(true);
        return player;
    }
    // Null when no player lives; callers that dereference it must have made one.
    engine::AudioSource* Source() {
        return BackgroundMusic::Instance ? BackgroundMusic::Instance->GetComponent<engine::AudioSource>() : nullptr;
    }
    // Without a player this gives -1, which lies outside 0..1 and so cannot be taken for silence.
    float Volume() { return BackgroundMusic::Instance ? BackgroundMusic::Instance->GetVolume() : -1; }

    // The settings screen's music button with its two pictures; `withSwapper` false leaves it out.
    MusicButton* MakeButton(bool withSwapper = true) {
        // Both names and the nesting matter: MusicManager::SwitchMusic finds the button by its
        // path.
        GameObject* holder = GameObject::Create("MusicButton");
        GameObject* b = GameObject::Create("Button", holder);
        image = b->AddComponent<engine::Image>();
        on = engine::Sprite::Create(engine::Texture2D::Create(2, 2, "on"), "on");
        off = engine::Sprite::Create(engine::Texture2D::Create(2, 2, "off"), "off");
        image->SetSprite(on);
        if (withSwapper) {
            auto* swapper = b->AddComponent<SpriteSwapper>();
            swapper->enabledSprite = on;
            swapper->disabledSprite = off;
        }
        return b->AddComponent<MusicButton>();
    }
    engine::Slider* MakeSlider() {
        GameObject* o = GameObject::Create("MusicVolume");
        o->transform().sizeDelta = {400, 40};
        return o->AddComponent<engine::Slider>();
    }

    // Set by MakeButton, as are the two sprites; null until then. The object in the scene owns the
    // image.
    engine::Image* image = nullptr;
    engine::Ref<engine::Sprite> on, off;
};

TEST_F(MusicTest, ThePlayerStartsAtTheStoredVolumeIgnoringTheListener) {
    struct Case {
        int musicOn;
        float volume;
        int soundOn;
        float expectMusic;
        float expectListener;
    };
    // Stored values used as volumes are held to 0..1, so a foreign or damaged file is never loud.
    const Case cases[] = {
        {1, 0.4f, 1, 0.4f, 1}, {0, 0.4f, 1, 0, 1}, {1, 7.0f, 0, 1, 0},
        {5, -2.0f, -3, 0, 0},  {1, std::numeric_limits<float>::quiet_NaN(), 9, 1, 1},
    };
    // The settings go in before MakePlayer because the volumes are applied as the player wakes,
    // with no Step in between. A volume of 7 is held to 1 and NaN also becomes 1; sound_on sets
    // the listener's volume, where -3 gives 0 and 9 gives 1. In the third case the listener is at
    // 0 while the music stays at 1, which is why the source must ignore the listener.
    for (const Case& c : cases) {
        engine::testing::Harness fresh{800, 600};
        Prefs::SetInt("music_on", c.musicOn);
        Prefs::SetFloat("music_volume", c.volume);
        Prefs::SetInt("sound_on", c.soundOn);
        MakePlayer();
        EXPECT_FLOAT_EQ(Volume(), c.expectMusic) << c.musicOn << " " << c.volume;
        EXPECT_TRUE(Source()->ignoreListenerVolume);
        EXPECT_FLOAT_EQ(engine::AudioListener::volume, c.expectListener) << c.soundOn;
    }
}

TEST_F(MusicTest, MissingSettingsMeanMusicAndSoundOnAndAreWrittenWithoutASave) {
    GameObject::Create("Defaults")->AddComponent<InitialAudioSettings>();
    // The fallback of -1 tells a key that was really written from one that is still missing.
    EXPECT_EQ(Prefs::GetInt("music_on", -1), 1);
    EXPECT_EQ(Prefs::GetInt("sound_on", -1), 1);
    EXPECT_EQ(h.prefs().saveCount(), 0);
    Prefs::SetInt("music_on", 0);
    GameObject::Create("Again")->AddComponent<InitialAudioSettings>();
    EXPECT_EQ(Prefs::GetInt("music_on", -1), 0) << "a stored value is kept";
}

TEST_F(MusicTest, ASecondPlayerLeavesSilentlyAndTheFirstPlaysOn) {
    BackgroundMusic* first = MakePlayer();
    h.Step(kDt);
    // A value no stored setting would give here, so a second player that applied the settings on
    // waking would be caught changing it.
    engine::AudioListener::volume = 0.3f;
    BackgroundMusic* second = MakePlayer();
    h.Step(kDt);
    EXPECT_EQ(BackgroundMusic::Instance.get(), first);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, 0.3f);
    EXPECT_EQ(GameObject::FindObjectsOfType<BackgroundMusic>().size(), 1u);
    (void)second;
    // The newcomer has a looping tune of its own, so a second Play event would mean it was heard
    // before it left.
    const auto plays = std::count_if(h.audio().begin(), h.audio().end(),
                                     [](const AudioEvent& e) { return e.kind == AudioEvent::Kind::Play; });
    const auto stops = std::count_if(h.audio().begin(), h.audio().end(),
                                     [](const AudioEvent& e) { return e.kind == AudioEvent::Kind::Stop; });
    EXPECT_EQ(plays, 1) << "only the first player's tune";
    EXPECT_EQ(stops, 0) << "and it never breaks off";
}

TEST_F(MusicTest, FadeOutFromTheCurrentVolumeAndInToTheStoredOneInGameTime) {
    Prefs::SetFloat("music_volume", 0.5f);
    MakePlayer();
    h.Step(kDt);
    ASSERT_FLOAT_EQ(Volume(), 0.5f);
    BackgroundMusic::Instance->FadeOut();
    // The first pass runs in the call: one frame's worth of the second-long fade.
    EXPECT_FLOAT_EQ(Volume(), 0.5f * (1 - 1.0f / 64));
    float last = Volume();
    // One pass was spent in the call and 63 more finish the fade; the few extra steps check that
    // the volume then rests at 0, which is why equal values are allowed.
    for (int i = 0; i < 70; ++i) {
        h.Step(kDt);
        EXPECT_LE(Volume(), last);
        last = Volume();
    }
    EXPECT_FLOAT_EQ(Volume(), 0);
    BackgroundMusic::Instance->FadeIn();
    // A little over the fade's one second, so that the last pass is surely included.
    h.Advance(1.2, kDt);
    EXPECT_FLOAT_EQ(Volume(), 0.5f) << "back to the child's volume, not a fixed 1";
}

TEST_F(MusicTest, FadesWaitWhileTheGameIsPausedAndDoNothingWhileTheMusicIsOff) {
    MakePlayer();
    h.Step(kDt);
    engine::Time::SetTimeScale(0);
    // This Step makes the current frame's game time zero before the fade starts. FadeOut does its
    // first pass within the call, so without it that pass would still use the last running frame's
    // 1/64 and lower the volume.
    h.Step(kDt);
    BackgroundMusic::Instance->FadeOut();
    h.Advance(2, kDt);
    EXPECT_FLOAT_EQ(Volume(), 1) << "game time stands still";
    engine::Time::SetTimeScale(1);
    // The fade begun during the pause is still alive and finishes now; it is not started again.
    h.Advance(1.2, kDt);
    EXPECT_FLOAT_EQ(Volume(), 0);

    Prefs::SetInt("music_on", 0);
    // SetVolume works even with the music off. 0.25 is neither silence nor the stored level, so a
    // fade in either direction would show.
    BackgroundMusic::Instance->SetVolume(0.25f);
    BackgroundMusic::Instance->FadeOut();
    BackgroundMusic::Instance->FadeIn();
    h.Advance(1.2, kDt);
    EXPECT_FLOAT_EQ(Volume(), 0.25f);
}

// Neither call stops the other: in a frame both write the volume, one heading for 0 and the other
// for 1, and the one started last has the final word.
TEST_F(MusicTest, OverlappingFadesRunSideBySideAndTheLaterWritesLast) {
    MakePlayer();
    h.Step(kDt);
    BackgroundMusic::Instance->FadeOut();
    BackgroundMusic::Instance->FadeIn();
    h.Advance(1.3, kDt);
    EXPECT_FLOAT_EQ(Volume(), 1);
}

TEST_F(MusicTest, AMutedSceneFadesOutOnEntryAndBackOnLeaving) {
    Prefs::SetFloat("music_volume", 0.7f);
    MakePlayer();
    h.Step(kDt);
    GameObject* scene = GameObject::Create("VideoScreen");
    scene->AddComponent<MuteBackgroundMusic>();
    h.Advance(1.2, kDt);
    EXPECT_FLOAT_EQ(Volume(), 0);
    // The way back to the stored 0.7 must not depend on this object, which is gone while the
    // volume is still being checked.
    engine::Destroy(scene);
    h.Advance(1.2, kDt);
    EXPECT_FLOAT_EQ(Volume(), 0.7f);
}

TEST_F(MusicTest, TheButtonTogglesSoundSettingFileAndPictureTogether) {
    Prefs::SetFloat("music_volume", 0.6f);
    MakePlayer();
    MusicButton* button = MakeButton();
    h.Step(kDt);
    EXPECT_EQ(image->sprite().get(), on.get());

    // Everything is checked straight after the call, without a Step: a toggle takes effect at once
    // and saves exactly once. It leaves music_volume alone, which is how the second toggle finds
    // 0.6 again.
    button->Toggle();
    EXPECT_FLOAT_EQ(Volume(), 0);
    EXPECT_EQ(Prefs::GetInt("music_on", -1), 0);
    EXPECT_EQ(h.prefs().saveCount(), 1);
    EXPECT_EQ(image->sprite().get(), off.get());

    button->Toggle();
    EXPECT_FLOAT_EQ(Volume(), 0.6f) << "on again at the stored volume";
    EXPECT_EQ(Prefs::GetInt("music_on", -1), 1);
    EXPECT_EQ(h.prefs().saveCount(), 2);
    EXPECT_EQ(image->sprite().get(), on.get());
}

TEST_F(MusicTest, AButtonStartingWithTheMusicOffShowsItsOffPicture) {
    Prefs::SetInt("music_on", 0);
    MakePlayer();
    // MakeButton puts the on picture in the image, so the off picture seen below comes from the
    // button's own start.
    MakeButton();
    h.Step(kDt);
    EXPECT_EQ(image->sprite().get(), off.get());
}

TEST_F(MusicTest, TheSliderShowsTheStoredVolumeAndEachMoveIsStoredAndSaved) {
    Prefs::SetFloat("music_volume", 0.3f);
    MakePlayer();
    engine::Slider* slider = MakeSlider();
    slider->gameObject().AddComponent<MusicManager>();
    h.Step(kDt);
    EXPECT_FLOAT_EQ(slider->value(), 0.3f);
    // Setting the slider to 0.3 on start must not run the handler that stores and saves, or merely
    // opening the screen would write the file.
    EXPECT_EQ(h.prefs().saveCount(), 0) << "showing the stored value writes nothing";
    EXPECT_FLOAT_EQ(Volume(), 0.3f);

    slider->SetValue(0.8f);
    EXPECT_FLOAT_EQ(Volume(), 0.8f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("music_volume", -1), 0.8f);
    EXPECT_EQ(h.prefs().saveCount(), 1);
}

// Both ways the slider could raise the volume are covered: the screen's start and a later move.
// With music_on at 0 the move still reaches the store, but the player stays at 0.
TEST_F(MusicTest, EnteringTheSettingsScreenDoesNotBringBackMusicThatWasSwitchedOff) {
    Prefs::SetInt("music_on", 0);
    Prefs::SetFloat("music_volume", 0.9f);
    MakePlayer();
    engine::Slider* slider = MakeSlider();
    slider->gameObject().AddComponent<MusicManager>();
    h.Step(kDt);
    EXPECT_FLOAT_EQ(Volume(), 0);
    slider->SetValue(0.5f);
    EXPECT_FLOAT_EQ(Volume(), 0) << "the volume is kept for later";
    EXPECT_FLOAT_EQ(Prefs::GetFloat("music_volume", -1), 0.5f);
}

TEST_F(MusicTest, SwitchMusicReappliesTheSliderAndTogglesTheButtonFoundByItsPath) {
    MakePlayer();
    MakeButton();
    engine::Slider* slider = MakeSlider();
    auto* manager = slider->gameObject().AddComponent<MusicManager>();
    h.Step(kDt);
    // Moves the slider without telling the manager, so the 0.4 found in the store below can only
    // have been written by SwitchMusic.
    slider->SetValueWithoutNotify(0.4f);
    manager->SwitchMusic();
    EXPECT_FLOAT_EQ(Prefs::GetFloat("music_volume", -1), 0.4f);
    EXPECT_EQ(Prefs::GetInt("music_on", -1), 0) << "one toggle: setting, sound and picture agree";
    EXPECT_FLOAT_EQ(Volume(), 0);
    EXPECT_EQ(image->sprite().get(), off.get());
}

TEST_F(MusicTest, MissingPiecesAreNamedOnceAndSkipped) {
    // Made directly instead of with MakePlayer, since the missing source is the point; the error
    // is already there when AddComponent returns.
    GameObject::Create("BackgroundMusic")->AddComponent<BackgroundMusic>();
    EXPECT_TRUE(h.Logged(engine::LogLevel::Error,
                         "[BackgroundMusic] No AudioSource on the music's object; the music stays silent."));
    EXPECT_FLOAT_EQ(BackgroundMusic::Instance->GetVolume(), 0);
    MusicButton* button = MakeButton(/*withSwapper=*/false);
    h.Step(kDt);
    EXPECT_TRUE(h.Logged(engine::LogLevel::Error, "[MusicButton] No SpriteSwapper on the button; its picture is not swapped."));
    // Without a swapper the button still does the rest of its work: the setting changes although
    // the picture cannot.
    button->Toggle();
    EXPECT_EQ(Prefs::GetInt("music_on", -1), 0);
    GameObject::Create("Bare")->AddComponent<SpriteSwapper>()->SwapSprite();
    EXPECT_TRUE(h.Logged(engine::LogLevel::Error, "[SpriteSwapper] No Image on its object; its picture cannot be swapped."));
}

class MusikLoadingTest : public MusicTest {
protected:
    // The fields are set after AddComponent although the object is active. That works because the
    // component reads them on its start frame, so they must be set before the next Step.
    MusikLoading* Enter(bool fade = true, float seconds = 0.4f) {
        GameObject* o = GameObject::Create("Loading");
        auto* m = o->AddComponent<MusikLoading>();
        m->pakaiFade = fade;
        m->durasiFade = seconds;
        return m;
    }
};

TEST_F(MusikLoadingTest, FadesToSilenceInUnscaledTimeAndRestoresOnLeaving) {
    MakePlayer();
    // Differs from the 1 that an empty store gives, so the end of the test can tell the volume
    // found on entry from the stored one.
    BackgroundMusic::Instance->SetVolume(0.6f);
    h.Step(kDt);
    engine::Time::SetTimeScale(0);
    MusikLoading* m = Enter();
    h.Step(kDt);  // its start frame: the first pass
    // One frame of the 0.4 second fade: 0.015625 / 0.4 is about 0.039, leaving roughly 0.577.
    EXPECT_NEAR(Volume(), 0.6f * (1 - (1.0f / 64) / 0.4f), 1e-5);
    h.Advance(0.4, kDt);
    EXPECT_FLOAT_EQ(Volume(), 0) << "done while the game is paused";
    BackgroundMusic::Instance->SetVolume(0.2f);  // something else changed it meanwhile
    engine::Destroy(&m->gameObject());
    // One Step is enough, so the old volume returns at once and not by a fade. It is the 0.6
    // remembered on entry, whatever was set in between.
    h.Step(kDt);
    EXPECT_FLOAT_EQ(Volume(), 0.6f);
}

TEST_F(MusikLoadingTest, WithoutAFadeTheMusicIsCutAtOnce) {
    struct Case {
        bool fade;
        float seconds;
    };
    // A length of zero or less counts as no fade, so the first frame already reaches 0 and nothing
    // is divided by the length.
    for (const Case c : {Case{false, 0.4f}, Case{true, 0.0f}, Case{true, -1.0f}}) {
        engine::testing::Harness fresh{800, 600};
        MakePlayer();
        fresh.Step(kDt);
        Enter(c.fade, c.seconds);
        fresh.Step(kDt);
        EXPECT_FLOAT_EQ(Volume(), 0) << c.fade << " " << c.seconds;
    }
}

TEST_F(MusikLoadingTest, NothingWithoutAPlayerAndNoRestoreWhenAskedNot) {
    // Entering and leaving with no player must neither fail nor create one.
    MusikLoading* lone = Enter();
    h.Advance(0.5, kDt);
    engine::Destroy(&lone->gameObject());
    h.Step(kDt);
    EXPECT_EQ(BackgroundMusic::Instance.get(), nullptr);

    MakePlayer();
    h.Step(kDt);
    MusikLoading* m = Enter();
    // With this off, leaving keeps the silence the fade reached, and the volume found on entry is
    // not put back.
    m->pulihkanSaatKeluar = false;
    h.Advance(0.5, kDt);
    engine::Destroy(&m->gameObject());
    h.Step(kDt);
    EXPECT_FLOAT_EQ(Volume(), 0);
}

}  // namespace
