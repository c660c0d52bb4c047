#include "Scripts/ButtonSoundText.h"

#include "engine/Core/GameObject.h"
#include "engine/Media/AudioSource.h"
#include "engine/UI/TextLabel.h"

void ButtonSoundText::Start() {
    objectName = gameObject().name;
    if (displayText) displayText->SetText(objectName);
    if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void ButtonSoundText::OnButtonClick() {
    if (audioSource) {
        // From the start also after a pause or a seek, which Play alone would resume from.
        audioSource->SetTime(0);
        audioSource->Play();
    }
    if (displayText) displayText->SetText(objectName);
}
