#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

class BackgroundMusic;

// Keeps the background music silent while its scene is shown: a fade out when it is created, a
// fade back in when it is destroyed with its scene.
class MuteBackgroundMusic : public engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<BackgroundMusic> m_bgMusic;
};
