#include "Scripts/MiniGames/DefinitionMatching/MatchingGameController.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Prefab.h"
#include "engine/Media/AudioClip.h"
#include "engine/Media/AudioSource.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "Scripts/Events/GameEventManager.h"
#include "Scripts/MiniGames/DefinitionMatching/UIDefinitionNode.h"
#include "Scripts/MiniGames/DefinitionMatching/UILineConnection.h"
#include "Scripts/MiniGames/DefinitionMatching/UITermNode.h"

namespace Pelomar::MiniGames::DefinitionMatching {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;

namespace {

// An anchor's world position in the line container's local space (x and y kept).
Vec2 InContainer(const engine::RectTransform& container, const engine::RectTransform& anchor) {
    const engine::Vec3 world = anchor.position();
    return container.InverseTransformPoint(Vec2{world.x, world.y});
}

}  // namespace

void MatchingGameController::Start() {
    engine::AudioSource* source = GetComponent<engine::AudioSource>();
    if (!source) source = gameObject().AddComponent<engine::AudioSource>();
    audioSource_ = source;
    InitializeGame();
}

// ------------------------------------------------------------------ the board

void MatchingGameController::InitializeGame() {
    ClearContainers();
    matchCount_ = 0;
    pairsOnBoard_ = 0;
    completed_ = false;

    // Without both columns and both node templates there is no board to play.
    if (!termContainerLeft || !definitionContainerRight || !termNodePrefab || !definitionNodePrefab) return;

    // Empty entries are left out of both columns alike, so every term on the board has its
    // definition and the board is full after as many matches as it has pairs.
    std::vector<Ref<MatchItemData>> pairs;
    pairs.reserve(matchingPairs.size());
    for (const auto& pair : matchingPairs) {
        if (pair) pairs.push_back(pair);
    }
    pairsOnBoard_ = static_cast<int>(pairs.size());

    for (const auto& pair : pairs) {
        GameObject* obj = engine::Instantiate(termNodePrefab, termContainerLeft.get());
        if (!obj) continue;
        if (auto* term = obj->GetComponent<UITermNode>()) term->Setup(pair->id, pair->term, this);
    }

    ShuffleList(pairs);

    for (const auto& pair : pairs) {
        GameObject* obj = engine::Instantiate(definitionNodePrefab, definitionContainerRight.get());
        if (!obj) continue;
        if (auto* definition = obj->GetComponent<UIDefinitionNode>()) definition->Setup(pair->id, pair->definition);
    }
}

void MatchingGameController::ClearContainers() {
    // Deferred to the end of the frame: the nodes made next are not touched.
    for (const Ref<GameObject>& column : {termContainerLeft, definitionContainerRight}) {
        if (!column) continue;
        for (std::size_t i = 0; i < column->childCount(); ++i) engine::Destroy(column->GetChild(i));
    }
    for (const auto& line : linePool_) {
        if (line) line->gameObject().SetActive(false);
    }
}

// ------------------------------------------------------------------ the pool

UILineConnection* MatchingGameController::GetLineFromPool() {
    // By the line's own switch: a line hidden only because its container is hidden is still in use.
    for (const auto& line : linePool_) {
        if (line && !line->gameObject().activeSelf()) {
            line->gameObject().SetActive(true);
            line->transform().SetAsLastSibling();
            return line.get();
        }
    }
    if (!lineConnectionPrefab || !lineDrawingContainer) return nullptr;
    // A template that makes no line would leave a stray object behind at every drag.
    GameObject* prototype = lineConnectionPrefab->Prototype();
    if (!prototype || !prototype->GetComponent<UILineConnection>()) return nullptr;
    GameObject* obj = engine::Instantiate(lineConnectionPrefab, &lineDrawingContainer->gameObject());
    UILineConnection* line = obj ? obj->GetComponent<UILineConnection>() : nullptr;
    if (!line) return nullptr;
    linePool_.emplace_back(line);
    return line;
}

void MatchingGameController::ReturnLineToPool(UILineConnection* line) {
    if (line) line->gameObject().SetActive(false);
}

// ------------------------------------------------------------------ a drop

bool MatchingGameController::ValidateMatch(UITermNode* termNode, UIDefinitionNode* definitionNode,
                                           UILineConnection* activeLine) {
    if (!termNode || !definitionNode) return false;
    if (definitionNode->isMatched() || termNode->assignedId() != definitionNode->assignedId()) {
        PlayError();
        return false;
    }

    definitionNode->MarkAsMatched();
    PlaySuccess();
    if (activeLine) {
        activeLine->SetColorState(1);
        if (lineDrawingContainer && termNode->connectionAnchor && definitionNode->connectionAnchor) {
            activeLine->DrawLine(InContainer(*lineDrawingContainer, *termNode->connectionAnchor),
                                 InContainer(*lineDrawingContainer, *definitionNode->connectionAnchor));
        }
        if (engine::Image* image = activeLine->lineImage()) image->raycastTarget = false;
    }
    CheckGameComplete();
    return true;
}

void MatchingGameController::PlaySuccess() {
    if (successSound && audioSource_) audioSource_->PlayOneShot(successSound);
}

void MatchingGameController::PlayError() {
    if (errorSound && audioSource_) audioSource_->PlayOneShot(errorSound);
}

void MatchingGameController::CheckGameComplete() {
    matchCount_ += 1;
    if (completed_ || pairsOnBoard_ < 1 || matchCount_ < pairsOnBoard_) return;
    completed_ = true;
    engine::Log::Info("[MatchingGame] PERFECT SCORE! Triggering event bus.");
    Pelomar::Events::GameEventManager::TriggerMiniGameSuccess("DefinitionMatch");
    OnMatchingComplete.Invoke();
}

}  // namespace Pelomar::MiniGames::DefinitionMatching
