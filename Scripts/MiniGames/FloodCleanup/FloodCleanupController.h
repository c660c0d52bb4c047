#pragma once
#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "engine/Math/Vec2.h"
#include "engine/Math/Vec3.h"
#include "Scripts/MiniGames/FloodCleanup/FallingItemData.h"
#include "Scripts/Dialog/SpeechBubble.h"
#include "Scripts/MiniGames/FloodCleanup/ReactionLine.h"

namespace engine {
class GameObject;
class Image;
class Prefab;
class RectTransform;
class Slider;
class TextLabel;
}  // namespace engine

namespace Pelomar::Dialog {
class DialogCharacter;
class DialogData;
class DialogManager;
}  // namespace Pelomar::Dialog

namespace Pelomar::MiniGames::FloodCleanup {

class FallingItem;
class UIWaterSurface;

// Runs the flood clean-up game on one play field. Objects, most of them rubbish, fall from above;
// the child taps them into the bin before the flood fills the screen. The controller spawns them,
// keeps the score, the timer and the flood level (shown, eased, on up to four visuals), piles what
// reaches the bin and shakes it, lets Bima and Tara remark on the play in a speech bubble, and
// ends the round once: won at time-out (or at the target score), lost when the flood reaches 1.
//
// A split screen holds one controller per player panel; it calls StartGame, reads Score and
// listens on onWin and onLose.
class FloodCleanupController : public engine::Component {
public:
    // --- Data ---
    // Kumpulan jenis benda yang bisa muncul (sampah & bukan sampah).
    std::vector<engine::Ref<FallingItemData>> itemPool;

    // --- Spawning ---
    // The object created for each spawn (it carries a FallingItem).
    engine::Ref<engine::Prefab> fallingItemPrefab;
    // Container in which the objects fall; new objects become its children.
    engine::Ref<engine::RectTransform> playField;
    // Jeda antar spawn benda (detik).
    float spawnInterval = 1.0f;
    // Rentang kecepatan jatuh (min, max) dalam piksel/detik.
    engine::Vec2 fallSpeedRange{150.0f, 300.0f};
    // Jarak aman dari tepi kiri/kanan saat spawn.
    float horizontalMargin = 80.0f;
    // Tinggi garis 'tanah' dari bawah playField. Benda yang lewat garis ini dianggap terlewat.
    float groundOffset = 120.0f;

    // --- Target ---
    // Tempat sampah utama — objek yang BERGETAR saat sampah masuk.
    engine::Ref<engine::RectTransform> trashBin;
    // Lubang tempat sampah — TARGET benda terbang & lokasi menumpuk. Kosong = pakai Trash Bin.
    engine::Ref<engine::RectTransform> trashBinHole;

    // --- Flood (Air Banjir) ---
    // A water image whose height follows the level (0..1).
    engine::Ref<engine::RectTransform> floodWater;
    // Flood level at the start of a round (0..1).
    float startFloodLevel = 0.1f;
    // Height of floodWater at level 0.
    float floodMinHeight = 60.0f;
    // Height of floodWater at level 1.
    float floodMaxHeight = 900.0f;
    // Kenaikan level air saat SAMPAH terlewat (0..1).
    float floodRiseOnMissedTrash = 0.12f;
    // Kenaikan level air saat salah membuang benda BUKAN sampah.
    float floodRiseOnWrongTap = 0.06f;
    // Penurunan level air saat berhasil membuang sampah.
    float floodDropOnCorrect = 0.03f;
    // Kecepatan animasi naik/turun air.
    float floodLerpSpeed = 3.0f;
    // Slider indikator ketinggian banjir (opsional). Nilai 0..1 mengikuti level air.
    engine::Ref<engine::Slider> floodSlider;

    // --- Flood - Air World-Space (opsional) ---
    // A water object whose world y follows the level.
    engine::Ref<engine::GameObject> floodWaterObject;
    // Posisi Y dunia saat level 0 (air paling rendah).
    float waterWorldLowY = 0.0f;
    // Posisi Y dunia saat level 1 (banjir penuh / menutupi layar).
    float waterWorldHighY = 5.0f;

    // --- Flood - Air Interaktif UI (opsional) ---
    // Air interaktif berbasis UI (UIWaterSurface). FillLevel-nya mengikuti level banjir, dan
    // memantul saat benda jatuh menyentuhnya.
    engine::Ref<UIWaterSurface> floodWaterUI;
    // Atur ketinggian air UI lewat POSISI (geser objek naik/turun), bukan stretch. Lebih bagus
    // karena tekstur & gelombang tidak melar. Air jadi blok berukuran tetap.
    bool waterUIUsePosition = true;
    // Anchored y of the water surface's rectangle at level 0 (usually below the screen).
    float waterUILowY = -650.0f;
    // Anchored y of the water surface's rectangle at level 1 (full flood).
    float waterUIHighY = 0.0f;
    // Kekuatan cipratan saat benda menyentuh air.
    float splashForce = 90.0f;

    // --- Tempat Sampah (tumpukan & getar) ---
    // Wadah tempat sampah menumpuk. Kosongkan untuk pakai Trash Bin.
    engine::Ref<engine::RectTransform> pileContainer;
    // Jumlah maksimum sampah yang menumpuk (paling tua dihapus).
    int maxPileItems = 20;
    // Skala sampah saat menumpuk di tempat sampah.
    float pileItemScale = 0.4f;
    // Kekuatan getaran tempat sampah (piksel).
    float binShakeStrength = 12.0f;
    // Durasi getaran tempat sampah (detik). (At least 0.05 is used.)
    float binShakeDuration = 0.25f;

    // --- Game ---
    // Durasi permainan (detik). 0 = tanpa batas waktu.
    float gameDuration = 60.0f;
    // Skor untuk menang lebih awal. 0 = cukup bertahan sampai waktu habis.
    int targetScore = 0;
    // ID minigame yang dikirim ke GameEventManager saat menang.
    std::string miniGameId = "FloodCleanup";

    // --- UI ---
    // Shows the score.
    engine::Ref<engine::TextLabel> scoreText;
    // Shows the seconds left.
    engine::Ref<engine::TextLabel> timerText;

    // --- Events ---
    // Raised when the round is won.
    engine::Event<> onWin;
    // Raised when the round is lost.
    engine::Event<> onLose;

    // --- Reaksi Dalam Game (bubble) ---
    // Panel bubble reaksi. Aktif sesaat lalu disembunyikan otomatis.
    engine::Ref<engine::GameObject> reactionBubble;
    // Teks nama pembicara di bubble (opsional).
    engine::Ref<engine::TextLabel> reactionNameText;
    // Teks isi reaksi di bubble.
    engine::Ref<engine::TextLabel> reactionText;
    // Gambar karakter di bubble reaksi (opsional).
    engine::Ref<engine::Image> reactionImage;
    // Karakter untuk mencocokkan nama pembicara -> portrait & warna. Isi: Char_Bima, Char_Tara.
    std::vector<engine::Ref<Dialog::DialogCharacter>> reactionCharacters;
    // Berapa lama bubble tampil (detik). (At least 0.1 is used.)
    float reactionSeconds = 2.0f;
    // Jeda minimal antar reaksi 'berhasil' agar tidak terlalu ramai (detik).
    float reactionCooldown = 3.0f;
    // Peluang muncul reaksi saat berhasil membuang sampah. (0..1)
    float successReactionChance = 0.5f;
    // Sisa waktu (detik) yang memicu reaksi 'waktu hampir habis'.
    float timeLowThreshold = 10.0f;
    // Reaksi saat berhasil memasukkan sampah (dipilih acak).
    std::vector<ReactionLine> successLines{
        {"Bima", "Hebat!"},
        {"Bima", "Lingkungan jadi lebih bersih!"},
        {"Tara", "Bagus sekali!"},
        {"Tara", "Ayo, tangkap benda berikutnya!"},
        {"Bima", "Cepat sekali!"},
        {"Tara", "Kalian luar biasa!"},
    };
    // Reaksi saat ada sampah terlewat (dipilih acak).
    std::vector<ReactionLine> missLines{
        {"Bima", "Oh tidak..."},
        {"Bima", "Masih ada benda yang tertinggal."},
        {"Tara", "Ayo, kita coba lagi!"},
        {"Tara", "Kita pasti bisa menjaga lingkungan!"},
    };
    // Reaksi saat waktu hampir habis (dipilih acak).
    std::vector<ReactionLine> timeLowLines{
        {"Bima", "Sedikit lagi!"},
        {"Tara", "Ayo... semangat!"},
    };

    // --- Dialog Akhir (opsional) ---
    // DialogManager untuk memainkan dialog akhir. Kosong = dilewati.
    engine::Ref<Dialog::DialogManager> endDialogManager;
    // Dialog saat MENANG (mis. selamat + tips edukasi).
    engine::Ref<Dialog::DialogData> winDialog;
    // Dialog saat KALAH (mis. ayo coba lagi).
    engine::Ref<Dialog::DialogData> loseDialog;

    FloodCleanupController();
    ~FloodCleanupController() override;

    // Starts a round, or starts the running one again from the beginning.
    void StartGame();

    // A round is running: falling objects move and accept taps only then.
    bool IsPlaying() const { return isPlaying; }
    // Trash thrown into the bin this round.
    int Score() const { return score; }
    // The flight target of a tapped object: the bin's opening, else the bin.
    engine::RectTransform* TrashBin() const;
    // The interactive water, through which a falling object finds and follows the water.
    const engine::Ref<UIWaterSurface>& FloodWaterUI() const { return floodWaterUI; }

    // An object has reached the water (each object reports it once).
    void NotifyMissed(FallingItem* item);
    // A tapped object has finished its flight to the bin.
    void NotifyCollected(FallingItem* item);
    // Puts the object on the pile and shakes the bin.
    void DepositToPile(FallingItem* item);
    // Splashes the interactive water at a world point, when there is one.
    void SplashWater(engine::Vec3 worldPoint);
    // Starts the bin shake, or starts it again.
    void ShakeBin();

    // The flood level every rule uses (0..1), and the level shown, easing toward it.
    float FloodLevel() const { return targetFlood; }
    float ShownFloodLevel() const { return currentFlood; }
    float TimeLeft() const { return timeLeft; }

    void Start() override;
    void Update() override;

private:
    engine::Routine SpawnLoop();
    void SpawnOne();
    void ApplyFloodVisual(float level);
    void UpdateScoreUI();
    void UpdateTimerUI();
    void Win();
    void Lose();
    engine::Routine BinShakeRoutine();
    void CaptureBinHome();

    // The speech bubble.
    void ShowReaction(const std::vector<ReactionLine>& lines, bool force);
    engine::Routine ReactionRoutine(ReactionLine line);
    Dialog::SpeechBubble Bubble() const;

    bool isPlaying = false;
    int score = 0;
    float timeLeft = 0;
    float targetFlood = 0;
    float currentFlood = 0;
    engine::RoutineHandle spawnRoutine;
    std::vector<engine::Ref<engine::RectTransform>> pile;
    engine::Vec2 binHomePos{0, 0};
    engine::Vec3 binHomeScale{0, 0, 0};
    bool binHomeCaptured = false;
    engine::RoutineHandle binShakeRoutine;

    float lastReactionAt = -999.0f;
    bool timeLowShown = false;
    engine::RoutineHandle reactionRoutine;
};

}  // namespace Pelomar::MiniGames::FloodCleanup
