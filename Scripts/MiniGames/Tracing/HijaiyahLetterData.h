#pragma once
#include <string>

#include "engine/Core/Ref.h"
#include "engine/Media/AudioClip.h"
#include "engine/Media/Sprite.h"

namespace Tukavio::MiniGames::Tracing {

// One letter of the tracing screen, edited inside the screen's list.
struct HijaiyahLetterData {
    // Nama huruf Hijaiyah (contoh: Alif, Ba, Ta, Tsa)
    std::string letterName = "Alif";
    // Sprite gambar huruf utama yang dijadikan latar belakang/pola tracing
    engine::Ref<engine::Sprite> letterSprite;
    // Sprite instruksi/panah panduan arah goresan (opsional)
    engine::Ref<engine::Sprite> guideSprite;
    // Audio pengucapan huruf (opsional)
    engine::Ref<engine::AudioClip> pronunciationAudio;
};

}  // namespace Tukavio::MiniGames::Tracing
