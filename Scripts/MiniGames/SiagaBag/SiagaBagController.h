#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Random.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "Scripts/MiniGames/SiagaBag/SiagaItemData.h"
#include "Scripts/Dialog/SpeechBubble.h"
#include "Scripts/MiniGames/SiagaBag/SiagaSpeech.h"

namespace engine {
class GameObject;
class Image;
class Prefab;
class RectTransform;
class TextLabel;
}  // namespace engine

namespace Pelomar::Dialog {
class DialogCharacter;
class DialogData;
class DialogManager;
}  // namespace Pelomar::Dialog

namespace Pelomar::MiniGames::SiagaBag {

class SiagaBagItem;

// The emergency bag game: lays the items out once, answers every tap (important items fly into
// the bag, the others bounce), shows the characters' remarks, counts the packed items and plays the
// win dialogue when every important item is in the bag.
class SiagaBagController : public engine::Component {
public:
    // ---- Data & Spawn
    // Semua benda yang muncul (penting & salah).
    std::vector<engine::Ref<SiagaItemData>> itemPool;
    // The item icon template; its rectangle's size delta is the item's base size.
    engine::Ref<engine::Prefab> itemPrefab;
    // The container in which the items are created and laid out.
    engine::Ref<engine::RectTransform> playField;
    // Shuffle the order of the items before laying them out.
    bool shuffle = true;
    // Jarak aman dari tepi playField saat menaruh benda (piksel).
    float margin = 140;
    // Skala benda saat muncul. Dipakai sebagai batas ATAS bila 'Susun Grid' aktif.
    float itemScale = 1;

    // ---- Tata Letak
    // Tempatkan benda pada kisi rapi agar tidak pernah saling menindih. Matikan hanya bila memang
    // ingin posisi acak bebas.
    bool susunGrid = true;
    // Seberapa jauh benda boleh bergeser dari titik tengah selnya (0 = rapi sekali, 1 = mepet tepi
    // sel). Sedikit geseran membuat susunan terlihat alami tanpa menindih. (0..1)
    float acakPosisi = 0.35f;
    // Perkecil benda otomatis bila jumlahnya terlalu banyak untuk area main. Tanpa ini benda pasti
    // bertumpuk dan yang tertindih tidak bisa disentuh.
    bool kecilkanOtomatis = true;
    // Batas terkecil saat diperkecil otomatis, agar tetap mudah disentuh anak.
    float skalaMinimum = 0.45f;

    // ---- Tas Siaga
    // Titik tas; benda penting terbang ke sini.
    engine::Ref<engine::RectTransform> bag;
    // Seconds of the flight into the bag.
    float flyDuration = 0.4f;
    // Skala benda saat sudah berada di dalam tas.
    float bagItemScale = 0.5f;

    // ---- Reaksi (bubble)
    // The speech bubble, shown only while remarks run.
    engine::Ref<engine::GameObject> reactionBubble;
    engine::Ref<engine::TextLabel> reactionNameText;
    engine::Ref<engine::TextLabel> reactionText;
    engine::Ref<engine::Image> reactionImage;
    // Karakter untuk mencocokkan nama -> portrait & warna. Isi: Char_Bima, Char_Tara.
    std::vector<engine::Ref<Pelomar::Dialog::DialogCharacter>> reactionCharacters;
    // Lama tiap baris reaksi tampil (detik).
    float reactionSeconds = 2.5f;

    // ---- UI Progress (opsional)
    // The progress, such as 2/5.
    engine::Ref<engine::TextLabel> progressText;

    // ---- Dialog Selesai
    engine::Ref<Pelomar::Dialog::DialogManager> dialogManager;
    engine::Ref<Pelomar::Dialog::DialogData> winDialog;

    // ---- Events
    engine::Event<> onItemCorrect;
    engine::Event<> onItemWrong;
    engine::Event<> onComplete;

    // An item calls this when it is tapped.
    void OnItemTapped(SiagaBagItem* item);

    void Start() override;

private:
    void SpawnItems();
    void LayoutFree(const std::vector<engine::Ref<SiagaItemData>>& items, float W, float H);
    void LayoutGrid(const std::vector<engine::Ref<SiagaItemData>>& items, float W, float H);
    SiagaBagItem* Buat(engine::Ref<SiagaItemData> data);
    void UpdateProgress();
    void ShowReaction(const std::vector<SiagaSpeech>& lines);
    engine::Routine ReactionRoutine(std::vector<SiagaSpeech> lines);
    Pelomar::Dialog::SpeechBubble Bubble() const;
    void CheckComplete();

    // A forward Fisher-Yates pass in place.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) {
            const int j = engine::Random::Range(i, count);
            std::swap(list[i], list[j]);
        }
    }

    int importantTotal = 0;
    int importantCollected = 0;
    bool finished = false;
    engine::RoutineHandle reactionRoutine;
};

}  // namespace Pelomar::MiniGames::SiagaBag
