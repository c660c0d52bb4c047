#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Scripts/Dialog/DialogCharacter.h"
#include "Scripts/Dialog/DialogData.h"
#include "Scripts/Dialog/DialogLine.h"
#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Engine.h"
#include "scenes/content/DialogContent.h"

using namespace Pelomar::Dialog;
using engine::Color;

namespace {

class DialogDataTest : public ::testing::Test {
protected:
    engine::testing::Harness h{320, 240};
};

const char* const kDialogs[] = {"flood_win", "flood_lose", "bag_win", "demo"};

}  // namespace

TEST_F(DialogDataTest, NewAssetsHaveTheirDefaults) {
    DialogCharacter ch;
    EXPECT_EQ(ch.name, "NewDialogCharacter");
    EXPECT_EQ(ch.characterName, "");
    EXPECT_FALSE(ch.portrait);
    EXPECT_EQ(ch.nameColor, Color(1, 1, 1, 1));

    DialogData data;
    EXPECT_EQ(data.name, "NewDialogData");
    EXPECT_EQ(data.Count(), 0);
    data.lines.resize(3);
    EXPECT_EQ(data.Count(), 3);

    DialogLine line;
    EXPECT_FALSE(line.character);
    EXPECT_FALSE(line.voiceOver);
    EXPECT_FALSE(line.jedaTanyaJawab);
}

TEST_F(DialogDataTest, NarratorLineIsNamelessWhiteAndWithoutPortrait) {
    DialogLine line;
    line.text = "Halo";
    EXPECT_EQ(line.SpeakerName(), "");
    EXPECT_EQ(line.SpeakerColor(), Color::white());
    EXPECT_FALSE(line.Portrait());
}

TEST_F(DialogDataTest, CharacterWithEmptyNameKeepsItsColour) {
    auto* ch = engine::New<DialogCharacter>();
    ch->nameColor = Color(0.2f, 0.4f, 0.6f, 1);
    DialogLine line;
    line.character = ch;
    EXPECT_EQ(line.SpeakerName(), "");
    EXPECT_EQ(line.SpeakerColor(), Color(0.2f, 0.4f, 0.6f, 1));
}

TEST_F(DialogDataTest, DestroyedCharacterMakesANarratorLine) {
    auto* ch = engine::New<DialogCharacter>();
    ch->characterName = "Bima";
    ch->nameColor = Color(0, 0, 1, 1);
    DialogLine line;
    line.character = ch;
    EXPECT_EQ(line.SpeakerName(), "Bima");

    engine::Destroy(ch);
    EXPECT_EQ(line.SpeakerName(), "Bima");  // destruction waits for the end of the frame
    h.Step(1.0 / 64);
    EXPECT_EQ(line.SpeakerName(), "");
    EXPECT_EQ(line.SpeakerColor(), Color::white());
    EXPECT_FALSE(line.Portrait());
}

TEST_F(DialogDataTest, BimaAndTaraAreFoundByTheirExactNames) {
    auto bima = scenes::content::FindDialogCharacter("Bima");
    auto tara = scenes::content::FindDialogCharacter("Tara");
    ASSERT_TRUE(bima);
    ASSERT_TRUE(tara);
    EXPECT_NE(bima->nameColor, tara->nameColor);
    EXPECT_NE(bima->nameColor, Color::white());
    EXPECT_FALSE(scenes::content::FindDialogCharacter("bima"));
    EXPECT_FALSE(scenes::content::FindDialogCharacter("Bima "));
    EXPECT_TRUE(h.log().empty());
}

TEST_F(DialogDataTest, EveryDialogueLoadsWithSharedSpeakersAndNoReport) {
    for (const char* name : kDialogs) {
        SCOPED_TRACE(name);
        auto data = scenes::content::LoadDialog(name);
        ASSERT_TRUE(data);
        EXPECT_GT(data->Count(), 0);
        EXPECT_FALSE(data->dialogId.empty());
        for (const DialogLine& line : data->lines) {
            EXPECT_FALSE(line.text.empty());
            if (line.character) {
                // The very asset of the character list, not a copy.
                EXPECT_EQ(line.character, scenes::content::FindDialogCharacter(line.character->characterName));
            }
        }
        // Loaded once and shared.
        EXPECT_EQ(scenes::content::LoadDialog(name), data);
    }
    EXPECT_TRUE(h.log().empty()) << h.log().front().text;
}

TEST_F(DialogDataTest, EveryDialogueNamesAVoiceForEachLineAndTheFileExists) {
    for (const char* name : kDialogs) {
        SCOPED_TRACE(name);
        auto data = scenes::content::LoadDialog(name);
        ASSERT_TRUE(data);
        auto voices = scenes::content::VoiceFilesOf(name);
        EXPECT_EQ(static_cast<int>(voices.size()), data->Count());
        for (const auto& v : voices) {
            EXPECT_TRUE(std::filesystem::exists(std::string(PELOMAR_ASSET_DIR) + "/" + v)) << v;
        }
    }
}

TEST_F(DialogDataTest, MissingDialogueIsReportedWithItsPath) {
    EXPECT_FALSE(scenes::content::LoadDialog("no_such_dialog"));
    EXPECT_TRUE(h.Logged(engine::LogLevel::Error, "[DialogContent] dialog/no_such_dialog.json: file not found"));
}

TEST_F(DialogDataTest, DamagedFieldsAreReportedAndTheRestIsRead) {
    auto data = scenes::content::ParseDialogText(R"({
        "dialogId": "rusak",
        "lines": [
            { "character": "Bima", "text": "Satu" },
            { "character": "Siapa", "text": "Dua" },
            { "text": 3, "jedaTanyaJawab": "ya" },
            "bukan baris",
            { "text": "Empat", "jedaTanyaJawab": true }
        ]
    })", "dialog/rusak.json");
    ASSERT_TRUE(data);
    ASSERT_EQ(data->Count(), 4);
    EXPECT_EQ(data->lines[0].SpeakerName(), "Bima");
    EXPECT_FALSE(data->lines[1].character);
    EXPECT_EQ(data->lines[1].text, "Dua");
    EXPECT_EQ(data->lines[2].text, "");
    EXPECT_FALSE(data->lines[2].jedaTanyaJawab);
    EXPECT_TRUE(data->lines[3].jedaTanyaJawab);
    for (const char* report : {
             "[DialogContent] dialog/rusak.json: lines[1].character \"Siapa\" is not in dialog/characters.json",
             "[DialogContent] dialog/rusak.json: lines[2].text is not a text",
             "[DialogContent] dialog/rusak.json: lines[2].jedaTanyaJawab is not true or false",
             "[DialogContent] dialog/rusak.json: lines[3] is not an object"}) {
        EXPECT_TRUE(h.Logged(engine::LogLevel::Error, report)) << report;
    }
    EXPECT_FALSE(scenes::content::ParseDialogText("{ nope", "dialog/x.json"));
    EXPECT_TRUE(h.Logged("[DialogContent] dialog/x.json: not valid JSON"));
}
