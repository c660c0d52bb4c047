#include "Scripts/Utils/GameResetter.h"

#include "Scripts/Music/MusicSettings.h"
#include "Scripts/Music/MusicVolume.h"
#include "engine/Core/Log.h"
#include "engine/Media/AudioListener.h"
#include "engine/Platform/Prefs.h"
#include "engine/Platform/SceneManager.h"

void GameResetter::ResetEverything() {
    engine::Log::Info(
        "<color=red><b>GAME RESETTER:</b> Semua pengaturan tersimpan dihapus, scene dimuat ulang.</color>");
    engine::Prefs::DeleteAll();
    engine::Prefs::Save();
    // What plays must agree with the now empty settings at once: the music kept across loads and
    // the listener would otherwise go on at the old volumes (silent, say) until the game starts
    // again, while every switch on the reloaded screen shows "on".
    ApplyMusicVolume(MusicSettings::EffectiveVolume());
    engine::AudioListener::volume = MusicSettings::SoundOn();
    ReloadCurrentScene();
}

void GameResetter::ReloadCurrentScene() {
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
}
