/*
 * Checks how YouTubePlayerController turns user input into a video ID and hands a watch address to
 * the system. Input is reduced to an ID first, and the address is then built from that ID, so what
 * was typed is not passed on as it stands. The harness records opened addresses, and the fixture
 * counts the opened and closed events of every controller in a test together. Nothing is played
 * inside the game, which is why IsOpen stays false in these tests even after a video was opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Utilities/YouTubePlayerController.h"
#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/GameObject.h"
#include "engine/Platform/Application.h"

using Pelomar::Utilities::YouTubePlayerController;
using engine::LogLevel;

namespace {

constexpr double kDt = 1.0 / 16;
// Exactly eleven characters, with both letter cases, digits, an underscore and a hyphen, so a
// parser that left out one of these kinds would fail nearly every test here.
const std::string kId = "abcDEF123_-";
// Has to stay below kId: objects in one source file are initialised from top to bottom, and this
// one reads the other.
const std::string kWatch = "https://www.youtube.com/watch?v=" + kId;

class YouTubePlayerControllerTest : public ::testing::Test {
protected:
    // The object stays off until the settings and listeners are in place. Auto-play acts on its
    // own when the controller starts, so both must be there before that.
    YouTubePlayerController* Make(const std::string& defaultUrl = {}, bool autoPlay = false) {
        engine::GameObject* o = engine::GameObject::Create("VideoLink");
        o->SetActive(false);
        auto* c = o->AddComponent<YouTubePlayerController>();
        c->defaultVideoUrl = defaultUrl;
        c->autoPlay = autoPlay;
        c->OnVideoOpened.AddListener([this] { ++opened; });
        c->OnVideoClosed.AddListener([this] { ++closed; });
        o->SetActive(true);
        return c;
    }
    engine::testing::Harness h{320, 240};
    int opened = 0, closed = 0;
};

}  // namespace

TEST_F(YouTubePlayerControllerTest, TheIdComesFromABareIdOrOneOfTheFourLinkForms) {
    struct Case {
        std::string input;
        std::string id;
    };
    // Blanks around the input are trimmed, then a bare ID must be the whole text, which is why one
    // extra letter makes it fail. Inside a link the first eleven ID characters are enough and
    // whatever follows is ignored. A form that does not fit gives way to the next: "short" has
    // five characters, so the youtu.be link after it is used.
    const std::vector<Case> cases = {
        {"", ""},
        {"   ", ""},
        {kId, kId},
        {"  " + kId + "\t\n", kId},
        {kId + "X", ""},  // twelve ID characters are no ID, and no link
        {"abc DEF 12", ""},
        {"https://www.youtube.com/watch?v=" + kId, kId},
        {"https://www.youtube.com/watch?feature=share&v=" + kId, kId},
        {"https://m.youtube.com/watch?v=" + kId + "&t=30", kId},
        {"https://example.org/page?v=" + kId, kId},  // the parameter counts on any host
        {"https://youtu.be/" + kId, kId},
        {"https://youtu.be/" + kId + "?si=share", kId},
        {"https://www.youtube.com/embed/" + kId, kId},
        {"https://youtube.com/shorts/" + kId, kId},
        {"https://music.youtube.com/embed/" + kId, kId},
        {"https://www.youtube.com/watch?v=" + kId + "XYZ", kId},  // the first 11 of a longer run
        {"https://www.youtube.com/watch?v=short&x=1 https://youtu.be/" + kId, kId},  // v= too short: later forms tried
        {"https://YOUTU.BE/" + kId, ""},  // case-sensitive
        {"https://youtuXbe/" + kId, ""},  // the dot is a dot
        {"https://www.youtube.com/v/" + kId, ""},
        {"https://www.youtube.com/watch?v=abc", ""},
    };
    // The brackets in the message make blank and empty inputs visible when a row fails.
    for (const Case& c : cases) EXPECT_EQ(YouTubePlayerController::ExtractVideoId(c.input), c.id) << "[" << c.input << "]";
}

TEST_F(YouTubePlayerControllerTest, PlayOpensTheWatchPageWithAnOptionalStartTime) {
    YouTubePlayerController* c = Make();
    struct Case {
        int start;
        std::string url;
    };
    const std::vector<Case> cases = {
        {0, kWatch},
        {-5, kWatch},
        {90, kWatch + "&t=90"},
    };
    // The input is a short link, yet the watch form is opened. Zero and negative starts add no
    // time at all, while 90 adds "&t=90".
    for (const Case& k : cases) {
        c->startAtSeconds = k.start;
        c->Play("https://youtu.be/" + kId);
        ASSERT_FALSE(h.openedUrls().empty());
        EXPECT_EQ(h.openedUrls().back(), k.url);
    }
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(h.CountLogged("[YouTubePlayerController] Playing video ID: " + kId), 3u);
    EXPECT_FALSE(c->IsOpen());
}

TEST_F(YouTubePlayerControllerTest, OnlyTheParsedIdReachesTheAddress) {
    YouTubePlayerController* c = Make();
    // The ID ends at the quote, which is not an ID character. The rest of the text is dropped, and
    // the address is exactly the one a plain link gives.
    c->Play("https://youtu.be/" + kId + "\"; rm -rf ~ #");
    ASSERT_EQ(h.openedUrls().size(), 1u);
    EXPECT_EQ(h.openedUrls()[0], kWatch);
}

TEST_F(YouTubePlayerControllerTest, InputWithoutAnIdWarnsAndOpensNothing) {
    YouTubePlayerController* c = Make();
    c->Play("bukan tautan video");
    EXPECT_TRUE(h.Logged(LogLevel::Warning, "[YouTubePlayerController] Could not parse a video ID from: bukan tautan video"));
    EXPECT_TRUE(h.openedUrls().empty());
    EXPECT_EQ(opened, 0);
    c->PlayDefault();  // an empty default is no ID either
    EXPECT_TRUE(h.Logged(LogLevel::Warning, "[YouTubePlayerController] Could not parse a video ID from: "));
    EXPECT_EQ(opened, 0);
}

TEST_F(YouTubePlayerControllerTest, AnAddressTheSystemRefusesIsNotReportedAsOpened) {
    // Takes the place of the opener in use and answers false to each address. The "Playing" line
    // is logged even so; the event alone depends on the answer.
    engine::Application::SetUrlOpener([](const std::string&) { return false; });
    YouTubePlayerController* c = Make();
    c->Play(kId);
    EXPECT_TRUE(h.Logged("[YouTubePlayerController] Playing video ID: " + kId));
    EXPECT_EQ(opened, 0);
}

TEST_F(YouTubePlayerControllerTest, AutoPlayOpensTheDefaultAtStartAndCloseOnlySaysClosed) {
    // This one has a valid default but no auto-play, so the single address opened after the step
    // must come from the second controller.
    Make(kWatch, false);
    YouTubePlayerController* autoOne = Make("https://www.youtube.com/shorts/" + kId, true);
    EXPECT_TRUE(h.openedUrls().empty()) << "it opens when it starts, before its first frame";
    h.Step(kDt);
    ASSERT_EQ(h.openedUrls().size(), 1u);
    // The default was a shorts link; auto-play takes the same way through the ID and opens the
    // watch form.
    EXPECT_EQ(h.openedUrls()[0], kWatch);
    EXPECT_EQ(opened, 1);
    // Close raises its event although IsOpen is false, and it touches neither the opened count nor
    // the list of addresses.
    autoOne->Close();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(h.openedUrls().size(), 1u);
    EXPECT_FALSE(autoOne->IsOpen());
    // Works again after Close, so closing does not leave the controller unable to open the
    // default.
    autoOne->PlayDefault();
    EXPECT_EQ(opened, 2);
}
