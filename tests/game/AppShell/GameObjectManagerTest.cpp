/*
 * Runs GameObjectManager in a headless engine and checks which page is visible after its start and
 * after Next and Prev. BuildPages makes a scene whose pages are all shown, and the test sets the
 * list, index and loop flag before the first Step lets the component start. Results are read in
 * two ways that must agree: currentIndex, and the string from Pages::Shown. Since the pages begin
 * visible, a "-" proves that the manager hid that page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PagerFixture.h"
#include "Scripts/Manager/GameObjectManager.h"

using namespace engine;
using namespace pager_test;

namespace {

class GameObjectManagerTest : public ::testing::Test {
protected:
    engine::testing::Harness h{1920, 1080};
    Pages p;

    // Each call replaces the scene and refills p, so Shown() describes the latest build; use the
    // newly returned pointer afterwards, not an older one.
    GameObjectManager* Build(int count, int startIndex, bool loop) {
        GameObjectManager* m = BuildPages<GameObjectManager>(count, p, [&](GameObject& o, const auto& pages) {
            auto* c = o.AddComponent<GameObjectManager>();
            for (GameObject* page : pages) c->objects.emplace_back(page);
            c->currentIndex = startIndex;
            c->loop = loop;
            return c;
        });
        h.Step(kDt);  // its start shows the page
        return m;
    }
};

TEST_F(GameObjectManagerTest, Defaults) {
    GameObjectManager m;
    EXPECT_TRUE(m.objects.empty());
    EXPECT_EQ(m.currentIndex, 0);
    EXPECT_TRUE(m.loop);
}

TEST_F(GameObjectManagerTest, StepsAndEndsWithAndWithoutLoop) {
    struct Case {
        bool loop;
        int start;
        const char* op;
        int expectIndex;
        const char* expectShown;
    };
    // At the ends, loop decides: Next from page 2 of 3 goes to 0 with it and stays on 2 without
    // it.
    const Case cases[] = {
        {true, 0, "next", 1, "-X-"},  {true, 2, "next", 0, "X--"},  {true, 0, "prev", 2, "--X"},
        {true, 1, "prev", 0, "X--"},  {false, 2, "next", 2, "--X"}, {false, 0, "prev", 0, "X--"},
        {false, 1, "next", 2, "--X"},
    };
    for (const Case& c : cases) {
        GameObjectManager* m = Build(3, c.start, c.loop);
        const std::string op = c.op;
        if (op == "next") m->Next();
        if (op == "prev") m->Prev();
        EXPECT_EQ(m->currentIndex, c.expectIndex) << op << " from " << c.start << " loop " << c.loop;
        EXPECT_EQ(p.Shown(), c.expectShown) << op << " from " << c.start << " loop " << c.loop;
    }
}

TEST_F(GameObjectManagerTest, AStartIndexOutsideTheListHidesEverything) {
    GameObjectManager* m = Build(3, 5, true);
    EXPECT_EQ(p.Shown(), "---");
    EXPECT_EQ(m->currentIndex, 5);
    m->Next();
    EXPECT_EQ(m->currentIndex, 0);
    EXPECT_EQ(p.Shown(), "X--");

    // Without loop an index above the end is brought back to the last page, 2, where the looping
    // case went to 0.
    m = Build(3, 5, false);
    m->Next();
    EXPECT_EQ(m->currentIndex, 2);
    EXPECT_EQ(p.Shown(), "--X");

    // Prev from above the end steps down one at a time, everything hidden until back inside.
    m = Build(3, 5, true);
    m->Prev();
    EXPECT_EQ(m->currentIndex, 4);
    EXPECT_EQ(p.Shown(), "---");
    m->Prev();
    m->Prev();
    EXPECT_EQ(m->currentIndex, 2);
    EXPECT_EQ(p.Shown(), "--X");

    m = Build(3, -4, true);
    EXPECT_EQ(p.Shown(), "---");
    // Below the start, a looping Prev goes straight to the last page and does not count on from
    // -4.
    m->Prev();
    EXPECT_EQ(m->currentIndex, 2);
    EXPECT_EQ(p.Shown(), "--X");
}

TEST_F(GameObjectManagerTest, AnEmptyListDoesNothing) {
    GameObjectManager* m = Build(0, 0, true);
    m->Next();
    m->Prev();
    EXPECT_EQ(m->currentIndex, 0);
    // An empty list is a valid setup, so it must not log anything either.
    EXPECT_TRUE(h.log().empty());
}

TEST_F(GameObjectManagerTest, AnEmptyEntryIsReportedOnceAndTheOthersStillPage) {
    // Calls BuildPages directly because Build fills every entry, and this list needs a null in the
    // middle.
    GameObjectManager* m = BuildPages<GameObjectManager>(3, p, [&](GameObject& o, const auto& pages) {
        auto* c = o.AddComponent<GameObjectManager>();
        c->objects = {pages[0], nullptr, pages[2]};
        return c;
    });
    h.Step(kDt);
    // Page 1 is in no entry: the pager leaves it as the scene had it.
    EXPECT_EQ(p.Shown(), "XX-");
    m->Next();
    m->Next();
    // Next does not skip the empty entry: the index goes 0, 1, 2. The list is shown three times in
    // all, yet the message appears once.
    EXPECT_EQ(m->currentIndex, 2);
    EXPECT_EQ(p.Shown(), "-XX");
    EXPECT_EQ(h.CountLogged("[GameObjectManager] Elemen objects ke-1 kosong."), 1u);
}

TEST_F(GameObjectManagerTest, IndexesFarOutsideTheListDoNotOverflow) {
    // Adding 1 to the largest int is undefined behaviour in C++, so the index has to be brought
    // into range before it is stepped.
    GameObjectManager* m = Build(3, 2147483647, false);
    m->Next();
    EXPECT_EQ(m->currentIndex, 2);
    // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
    m = Build(3, -2147483647 - 1, true);
    m->Prev();
    EXPECT_EQ(m->currentIndex, 2);
}

}  // namespace
