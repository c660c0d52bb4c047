/*
 * Fades out the player found in Awake and keeps it for the fade in; if none was found, OnDestroy
 * does nothing.
 */
#include "Scripts/Music/MuteBackgroundMusic.h"

#include "engine/Core/GameObject.h"
#include "Scripts/Music/BackgroundMusic.h"

void MuteBackgroundMusic::Awake() {
    engine::GameObject* music = engine::GameObject::Find("BackgroundMusic");
    if (!music) return;
    m_bgMusic = music->GetComponent<BackgroundMusic>();
    if (m_bgMusic) m_bgMusic->FadeOut();
}

void MuteBackgroundMusic::OnDestroy() {
    if (m_bgMusic) m_bgMusic->FadeIn();
}
