#pragma once
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vec3.h"
#include "engine/UI/PointerHandlers.h"

namespace engine {
class Image;
}

class IkutiPetugasManager;

// One footprint on the officer's path. The manager decides its status; the footprint shows it
// (tint, visibility, whether it takes taps), pulses while it is the child's turn and reports taps.
class FootprintStep : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerClickHandler {
public:
    enum class Status : int { Belum = 0, Aktif = 1, Selesai = 2 };

    // ---- Denyut saat aktif
    // Seberapa besar jejak membesar-mengecil saat menjadi giliran. 0 = tidak berdenyut.
    float kuatDenyut = 0.12f;
    // Kecepatan denyut. Sengaja pelan agar tenang dan tidak mengagetkan.
    float kecepatanDenyut = 2;

    // Diatur otomatis oleh IkutiPetugasManager. Hanya untuk dilihat saat debug.
    Status StatusSekarang() const { return status; }
    // This footprint's place in the path (-1 until a manager registers it).
    int Urutan() const { return urutan; }
    const engine::Ref<IkutiPetugasManager>& Manager() const { return manager; }

    // Called by the manager's refresh.
    void SetStatus(Status baru, engine::Color warna, bool terlihat);
    void Daftarkan(IkutiPetugasManager* pemilik, int nomorUrut);

    void Awake() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;

private:
    // Takes the image and the start scale once: at creation, or at the first refresh of a
    // footprint that was stored inactive and so has not been created yet.
    void AmbilGambarDanSkala();

    Status status = Status::Belum;
    int urutan = -1;
    engine::Ref<IkutiPetugasManager> manager;
    engine::Ref<engine::Image> gambar;
    engine::Vec3 skalaAwal{1, 1, 1};
    bool sudahDiambil = false;
    // The press of the current click began while the officer was still speaking: that press
    // closed the dialogue, so its release is no step.
    bool tekanSaatDialog = false;
};
