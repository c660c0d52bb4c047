/*
 * Plays rounds on the fixture's board and checks what a submit produces: a logged score, then
 * either a success event or a queue of mistakes shown in the popup. The first frame shuffles the
 * foods, mostly with scripted draws, and makes the cards; drags place them, the submit button
 * validates them, and the next button walks through the queue until the popup closes. Perfect
 * rounds are seen through a listener that collects the ids of the success events. Tests that loop
 * over cases build a new harness for each, so that log and board start empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Events/GameEventManager.h"
#include "GIFixture.h"

using namespace gi_test;
using Pelomar::Events::GameEventManager;

namespace {

const std::string kValidated = "[GIMiniGame] Validation complete. ";
const std::string kPerfect = "[GIMiniGame] PERFECT SCORE! Triggering The Molecule Mapper Badge.";

// Mirrors the popup text: the word follows the food's own category, and a blank line parts the
// sentence from the note. An empty name leaves two spaces behind.
std::string Sentence(const std::string& name, const char* word, const std::string& note) {
    return "Ayuk coba lagi, kamu dapat menaruh " + name + " di indeks glikemik " + word + "!\n\n" + note;
}

class GIMiniGameControllerTest : public ::testing::Test {
protected:
    engine::testing::Harness h{1920, 1080};
    std::vector<std::string> bus;

    void SetUp() override {
        GameEventManager::OnMiniGameSuccess.Subscribe(this, [this](const std::string& id) { bus.push_back(id); });
    }

    // Five foods, kept in this order by the shuffle.
    GIBoard FiveFoods(const std::function<void(GIBoard&)>& configure = {}) {
        h.ScriptRandom({0, 0, 0, 0, 0});
        GIBoard s = BuildBoard({MakeFood("Apel", GICategory::LowGI, "Apel banyak serat."),
                                MakeFood("Nasi putih", GICategory::HighGI, "Nasi putih cepat jadi gula darah."),
                                MakeFood("Kacang merah", GICategory::LowGI, "Kacang membuat kenyang lebih lama."),
                                MakeFood("Donat", GICategory::HighGI, "Donat penuh tepung dan gula."),
                                MakeFood("Susu", GICategory::LowGI, "Susu pelan jadi gula darah.")},
                               configure);
        // configure has already run by now, so its settings are in place when the controller
        // starts and makes the cards.
        h.Step(kDt);
        return s;
    }

};

// Each draw is scaled by the entries still open, cut to a whole number and added to the current
// index: 0.75 * 4 gives 3, so 0 swaps with 0 + 3; 0.99 * 2 gives 1.98, cut to 1, so 2 swaps with 2
// + 1.
TEST_F(GIMiniGameControllerTest, StartShufflesTheListItselfWithOneDrawPerFood) {
    // Draws: r0 = 3 of [0, 4), r1 = 0 of [0, 3), r2 = 1 of [0, 2), r3 = 0 of [0, 1).
    h.ScriptRandom({0.75f, 0.0f, 0.99f, 0.0f});
    // BuildBoard takes the vector by value, so this copy keeps A B C D; the shuffled order has to
    // be read from the controller.
    std::vector<Ref<GIMiniGameItemData>> foods = {MakeFood("A", GICategory::LowGI), MakeFood("B", GICategory::LowGI),
                                                 MakeFood("C", GICategory::HighGI), MakeFood("D", GICategory::HighGI)};
    GIBoard s = BuildBoard(foods);
    h.Step(kDt);
    // [A B C D] -> swap 0,3 -> [D B C A] -> swap 1,1 -> swap 2,3 -> [D B A C].
    std::vector<std::string> order;
    for (const auto& f : s.controller->allGameItems) order.push_back(f->itemName);
    EXPECT_EQ(order, (std::vector<std::string>{"D", "B", "A", "C"}));
    std::vector<std::string> cards;
    for (auto* c : s.TrayCards()) cards.push_back(c->ItemData()->itemName);
    EXPECT_EQ(cards, order) << "one card per food, in the shuffled order";
    EXPECT_EQ(s.Cards(), s.TrayCards());
    // The last draw has only one candidate and is still made; a shuffle stopping one entry early
    // would leave a value here.
    EXPECT_EQ(h.scriptedRandomLeft(), 0u);
    EXPECT_EQ(s.Card("B")->nameText->text(), "B");
}

TEST_F(GIMiniGameControllerTest, EmptyEntriesOfTheListGetNoCardAndNothingIsLogged) {
    h.ScriptRandom({0, 0, 0});
    GIBoard s = BuildBoard({MakeFood("Apel", GICategory::LowGI), nullptr, MakeFood("Donat", GICategory::HighGI)});
    h.Step(kDt);
    ASSERT_EQ(s.Cards().size(), 2u);
    EXPECT_EQ(s.tray->childCount(), 2u);
    EXPECT_EQ(s.Cards()[0]->ItemData()->itemName, "Apel");
    EXPECT_EQ(s.Cards()[1]->ItemData()->itemName, "Donat");
    EXPECT_EQ(h.scriptedRandomLeft(), 0u) << "the empty entry takes part in the shuffle";
    EXPECT_TRUE(h.log().empty());
}

// A perfect round has no latch: the second submit, with no card moved, logs both lines and raises
// the event again.
TEST_F(GIMiniGameControllerTest, PerfectBoardIsReportedAtEverySubmit) {
    GIBoard s = FiveFoods();
    for (auto* c : s.Cards()) {
        DragCard(h, c, c->ItemData()->correctCategory == GICategory::LowGI ? s.lowZone : s.highZone);
    }
    TapButton(h, s.submit);
    ASSERT_EQ(h.log().size(), 2u);
    EXPECT_EQ(h.log()[0].text, kValidated + "5/5 correct.");
    EXPECT_EQ(h.log()[0].level, LogLevel::Info);
    EXPECT_EQ(h.log()[1].text, kPerfect);
    EXPECT_EQ(h.log()[1].level, LogLevel::Info);
    EXPECT_EQ(bus, (std::vector<std::string>{"GIMiniGame"}));
    EXPECT_FALSE(s.popup->activeSelf()) << "the popup is not touched";

    TapButton(h, s.submit);
    EXPECT_EQ(h.CountLogged(kValidated + "5/5 correct."), 2u);
    EXPECT_EQ(h.CountLogged(kPerfect), 2u);
    EXPECT_EQ(bus, (std::vector<std::string>{"GIMiniGame", "GIMiniGame"}));
    for (auto* c : s.Cards()) EXPECT_TRUE(c->CurrentZone()) << "the cards stay where they are";
}

// Apel and Donat are right, so the score is 2 of 5. The three others count as mistakes, whether in
// the wrong zone or still in the tray, and come up in the order the cards were made, not the order
// they were dragged.
TEST_F(GIMiniGameControllerTest, MistakesAreExplainedOneByOneInCreationOrder) {
    GIBoard s = FiveFoods();
    const Vec2 firstSlot = s.Card("Apel")->transform().anchoredPosition;
    DragCard(h, s.Card("Apel"), s.lowZone);           // right
    DragCard(h, s.Card("Nasi putih"), s.lowZone);     // wrong
    DragCard(h, s.Card("Donat"), s.highZone);         // right
    DragCard(h, s.Card("Susu"), s.highZone);          // wrong; Kacang merah stays in the tray
    TapButton(h, s.submit);

    EXPECT_TRUE(h.Logged(LogLevel::Info, kValidated + "2/5 correct."));
    EXPECT_FALSE(h.Logged(kPerfect));
    EXPECT_TRUE(bus.empty());
    // The wrong ones are back in the tray at once, the right ones stay.
    EXPECT_EQ(s.Card("Nasi putih")->transform().parent(), s.tray);
    EXPECT_EQ(s.Card("Nasi putih")->CurrentZone().get(), nullptr);
    EXPECT_EQ(s.Card("Susu")->transform().parent(), s.tray);
    EXPECT_EQ(s.Card("Apel")->CurrentZone().get(), s.lowZone);
    EXPECT_EQ(s.Card("Donat")->CurrentZone().get(), s.highZone);
    // Each goes back to its own slot: the tray keeps the order the cards were made in.
    EXPECT_EQ(s.TrayCards(),
              (std::vector<DraggableFoodItem*>{s.Card("Nasi putih"), s.Card("Kacang merah"), s.Card("Susu")}));
    // Apel has stayed in its zone, so Nasi putih now leads the tray and the layout gives it the
    // first place.
    EXPECT_EQ(s.Card("Nasi putih")->transform().anchoredPosition, firstSlot) << "the tray's first slot";

    struct Shown {
        std::string name;
        std::string note;
    };
    const std::vector<Shown> expected = {
        {"Nasi putih", Sentence("Nasi putih", "Tinggi", "Nasi putih cepat jadi gula darah.")},
        {"Kacang merah", Sentence("Kacang merah", "Rendah", "Kacang membuat kenyang lebih lama.")},
        {"Susu", Sentence("Susu", "Rendah", "Susu pelan jadi gula darah.")},
    };
    // Three mistakes, but the first has already left the queue for the popup.
    EXPECT_EQ(s.controller->queuedMistakes().size(), 2u);
    // Each press shows the following mistake. The third finds the queue empty and closes the
    // popup, which is why the checks come before the press.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_TRUE(s.popup->activeSelf()) << i;
        EXPECT_EQ(s.popupName->text(), expected[i].name) << i;
        EXPECT_EQ(s.popupNote->text(), expected[i].note) << i;
        TapButton(h, s.next);
    }
    EXPECT_FALSE(s.popup->activeSelf()) << "the press after the last one closes the popup";
    EXPECT_EQ(h.log().size(), 1u) << "nothing else is logged";
}

// One harness per case, each with its own bus listener.
TEST(GIMiniGameControllerCases, EveryClassGetsItsWordAndOnlyAnUnassignedZoneTakesAnUnassignedFood) {
    // One row per pairing of food and zone category; word is compared only where right is false.
    struct Case {
        GICategory food;
        GICategory zone;
        bool right;
        const char* word;
    };
    // Being in a zone is not enough for an unassigned food: it is right only in a zone that is
    // unassigned too. Elsewhere it gets the same word as a high one.
    const Case cases[] = {
        {GICategory::LowGI, GICategory::HighGI, false, "Rendah"},
        {GICategory::HighGI, GICategory::LowGI, false, "Tinggi"},
        {GICategory::Unassigned, GICategory::LowGI, false, "Tinggi"},
        {GICategory::Unassigned, GICategory::HighGI, false, "Tinggi"},
        {GICategory::Unassigned, GICategory::Unassigned, true, ""},
        {GICategory::LowGI, GICategory::LowGI, true, ""},
    };
    for (const Case& c : cases) {
        engine::testing::Harness fresh{1920, 1080};
        std::vector<std::string> seen;
        GameEventManager::OnMiniGameSuccess.Subscribe(&seen, [&seen](const std::string& id) { seen.push_back(id); });
        fresh.ScriptRandom({0});
        GIBoard s = BuildBoard({MakeFood("Jagung rebus", c.food, "Catatan.")});
        s.lowZone->zoneCategory = c.zone;
        fresh.Step(kDt);
        DragCard(fresh, s.Cards()[0], s.lowZone);
        TapButton(fresh, s.submit);
        const int cat = static_cast<int>(c.food) * 10 + static_cast<int>(c.zone);
        EXPECT_EQ(fresh.Logged(kValidated + (c.right ? "1/1" : "0/1") + " correct."), true) << cat;
        EXPECT_EQ(seen.size(), c.right ? 1u : 0u) << cat;
        EXPECT_EQ(s.popup->activeSelf(), !c.right) << cat;
        if (!c.right) {
            EXPECT_EQ(s.popupNote->text(), Sentence("Jagung rebus", c.word, "Catatan.")) << cat;
        }
    }
}

TEST_F(GIMiniGameControllerTest, EmptyNameAndNoteLeaveTheirPlacesEmpty) {
    h.ScriptRandom({0});
    GIBoard s = BuildBoard({MakeFood("", GICategory::LowGI)});
    h.Step(kDt);
    // No drag is needed: a food left in the tray already counts as a mistake.
    TapButton(h, s.submit);
    EXPECT_EQ(s.popupName->text(), "");
    EXPECT_EQ(s.popupNote->text(), "Ayuk coba lagi, kamu dapat menaruh  di indeks glikemik Rendah!\n\n");
}

// With no tracked cards, zero correct equals zero in total, so comparing the two counts alone
// would report a perfect round. Both ways of getting there are tried.
TEST(GIMiniGameControllerCases, AnEmptyBoardIsNoPerfectScore) {
    // No foods at all, and foods with a template that makes no card.
    for (bool withFoods : {false, true}) {
        engine::testing::Harness fresh{1920, 1080};
        std::vector<std::string> seen;
        GameEventManager::OnMiniGameSuccess.Subscribe(&seen, [&seen](const std::string& id) { seen.push_back(id); });
        std::vector<Ref<GIMiniGameItemData>> foods;
        if (withFoods) foods = {MakeFood("Apel", GICategory::LowGI), MakeFood("Donat", GICategory::HighGI)};
        GIBoard s = BuildBoard(foods, [withFoods](GIBoard& b) {
            // This template's objects carry no DraggableFoodItem. They are still made and sit in
            // the tray, but the controller does not list them, hence 0/0 with two children.
            if (withFoods) b.controller->draggableItemPrefab = MakeCardPrefab(false);
        });
        fresh.Step(kDt);
        EXPECT_EQ(s.tray->childCount(), withFoods ? 2u : 0u) << "untracked objects stay in the tray";
        TapButton(fresh, s.submit);
        EXPECT_TRUE(fresh.Logged(LogLevel::Info, kValidated + "0/0 correct.")) << withFoods;
        EXPECT_FALSE(fresh.Logged(kPerfect)) << withFoods;
        EXPECT_TRUE(seen.empty()) << withFoods;
        EXPECT_FALSE(s.popup->activeSelf()) << withFoods;
    }
}

TEST_F(GIMiniGameControllerTest, AFoodWithoutAPictureHidesThePopupsPicture) {
    Sprite* rice = MakePicture("rice");
    h.ScriptRandom({0, 0});
    GIBoard s = BuildBoard({MakeFood("Nasi putih", GICategory::HighGI, "", rice), MakeFood("Donat", GICategory::HighGI)});
    h.Step(kDt);
    TapButton(h, s.submit);
    EXPECT_EQ(s.popupImage->sprite().get(), rice);
    EXPECT_TRUE(s.popupImage->enabled());
    TapButton(h, s.next);
    EXPECT_EQ(s.popupName->text(), "Donat");
    EXPECT_FALSE(s.popupImage->enabled()) << "not the rice of the mistake before";
    TapButton(h, s.next);
    EXPECT_FALSE(s.popup->activeSelf());
    // A later food with a picture shows it again.
    TapButton(h, s.submit);
    // The round starts over with Nasi putih, so the image hidden for Donat has to be switched on
    // again, not just given a sprite.
    EXPECT_TRUE(s.popupImage->enabled());
}

TEST_F(GIMiniGameControllerTest, SubmittingWhileThePopupIsOpenRebuildsTheQueue) {
    GIBoard s = FiveFoods();
    TapButton(h, s.submit);  // all five unplaced
    ASSERT_EQ(s.popupName->text(), "Apel");
    EXPECT_EQ(s.controller->queuedMistakes().size(), 4u);

    // The popup covers the zones; the child sorts all but Apel past it, then submits again.
    s.popup->SetActive(false);
    for (const char* name : {"Nasi putih", "Donat"}) DragCard(h, s.Card(name), s.highZone);
    for (const char* name : {"Kacang merah", "Susu"}) DragCard(h, s.Card(name), s.lowZone);
    s.popup->SetActive(true);
    TapButton(h, s.submit);
    EXPECT_TRUE(h.Logged(kValidated + "4/5 correct."));
    EXPECT_EQ(s.popupName->text(), "Apel");
    // Apel is the only mistake left and it is in the popup. Had the new round been added to the
    // old queue, the four earlier entries would still be waiting.
    EXPECT_TRUE(s.controller->queuedMistakes().empty());

    // Now perfect: the popup keeps its earlier content until the next button closes it.
    s.popup->SetActive(false);
    DragCard(h, s.Card("Apel"), s.lowZone);
    s.popup->SetActive(true);
    TapButton(h, s.submit);
    EXPECT_TRUE(h.Logged(kPerfect));
    EXPECT_TRUE(s.popup->activeSelf());
    EXPECT_EQ(s.popupName->text(), "Apel");
    TapButton(h, s.next);
    EXPECT_FALSE(s.popup->activeSelf());
}

TEST_F(GIMiniGameControllerTest, InitializingAgainAddsASecondSetBehindTheFirst) {
    GIBoard s = FiveFoods();
    DraggableFoodItem* first = s.Cards()[0];
    DragCard(h, first, s.lowZone);
    // The five earlier draws are used up and the list still has five entries, so a second shuffle
    // needs five more.
    h.ScriptRandom({0, 0, 0, 0, 0});
    s.controller->InitializeGame();
    h.Step(kDt);
    EXPECT_EQ(s.Cards().size(), 10u);
    EXPECT_EQ(s.Cards()[0], first);
    EXPECT_EQ(first->CurrentZone().get(), s.lowZone);
    EXPECT_EQ(s.tray->childCount(), 9u);
    TapButton(h, s.submit);
    // The card placed before the second set was made still counts, out of the total of both sets.
    EXPECT_TRUE(h.Logged(kValidated + "1/10 correct."));
}

TEST_F(GIMiniGameControllerTest, WithoutASubmitButtonValidationIsLeftToTheSceneSetup) {
    // Only the controller's reference is cleared; s.submit still points to the button, so it can
    // be tapped, and that tap must not validate.
    GIBoard s = FiveFoods([](GIBoard& b) { b.controller->submitButton = nullptr; });
    TapButton(h, s.submit);
    EXPECT_TRUE(h.log().empty());
    s.controller->ValidateAnswers();
    EXPECT_TRUE(h.Logged(kValidated + "0/5 correct."));
}

TEST_F(GIMiniGameControllerTest, UnsetPopupPartsAreSkipped) {
    GIBoard s = FiveFoods([](GIBoard& b) {
        GIMiniGameController& c = *b.controller;
        c.feedbackPopup = nullptr;
        c.feedbackItemNameText = nullptr;
        c.feedbackNoteText = nullptr;
        c.feedbackItemImage = nullptr;
    });
    TapButton(h, s.submit);
    // Called directly, since the next button sits inside the popup, which nothing has opened.
    s.controller->OnFeedbackNextClicked();
    EXPECT_TRUE(h.Logged(kValidated + "0/5 correct."));
    EXPECT_EQ(h.log().size(), 1u);
    EXPECT_EQ(s.popupName->text(), "");
}

}  // namespace
