/*
 * Checks the controller through a full scene: how it lays items out, answers taps, shows remarks
 * and finishes the game. BuildBagScene wires the scene, the first step brings up the layout, and
 * the tests then read positions or tap items. Scripted random units fix the layout and are used up
 * in order, shuffle draws first and then x and y per item, so they are set before the scene is
 * built. A Recorder counts the controller's events, and the timing checks count frames of the
 * fixed step kDt.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Math/Color.h"
#include "Scripts/Dialog/DialogCharacter.h"
#include "Scripts/Dialog/DialogData.h"
#include "Scripts/Dialog/DialogManager.h"
#include "tests/game/SiagaBag/SiagaBagFixture.h"

using namespace siagabag_test;
using Pelomar::Dialog::DialogCharacter;
using Pelomar::Dialog::DialogData;
using Pelomar::Dialog::DialogManager;

namespace {

class SiagaBagControllerTest : public ::testing::Test {
protected:
    engine::testing::Harness h{1920, 1080};

    // Important items come first, so with the shuffle off the pool index is also the layout index
    // and the leading entries are the ones that count towards progress.
    static std::vector<Ref<SiagaItemData>> Pool(int important, int other) {
        std::vector<Ref<SiagaItemData>> pool;
        for (int i = 0; i < important; ++i) pool.emplace_back(MakeItem("penting" + std::to_string(i), true));
        for (int i = 0; i < other; ++i) pool.emplace_back(MakeItem("lain" + std::to_string(i), false));
        return pool;
    }
};

// ------------------------------------------------------------------ the grid

TEST_F(SiagaBagControllerTest, WorkedGridExamplePlacesSevenItemsOnFourByTwoCells) {
    h.ScriptRandom(std::vector<float>(14, 0.5f));  // every jitter draw at the middle of its range
    BagScene s = BuildBagScene({1000, 600}, Pool(3, 4), [](BagScene& b) { b.controller->shuffle = false; });
    h.Step(kDt);

    auto items = s.Items();
    ASSERT_EQ(items.size(), 7u);
    // Margins of 140 leave 720 x 320 of the field. sqrt(7 x 720 / 320) = 3.97 gives 4 columns, so
    // 2 rows and cells of 180 x 160. The last row holds three items and is centred by itself,
    // starting at -180 rather than -270.
    const std::vector<Vec2> centres = {{-270, 80}, {-90, 80}, {90, 80}, {270, 80}, {-180, -80}, {0, -80}, {180, -80}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        const RectTransform& rt = items[i]->transform();
        EXPECT_FLOAT_EQ(rt.anchoredPosition.x, centres[i].x) << "item " << i;
        EXPECT_FLOAT_EQ(rt.anchoredPosition.y, centres[i].y) << "item " << i;
        // The card takes 0.85 of the smaller cell side: 0.85 x 160 / 200 = 0.68.
        EXPECT_FLOAT_EQ(rt.localScale.x, 0.68f);
        EXPECT_FLOAT_EQ(rt.localScale.y, 0.68f);
        EXPECT_FLOAT_EQ(rt.localScale.z, 0.68f);
        EXPECT_EQ(rt.anchorMin, (Vec2{0.5f, 0.5f}));
        EXPECT_EQ(rt.anchorMax, (Vec2{0.5f, 0.5f}));
        EXPECT_EQ(rt.pivot, (Vec2{0.5f, 0.5f}));
    }
    EXPECT_EQ(h.scriptedRandomLeft(), 0u) << "one x and one y draw per item, nothing else";
}

TEST_F(SiagaBagControllerTest, WorkedGridExampleJitterReachesItsBounds) {
    // First item at the low ends, second at the high ends.
    h.ScriptRandom({0, 0, 1, 1});
    BagScene s = BuildBagScene({1000, 600}, Pool(3, 4), [](BagScene& b) { b.controller->shuffle = false; });
    h.Step(kDt);
    auto items = s.Items();
    // The reach is 0.35 of the free space on one side of the card. A card of 0.68 x 200 = 136
    // leaves (180 - 136) / 2 = 22 across and (160 - 136) / 2 = 12 up and down, so 7.7 and 4.2. The
    // script covers the first two items, and the others are not checked.
    EXPECT_NEAR(items[0]->transform().anchoredPosition.x, -270 - 7.7f, 1e-4);
    EXPECT_NEAR(items[0]->transform().anchoredPosition.y, 80 - 4.2f, 1e-4);
    EXPECT_NEAR(items[1]->transform().anchoredPosition.x, -90 + 7.7f, 1e-4);
    EXPECT_NEAR(items[1]->transform().anchoredPosition.y, 80 + 4.2f, 1e-4);
}

TEST_F(SiagaBagControllerTest, ExactHalfColumnCountRoundsToEven) {
    // aw = 625, ah = 400, four items: sqrt(6.25) = 2.5 gives 2 columns, not 3.
    h.ScriptRandom(std::vector<float>(8, 0.5f));
    BagScene s = BuildBagScene({905, 680}, Pool(2, 2), [](BagScene& b) { b.controller->shuffle = false; });
    h.Step(kDt);
    auto items = s.Items();
    ASSERT_EQ(items.size(), 4u);
    // Two columns make cells of 312.5 x 200, with centres half a cell from the middle. Rounding
    // the half up would give three columns about 208 wide and quite different places.
    const std::vector<Vec2> centres = {{-156.25f, 100}, {156.25f, 100}, {-156.25f, -100}, {156.25f, -100}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(items[i]->transform().anchoredPosition.x, centres[i].x) << i;
        EXPECT_FLOAT_EQ(items[i]->transform().anchoredPosition.y, centres[i].y) << i;
    }
}

// The expected scale comes in steps: with shrinking on, the fit to the cell (0.68 here) is capped
// by itemScale, and then raised to the minimum if it lies below. The minimum is applied last, so
// it can pass the cap: min(0.68, 0.5) = 0.5 becomes 0.9.
struct ScaleCase {
    const char* name;
    bool shrink;
    float itemScale;
    float minimum;
    float expectedScale;
    float jitterX;  // the reach of the x draw at u = 1
    float jitterY;
};

class SiagaBagScaleTest : public SiagaBagControllerTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(SiagaBagScaleTest, ScaleAndJitterOfTheGrid) {
    const ScaleCase& c = GetParam();
    // Both draws at their high end move the first item by its full reach. A card wider than its
    // cell must give a reach of 0; without that limit, 0.35 x (180 - 200) / 2 would push it 3.5
    // the wrong way.
    h.ScriptRandom({1, 1});
    BagScene s = BuildBagScene({1000, 600}, Pool(3, 4), [&](BagScene& b) {
        b.controller->shuffle = false;
        b.controller->kecilkanOtomatis = c.shrink;
        b.controller->itemScale = c.itemScale;
        b.controller->skalaMinimum = c.minimum;
    });
    h.Step(kDt);
    const RectTransform& first = s.Items()[0]->transform();
    EXPECT_FLOAT_EQ(first.localScale.x, c.expectedScale);
    EXPECT_NEAR(first.anchoredPosition.x, -270 + c.jitterX, 1e-4);
    EXPECT_NEAR(first.anchoredPosition.y, 80 + c.jitterY, 1e-4);
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SiagaBagScaleTest,
    ::testing::Values(
        // Cells 180 x 160, template 200: shrinking gives 0.68.
        ScaleCase{"shrinks", true, 1, 0.45f, 0.68f, 7.7f, 4.2f},
        // The minimum wins over the upper bound when it exceeds it: 0.9 x 200 = 180 fills the cell.
        ScaleCase{"minimumAboveItemScale", true, 0.5f, 0.9f, 0.9f, 0, 0},
        // The item scale is the upper bound: 0.3 x 200 = 60 leaves (180-60)/2 and (160-60)/2.
        ScaleCase{"itemScaleBound", true, 0.3f, 0.1f, 0.3f, 0.35f * 60, 0.35f * 50},
        // Without shrinking a 200-unit item overflows both cells: no jitter at all.
        ScaleCase{"noShrinkOverflows", false, 1, 0.45f, 1, 0, 0}),
    [](const ::testing::TestParamInfo<ScaleCase>& i) { return std::string(i.param.name); });

TEST_F(SiagaBagControllerTest, SingleItemSitsAtTheCentreWithinItsJitter) {
    h.ScriptRandom({1, 0});
    // sqrt(720 / 320) = 1.5 would round to 2 columns, so the count has to be held to the number of
    // items. Two columns would leave a sideways reach of 0.35 x (360 - 200) / 2 = 28 instead of
    // 91.
    BagScene s = BuildBagScene({1000, 600}, Pool(1, 0), [](BagScene& b) { b.controller->shuffle = false; });
    h.Step(kDt);
    // One cell of 720 x 320; s = min(0.85 x 320 / 200, 1) = 1; jitter 0.35 x 260 and 0.35 x 60.
    const RectTransform& rt = s.Items()[0]->transform();
    EXPECT_NEAR(rt.anchoredPosition.x, 91, 1e-4);
    EXPECT_NEAR(rt.anchoredPosition.y, -21, 1e-4);
}

TEST_F(SiagaBagControllerTest, ShuffleIsAForwardPassOverACopyAndMissingEntriesDropAfterIt) {
    std::vector<Ref<SiagaItemData>> pool = {MakeItem("A", true), nullptr, MakeItem("B", true), nullptr,
                                            MakeItem("C", false), MakeItem("D", false), nullptr,
                                            MakeItem("E", true)};
    const std::vector<Ref<SiagaItemData>> original = pool;
    // Each j = Range(i, 8) at u = 0.999 is 7: the pass rotates the list right by one.
    h.ScriptRandom(std::vector<float>(8, 0.999f));
    BagScene s = BuildBagScene({1000, 600}, pool);
    h.Step(kDt);

    std::vector<std::string> order;
    for (auto* it : s.Items()) order.push_back(it->Data()->itemName);
    // After the pass the list reads E, A, empty, B, empty, C, D, empty, and dropping the empty
    // entries closes the gaps.
    EXPECT_EQ(order, (std::vector<std::string>{"E", "A", "B", "C", "D"}));
    EXPECT_EQ(s.controller->itemPool, original) << "the pool itself is never changed";
    // A, B and E are important; the empty entries add nothing to the total.
    EXPECT_EQ(s.progress->text(), "0/3");
}

// The draws in order: one shuffle draw j = Range(i, n) for every index (the last one too), then x and
// y of each item. Four items on the 1000 x 600 field: 3 + 1 cells of 240 x 160, s = 0.68, jitter
// up to 18.2 across and 4.2 up and down.
struct ShuffleCase {
    const char* name;
    // Each unit u gives j = i + floor((n - i) x u), the index that element i swaps with.
    std::vector<float> shuffleUnits;
    std::vector<std::string> order;
};

class SiagaBagShuffleTest : public SiagaBagControllerTest, public ::testing::WithParamInterface<ShuffleCase> {};

TEST_P(SiagaBagShuffleTest, ShuffleDrawsComeFirstThenEachItemsXAndY) {
    const ShuffleCase& c = GetParam();
    std::vector<float> units = c.shuffleUnits;
    // The first item's x at its high end and y at its low end; the rest centred.
    units.insert(units.end(), {1, 0, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    // Four shuffle units and eight for the positions. One draw too many or too few in the shuffle
    // would shift the 1 and 0 meant for the first item, and its place would show it.
    h.ScriptRandom(units);
    std::vector<Ref<SiagaItemData>> pool = {MakeItem("A", true), MakeItem("B", true), MakeItem("C", false),
                                            MakeItem("D", false)};
    const std::vector<Ref<SiagaItemData>> original = pool;
    BagScene s = BuildBagScene({1000, 600}, pool);
    h.Step(kDt);

    std::vector<std::string> order;
    for (auto* it : s.Items()) order.push_back(it->Data()->itemName);
    EXPECT_EQ(order, c.order);
    EXPECT_EQ(s.controller->itemPool, original);
    EXPECT_EQ(h.scriptedRandomLeft(), 0u);

    const std::vector<Vec2> centres = {{-240 + 18.2f, 80 - 4.2f}, {0, 80}, {240, 80}, {0, -80}};
    auto items = s.Items();
    ASSERT_EQ(items.size(), 4u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_NEAR(items[i]->transform().anchoredPosition.x, centres[i].x, 1e-4) << i;
        EXPECT_NEAR(items[i]->transform().anchoredPosition.y, centres[i].y, 1e-4) << i;
    }
}

// The middle case step by step: A B C D, swap 0 and 2 for C B A D, swap 1 and 2 for C A B D, swap
// 2 and 3 for C A D B, and the last element swaps with itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, SiagaBagShuffleTest,
    ::testing::Values(
        // j = i every time: the order stays. The last draw (j in [3, 4)) is taken even though it can
        // only give 3; were it skipped, its 0 would move the first item to the low end.
        ShuffleCase{"lowestKeepsTheOrder", {0, 0, 0, 0}, {"A", "B", "C", "D"}},
        // j = 3 every time: each element swaps with the last, turning the list right by one.
        ShuffleCase{"highestTurnsRight", {0.999f, 0.999f, 0.999f, 0}, {"D", "A", "B", "C"}},
        // j = 2, 2, 3, 3.
        ShuffleCase{"middle", {0.5f, 0.5f, 0.5f, 0}, {"C", "A", "D", "B"}}),
    [](const ::testing::TestParamInfo<ShuffleCase>& i) { return std::string(i.param.name); });

TEST_F(SiagaBagControllerTest, FreeLayoutOnAFieldSmallerThanItsMarginsUsesTheReversedRange) {
    // W = 200 with margin 140: x lies between 40 and -40, drawn as 40 + (-40 - 40) x u.
    h.ScriptRandom({0, 1, 1, 0.25f});
    // With the grid off, an item draws its place from the whole field less the margins. The range
    // must be used as low + (high - low) x u without sorting its ends, or the two x results would
    // trade places. The height is wide enough for the usual order, -160 to 160, so u = 0.25 gives
    // -80.
    BagScene s = BuildBagScene({200, 600}, Pool(1, 1), [](BagScene& b) {
        b.controller->shuffle = false;
        b.controller->susunGrid = false;
        b.controller->itemScale = 0.8f;
    });
    h.Step(kDt);
    auto items = s.Items();
    EXPECT_FLOAT_EQ(items[0]->transform().anchoredPosition.x, 40);
    EXPECT_FLOAT_EQ(items[0]->transform().anchoredPosition.y, 160);
    EXPECT_FLOAT_EQ(items[1]->transform().anchoredPosition.x, -40);
    EXPECT_FLOAT_EQ(items[1]->transform().anchoredPosition.y, -160 + 320 * 0.25f);
    // The free layout uses itemScale as it is, with no fitting to a cell.
    EXPECT_FLOAT_EQ(items[1]->transform().localScale.y, 0.8f);
}

TEST_F(SiagaBagControllerTest, MissingTemplateOrFieldCreatesNothingAndShowsZeroOfZero) {
    // The first round takes away the template, the second the field. This clears the controller's
    // reference, while the scene keeps its own pointer, so the field's children can still be
    // counted.
    for (int which = 0; which < 2; ++which) {
        BagScene s = BuildBagScene({1000, 600}, Pool(2, 1), [which](BagScene& b) {
            if (which == 0) b.controller->itemPrefab = nullptr;
            else b.controller->playField = nullptr;
        });
        h.Step(kDt);
        EXPECT_EQ(s.playField->childCount(), 0u);
        // The total counts items that were created, not pool entries, so the two important ones in
        // the pool do not show.
        EXPECT_EQ(s.progress->text(), "0/0");
        EXPECT_FALSE(s.bubble->activeSelf()) << "the bubble is hidden at start";
    }
}

// ------------------------------------------------------------------ taps

struct Recorder {
    int correct = 0, wrong = 0, complete = 0;
    // The listeners hold this recorder's address, so it must stay in place and alive for as long
    // as the controller can raise events.
    void Attach(SiagaBagController& c) {
        c.onItemCorrect.AddListener([this] { ++correct; });
        c.onItemWrong.AddListener([this] { ++wrong; });
        c.onComplete.AddListener([this] { ++complete; });
    }
};

// Four items in a fixed order, three of them important, so progress counts up to 3. The remarks
// cover two speakers in a row, one speaker, a speaker who matches nobody, and none at all.
class SiagaBagTapTest : public SiagaBagControllerTest {
protected:
    DialogCharacter* bima = nullptr;
    DialogCharacter* tara = nullptr;
    SiagaItemData* water = nullptr;
    SiagaItemData* torch = nullptr;
    SiagaItemData* toy = nullptr;
    SiagaItemData* quiet = nullptr;  // important, no remarks
    BagScene s;
    Recorder rec;

    void SetUp() override {
        bima = engine::New<DialogCharacter>();
        bima->characterName = "Bima";
        bima->nameColor = Color{0.2f, 0.4f, 1, 1};
        tara = engine::New<DialogCharacter>();
        tara->characterName = "Tara";
        tara->nameColor = Color{1, 0.4f, 0.6f, 1};
        water = MakeItem("Air Minum", true, {{"Bima", "Air minum penting!"}, {"Tara", "Kita bisa haus."}});
        torch = MakeItem("Senter", true, {{"Tara", "Senter untuk gelap."}});
        // Names are compared with their case, so this speaker matches neither character.
        toy = MakeItem("Mainan", false, {{"bima", "Mainan tidak perlu."}});
        quiet = MakeItem("Peluit", true);
        s = BuildBagScene({1000, 600}, {water, torch, toy, quiet}, [this](BagScene& b) {
            b.controller->shuffle = false;
            // The empty slot comes first, so the search by name has to step over it before it
            // reaches a character.
            b.controller->reactionCharacters = {nullptr, bima, tara};
        });
        rec.Attach(*s.controller);
        h.Step(kDt);
    }
};

TEST_F(SiagaBagTapTest, ImportantItemFliesIntoTheBagWithProgressAndRemark) {
    SiagaBagItem* item = s.ItemFor(water);
    const Vec3 bagWorld = s.bag->position();
    const Vec3 startScale = item->transform().localScale;

    TapItem(h, item);
    EXPECT_EQ(s.progress->text(), "1/3") << "the count rises at the tap";
    EXPECT_EQ(rec.correct, 1);
    EXPECT_TRUE(s.bubble->activeSelf());
    EXPECT_EQ(s.nameText->text(), "Bima");
    EXPECT_EQ(s.nameText->color(), bima->nameColor);
    EXPECT_EQ(s.remarkText->text(), "Air minum penting!");

    // 0.4 s at 1/64: the 26th pass (t = 26/64) reaches the bag, the next frame lands.
    for (int i = 0; i < 25; ++i) h.Step(kDt);
    EXPECT_NEAR(item->transform().position().x, bagWorld.x, 1e-3);
    EXPECT_NEAR(item->transform().position().y, bagWorld.y, 1e-3);
    EXPECT_FLOAT_EQ(item->transform().localScale.x, startScale.x * 0.5f);
    // Reaching the bag and landing are separate frames: the item stands on the bag but still
    // belongs to the field.
    EXPECT_EQ(item->transform().parent(), s.playField);

    // Set only now, so that the landing takes these three values for x, y and tilt in that order.
    h.ScriptRandom({0.5f, 0.5f, 0.5f});
    h.Step(kDt);
    EXPECT_EQ(item->transform().parent(), s.bag);
    EXPECT_EQ(item->transform().GetSiblingIndex(), static_cast<int>(s.bag->childCount()) - 1);
    // Bag rectangle (-100,-80)..(100,80): x in [-40, 40], y in [-28, 32], tilt in [-12, 12].
    EXPECT_FLOAT_EQ(item->transform().anchoredPosition.x, 0);
    EXPECT_FLOAT_EQ(item->transform().anchoredPosition.y, 2);
    EXPECT_FLOAT_EQ(item->transform().localRotation, 0);
    EXPECT_FLOAT_EQ(item->transform().localScale.x, startScale.x * 0.5f);
    EXPECT_EQ(rec.complete, 0);

    // The second remark after 2.5 s, then the bubble goes.
    h.Advance(2.5 - 26 * kDt, kDt);  // the first remark's wait began at the tap
    // 2.5 s are 160 steps from the tap: 26 went to the flight and landing, and the call above ran
    // the other 134.
    EXPECT_EQ(s.nameText->text(), "Tara");
    EXPECT_EQ(s.nameText->color(), tara->nameColor);
    EXPECT_EQ(s.remarkText->text(), "Kita bisa haus.");
    h.Advance(2.5, kDt);
    EXPECT_FALSE(s.bubble->activeSelf());
}

TEST_F(SiagaBagTapTest, CollectedItemIgnoresFurtherTaps) {
    SiagaBagItem* item = s.ItemFor(torch);
    TapItem(h, item);
    // The second tap aims at where the item is by then, already on its way. A packed item takes no
    // taps, so neither the count nor the event may repeat.
    TapItem(h, item);
    EXPECT_EQ(rec.correct, 1);
    EXPECT_EQ(s.progress->text(), "1/3");
}

TEST_F(SiagaBagTapTest, OtherItemBouncesAndUnmatchedSpeakerKeepsColourWithoutPortrait) {
    SiagaBagItem* item = s.ItemFor(toy);
    const Vec2 rest = item->transform().anchoredPosition;
    // Gives the label a colour that belongs to no character, so an untouched label can be told
    // from a painted one.
    s.nameText->SetColor(Color{0.1f, 0.1f, 0.1f, 1});
    TapItem(h, item);
    EXPECT_EQ(rec.wrong, 1);
    EXPECT_EQ(rec.correct, 0);
    EXPECT_EQ(s.progress->text(), "0/3");
    EXPECT_EQ(s.nameText->text(), "bima") << "the speaker as written";
    EXPECT_EQ(s.nameText->color(), (Color{0.1f, 0.1f, 0.1f, 1})) << "no exact match: the colour stays";
    EXPECT_FALSE(s.portrait->enabled());
    EXPECT_FALSE(item->collected());
    EXPECT_GT(item->transform().anchoredPosition.y, rest.y) << "the bounce starts rising in the tap's frame";
}

TEST_F(SiagaBagTapTest, TapOnAnotherItemRestartsTheRemarksAndSilentItemLeavesThemAlone) {
    TapItem(h, s.ItemFor(water));
    h.Advance(1.0, kDt);
    TapItem(h, s.ItemFor(quiet));
    EXPECT_EQ(s.remarkText->text(), "Air minum penting!") << "no remarks: the running sequence goes on";
    // The tap on the water lies 68 steps back (64 + 2 + 2), so its second remark is due 92 steps
    // from now. The new sequence has to stop the old one, or that remark would replace the torch's
    // text.
    TapItem(h, s.ItemFor(torch));
    EXPECT_EQ(s.nameText->text(), "Tara");
    EXPECT_EQ(s.remarkText->text(), "Senter untuk gelap.");
    // 159 steps, one short of the 160 that make 2.5 s.
    h.Advance(2.5 - kDt, kDt);
    EXPECT_TRUE(s.bubble->activeSelf());
    h.Step(kDt);
    EXPECT_FALSE(s.bubble->activeSelf()) << "the torch's single remark ends 2.5 s after its tap";
}

TEST_F(SiagaBagTapTest, EmptySpeakerMatchesTheCharacterWithAnEmptyName) {
    auto* narrator = engine::New<DialogCharacter>();
    narrator->nameColor = Color{0.5f, 0.5f, 0.5f, 1};
    // Added after the layout, which works because the characters are searched when a remark is
    // shown, not copied at the start.
    s.controller->reactionCharacters.push_back(narrator);
    SiagaItemData* blanket = MakeItem("Selimut", true, {{"", "Selimut menjaga badan tetap hangat."}});
    // Rebind a card that has not been tapped to the new item.
    SiagaBagItem* card = s.ItemFor(quiet);
    card->Setup(blanket, s.controller);
    TapItem(h, card);
    EXPECT_EQ(s.nameText->text(), "");
    EXPECT_EQ(s.nameText->color(), narrator->nameColor);
    EXPECT_EQ(s.remarkText->text(), "Selimut menjaga badan tetap hangat.");
}

TEST_F(SiagaBagTapTest, RemarkStaysAtLeastAFifthOfASecond) {
    // Zero seconds must not make the remarks rush by: the wait is raised to 0.2 s. Twelve steps
    // (0.1875 s) stay below that and the thirteenth passes it.
    s.controller->reactionSeconds = 0;
    TapItem(h, s.ItemFor(water));
    h.Advance(0.1875, kDt);
    EXPECT_EQ(s.nameText->text(), "Bima");
    h.Step(kDt);  // t = 0.203125 >= 0.2
    EXPECT_EQ(s.nameText->text(), "Tara");
}

// Two important items and one other, so two taps fill the count. There is no SetUp: the tests call
// Build themselves, because one of them needs a controller without a bag.
class SiagaBagWinTest : public SiagaBagControllerTest {
protected:
    BagScene s;
    Recorder rec;
    DialogManager* manager = nullptr;
    DialogData* win = nullptr;
    int dialogStarts = 0;
    std::vector<Ref<SiagaItemData>> pool;

    void Build(bool withBag = true) {
        pool = Pool(2, 1);
        win = engine::New<DialogData>();
        win->lines.push_back({nullptr, "Hebat! Tas siagamu sudah lengkap.", nullptr, false});
        // The builder gets a copy of the pool, so the test can go on using its own entries as keys
        // for ItemFor.
        s = BuildBagScene({1000, 600}, pool, [&](BagScene& b) {
            b.controller->shuffle = false;
            // Clears the controller's reference alone; the bag object stays in the scene.
            if (!withBag) b.controller->bag = nullptr;
            GameObject* dm = GameObject::Create("DialogManager", b.root);
            manager = dm->AddComponent<DialogManager>();
            // The dialog's object starts switched off, so the controller has to activate it before
            // the win dialog can run.
            dm->SetActive(false);
            b.controller->dialogManager = manager;
            b.controller->winDialog = win;
        });
        rec.Attach(*s.controller);
        manager->onDialogStart.AddListener([this] { ++dialogStarts; });
        h.Step(kDt);
    }
};

// Completion is checked when a flight lands, against the number of items tapped, not landed. With
// both tapped, the first landing finds the count full and finishes the game while the second item
// is still flying. The second landing runs the same check and must not report again.
TEST_F(SiagaBagWinTest, CompletionComesWhenTheFirstOfTwoFlightsLandsAndOnlyOnce) {
    Build();
    TapItem(h, s.ItemFor(pool[0].get()));
    TapItem(h, s.ItemFor(pool[1].get()));
    EXPECT_EQ(s.progress->text(), "2/2") << "the count reaches its total at the second tap";
    EXPECT_EQ(rec.complete, 0);

    // The second tap has already used 2 steps, so these bring the count to 25, one short of the
    // landing.
    for (int i = 0; i < 23; ++i) h.Step(kDt);  // the first flight lands in the 26th frame after its tap
    EXPECT_EQ(rec.complete, 0);
    h.Step(kDt);
    EXPECT_EQ(rec.complete, 1);
    EXPECT_TRUE(manager->gameObject().activeSelf()) << "the manager's object is switched on";
    EXPECT_EQ(dialogStarts, 1);
    EXPECT_EQ(s.ItemFor(pool[1].get())->transform().parent(), s.playField) << "still flying";

    h.Advance(1.0, kDt);
    EXPECT_EQ(s.ItemFor(pool[1].get())->transform().parent(), s.bag) << "the second lands after onComplete";
    EXPECT_EQ(rec.complete, 1);
    EXPECT_EQ(dialogStarts, 1);

    // Finished: taps are ignored entirely.
    TapItem(h, s.ItemFor(pool[2].get()));
    EXPECT_EQ(rec.wrong, 0);
}

TEST_F(SiagaBagWinTest, WithoutABagItemsShrinkInPlaceAndTheGameStillCompletes) {
    Build(false);
    SiagaBagItem* a = s.ItemFor(pool[0].get());
    const Vec2 where = a->transform().anchoredPosition;
    const float scale = a->transform().localScale.x;
    TapItem(h, a);
    TapItem(h, s.ItemFor(pool[1].get()));
    // 32 steps outlast both flights, which need 26 steps from their taps.
    h.Advance(0.5, kDt);
    EXPECT_EQ(a->transform().parent(), s.playField);
    EXPECT_NEAR(a->transform().anchoredPosition.x, where.x, 1e-3);
    EXPECT_FLOAT_EQ(a->transform().localScale.x, scale * 0.5f);
    EXPECT_EQ(rec.complete, 1);
}

TEST_F(SiagaBagWinTest, BagDestroyedDuringTheFlightLeavesTheItemWhereItFlew) {
    Build();
    SiagaBagItem* a = s.ItemFor(pool[0].get());
    // Read in advance, because s.bag points to a destroyed object later in this test.
    const Vec3 bagWorld = s.bag->position();
    TapItem(h, a);
    TapItem(h, s.ItemFor(pool[1].get()));
    h.Advance(0.2, kDt);
    engine::Destroy(&s.bag->gameObject());
    h.Advance(0.5, kDt);

    ASSERT_TRUE(Ref<SiagaBagItem>(a)) << "the item is not destroyed with the bag";
    EXPECT_EQ(a->transform().parent(), s.playField);
    // The item still arrives at the bag's old place, so the flight must keep its target itself and
    // not ask the bag for it in every frame.
    EXPECT_NEAR(a->transform().position().x, bagWorld.x, 1e-3);
    EXPECT_NEAR(a->transform().position().y, bagWorld.y, 1e-3);
    EXPECT_EQ(rec.complete, 1) << "the completion check still runs at the end of each flight";
}

TEST_F(SiagaBagWinTest, BagDestroyedInTheFrameOfLandingDoesNotTakeTheItemWithIt) {
    Build();
    SiagaBagItem* a = s.ItemFor(pool[0].get());
    TapItem(h, a);
    // After these steps the item stands on the bag and the next frame is the one that lands it.
    for (int i = 0; i < 25; ++i) h.Step(kDt);
    // Pending destruction at the end of the frame in which the item would land.
    engine::Destroy(&s.bag->gameObject());
    // The bag still exists while this frame runs, but its removal at the end would take its
    // children along. The landing must therefore refuse a bag that is already marked for
    // destruction, not just one that is gone.
    h.Step(kDt);
    h.Step(kDt);
    ASSERT_TRUE(Ref<SiagaBagItem>(a));
    EXPECT_EQ(a->transform().parent(), s.playField);
}

TEST_F(SiagaBagWinTest, ControllerGoneBeforeTheFlightEndsIsNotCalled) {
    Build();
    SiagaBagItem* a = s.ItemFor(pool[0].get());
    TapItem(h, a);
    TapItem(h, s.ItemFor(pool[1].get()));
    // Removes the component while both items are in the air. They move on their own and still land
    // in the bag, but the report at the end has to notice that its controller is gone. The count
    // was already full, so a report that got through would raise complete.
    engine::Destroy(s.controller);
    h.Advance(0.5, kDt);
    EXPECT_EQ(rec.complete, 0);
    EXPECT_EQ(a->transform().parent(), s.bag);
}

TEST_F(SiagaBagControllerTest, PoolWithoutImportantItemsNeverCompletes) {
    Recorder rec;
    // Zero of zero already looks like a full count, so equality alone must not end the game,
    // neither at the start nor after the wrong taps.
    BagScene s = BuildBagScene({1000, 600}, Pool(0, 2), [&](BagScene& b) { rec.Attach(*b.controller); });
    h.Step(kDt);
    for (auto* it : s.Items()) TapItem(h, it);
    h.Advance(1, kDt);
    EXPECT_EQ(rec.wrong, 2);
    EXPECT_EQ(rec.complete, 0);
    EXPECT_EQ(s.progress->text(), "0/0");
}

}  // namespace
