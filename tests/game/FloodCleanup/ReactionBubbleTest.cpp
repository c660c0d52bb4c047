#include "engine/Media/Sprite.h"
#include "engine/Media/Texture2D.h"
#include "tests/game/FloodCleanup/FloodFixture.h"

using namespace floodtest;

namespace {

// Bima and Tara's remarks, asked for through the controller's public reports with scripted draws:
// a thrown-away bottle draws the chance, then (if a remark comes) the line; a missed bottle draws
// only the line.
class ReactionBubbleTest : public FloodFixture {
protected:
    fc::FallingItem* bottle = nullptr;
    engine::Ref<engine::Sprite> bimaFace;

    void SetUp() override {
        FloodFixture::SetUp();
        bimaFace = engine::Sprite::Create(engine::Texture2D::Create(4, 4, "bima"), "bima");
        bima->portrait = bimaFace;
        Build();
        ctl->itemPool.clear();
        ctl->gameDuration = 0;  // no time-low remark in the way
        h.Step(kDt);
        auto* go = engine::Instantiate(prefab, &field->gameObject());
        bottle = go->GetComponent<fc::FallingItem>();
        bottle->Setup(botol, ctl, 0, -10000);
    }

    void Thrown(float chance, float line) {
        h.ScriptRandom({chance, line});
        ctl->NotifyCollected(bottle);
    }
    void Missed(float line) {
        h.ScriptRandom({line});
        ctl->NotifyMissed(bottle);
    }
};

}  // namespace

TEST_F(ReactionBubbleTest, SuccessRemarkShowsTheSpeakerInColourWithPortraitForTwoSeconds) {
    Thrown(0.5f, 0.0f);  // 0.5 <= 0.5: a remark; line 0
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_EQ(bubbleName->text(), "Bima");
    EXPECT_EQ(bubbleName->color(), bima->nameColor);
    EXPECT_EQ(bubbleText->text(), "Hebat!");
    EXPECT_TRUE(bubbleImage->enabled());
    EXPECT_EQ(bubbleImage->sprite(), bimaFace);
    h.Advance(2 - 1.0 / 64, kDt);
    EXPECT_TRUE(bubble->activeSelf());
    h.Step(kDt);
    EXPECT_FALSE(bubble->activeSelf());

    Thrown(0.0f, 0.99f);  // too soon after the last remark? 2 s < 3 s cooldown
    EXPECT_EQ(h.scriptedRandomLeft(), 1u);  // the chance was drawn, the line was not
    EXPECT_FALSE(bubble->activeSelf());
}

TEST_F(ReactionBubbleTest, CooldownHoldsBackSuccessRemarksButNotMisses) {
    Thrown(0.0f, 0.99f);  // line 5
    EXPECT_EQ(bubbleText->text(), "Kalian luar biasa!");
    h.Advance(1, kDt);
    Thrown(0.0f, 0.0f);  // 1 s later: held back whatever the draw
    EXPECT_EQ(bubbleText->text(), "Kalian luar biasa!");

    h.Advance(0.5, kDt);
    Missed(0.99f);  // a miss comes at once and replaces the remark on screen
    EXPECT_EQ(bubbleName->text(), "Tara");
    EXPECT_EQ(bubbleText->text(), "Kita pasti bisa menjaga lingkungan!");
    EXPECT_EQ(bubbleName->color(), tara->nameColor);
    EXPECT_FALSE(bubbleImage->enabled());  // Tara has no portrait here

    h.Advance(2.5, kDt);
    Thrown(0.0f, 0.4f);  // 2.5 s after the miss: still held back
    EXPECT_FALSE(bubble->activeSelf());
    h.Advance(0.5, kDt);
    Thrown(0.0f, 0.4f);  // 3 s after it: line 2
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_EQ(bubbleText->text(), "Bagus sekali!");
}

TEST_F(ReactionBubbleTest, ChanceDrawDecidesWhetherASuccessRemarkComes) {
    struct Case {
        float chance, draw;
        bool shown;
    };
    const Case cases[] = {{0.5f, 0.51f, false}, {0.5f, 0.5f, true}, {0.0f, 0.0f, true},
                          {0.0f, 0.01f, false}, {1.0f, 1.0f, true}};
    for (const Case& c : cases) {
        h.Advance(3.1, kDt);
        ctl->successReactionChance = c.chance;
        Thrown(c.draw, 0.0f);
        EXPECT_EQ(bubble->activeSelf(), c.shown) << c.chance << " " << c.draw;
        h.Advance(2.1, kDt);
    }
}

TEST_F(ReactionBubbleTest, UnknownSpeakerKeepsTheLabelColourAndHidesThePortrait) {
    ctl->reactionCharacters.clear();
    bubbleName->SetColor({0.1f, 0.2f, 0.3f, 1});
    Thrown(0.0f, 0.0f);
    EXPECT_EQ(bubbleName->text(), "Bima");
    EXPECT_EQ(bubbleName->color(), (engine::Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_FALSE(bubbleImage->enabled());
    EXPECT_FALSE(bubbleImage->sprite());
}

TEST_F(ReactionBubbleTest, FirstCharacterWithTheNameWinsAndDestroyedOnesAreSkipped) {
    auto* other = engine::New<Pelomar::Dialog::DialogCharacter>();
    other->characterName = "Bima";
    other->nameColor = {0, 1, 0, 1};
    auto* gone = engine::New<Pelomar::Dialog::DialogCharacter>();
    gone->characterName = "Bima";
    ctl->reactionCharacters = {gone, other, bima};
    engine::Destroy(gone);
    h.Step(kDt);
    Thrown(0.0f, 0.0f);
    EXPECT_EQ(bubbleName->color(), (engine::Color{0, 1, 0, 1}));
    EXPECT_FALSE(bubbleImage->enabled());
}

TEST_F(ReactionBubbleTest, ZeroSecondsStillShowsTheRemarkForATenthOfASecond) {
    ctl->reactionSeconds = 0;
    Thrown(0.0f, 0.0f);
    h.Advance(0.09, kDt);
    EXPECT_TRUE(bubble->activeSelf());
    h.Advance(0.02, kDt);
    EXPECT_FALSE(bubble->activeSelf());
}

TEST_F(ReactionBubbleTest, WithoutABubbleNothingIsShownAndTheCooldownIsNotTouched) {
    ctl->reactionBubble = nullptr;
    Missed(0.0f);
    EXPECT_EQ(h.scriptedRandomLeft(), 1u);  // not even the line was drawn
    h.ScriptRandom({});
    ctl->reactionBubble = bubble;
    Thrown(0.0f, 0.0f);  // right after: no cooldown from the missing bubble
    EXPECT_TRUE(bubble->activeSelf());
}

TEST_F(ReactionBubbleTest, StartingARoundHidesTheBubbleAtOnce) {
    Missed(0.0f);
    EXPECT_TRUE(bubble->activeSelf());
    ctl->StartGame();
    EXPECT_FALSE(bubble->activeSelf());
    h.Advance(2.5, kDt);  // the old remark runs out quietly
    EXPECT_FALSE(bubble->activeSelf());
    EXPECT_TRUE(h.log().empty());
}
