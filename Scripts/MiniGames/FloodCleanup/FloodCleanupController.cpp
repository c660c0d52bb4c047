/*
 * Runs a round on two flood levels: reports from falling objects move targetFlood, which decides a
 * loss at once, while Update eases currentFlood toward it and draws that on the visuals. StartGame
 * resets the state and starts the spawn routine, which hands each new FallingItem a pointer to
 * this controller. Win and Lose both require isPlaying and clear it, so the first of them to run
 * ends the round. Spawning, the bin shake and the speech bubble each keep a routine handle, and a
 * new start first stops the routine held there.
 */
#include "Scripts/MiniGames/FloodCleanup/FloodCleanupController.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/Core/GameObject.h"
#include "engine/Core/Prefab.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Math/Mathf.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "engine/UI/Slider.h"
#include "engine/UI/TextLabel.h"
#include "Scripts/Dialog/DialogCharacter.h"
#include "Scripts/Dialog/DialogData.h"
#include "Scripts/Dialog/DialogManager.h"
#include "Scripts/Events/GameEventManager.h"
#include "Scripts/MiniGames/FloodCleanup/FallingItem.h"
#include "Scripts/MiniGames/FloodCleanup/UIWaterSurface.h"

namespace Pelomar::MiniGames::FloodCleanup {

using engine::Random;
using engine::Rect;
using engine::RectTransform;
using engine::Time;
using engine::Vec2;
using engine::Vec3;

namespace {

// Writes a whole number into a label without building a string on the heap.
void SetNumber(engine::TextLabel& label, long long value) {
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so 24 are enough.
    // to_chars writes no terminator, hence the explicit length below.
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return;
    label.SetText(std::string_view(buf, static_cast<std::size_t>(end - buf)));
}

}  // namespace

FloodCleanupController::FloodCleanupController() = default;
FloodCleanupController::~FloodCleanupController() = default;

RectTransform* FloodCleanupController::TrashBin() const {
    if (trashBinHole) return trashBinHole.get();
    return trashBin.get();
}

void FloodCleanupController::Start() { StartGame(); }

// ---------------------------------------------------------------- the round

void FloodCleanupController::StartGame() {
    // Must be set before the spawn routine starts, since SpawnLoop runs only while it is true.
    isPlaying = true;
    score = 0;
    timeLeft = gameDuration;
    targetFlood = engine::Mathf::Clamp01(startFloodLevel);
    // The shown level jumps to the start level, so a restarted round doesn't ease down from the
    // last flood.
    currentFlood = targetFlood;

    // Captured once, while the bin is at rest. A capture during a shake would make a displaced
    // position the new home.
    if (trashBin && !binHomeCaptured) CaptureBinHome();

    for (auto& r : pile) {
        if (r) engine::Destroy(&r->gameObject());
    }
    pile.clear();

    timeLowShown = false;
    if (reactionBubble) reactionBubble->SetActive(false);

    if (floodSlider) {
        floodSlider->SetMinValue(0.0f);
        floodSlider->SetMaxValue(1.0f);
        floodSlider->SetInteractable(false);
    }

    UpdateScoreUI();
    UpdateTimerUI();
    ApplyFloodVisual(currentFlood);

    // Without this, restarting a running round would leave two spawn loops at work.
    if (spawnRoutine) StopRoutine(spawnRoutine);
    spawnRoutine = StartRoutine(SpawnLoop());
}

// Spawns before it waits, so a round doesn't open with an empty interval.
engine::Routine FloodCleanupController::SpawnLoop() {
    while (isPlaying) {
        SpawnOne();
        co_await engine::Wait(spawnInterval);
    }
}

void FloodCleanupController::SpawnOne() {
    // An incomplete setup only skips this turn; the loop goes on and tries again after the next
    // interval.
    if (!fallingItemPrefab || !playField || itemPool.empty()) return;

    // The draws come in this order: the kind, then (while the new object wakes) its bobbing
    // phase, then its x, then its speed.
    const int index = Random::Range(0, static_cast<int>(itemPool.size()));
    engine::Ref<FallingItemData> data = itemPool[static_cast<std::size_t>(index)];

    engine::GameObject* go = engine::Instantiate(fallingItemPrefab, &playField->gameObject());
    if (!go) return;
    RectTransform& rt = go->transform();
    // With pivot and anchors centred, anchoredPosition counts from the middle of the play field,
    // so its top edge is at h / 2 and its bottom edge at -h / 2.
    rt.pivot = {0.5f, 0.5f};
    rt.anchorMax = {0.5f, 0.5f};
    rt.anchorMin = {0.5f, 0.5f};

    const Rect field = playField->rect();
    const float w = field.width;
    const float h = field.height;
    // Keeps the object's centre inside the margins: a field 1000 wide with margin 80 gives x from
    // -420 to 420.
    const float x = Random::Range(horizontalMargin - w / 2, w / 2 - horizontalMargin);
    rt.anchoredPosition = {x, h / 2 + 100};

    const float speed = Random::Range(fallSpeedRange.x, fallSpeedRange.y);
    // The ground height is turned into the same centred coordinates: with h 1000 and groundOffset
    // 120, the line is at y -380.
    if (FallingItem* item = go->GetComponent<FallingItem>()) item->Setup(data, this, speed, groundOffset - h / 2);
}

void FloodCleanupController::Update() {
    // Moves at a constant rate, not by a fraction of the gap: at speed 3, a rise of 0.12 takes
    // 0.04 seconds. It stands above the isPlaying test so the water still reaches its target after
    // the round ends.
    currentFlood = engine::Mathf::MoveTowards(currentFlood, targetFlood, floodLerpSpeed * Time::deltaTime());
    ApplyFloodVisual(currentFlood);

    if (!isPlaying || !(gameDuration > 0)) return;
    timeLeft -= Time::deltaTime();
    if (timeLeft <= 0) {
        timeLeft = 0;
        // Written before Win, because once isPlaying is false Update returns before it reaches the
        // timer label.
        UpdateTimerUI();
        Win();
        return;
    }
    if (!timeLowShown && timeLeft <= timeLowThreshold) {
        timeLowShown = true;
        ShowReaction(timeLowLines, true);
    }
    UpdateTimerUI();
}

void FloodCleanupController::ApplyFloodVisual(float level) {
    const float a = engine::Mathf::Clamp01(level);
    // With the default heights, level 0.1 gives 60 + 0.1 * 840 = 144.
    if (floodWater) floodWater->sizeDelta.y = floodMinHeight + a * (floodMaxHeight - floodMinHeight);
    if (floodSlider) floodSlider->SetValue(level);
    if (floodWaterObject) {
        RectTransform& t = floodWaterObject->transform();
        Vec3 p = t.position();
        p.y = waterWorldLowY + a * (waterWorldHighY - waterWorldLowY);
        t.SetPosition(p);
    }
    if (floodWaterUI) {
        if (waterUIUsePosition) {
            // In position mode the surface stays full and its whole rectangle moves: by default,
            // level 0.1 puts it at y -585.
            floodWaterUI->fillLevel = 1.0f;
            floodWaterUI->transform().anchoredPosition.y = waterUILowY + a * (waterUIHighY - waterUILowY);
        } else {
            floodWaterUI->fillLevel = a;
        }
    }
}

void FloodCleanupController::NotifyMissed(FallingItem* item) {
    if (!isPlaying || !item) return;
    const auto& data = item->Data();
    if (!data || !data->isTrash) return;
    targetFlood = engine::Mathf::Clamp01(targetFlood + floodRiseOnMissedTrash);
    ShowReaction(missLines, true);
    // Tests the target, not the eased level, so the loss comes at once. With default values and
    // nothing collected, seven misses give 0.94 and the eighth is clamped to 1.
    if (targetFlood >= 1) Lose();
}

void FloodCleanupController::NotifyCollected(FallingItem* item) {
    if (!isPlaying || !item) return;
    const auto& data = item->Data();
    if (!data) return;
    if (data->isTrash) {
        score += 1;
        targetFlood = engine::Mathf::Clamp01(targetFlood - floodDropOnCorrect);
        UpdateScoreUI();
        // The chance is drawn first; a reaction that passes it can still be held back by the
        // cooldown, since it isn't forced.
        if (Random::value() <= successReactionChance) ShowReaction(successLines, false);
        if (targetScore > 0 && score >= targetScore) Win();
    } else {
        targetFlood = engine::Mathf::Clamp01(targetFlood + floodRiseOnWrongTap);
        if (targetFlood >= 1) Lose();
    }
}

void FloodCleanupController::SplashWater(Vec3 worldPoint) {
    if (floodWaterUI) floodWaterUI->SplashAtWorldPoint(worldPoint, splashForce);
}

void FloodCleanupController::Win() {
    if (!isPlaying) return;
    isPlaying = false;
    if (spawnRoutine) StopRoutine(spawnRoutine);
    // Cleared before the listeners run, so a new round started by one of them keeps its own spawn
    // handle.
    spawnRoutine = {};
    Events::GameEventManager::TriggerMiniGameSuccess(miniGameId);
    onWin.Invoke();
    if (endDialogManager && winDialog) {
        endDialogManager->gameObject().SetActive(true);
        endDialogManager->Play(winDialog);
    }
}

// Mirrors Win, but reports nothing to GameEventManager.
void FloodCleanupController::Lose() {
    if (!isPlaying) return;
    isPlaying = false;
    if (spawnRoutine) StopRoutine(spawnRoutine);
    spawnRoutine = {};
    onLose.Invoke();
    if (endDialogManager && loseDialog) {
        endDialogManager->gameObject().SetActive(true);
        endDialogManager->Play(loseDialog);
    }
}

// ---------------------------------------------------------------- texts

void FloodCleanupController::UpdateScoreUI() {
    if (scoreText) SetNumber(*scoreText, score);
}

// Rounds up, so 9.2 seconds left shows 10, and 0 appears only when the time is out.
void FloodCleanupController::UpdateTimerUI() {
    if (!timerText) return;
    // An untimed round (no duration, or a negative one) shows 0, never a negative count.
    double shown = std::ceil(static_cast<double>(timeLeft));
    if (!(shown > 0)) shown = 0;
    // The cap keeps the conversion to an integer defined for a huge or infinite duration.
    shown = std::min(shown, 2.0e9);
    SetNumber(*timerText, static_cast<long long>(shown));
}

// ---------------------------------------------------------------- the bin and its pile

void FloodCleanupController::DepositToPile(FallingItem* item) {
    if (!item) return;
    RectTransform* parent = pileContainer ? pileContainer.get() : (trashBinHole ? trashBinHole.get() : trashBin.get());
    item->MakeInert();

    RectTransform& r = item->transform();
    if (parent) {
        r.SetParent(parent, true);
        const Rect pr = parent->rect();
        // Lands in the middle half of the width and the upper half of the height: a centred 200 by
        // 200 parent gives x from -50 to 50 and y from 0 to 100.
        const float x = Random::Range(pr.xMin() / 2, pr.xMax() / 2);
        const float y = Random::Range(pr.yMin() + pr.height / 2, pr.yMax());
        r.anchoredPosition = {x, y};
        r.localScale = {pileItemScale, pileItemScale, pileItemScale};
        r.localRotation = Random::Range(-25.0f, 25.0f);
        pile.emplace_back(&r);
        // A negative limit keeps nothing, like 0.
        const std::size_t limit = static_cast<std::size_t>(std::max(maxPileItems, 0));
        while (pile.size() > limit && !pile.empty()) {
            // Held in its own Ref, because erase removes the front entry before the object is
            // destroyed.
            engine::Ref<RectTransform> oldest = pile.front();
            pile.erase(pile.begin());
            if (oldest) engine::Destroy(&oldest->gameObject());
        }
    } else {
        engine::Destroy(&item->gameObject());
    }

    ShakeBin();
}

// Needs a non-null trashBin; both callers check it first.
void FloodCleanupController::CaptureBinHome() {
    binHomePos = trashBin->anchoredPosition;
    binHomeScale = trashBin->localScale;
    binHomeCaptured = true;
}

void FloodCleanupController::ShakeBin() {
    if (!trashBin) return;
    if (!binHomeCaptured) CaptureBinHome();
    // A shake stopped midway leaves the bin displaced, but the next one offsets from the stored
    // home, so repeated hits don't make it drift.
    if (binShakeRoutine) StopRoutine(binShakeRoutine);
    binShakeRoutine = {};
    // A routine needs an active object; a hidden play field simply does not shake.
    if (!gameObject().activeInHierarchy()) return;
    binShakeRoutine = StartRoutine(BinShakeRoutine());
}

engine::Routine FloodCleanupController::BinShakeRoutine() {
    // The minimum also keeps the division by dur away from zero.
    const float dur = binShakeDuration >= 0.05f ? binShakeDuration : 0.05f;
    float t = 0;
    while (t < dur) {
        t += Time::deltaTime();
        // Fades from near 1 to 0: halfway, the default strength of 12 gives offsets up to 6 and a
        // scale of 1.075. The last step may pass dur and make k slightly negative, which is why
        // the exact home is written after the loop.
        const float k = 1 - t / dur;
        const float dx = Random::Range(-1.0f, 1.0f);
        const float dy = Random::Range(-1.0f, 1.0f);
        // The bin may be destroyed while it shakes; the shake then only runs out.
        if (trashBin) {
            trashBin->anchoredPosition = binHomePos + Vec2{dx * binShakeStrength, dy * binShakeStrength} * k;
            trashBin->localScale = binHomeScale * (1 + 0.15f * k);
        }
        co_await engine::NextFrame();
    }
    if (trashBin) {
        trashBin->anchoredPosition = binHomePos;
        trashBin->localScale = binHomeScale;
    }
    binShakeRoutine = {};
}

// ---------------------------------------------------------------- the speech bubble

void FloodCleanupController::ShowReaction(const std::vector<ReactionLine>& lines, bool force) {
    if (!reactionBubble || lines.empty()) return;
    // Forced lines skip this wait but still restart it, so praise right after a miss is held back.
    // The start value of -999 lets the first reaction through.
    if (!force && Time::time() - lastReactionAt < reactionCooldown) return;
    const int index = Random::Range(0, static_cast<int>(lines.size()));
    const ReactionLine& line = lines[static_cast<std::size_t>(index)];
    lastReactionAt = Time::time();
    if (reactionRoutine) StopRoutine(reactionRoutine);
    reactionRoutine = {};
    if (!gameObject().activeInHierarchy()) return;
    reactionRoutine = StartRoutine(ReactionRoutine(line));
}

// Takes the line by value so the routine owns it while suspended; a reference into the public line
// lists could dangle if they changed meanwhile.
engine::Routine FloodCleanupController::ReactionRoutine(ReactionLine line) {
    std::vector<ReactionLine> one(1, std::move(line));
    co_await Dialog::SpeakLines(Bubble(), std::move(one), reactionSeconds >= 0.1f ? reactionSeconds : 0.1f);
    reactionRoutine = {};
}

Dialog::SpeechBubble FloodCleanupController::Bubble() const {
    // The values are matched by position, so their order must follow SpeechBubble.
    return {reactionBubble, reactionNameText, reactionText, reactionImage, reactionCharacters};
}

}  // namespace Pelomar::MiniGames::FloodCleanup
