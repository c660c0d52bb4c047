#include "Scripts/Utilities/MusikLoading.h"

#include <algorithm>

#include "engine/Core/Time.h"
#include "engine/Math/Mathf.h"
#include "Scripts/Music/BackgroundMusic.h"

void MusikLoading::Start() {
    if (!BackgroundMusic::Instance) return;
    volumeAsli = BackgroundMusic::Instance->GetVolume();
    if (volumeAsli <= 0) return;
    if (pakaiFade && durasiFade > 0) {
        StartRoutine(RedamPerlahan(BackgroundMusic::Instance));
    } else {
        BackgroundMusic::Instance->SetVolume(0);
    }
}

engine::Routine MusikLoading::RedamPerlahan(engine::Ref<BackgroundMusic> bgm) {
    const float start = volumeAsli;
    float t = 0;
    while (t < durasiFade) {
        t += engine::Time::unscaledDeltaTime();
        if (!bgm) co_return;
        bgm->SetVolume(engine::Mathf::Lerp(start, 0.0f, std::clamp(t / durasiFade, 0.0f, 1.0f)));
        co_await engine::NextFrame();
    }
    if (bgm) bgm->SetVolume(0);
}

void MusikLoading::OnDestroy() {
    if (pulihkanSaatKeluar && volumeAsli >= 0 && BackgroundMusic::Instance) {
        BackgroundMusic::Instance->SetVolume(volumeAsli);
    }
}
