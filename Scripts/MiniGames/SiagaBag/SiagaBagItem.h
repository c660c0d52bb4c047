#pragma once
#include <functional>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "engine/Math/Vec2.h"
#include "engine/Math/Vec3.h"
#include "engine/UI/PointerHandlers.h"
#include "Scripts/MiniGames/SiagaBag/SiagaItemData.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Pelomar::MiniGames::SiagaBag {

class SiagaBagController;

// The tappable icon of one item. It passes its taps to the controller and animates itself (the
// flight into the bag, the reject bounce); the controller decides what a tap means.
class SiagaBagItem : public engine::Component, public engine::IPointerClickHandler {
public:
    // [UI] Image sprite benda. Kosong = pakai Image di objek ini.
    engine::Ref<engine::Image> iconImage;

    const engine::Ref<SiagaItemData>& Data() const { return data_; }

    void Setup(engine::Ref<SiagaItemData> data, SiagaBagController* owner);
    // Flies into the bag (or shrinks where it stands when there is none), then runs onDone.
    void CollectIntoBag(engine::Ref<engine::RectTransform> bag, float duration, float finalScale,
                        std::function<void()> onDone);
    // The "no, not this one" hop and swell; each call restarts it from the rest pose.
    void RejectBounce(float duration);

    bool collected() const { return collected_; }

    void Awake() override;
    void OnPointerClick(engine::PointerEventData& e) override;

private:
    engine::Routine CollectRoutine(engine::Ref<engine::RectTransform> bag, float dur, float finalScale,
                                   std::function<void()> onDone);
    engine::Routine BounceRoutine(float dur);

    engine::Ref<SiagaItemData> data_;
    engine::Ref<SiagaBagController> controller_;
    bool collected_ = false;

    bool hasRestPose_ = false;
    engine::Vec2 restPosition_;
    engine::Vec3 restScale_;
};

}  // namespace Pelomar::MiniGames::SiagaBag
