/*
 * Checks that the music and sound controls change what is heard and what is stored. The volume
 * preference is written before the game boots, then the fixture walks through the menu to the
 * settings screen, so the music under test is the one started on the way. The tests tap or drag a
 * control and compare the live volume with the stored preferences.
 */
#include <gtest/gtest.h>

#include "Scripts/Music/BackgroundMusic.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/RectTransform.h"
#include "engine/Media/AudioListener.h"
#include "engine/Platform/Prefs.h"
#include "engine/Platform/SceneManager.h"
#include "engine/UI/Slider.h"
#include "scenes/SceneNames.h"
#include "scenes/Settings/SettingsScene.h"
#include "tests/support/GameHarness.h"

using engine::GameObject;
using engine::Prefs;

namespace {

constexpr double kDt = 1.0 / 64;

// The settings screen reached as a child reaches it: boot, the menu, the "Pengaturan" tile.
class SettingsSceneTest : public ::testing::Test {
protected:
    pelomar::testing::GameHarness h{1280, 720};

    void SetUp() override {
        // Must come before the boot scene loads, so the music finds it. The tests expect this same
        // 0.5 back.
        Prefs::SetFloat("music_volume", 0.5f);
        ASSERT_TRUE(h.LoadScene(scenes::kBootScene));
        RunUntil(scenes::kMainMenuScene, 4);
        h.Advance(2.5, kDt);  // the loading screen leaves
        TapObject("Settings");
        RunUntil(scenes::kSettingsScene, 4);
        h.Advance(1.0, kDt);
    }
    // Stops as soon as the scene is active. The limit keeps a scene that never comes from hanging
    // the test: 4 s is at most 256 steps.
    void RunUntil(std::string_view scene, double seconds) {
        for (double t = 0; t < seconds && engine::SceneManager::GetActiveScene().name != scene; t += kDt) h.Step(kDt);
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name, scene);
    }
    void TapObject(std::string_view path) {
        GameObject* o = GameObject::Find(path);
        ASSERT_NE(o, nullptr) << path;
        auto c = o->transform().GetWorldCorners();
        h.Tap({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
        h.Step(kDt);
        h.Step(kDt);
    }
    // No volume is negative, so -1 makes a missing music object fail the comparison instead of
    // crashing.
    float Music() const { return BackgroundMusic::Instance ? BackgroundMusic::Instance->GetVolume() : -1; }
};

TEST_F(SettingsSceneTest, TheMusicPlaysAtTheStoredVolumeAndTheButtonSwitchesItOffAndOn) {
    EXPECT_FLOAT_EQ(Music(), 0.5f);
    const int saves = h.prefs().saveCount();
    TapObject("MusicButton/Button");
    EXPECT_FLOAT_EQ(Music(), 0);
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(Prefs::GetInt("music_on", -1), 0);
    // Counted from before the tap, so one switch must save exactly once.
    EXPECT_EQ(h.prefs().saveCount(), saves + 1);
    TapObject("MusicButton/Button");
    EXPECT_FLOAT_EQ(Music(), 0.5f);
}

TEST_F(SettingsSceneTest, DraggingTheSliderSetsAndKeepsTheVolume) {
    GameObject* slider = GameObject::Find("MusicVolume");
    ASSERT_NE(slider, nullptr);
    auto c = slider->transform().GetWorldCorners();
    const float y = (c[0].y + c[2].y) / 2;
    h.Drag({c[0].x + (c[2].x - c[0].x) * 0.5f, y}, {c[0].x + (c[2].x - c[0].x) * 0.2f, y}, 6, kDt);
    // The finger ends a fifth of the way along the object. The tolerance allows for a slider whose
    // travel is not quite its full width.
    EXPECT_NEAR(Music(), 0.2f, 0.05f);
    EXPECT_NEAR(Prefs::GetFloat("music_volume", -1), Music(), 1e-6);
}

TEST_F(SettingsSceneTest, TheSoundSwitchMutesEverythingButTheMusic) {
    TapObject("SoundButton");
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, 0);
    EXPECT_EQ(Prefs::GetInt("sound_on", -1), 0);
    EXPECT_FLOAT_EQ(Music(), 0.5f) << "the music ignores the listener";
    TapObject("SoundButton");
    EXPECT_FLOAT_EQ(engine::AudioListener::volume, 1);
    EXPECT_EQ(Prefs::GetInt("sound_on", -1), 1);
}

}  // namespace
