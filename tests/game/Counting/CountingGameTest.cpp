/*
 * Plays the counting game through taps and checks its rules: the buttons must be pressed in order,
 * a wrong press is logged and buzzes, and reaching the last number starts a wait after which the
 * row is built again. Build replaces the scene, attaches the listeners and runs the first frame,
 * in which the game makes its buttons. Tests then use Press, which spends two frames on a tap, and
 * read the count label, the events, the one-shot clips and the log. ExpectLook checks the whole
 * row for a given count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CountingFixture.h"

using namespace counting_test;

namespace {

class CountingGameTest : public ::testing::Test {
protected:
    engine::testing::Harness h{1920, 1080};
    CountingScene s;
    std::vector<std::string> events;  // "count" and "max", in the order raised

    // The first frame has to run before a press: Press taps at a button's position, which the
    // layout sets in that frame. The listeners are attached before it, so events raised at the
    // start would be recorded. Build clears neither events nor the log nor the audio record; a
    // test that builds more than once must clear what it checks.
    void Build(const std::function<void(CountingScene&)>& configure = {},
               std::vector<Label> labels = {Label::Rich, Label::Rich}) {
        s = BuildCountingScene(configure, std::move(labels));
        s.game->OnCountEvent.AddListener([this] { events.emplace_back("count"); });
        s.game->OnMaxCountReached.AddListener([this] { events.emplace_back("max"); });
        h.Step(kDt);  // the game starts and the row lays its buttons out
    }

    std::vector<std::string> OneShots() const {
        std::vector<std::string> out;
        for (const AudioEvent& e : h.audio()) {
            if (e.kind == AudioEvent::Kind::OneShot) out.push_back(e.clip);
        }
        return out;
    }

    // Counted buttons are off and dim, the next is live in its own colours, later ones can be
    // pressed but look dim; each keeps its disabled colour, multiplier and fade.
    void ExpectLook(int count) const {
        const ColorBlock t = TemplateColors();
        const auto live = s.Live();
        for (std::size_t k = 0; k < live.size(); ++k) {
            const Button* b = live[k]->GetComponent<Button>();
            ASSERT_NE(b, nullptr);
            // Zero-based, so it equals the count at which this button is the next one. At count 2
            // of five, buttons 1 and 2 are off, button 3 has the template's colours, and 4 and 5
            // take presses but look dim. At count 5 no button is next and all are off.
            const int number = static_cast<int>(k);
            EXPECT_TRUE(b->gameObject().activeSelf());
            EXPECT_EQ(b->interactable(), number >= count) << "button " << k + 1 << " at count " << count;
            const bool next = number == count;
            EXPECT_EQ(b->colors.normalColor, next ? t.normalColor : t.disabledColor) << k + 1 << " at " << count;
            EXPECT_EQ(b->colors.highlightedColor, next ? t.highlightedColor : t.disabledColor) << k + 1;
            EXPECT_EQ(b->colors.pressedColor, next ? t.pressedColor : t.disabledColor) << k + 1;
            EXPECT_EQ(b->colors.selectedColor, next ? t.selectedColor : t.disabledColor) << k + 1;
            EXPECT_EQ(b->colors.disabledColor, t.disabledColor);
            EXPECT_EQ(b->colors.colorMultiplier, t.colorMultiplier);
            EXPECT_EQ(b->colors.fadeDuration, t.fadeDuration);
        }
    }
};

TEST_F(CountingGameTest, CountingToFiveThenTheRowIsBuiltAgainAfterTheDelay) {
    Build();
    ASSERT_EQ(s.Live().size(), 5u);
    EXPECT_EQ(s.count->text(), "0");
    ExpectLook(0);

    // A Ref turns false once its object is destroyed, which a raw pointer could not tell. The
    // checks after the rebuild depend on it.
    std::vector<Ref<GameObject>> old;
    for (GameObject* o : s.Live()) old.emplace_back(o);
    for (int n = 1; n <= 5; ++n) {
        Press(h, s.ButtonFor(n));
        EXPECT_EQ(s.count->text(), std::to_string(n));
        ExpectLook(n);
    }
    // On screen too: the last button, the next until the end, now shows the dim colour.
    const ColorBlock t = TemplateColors();
    // The template's fade is 0, so the tint is there without waiting. The multiplier is applied to
    // it: a red of 0.5 becomes 0.5 * 1.25 = 0.625.
    EXPECT_EQ(s.ButtonFor(5)->targetGraphic->tint(), t.disabledColor * t.colorMultiplier);
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"satu", "dua", "tiga", "empat", "lima"}));
    EXPECT_EQ(events, (std::vector<std::string>{"count", "count", "count", "count", "count", "max"}));
    EXPECT_FALSE(h.Logged("Salah!")) << "right presses write nothing";

    // A foreign child of the container goes with the buttons at the rebuild.
    Ref<GameObject> foreign(GameObject::Create("Hiasan", s.container));
    // 23 frames of 0.0625 s stop one frame short of the 1.5 s wait, and the next step reaches it;
    // a wait one frame longer or shorter would fail.
    for (int i = 0; i < 23; ++i) h.Step(kDt);  // 1.4375 s after the last press
    EXPECT_EQ(s.count->text(), "5");
    EXPECT_TRUE(old[0]);
    h.Step(kDt);  // 1.5 s: rebuilt; the old ones are gone at the end of this frame
    for (const auto& o : old) EXPECT_FALSE(o);
    EXPECT_FALSE(foreign);
    // childCount also counts children that are on their way out, unlike Live(), so five means that
    // the old row has really gone.
    EXPECT_EQ(s.container->childCount(), 5u);
    EXPECT_EQ(s.count->text(), "0");
    ExpectLook(0);

    // The new row counts again.
    Press(h, s.ButtonFor(1));
    EXPECT_EQ(s.count->text(), "1");
    EXPECT_EQ(OneShots().back(), "satu");
}

TEST_F(CountingGameTest, AWrongPressLogsAndBuzzesAndChangesNothing) {
    Build();
    Press(h, s.ButtonFor(1));
    const ColorBlock t = TemplateColors();
    EXPECT_EQ(s.ButtonFor(2)->targetGraphic->tint(), t.normalColor * t.colorMultiplier) << "the next one lights up";
    EXPECT_EQ(s.ButtonFor(3)->targetGraphic->tint(), t.disabledColor * t.colorMultiplier);
    events.clear();
    // Button 3 looks dim but is interactable, so the click arrives and the game itself judges it:
    // the count is 1, 2 is due, 3 was pressed.
    Press(h, s.ButtonFor(3));
    EXPECT_TRUE(h.Logged(LogLevel::Info, "Salah! Harusnya 2, tapi klik 3"));
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"satu", "salah"}));
    EXPECT_EQ(s.count->text(), "1");
    EXPECT_TRUE(events.empty());
    ExpectLook(1);

    // A counted button takes no click at all: no line, no sound.
    h.ClearLog();
    Press(h, s.ButtonFor(1));
    EXPECT_EQ(h.CountLogged("Salah!"), 0u);
    EXPECT_EQ(OneShots().size(), 2u);
    EXPECT_EQ(s.count->text(), "1");
}

TEST_F(CountingGameTest, WithoutTheErrorClipOrTheSourceAWrongPressIsSilent) {
    for (bool noSource : {false, true}) {
        Build([noSource](CountingScene& c) {
            if (noSource) {
                c.game->audioSource = nullptr;
            } else {
                c.game->errorSound = nullptr;
            }
        });
        AudioMixer::Get().ClearRecord();
        // Without the clearing, a "Salah!" line from the first round would satisfy the check in
        // the second.
        h.ClearLog();
        Press(h, s.ButtonFor(2));
        EXPECT_TRUE(h.Logged("Salah! Harusnya 1, tapi klik 2")) << noSource;
        EXPECT_TRUE(OneShots().empty()) << noSource;
    }
}

TEST_F(CountingGameTest, PressesWhileTheRestartIsPendingAreIgnored) {
    Build([](CountingScene& c) { c.game->numberOfButtonsToSpawn = 2; });
    Press(h, s.ButtonFor(1));
    Press(h, s.ButtonFor(2));
    ExpectLook(2);
    // Every button is off now; a listener called anyway (as a scene could) changes nothing.
    s.ButtonFor(1)->onClick.Invoke();
    s.ButtonFor(2)->onClick.Invoke();
    EXPECT_FALSE(h.Logged("Salah!"));
    EXPECT_EQ(OneShots().size(), 2u);
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(s.count->text(), "2");
}

TEST_F(CountingGameTest, ResetDuringTheWaitRebuildsAtOnceAndCancelsTheRestart) {
    Build([](CountingScene& c) { c.game->numberOfButtonsToSpawn = 3; });
    for (int n = 1; n <= 3; ++n) Press(h, s.ButtonFor(n));
    h.Advance(0.5, kDt);
    s.game->ResetGame();
    EXPECT_EQ(s.count->text(), "0");
    h.Step(kDt);
    std::vector<Ref<GameObject>> rebuilt;
    for (GameObject* o : s.Live()) rebuilt.emplace_back(o);
    ASSERT_EQ(rebuilt.size(), 3u);
    ExpectLook(0);
    // With a count of 1, a restart that was still pending would show in two ways: the label would
    // go back to 0 and the Refs would turn false.
    Press(h, s.ButtonFor(1));
    h.Advance(2, kDt);  // past where the cancelled restart would have come
    for (const auto& o : rebuilt) EXPECT_TRUE(o) << "no second rebuild";
    EXPECT_EQ(s.count->text(), "1");
}

TEST_F(CountingGameTest, ResetTakesANewNumberOfButtons) {
    Build();
    s.game->numberOfButtonsToSpawn = 10;
    s.game->ResetGame();
    h.Step(kDt);
    ASSERT_EQ(s.Live().size(), 10u);
    for (int n = 1; n <= 10; ++n) Press(h, s.ButtonFor(n));
    EXPECT_EQ(s.count->text(), "10");
    EXPECT_EQ(OneShots().back(), "sepuluh");
    EXPECT_EQ(events.back(), "max");
}

// One row of the label test. names goes into the game's numberNames; expected needs an entry for
// each label, including one that stays empty, because its size is compared with the button's child
// count.
struct LabelCase {
    const char* what;
    std::vector<Label> labels;
    std::vector<std::string> names;
    std::vector<std::string> expected;  // the texts of button 2's labels, in hierarchy order
};

TEST_F(CountingGameTest, LabelsGetTheNumberAndTheName) {
    // A single usable label gets the number, a line break and the name; two get one part each. A
    // rich label is preferred to a plain one. With a missing name the number is still written, and
    // a single label keeps its line break.
    const std::vector<LabelCase> cases = {
        {"one rich label", {Label::Rich}, kNames, {"2\ndua"}},
        {"two rich labels", {Label::Rich, Label::Rich}, kNames, {"2", "dua"}},
        {"a third label is left alone", {Label::Rich, Label::Rich, Label::Rich}, kNames, {"2", "dua", ""}},
        {"one plain label", {Label::Plain}, kNames, {"2\ndua"}},
        {"two plain labels", {Label::Plain, Label::Plain}, kNames, {"2", "dua"}},
        {"a rich label wins over a plain one", {Label::Plain, Label::Rich}, kNames, {"", "2\ndua"}},
        {"a hidden label is skipped", {Label::HiddenRich, Label::Rich}, kNames, {"", "2\ndua"}},
        {"names missing, one label", {Label::Rich}, {"satu"}, {"2\n"}},
        {"names missing, two labels", {Label::Rich, Label::Rich}, {}, {"2", ""}},
    };
    for (const LabelCase& c : cases) {
        Build([&](CountingScene& sc) { sc.game->numberNames = c.names; }, c.labels);
        const auto live = s.Live();
        ASSERT_EQ(live.size(), 5u) << c.what;
        const GameObject* button = live[1];
        ASSERT_EQ(button->childCount(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            const auto* label = button->GetChild(i)->GetComponent<TextGraphic>();
            EXPECT_EQ(label->text(), c.expected[i]) << c.what << ", label " << i;
        }
    }
}

TEST_F(CountingGameTest, NoButtonsMeansNothingToPressAndTheCountStaysZero) {
    Build([](CountingScene& c) {
        c.game->numberOfButtonsToSpawn = 0;
        GameObject::Create("Hiasan", c.container);
    });
    EXPECT_EQ(s.container->childCount(), 0u) << "the rebuild still empties the container";
    EXPECT_EQ(s.count->text(), "0");
    EXPECT_TRUE(events.empty());
}

TEST_F(CountingGameTest, MissingTemplateOrContainerLogsAtEveryBuild) {
    for (bool noTemplate : {true, false}) {
        // Cleared before Build, not after, because the first error line comes from the build at
        // the start. ResetGame then writes the second, which makes the two counted below.
        h.ClearLog();
        Build([noTemplate](CountingScene& c) {
            if (noTemplate) {
                c.game->buttonPrefab = nullptr;
            } else {
                c.game->buttonContainer = nullptr;
            }
        });
        EXPECT_TRUE(h.Logged(LogLevel::Error, "Button Prefab atau Button Container belum diisi!")) << noTemplate;
        EXPECT_EQ(s.container->childCount(), 0u);
        EXPECT_EQ(s.count->text(), "0");
        s.game->ResetGame();
        EXPECT_EQ(h.CountLogged("Button Prefab atau Button Container belum diisi!"), 2u);
    }
}

TEST_F(CountingGameTest, ATemplateWithoutAButtonGivesLabelsThatCannotBePressed) {
    Build([](CountingScene& c) { c.game->buttonPrefab = MakeButtonTemplate({Label::Rich}, false); });
    const auto live = s.Live();
    ASSERT_EQ(live.size(), 5u);
    EXPECT_EQ(live[0]->GetChild(0)->GetComponent<TextLabel>()->text(), "1\nsatu");
    // Press cannot be used here: it takes a Button, and these objects have none to give.
    h.Tap(live[0]->transform().position());
    h.Step(kDt);
    h.Step(kDt);
    EXPECT_EQ(s.count->text(), "0");
    EXPECT_TRUE(OneShots().empty());
    EXPECT_FALSE(h.Logged("Salah!"));
}

TEST_F(CountingGameTest, NumbersWithoutASoundAreSilent) {
    Build([](CountingScene& c) {
        // Two ways to have no sound: number 2 has an empty entry, and numbers 4 and 5 lie past the
        // end of the list. The count goes on in both cases.
        c.game->numberSounds.resize(3);
        c.game->numberSounds[1] = nullptr;
    });
    for (int n = 1; n <= 5; ++n) Press(h, s.ButtonFor(n));
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"satu", "tiga"}));
    EXPECT_EQ(s.count->text(), "5");
    EXPECT_EQ(events.back(), "max");
}

TEST_F(CountingGameTest, APressKeepsEachButtonsOwnDisabledColourAndFade) {
    Build();
    // The game starts from the button's current block and only replaces the four state colours.
    Button* second = s.ButtonFor(2);
    second->colors.disabledColor = {1, 0, 0, 1};
    second->colors.colorMultiplier = 2;
    second->colors.fadeDuration = 0.3f;
    // This press makes button 2 the next one, so its four state colours are rewritten while the
    // three values changed above must survive.
    Press(h, s.ButtonFor(1));
    EXPECT_EQ(second->colors.normalColor, TemplateColors().normalColor);
    EXPECT_EQ(second->colors.disabledColor, (Color{1, 0, 0, 1}));
    EXPECT_EQ(second->colors.colorMultiplier, 2);
    EXPECT_EQ(second->colors.fadeDuration, 0.3f);
    // The dim colour comes from the template's block, cached once, not from the button's own.
    EXPECT_EQ(s.ButtonFor(3)->colors.normalColor, TemplateColors().disabledColor);
}

}  // namespace
