#include "Scripts/MiniGames/SiagaBag/SiagaBagController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Core/GameObject.h"
#include "engine/Core/Prefab.h"
#include "engine/Math/Mathf.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/Dialog/DialogCharacter.h"
#include "Scripts/Dialog/DialogData.h"
#include "Scripts/Dialog/DialogManager.h"
#include "Scripts/MiniGames/SiagaBag/SiagaBagItem.h"

namespace Pelomar::MiniGames::SiagaBag {

using engine::GameObject;
using engine::Random;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;
using Pelomar::Dialog::DialogCharacter;

void SiagaBagController::Start() {
    if (reactionBubble) reactionBubble->SetActive(false);
    SpawnItems();
    UpdateProgress();
}

// ------------------------------------------------------------------ layout

void SiagaBagController::SpawnItems() {
    if (!itemPrefab || !playField || itemPool.empty()) return;
    // The template must make items: one without the item component is no item template at all.
    GameObject* prototype = itemPrefab->Prototype();
    if (!prototype || !prototype->GetComponent<SiagaBagItem>()) return;

    std::vector<Ref<SiagaItemData>> items = itemPool;
    if (shuffle) Shuffle(items);
    // After the shuffle, so that missing entries take part in it as the pool has them.
    std::erase_if(items, [](const Ref<SiagaItemData>& d) { return !d; });

    importantTotal = static_cast<int>(
        std::count_if(items.begin(), items.end(), [](const Ref<SiagaItemData>& d) { return d->isImportant; }));
    if (items.empty()) return;

    const engine::Rect field = playField->rect();
    if (susunGrid) {
        LayoutGrid(items, field.width, field.height);
    } else {
        LayoutFree(items, field.width, field.height);
    }
}

void SiagaBagController::LayoutFree(const std::vector<Ref<SiagaItemData>>& items, float W, float H) {
    for (const auto& data : items) {
        SiagaBagItem* item = Buat(data);
        engine::RectTransform& rt = item->transform();
        // On a field narrower than both margins the range is reversed; it then lies between the
        // same two ends the other way round.
        const float x = Random::Range(margin - W / 2, W / 2 - margin);
        const float y = Random::Range(margin - H / 2, H / 2 - margin);
        rt.anchoredPosition = Vec2{x, y};
        rt.localScale = Vec3{itemScale, itemScale, itemScale};
    }
}

void SiagaBagController::LayoutGrid(const std::vector<Ref<SiagaItemData>>& items, float W, float H) {
    const int n = static_cast<int>(items.size());
    const float aw = std::max(W - 2 * margin, 1.0f);
    const float ah = std::max(H - 2 * margin, 1.0f);

    // Columns in proportion to the free area, so that cells come out near square.
    int cols = engine::Mathf::RoundToInt(std::sqrt(aw * static_cast<float>(n) / ah));
    cols = std::clamp(cols, 1, n);
    const int rows = (n + cols - 1) / cols;
    const float cw = aw / static_cast<float>(cols);
    const float ch = ah / static_cast<float>(rows);

    const Vec2 templateSize = itemPrefab->Prototype()->transform().sizeDelta;
    const float size = std::max(std::max(templateSize.x, templateSize.y), 1.0f);

    float s = itemScale;
    if (kecilkanOtomatis) s = std::max(std::min(0.85f * std::min(cw, ch) / size, itemScale), skalaMinimum);

    // The editor keeps the jitter within 0..1; held there so an item can at most reach its cell's edge.
    const float spread = engine::Mathf::Clamp01(acakPosisi);
    const float jx = spread * std::max((cw - size * s) / 2, 0.0f);
    const float jy = spread * std::max((ch - size * s) / 2, 0.0f);

    for (int i = 0; i < n; ++i) {
        const int row = i / cols;
        const int col = i % cols;
        const int inRow = std::min(cols, n - row * cols);
        SiagaBagItem* item = Buat(items[static_cast<std::size_t>(i)]);
        engine::RectTransform& rt = item->transform();
        rt.localScale = Vec3{s, s, s};
        const float dx = Random::Range(-jx, jx);
        const float dy = Random::Range(-jy, jy);
        // A short last row is centred.
        const float x = cw * (static_cast<float>(col) + 0.5f) - aw / 2 +
                        cw * static_cast<float>(cols - inRow) / 2 + dx;
        const float y = ah / 2 - ch * (static_cast<float>(row) + 0.5f) + dy;
        rt.anchoredPosition = Vec2{x, y};
    }
}

SiagaBagItem* SiagaBagController::Buat(Ref<SiagaItemData> data) {
    // The last child of the field, so later items are drawn over earlier ones.
    GameObject* obj = engine::Instantiate(itemPrefab, &playField->gameObject());
    engine::RectTransform& rt = obj->transform();
    // Anchored positions then count from the play field's centre.
    rt.pivot = Vec2{0.5f, 0.5f};
    rt.anchorMax = Vec2{0.5f, 0.5f};
    rt.anchorMin = Vec2{0.5f, 0.5f};
    SiagaBagItem* item = obj->GetComponent<SiagaBagItem>();
    item->Setup(std::move(data), this);
    return item;
}

// ------------------------------------------------------------------ taps

void SiagaBagController::OnItemTapped(SiagaBagItem* item) {
    if (finished || !item || !item->Data()) return;
    // A packed item is counted once, however often it is reported.
    if (item->collected()) return;
    const Ref<SiagaItemData> data = item->Data();

    ShowReaction(data->reaction);

    if (data->isImportant) {
        importantCollected += 1;
        UpdateProgress();
        onItemCorrect.Invoke();
        // The flight may outlive this controller (a scene being left); its end then checks nothing.
        Ref<SiagaBagController> self(this);
        item->CollectIntoBag(bag, flyDuration, bagItemScale, [self] {
            if (self) self->CheckComplete();
        });
    } else {
        onItemWrong.Invoke();
        item->RejectBounce(0.45f);
    }
}

void SiagaBagController::UpdateProgress() {
    if (!progressText) return;
    progressText->SetText(std::to_string(importantCollected) + "/" + std::to_string(importantTotal));
}

void SiagaBagController::CheckComplete() {
    if (finished) return;
    if (importantTotal < 1 || importantCollected < importantTotal) return;
    finished = true;
    onComplete.Invoke();
    if (dialogManager && winDialog) {
        dialogManager->gameObject().SetActive(true);
        dialogManager->Play(winDialog);
    }
}

// ------------------------------------------------------------------ remarks

void SiagaBagController::ShowReaction(const std::vector<SiagaSpeech>& lines) {
    if (!reactionBubble || lines.empty()) return;
    if (reactionRoutine) StopRoutine(reactionRoutine);
    reactionRoutine = StartRoutine(ReactionRoutine(lines));
}

engine::Routine SiagaBagController::ReactionRoutine(std::vector<SiagaSpeech> lines) {
    co_await Dialog::SpeakLines(Bubble(), std::move(lines), std::max(reactionSeconds, 0.2f));
    reactionRoutine = {};
}

Dialog::SpeechBubble SiagaBagController::Bubble() const {
    return {reactionBubble, reactionNameText, reactionText, reactionImage, reactionCharacters};
}

}  // namespace Pelomar::MiniGames::SiagaBag
