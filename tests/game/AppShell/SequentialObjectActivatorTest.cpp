/*
 * Checks SequentialObjectActivator by what can be seen from outside: the active page, the events
 * raised with their order, and the log lines. Build creates the pages, sets the component up,
 * attaches the listeners and then runs one frame, so the start has happened when it returns. From
 * there a test calls Next, Previous or GoTo and compares Shown() and TakeEvents() with what it
 * expects. The start itself raises events, so a test about later moves drains them first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PagerFixture.h"
#include "Scripts/Utilities/SequentialObjectActivator.h"
#include "engine/Core/Format.h"

using namespace engine;
using namespace pager_test;
using Pelomar::Utilities::SequentialObjectActivator;

namespace {

class SequentialObjectActivatorTest : public ::testing::Test {
protected:
    engine::testing::Harness h{1920, 1080};
    Pages p;
    // The events in the order raised: "index 3", "first", "last".
    std::vector<std::string> events;

    // The settings and listeners go in before the first frame, which is how the events of the
    // start get recorded. A second Build in one test gives a new component but does not clear
    // events; whatever the first one left must be taken before.
    SequentialObjectActivator* Build(int count, int startIndex, bool loop, bool withNullEntry = false) {
        auto* a = BuildPages<SequentialObjectActivator>(count, p, [&](GameObject& o, const auto& pages) {
            auto* c = o.AddComponent<SequentialObjectActivator>();
            for (GameObject* page : pages) c->objects.emplace_back(page);
            // The empty entry becomes index 1 and pushes the later pages up by one. It needs at
            // least one page, since begin() + 1 on an empty vector is undefined.
            if (withNullEntry) c->objects.insert(c->objects.begin() + 1, nullptr);
            c->startIndex = startIndex;
            c->loop = loop;
            c->OnIndexChanged.AddListener([this](int i) { events.push_back("index " + FormatInt(i)); });
            c->OnReachedFirst.AddListener([this] { events.emplace_back("first"); });
            c->OnReachedLast.AddListener([this] { events.emplace_back("last"); });
            return c;
        });
        h.Step(kDt);
        return a;
    }
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> out;
        // The swap leaves events empty, so the next call returns just what was raised since this
        // one.
        out.swap(events);
        return out;
    }
    using Events = std::vector<std::string>;
};

TEST_F(SequentialObjectActivatorTest, Defaults) {
    SequentialObjectActivator a;
    EXPECT_TRUE(a.objects.empty());
    EXPECT_EQ(a.startIndex, 0);
    EXPECT_FALSE(a.loop);
    EXPECT_EQ(a.CurrentIndex(), 0);
}

TEST_F(SequentialObjectActivatorTest, TheStartIndexIsClampedAndTheFirstPageRaisesItsEvents) {
    SequentialObjectActivator* a = Build(4, 10, false);
    EXPECT_EQ(a->CurrentIndex(), 3);
    EXPECT_EQ(p.Shown(), "---X");
    // The log shows the last index, not the number of entries: four entries read as 3 / 3.
    EXPECT_TRUE(h.Logged(LogLevel::Info, "[SequentialObjectActivator] Showing index 3 / 3"));
    EXPECT_EQ(TakeEvents(), (Events{"index 3", "last"}));

    a = Build(4, -2, false);
    EXPECT_EQ(p.Shown(), "X---");
    EXPECT_EQ(TakeEvents(), (Events{"index 0", "first"}));
}

TEST_F(SequentialObjectActivatorTest, StepsThroughAndStopsAtBothEndsWithoutLoop) {
    SequentialObjectActivator* a = Build(3, 0, false);
    TakeEvents();
    a->Next();
    EXPECT_EQ(p.Shown(), "-X-");
    EXPECT_EQ(TakeEvents(), (Events{"index 1"}));
    a->Next();
    EXPECT_EQ(TakeEvents(), (Events{"index 2", "last"}));
    h.ClearLog();
    a->Next();
    EXPECT_EQ(p.Shown(), "--X");
    EXPECT_TRUE(TakeEvents().empty());
    ASSERT_EQ(h.log().size(), 1u);
    EXPECT_EQ(h.log()[0].level, LogLevel::Info);
    EXPECT_EQ(h.log()[0].text, "[SequentialObjectActivator] Already at the last object.");

    a->Previous();
    a->Previous();
    EXPECT_EQ(TakeEvents(), (Events{"index 1", "index 0", "first"}));
    h.ClearLog();
    a->Previous();
    EXPECT_EQ(p.Shown(), "X--");
    EXPECT_TRUE(TakeEvents().empty());
    ASSERT_EQ(h.log().size(), 1u);
    EXPECT_EQ(h.log()[0].text, "[SequentialObjectActivator] Already at the first object.");
}

TEST_F(SequentialObjectActivatorTest, LoopWrapsBothWays) {
    SequentialObjectActivator* a = Build(3, 2, true);
    TakeEvents();
    a->Next();
    EXPECT_EQ(p.Shown(), "X--");
    EXPECT_EQ(TakeEvents(), (Events{"index 0", "first"}));
    a->Previous();
    EXPECT_EQ(p.Shown(), "--X");
    EXPECT_EQ(TakeEvents(), (Events{"index 2", "last"}));
}

TEST_F(SequentialObjectActivatorTest, ASingleLoopedObjectIsShownAgainWithAllThreeEvents) {
    SequentialObjectActivator* a = Build(1, 0, true);
    EXPECT_EQ(TakeEvents(), (Events{"index 0", "first", "last"}));
    a->Next();
    EXPECT_EQ(TakeEvents(), (Events{"index 0", "first", "last"}));
    a->Previous();
    EXPECT_EQ(TakeEvents(), (Events{"index 0", "first", "last"}));
    // Three showings: the start, Next and Previous. With one entry both wrap from 0 to 0, and that
    // still counts as a showing.
    EXPECT_EQ(h.CountLogged("[SequentialObjectActivator] Showing index 0 / 0"), 3u);
}

TEST_F(SequentialObjectActivatorTest, GoToOutOfRangeWarnsAndGoToTheCurrentShowsItAgain) {
    SequentialObjectActivator* a = Build(4, 1, false);
    TakeEvents();
    // The nearest indices outside 0 to 3, one on each side; neither is clamped as the start index
    // is.
    a->GoTo(-1);
    a->GoTo(4);
    EXPECT_TRUE(h.Logged(LogLevel::Warning, "[SequentialObjectActivator] Index -1 is out of range."));
    EXPECT_TRUE(h.Logged(LogLevel::Warning, "[SequentialObjectActivator] Index 4 is out of range."));
    EXPECT_EQ(a->CurrentIndex(), 1);
    EXPECT_EQ(p.Shown(), "-X--");
    EXPECT_TRUE(TakeEvents().empty());

    a->GoTo(1);
    EXPECT_EQ(TakeEvents(), (Events{"index 1"}));
    EXPECT_EQ(h.CountLogged("[SequentialObjectActivator] Showing index 1 / 3"), 2u);
    a->GoTo(3);
    EXPECT_EQ(p.Shown(), "---X");
    EXPECT_EQ(TakeEvents(), (Events{"index 3", "last"}));
}

TEST_F(SequentialObjectActivatorTest, AnEmptyArrayWarnsAtStartOnlyAndEveryOperationIsSilent) {
    SequentialObjectActivator* a = Build(0, 0, true);
    ASSERT_EQ(h.log().size(), 1u);
    EXPECT_EQ(h.log()[0].level, LogLevel::Warning);
    EXPECT_EQ(h.log()[0].text, "[SequentialObjectActivator] The objects array is empty.");
    a->Next();
    a->Previous();
    a->GoTo(0);
    a->GoTo(5);
    // Still the one warning from the start: on an empty array even GoTo(5) adds no out of range
    // line.
    EXPECT_EQ(h.log().size(), 1u);
    EXPECT_TRUE(events.empty());
}

TEST_F(SequentialObjectActivatorTest, EmptyEntriesAreSkippedButKeepTheirPlace) {
    // Entries: page 0, nothing, page 1, page 2.
    SequentialObjectActivator* a = Build(3, 0, false, true);
    EXPECT_EQ(p.Shown(), "X--");
    TakeEvents();
    a->Next();
    EXPECT_EQ(a->CurrentIndex(), 1);
    // Shown() has a character per page, not per entry. At index 1 page 0 is already off and there
    // is nothing to turn on.
    EXPECT_EQ(p.Shown(), "---");
    EXPECT_TRUE(h.Logged("[SequentialObjectActivator] Showing index 1 / 3"));
    a->Next();
    a->Next();
    EXPECT_EQ(p.Shown(), "--X");
    EXPECT_EQ(TakeEvents(), (Events{"index 1", "index 2", "index 3", "last"}));
}

}  // namespace
