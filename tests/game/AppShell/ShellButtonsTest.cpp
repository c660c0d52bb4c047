/*
 * Tests three small components: the settings reset, the quit handler and a button that plays a
 * sound and writes its object's name. The reset tests load a boot scene with the music player and
 * then a settings scene, set stored and live audio values, and watch what a reset or a plain
 * reload does to both. The sound button tests build their scene in code and count Play events in
 * the harness's audio record. g_builds is a global shared by the reset tests, so SetUp zeroes it.
 */
#include <gtest/gtest.h>

#include <string>

#include "Scripts/ButtonSoundText.h"
#include "Scripts/Music/BackgroundMusic.h"
#include "Scripts/Utilities/QuitGameHandler.h"
#include "Scripts/Utils/GameResetter.h"
#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Media/AudioClip.h"
#include "engine/Media/AudioListener.h"
#include "engine/Media/AudioSource.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Prefs.h"
#include "engine/Platform/SceneManager.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/TextLabel.h"

using namespace engine;

namespace {

constexpr double kDt = 1.0 / 16;

// Counts the builds of the settings scene, so a test sees the reload.
int g_builds = 0;

void BuildSettings(Scene&) {
    ++g_builds;
    GameObject::Create("Pengaturan")->AddComponent<GameResetter>();
}

// The boot scene's music player, kept across loads.
void BuildKept(Scene&) {
    GameObject* music = GameObject::Create("BackgroundMusic");
    auto* source = music->AddComponent<AudioSource>();
    source->playOnAwake = false;
    music->AddComponent<BackgroundMusic>();
}

class GameResetterTest : public ::testing::Test {
protected:
    engine::testing::Harness h{1920, 1080};

    // The boot scene must load first: it creates the player that BackgroundMusic::Instance refers
    // to, and the end of SetUp uses that instance. Each load gets a frame before anything else
    // happens. The settings are written last, after both scenes have started.
    void SetUp() override {
        g_builds = 0;
        SceneManager::Register("ResetTest_Boot", BuildKept);
        SceneManager::Register("ResetTest_Settings", BuildSettings);
        ASSERT_TRUE(h.LoadScene("ResetTest_Boot"));
        h.Step(kDt);
        ASSERT_TRUE(h.LoadScene("ResetTest_Settings"));
        h.Step(kDt);
        // Music and sound switched off, as a teacher might have left them.
        Prefs::SetInt("music_on", 0);
        Prefs::SetInt("sound_on", 0);
        Prefs::SetFloat("music_volume", 0.3f);
        Prefs::SetInt("other", 7);
        // The live volumes are set apart from the stored settings, so a test can tell whether a
        // call changed the one, the other or both. The stored music_volume is 0.3 while the live
        // one is 0.
        BackgroundMusic::Instance->SetVolume(0.0f);
        AudioListener::volume = 0.0f;
    }

    GameResetter* Resetter() { return GameObject::FindObjectOfType<GameResetter>(); }
};

TEST_F(GameResetterTest, ResetEverythingDeletesEverySettingSavesAndReloadsTheScene) {
    const int buildsBefore = g_builds;
    const int savesBefore = h.prefs().saveCount();
    Resetter()->ResetEverything();

    ASSERT_FALSE(h.log().empty());
    EXPECT_EQ(h.log()[0].level, LogLevel::Info);
    EXPECT_EQ(h.log()[0].text,
              "<color=red><b>GAME RESETTER:</b> Semua pengaturan tersimpan dihapus, scene dimuat ulang.</color>");
    // Even the unrelated key "other" is gone, so the reset clears the whole store and not a list
    // of audio keys.
    EXPECT_TRUE(h.prefs().values().empty());
    EXPECT_EQ(h.prefs().saveCount(), savesBefore + 1);
    // What plays agrees with the empty settings at once: both switches missing read as on.
    EXPECT_FLOAT_EQ(AudioListener::volume, 1.0f);
    EXPECT_FLOAT_EQ(BackgroundMusic::Instance->GetVolume(), 1.0f);

    h.Step(kDt);
    EXPECT_EQ(g_builds, buildsBefore + 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "ResetTest_Settings");
    EXPECT_TRUE(BackgroundMusic::Instance) << "the player kept across loads survives the reload";
    EXPECT_FLOAT_EQ(BackgroundMusic::Instance->GetVolume(), 1.0f);
}

TEST_F(GameResetterTest, ReloadCurrentSceneKeepsTheSettings) {
    const int buildsBefore = g_builds;
    const int savesBefore = h.prefs().saveCount();
    Resetter()->ReloadCurrentScene();
    h.Step(kDt);
    EXPECT_EQ(g_builds, buildsBefore + 1);
    // Each default passed here differs from the stored value: a deleted music_on would read as 1,
    // not 0, and fail the check.
    EXPECT_EQ(Prefs::GetInt("music_on", 1), 0);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("music_volume", 1), 0.3f);
    EXPECT_EQ(Prefs::GetInt("other", 0), 7);
    EXPECT_EQ(h.prefs().saveCount(), savesBefore);
    EXPECT_FLOAT_EQ(AudioListener::volume, 0.0f);
    EXPECT_FLOAT_EQ(BackgroundMusic::Instance->GetVolume(), 0.0f);
    EXPECT_TRUE(BackgroundMusic::Instance);
    EXPECT_TRUE(h.log().empty());
}

TEST(QuitGameHandlerTest, QuitLogsAndEndsTheRunAfterTheFrame) {
    engine::testing::Harness h(800, 600);
    auto* quit = GameObject::Create("Keluar")->AddComponent<Pelomar::Utilities::QuitGameHandler>();
    EXPECT_TRUE(Application::isPlaying());
    quit->Quit();
    EXPECT_TRUE(h.Logged(LogLevel::Info, "[QuitGameHandler] Quitting application..."));
    // Quit leaves a request behind; isPlaying is read after the frame that acts on it.
    EXPECT_TRUE(Application::quitRequested());
    h.Step(kDt);
    EXPECT_FALSE(Application::isPlaying());
}

class ButtonSoundTextTest : public ::testing::Test {
protected:
    engine::testing::Harness h{1920, 1080};
    ButtonSoundText* button = nullptr;
    TextLabel* label = nullptr;
    AudioSource* source = nullptr;
    AudioClip* sound = AudioClip::Create("kucing", 8000, 1, 8000);

    // `sourceOnObject`: the source sits on the button's own object and is left unset.
    void Build(bool withLabel, bool sourceOnObject, bool withSource = true) {
        // The label starts as "Tombol" while the button's object is named "Kucing", so the text
        // shows whether the component has written. With withSource false the source member is not
        // assigned and keeps its value from an earlier Build; such a test must not use it.
        Engine::Get().ReplaceScenes("SoundButtonTest", 0, [&](Scene&) {
            GameObject* root = GameObject::Create("Root");
            root->AddComponent<Canvas>()->UpdatePlacement();
            GameObject* o = GameObject::Create("Kucing", root);
            label = GameObject::Create("Label", o)->AddComponent<TextLabel>();
            label->SetText("Tombol");
            button = o->AddComponent<ButtonSoundText>();
            if (withSource) {
                source = (sourceOnObject ? o : GameObject::Create("Sound", root))->AddComponent<AudioSource>();
                source->playOnAwake = false;
                source->clip = sound;
                if (!sourceOnObject) button->audioSource = source;
            }
            if (withLabel) button->displayText = label;
        });
    }
    int Plays() const {
        int n = 0;
        // Counts Play events of this clip. The record runs on across a second Build, so the count
        // is for the whole test.
        for (const AudioEvent& e : h.audio()) n += e.kind == AudioEvent::Kind::Play && e.clip == "kucing" ? 1 : 0;
        return n;
    }
};

TEST_F(ButtonSoundTextTest, ShowsItsNameFromTheFirstFrameAndAClickPlaysFromTheStartAndWritesItAgain) {
    Build(true, false);
    EXPECT_EQ(label->text(), "Tombol");
    h.Step(kDt);
    EXPECT_EQ(label->text(), "Kucing");

    label->SetText("lain");
    button->OnButtonClick();
    EXPECT_EQ(Plays(), 1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(label->text(), "Kucing");

    // A paused or half-played sound starts over.
    h.Advance(0.25, kDt);
    source->Pause();
    button->OnButtonClick();
    EXPECT_EQ(Plays(), 2);
    // Four frames of 1/16 s have moved the sound on by 0.25 s, so a time of zero means a restart
    // and not a resume.
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(ButtonSoundTextTest, TakesTheSourceOnItsOwnObjectWhenUnset) {
    Build(true, true);
    h.Step(kDt);
    EXPECT_EQ(button->audioSource.get(), source);
    button->OnButtonClick();
    EXPECT_EQ(Plays(), 1);
}

TEST_F(ButtonSoundTextTest, WithoutALabelItStillPlaysAndWithoutASourceItOnlyWritesTheName) {
    Build(false, true);
    h.Step(kDt);
    // The label exists in the scene but was not given to displayText, so the component leaves it
    // alone.
    EXPECT_EQ(label->text(), "Tombol");
    button->OnButtonClick();
    EXPECT_EQ(Plays(), 1);
    EXPECT_EQ(label->text(), "Tombol");

    Build(true, false, false);
    h.Step(kDt);
    label->SetText("lain");
    button->OnButtonClick();
    EXPECT_EQ(label->text(), "Kucing");
    // The one play is from the first half; this click added none.
    EXPECT_EQ(Plays(), 1);
    EXPECT_TRUE(h.log().empty());
}

}  // namespace
