#pragma once
#include <cstdint>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "engine/UI/PointerHandlers.h"
#include "Scripts/MiniGames/FloodCleanup/FallingItemData.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace Pelomar::MiniGames::FloodCleanup {

class FloodCleanupController;
class UIWaterSurface;

// One object falling in the flood game. It falls straight down at its own speed; on reaching the
// water it splashes it, reports itself to its controller once and floats, bobbing and tilting (or
// disappears when it cannot float); a tap sends it flying into the bin, where the controller
// scores it and puts it on the pile. It stands still and ignores taps while its controller has no
// round running.
class FallingItem : public engine::Component, public engine::IPointerClickHandler {
public:
    enum class State : std::int32_t { Falling = 0, Floating = 1, Collected = 2 };

    // --- UI ---
    // Image untuk sprite benda. Jika kosong, memakai Image di objek ini.
    engine::Ref<engine::Image> iconImage;

    // --- Animasi Buang ---
    // Durasi animasi terbang ke tempat sampah (detik). (At least 0.01 is used.)
    float collectDuration = 0.35f;

    // --- Mengapung di Air ---
    // Jika true, benda yang menyentuh air akan mengapung mengikuti permukaan (bukan langsung hilang).
    bool floatOnWater = true;
    // Seberapa dalam benda tenggelam dari garis permukaan (piksel). Perbesar jika terlihat terlalu ke atas.
    float sinkDepth = 15.0f;
    // Kecepatan benda menyesuaikan diri ke garis air.
    float settleSpeed = 5.0f;
    // Amplitudo naik-turun mengapung (piksel).
    float bobHeight = 6.0f;
    // Kecepatan ayunan mengapung.
    float bobSpeed = 1.5f;
    // Goyangan miring saat mengapung (derajat).
    float bobRotation = 4.0f;

    // Called once by the controller right after creating the object.
    void Setup(engine::Ref<FallingItemData> data, engine::Ref<FloodCleanupController> owner, float speed,
               float missYThreshold);
    // What the object is (none for an object without data).
    const engine::Ref<FallingItemData>& Data() const { return data_; }
    // The object is finished and no longer catches taps (it lies on the bin's pile).
    void MakeInert();

    State state() const { return state_; }

    void Awake() override;
    void Update() override;
    void OnPointerClick(engine::PointerEventData& e) override;

private:
    void UpdateFalling();
    void EnterWater(UIWaterSurface* water);
    void UpdateFloating();
    engine::Routine CollectRoutine();
    bool ControllerHalted() const;
    UIWaterSurface* Water() const;

    engine::Ref<FallingItemData> data_;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<FloodCleanupController> controller;
    float fallSpeed = 0;
    float missY = 0;
    State state_ = State::Falling;
    bool missedReported = false;
    float bobSeed = 0;
};

}  // namespace Pelomar::MiniGames::FloodCleanup
