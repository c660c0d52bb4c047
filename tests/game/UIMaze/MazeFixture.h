#pragma once
// A small drawn-line maze for the game tests, on a 1920x1080 canvas at scale 1 (a canvas point is a
// screen point less (960, 540)): two route handles on the left, their goals on the right, a thick
// wall above the middle and a thin one low on the left, a line template and three popup templates,
// wired to one referee whose events are recorded in order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Engine.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Prefab.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/Core/RectTransform.h"
#include "Scripts/UI Maze/MazeCollision.h"
#include "Scripts/UI Maze/MazeDrawer.h"
#include "Scripts/UI Maze/MazeGameManager.h"
#include "Scripts/UI Maze/MazeGoal.h"
#include "Scripts/UI Maze/UIMazeLine.h"

namespace maze_test {

using namespace engine;

inline constexpr double kDt = 1.0 / 64;

// Screen points of the fixture's pieces.
inline constexpr Vec2 kHandleA{200, 540};
inline constexpr Vec2 kGoalA{1700, 540};
inline constexpr Vec2 kHandleB{200, 240};
inline constexpr Vec2 kGoalB{1700, 240};
// The thick wall covers x 950..970, y 690..990; the thin one x 658..662, y 140..340.
inline constexpr Vec2 kInThickWall{960, 840};
inline constexpr Vec2 kOpenFloor{1200, 800};

// Paths a child's finger takes (screen points, pressed at the first, released at the last); none
// of them touches a wall.
inline const std::vector<Vec2> kRouteAToGoalA = {kHandleA, {500, 540}, {900, 540}, {1300, 540}, kGoalA};
inline const std::vector<Vec2> kRouteAToGoalB = {kHandleA, {500, 540}, {1200, 450}, {1600, 300}, kGoalB};
inline const std::vector<Vec2> kRouteBToGoalB = {kHandleB, {400, 240}, {400, 450}, {800, 450}, {1200, 450},
                                                 {1600, 300}, kGoalB};
inline const std::vector<Vec2> kRouteBToGoalA = {kHandleB, {400, 240}, {400, 450}, {1200, 450}, {1600, 540}, kGoalA};
inline const std::vector<Vec2> kRouteAToFloor = {kHandleA, {500, 540}, {900, 600}, kOpenFloor};

struct MazeScene {
    GameObject* root = nullptr;
    RectTransform* lines = nullptr;
    MazeDrawer* handleA = nullptr;
    MazeDrawer* handleB = nullptr;
    MazeGoal* goalA = nullptr;
    MazeGoal* goalB = nullptr;
    MazeCollision* thickWall = nullptr;
    MazeCollision* thinWall = nullptr;
    MazeGameManager* manager = nullptr;
    Prefab* linePrefab = nullptr;
    Prefab* correct = nullptr;
    Prefab* tryAgain = nullptr;
    Prefab* lose = nullptr;
    // The referee's events, in the order they were raised.
    std::vector<std::string> events;

    // The popup objects under the canvas (the copies are named "Popup").
    std::vector<GameObject*> Popups() const {
        std::vector<GameObject*> out;
        for (std::size_t i = 0; i < root->childCount(); ++i) {
            GameObject* c = root->GetChild(i);
            if (c->name == "Popup" && !c->pendingDestroy()) out.push_back(c);
        }
        return out;
    }
    std::size_t Count(std::string_view event) const {
        std::size_t n = 0;
        for (const auto& e : events) n += e == event;
        return n;
    }
};

// A popup template whose copy is named "Popup" and placed off centre and scaled, so that the
// referee's own placement shows.
inline Prefab* MakePopup(std::string templateName) {
    return engine::New<Prefab>(std::move(templateName), [](GameObject* parent) {
        GameObject* o = GameObject::Create("Popup", parent);
        o->transform().sizeDelta = {600, 400};
        o->transform().anchoredPosition = {120, -80};
        o->transform().localScale = {0.5f, 0.5f, 0.5f};
        o->AddComponent<Image>();
        return o;
    });
}

inline GameObject* MakeBox(const char* name, GameObject* parent, Vec2 screenCentre, Vec2 size) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform().anchoredPosition = screenCentre - Vec2{960, 540};
    o->transform().sizeDelta = size;
    o->AddComponent<Image>();
    return o;
}

// Builds the maze; `configure` changes the settings before the components wake.
inline MazeScene BuildMaze(const std::function<void(MazeScene&)>& configure = {}) {
    MazeScene s;
    s.linePrefab = engine::New<Prefab>("Line", [](GameObject* parent) {
        GameObject* o = GameObject::Create("Line", parent);
        // A template colour other than red: every drawn segment is red all the same.
        o->AddComponent<UIMazeLine>()->color = Color(0, 0, 1, 1);
        return o;
    });
    s.correct = MakePopup("CorrectPopup");
    s.tryAgain = MakePopup("TryAgainPopup");
    s.lose = MakePopup("LosePopup");
    Engine::Get().ReplaceScenes("MazeTest", 0, [&](Scene&) {
        s.root = GameObject::Create("Root");
        s.root->AddComponent<Canvas>()->UpdatePlacement();
        s.thickWall = MakeBox("ThickWall", s.root, {960, 840}, {20, 300})->AddComponent<MazeCollision>();
        s.thinWall = MakeBox("ThinWall", s.root, {660, 240}, {4, 200})->AddComponent<MazeCollision>();
        s.goalA = MakeBox("GoalA", s.root, kGoalA, {150, 150})->AddComponent<MazeGoal>();
        s.goalA->goalId = "A";
        s.goalB = MakeBox("GoalB", s.root, kGoalB, {150, 150})->AddComponent<MazeGoal>();
        s.goalB->goalId = "B";
        GameObject* lines = GameObject::Create("Lines", s.root);
        lines->transform().Stretch();
        s.lines = &lines->transform();
        auto handle = [&](const char* name, Vec2 at, const char* id) {
            auto* d = MakeBox(name, s.root, at, {100, 100})->AddComponent<MazeDrawer>();
            d->activityId = id;
            d->linePrefab = s.linePrefab;
            d->lineContainer = s.lines;
            return d;
        };
        s.handleA = handle("HandleA", kHandleA, "A");
        s.handleB = handle("HandleB", kHandleB, "B");

        s.manager = GameObject::Create("Referee", s.root)->AddComponent<MazeGameManager>();
        s.manager->correctPrefab = s.correct;
        s.manager->tryAgainPrefab = s.tryAgain;
        s.manager->losePrefab = s.lose;
        if (configure) configure(s);
    });
    return s;
}

// Records the referee's events into s.events; call it on the scene where it will stay.
inline void Record(MazeScene& s) {
    MazeGameManager& m = *s.manager;
    m.OnOneCorrect.AddListener([&s] { s.events.emplace_back("OnOneCorrect"); });
    m.OnAllCorrect.AddListener([&s] { s.events.emplace_back("OnAllCorrect"); });
    m.OnIncorrect.AddListener([&s] { s.events.emplace_back("OnIncorrect"); });
    m.OnGameOver.AddListener([&s] { s.events.emplace_back("OnGameOver"); });
}

// The line object of a handle, or none.
inline GameObject* LineOf(const MazeDrawer* d) {
    const Ref<GameObject>& line = d->currentLineObject();
    return line && !line->pendingDestroy() ? line.get() : nullptr;
}
inline UIMazeLine* LineComponentOf(const MazeDrawer* d) {
    GameObject* line = LineOf(d);
    return line ? line->GetComponent<UIMazeLine>() : nullptr;
}
inline std::vector<RectTransform*> SegmentsOf(const MazeDrawer* d) {
    std::vector<RectTransform*> out;
    GameObject* line = LineOf(d);
    if (!line) return out;
    for (std::size_t i = 0; i < line->childCount(); ++i) {
        GameObject* c = line->GetChild(i);
        if (c->name == "Segment" && !c->pendingDestroy()) out.push_back(&c->transform());
    }
    return out;
}

// The texts of the log from index `from` on.
inline std::vector<std::string> LogFrom(const engine::testing::Harness& h, std::size_t from) {
    std::vector<std::string> out;
    for (std::size_t i = from; i < h.log().size(); ++i) out.push_back(h.log()[i].text);
    return out;
}

// A child's drag through the given screen points: pressed at the first, one frame per further
// point, released at the last (in one more frame).
inline void DrawThrough(engine::testing::Harness& h, const std::vector<Vec2>& points, int id = -1) {
    h.Press(points.front(), id);
    h.Step(kDt);
    for (std::size_t i = 1; i < points.size(); ++i) {
        h.Move(points[i], id);
        h.Step(kDt);
    }
    h.Release(points.back(), id);
    h.Step(kDt);
}

// A test that builds the maze (with optional settings) and records its referee.
class MazeTest : public ::testing::Test {
protected:
    engine::testing::Harness h{1920, 1080};
    MazeScene s;

    void Build(const std::function<void(MazeScene&)>& configure = {}) {
        s = BuildMaze(configure);
        Record(s);
        h.Step(kDt);
    }
};

}  // namespace maze_test
