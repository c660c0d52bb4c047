#pragma once
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vec3.h"
#include "engine/UI/MeshGraphic.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

namespace Pelomar::MiniGames::FloodCleanup {

// The flood water: a UI graphic that fills its rectangle from the bottom edge up to a fill level,
// with a top edge made of spring-driven columns. It ripples all the time, dips where something
// splashes into it, and the dip spreads to the neighbours and dies away. Drawn and clipped like
// any UI graphic, with one texture (the sprite's, or plain white for a solid gradient).
//
// The simulation advances one step per frame (not scaled by the frame time) and allocates only
// when the number of columns changes.
class UIWaterSurface : public engine::MeshGraphic {
public:
    UIWaterSurface();

    // --- Bentuk & Warna ---
    // Jumlah segmen permukaan. Makin besar makin halus (dan lebih berat).
    // (2..200; more than 200 is drawn with 200, fewer than 1 with 1.)
    int columns = 60;
    // Colour of the vertices on the surface.
    engine::Color topColor{0.25f, 0.65f, 1.0f, 0.85f};
    // Colour of the vertices on the bottom edge.
    engine::Color bottomColor{0.0f, 0.35f, 0.85f, 0.95f};
    // Sprite/tekstur air (opsional). Kosongkan untuk warna solid bergradien.
    engine::Ref<engine::Sprite> sprite;

    // --- Ketinggian Air ---
    // Height of the still water as a fraction of the rectangle's height (0..1). Callers may write
    // it directly; every reader clamps it.
    float fillLevel = 0.15f;

    // --- Simulasi Gelombang ---
    // Kekakuan pegas menuju permukaan datar.
    float springConstant = 0.02f;
    // Peredaman gerak (agar tidak bergoyang selamanya).
    float damping = 0.04f;
    // Perambatan gelombang ke titik tetangga. (0..0.5)
    float spread = 0.25f;
    // Jumlah iterasi perambatan per frame. (1..8)
    int spreadPasses = 2;

    // --- Gelombang Ambient ---
    // Amplitudo riak kecil yang selalu ada (piksel).
    float ambientHeight = 4.0f;
    // Rate of the ripple's phase, radians per second of game time.
    float ambientSpeed = 2.0f;
    // Phase step of the ripple from one column to the next, radians.
    float ambientWaveLength = 0.6f;

    // The fill level; setting stores the value clamped to 0..1.
    float FillLevel() const { return fillLevel; }
    void SetFillLevel(float value);

    // Pushes one column down by `force` (a negative force lifts it); an index outside the columns
    // is ignored.
    void Splash(int index, float force);
    // Splashes the column under a world point (points beside the rectangle use the edge column).
    void SplashAtWorldPoint(engine::Vec3 worldPoint, float force);

    // The live surface (waves included) in the column under the point, in local space.
    float SurfaceLocalYAtWorldPoint(engine::Vec3 worldPoint);
    // The same surface height, as a world y.
    float SurfaceWorldYAtWorldPoint(engine::Vec3 worldPoint);
    // The still surface, ignoring all waves, in local space (relative to the pivot).
    float BaselineSurfaceLocalY() const;

    engine::Texture2D* mainTexture() const override;

    void Awake() override;
    void Update() override;

protected:
    void PopulateMesh(engine::MeshBuilder& mb) override;

private:
    // The parameters one step uses, held inside the range where the scheme stays stable.
    struct StepParameters {
        float spring;
        float damping;
        float spread;
        int passes;
    };

    // Number of columns: columns + 1, at least 2; columns above 200 count as 200.
    int ColumnCount() const;
    void EnsureArrays();
    float BaselineHeight() const;
    int ColumnOfWorldPoint(engine::Vec3 worldPoint) const;
    StepParameters StableParameters() const;
    void Step();
    void ResetFlat();
    static bool ApplicationRunning();

    std::vector<float> heights;
    std::vector<float> velocities;
    std::vector<float> leftDeltas;
    std::vector<float> rightDeltas;
    float ambientTime = 0;
};

}  // namespace Pelomar::MiniGames::FloodCleanup
