#pragma once
// A small board for the puzzle tests: a UI root (at a chosen scale), an audio source with silent
// grab, success and drop clips, and helpers that put pieces and slots on it.
#include <functional>
#include <string>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Media/AudioClip.h"
#include "engine/Media/AudioSource.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"

namespace puzzle_test {

using namespace engine;

inline constexpr double kDt = 1.0 / 16;

struct Board {
    GameObject* root = nullptr;
    Canvas* canvas = nullptr;
    AudioSource* source = nullptr;
    AudioClip* grab = nullptr;
    AudioClip* success = nullptr;
    AudioClip* drop = nullptr;
};

// Builds a fresh scene with the board; `fill` adds the pieces, slots and managers.
inline Board BuildBoard(const std::function<void(Board&)>& fill, float scaleFactor = 1) {
    Board b;
    b.grab = AudioClip::Create("ambil", 441, 1, 44100);
    b.success = AudioClip::Create("pas", 441, 1, 44100);
    b.drop = AudioClip::Create("taruh", 441, 1, 44100);
    Engine::Get().ReplaceScenes("PuzzleTest", 0, [&](Scene&) {
        b.root = GameObject::Create("Board");
        b.canvas = b.root->AddComponent<Canvas>();
        b.canvas->scaleFactor = scaleFactor;
        b.canvas->UpdatePlacement();
        b.source = GameObject::Create("Sound", b.root)->AddComponent<AudioSource>();
        if (fill) fill(b);
    });
    return b;
}

// A 100 x 100 piece at a place on the board (centre-anchored), with the board's sounds.
template <class Piece>
Piece* AddPiece(const Board& b, Vec2 at, int id, GameObject* parent = nullptr) {
    GameObject* o = GameObject::Create("Piece" + std::to_string(id), parent ? parent : b.root);
    o->transform().sizeDelta = {100, 100};
    o->transform().anchoredPosition = at;
    o->AddComponent<Image>();
    auto* p = o->AddComponent<Piece>();
    p->pieceID = id;
    p->audioSource = b.source;
    p->grabSound = b.grab;
    return p;
}

// A 160 x 160 slot that takes drops.
template <class Slot>
Slot* AddSlot(const Board& b, Vec2 at) {
    GameObject* o = GameObject::Create("Slot", b.root);
    o->transform().sizeDelta = {160, 160};
    o->transform().anchoredPosition = at;
    o->AddComponent<Image>();
    return o->AddComponent<Slot>();
}

inline Vec2 ScreenOf(const Component* c) {
    const Vec3 p = c->transform().position();
    return {p.x, p.y};
}

// The clips of the one-shots played so far, in order.
inline std::vector<std::string> OneShots(const engine::testing::Harness& h) {
    std::vector<std::string> out;
    for (const AudioEvent& e : h.audio()) {
        if (e.kind == AudioEvent::Kind::OneShot) out.push_back(e.clip);
    }
    return out;
}

}  // namespace puzzle_test
