/*
 * Checks the dialogue data from the plain asset types up to the shipped content: the fallbacks of
 * a line without a character, the lookup of characters by name, and the loading of dialogues with
 * their voices and portraits. Characters and dialogues are shared assets, so many checks compare
 * identity and not just content. The harness collects the log; shipped content must leave it
 * empty, while missing or damaged content must report the file or field concerned. The damaged
 * cases write their own asset folder and point AssetStore to it before anything is loaded.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Scripts/Dialog/DialogCharacter.h"
#include "Scripts/Dialog/DialogData.h"
#include "Scripts/Dialog/DialogLine.h"
#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Engine.h"
#include "engine/Media/AudioClip.h"
#include "engine/Media/Sprite.h"
#include "engine/Media/Texture2D.h"
#include "engine/Platform/AssetStore.h"
#include "scenes/art/Portraits.h"
#include "scenes/content/DialogContent.h"

using namespace Pelomar::Dialog;
using engine::Color;

namespace {

class DialogDataTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so the log holds what that test
    // caused.
    engine::testing::Harness h{320, 240};
};

// The dialogues that the content tests below go through. A new one is covered only once its name
// is added here.
const char* const kDialogs[] = {"flood_win",           "flood_lose",          "bag_win",
                                "demo",                "mazesafeplace_hint",  "mazesafeplace_guide",
                                "mazesafeplace_river", "mazesafeplace_beach", "mazesafeplace_tree",
                                "mazesafeplace_win"};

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
    // The count follows the list itself, so resizing the list is enough to change it.
    data.lines.resize(3);
    EXPECT_EQ(data.Count(), 3);

    DialogLine line;
    EXPECT_FALSE(line.character);
    EXPECT_FALSE(line.voiceOver);
    EXPECT_FALSE(line.jedaTanyaJawab);
}

// No character is set, so name, colour and portrait all come from the line's fallbacks.
TEST_F(DialogDataTest, NarratorLineIsNamelessWhiteAndWithoutPortrait) {
    DialogLine line;
    line.text = "Halo";
    EXPECT_EQ(line.SpeakerName(), "");
    EXPECT_EQ(line.SpeakerColor(), Color::white());
    EXPECT_FALSE(line.Portrait());
}

// The fallback to white depends on the missing character and not on the empty name: a nameless
// speaker still has a colour.
TEST_F(DialogDataTest, CharacterWithEmptyNameKeepsItsColour) {
    auto* ch = engine::New<DialogCharacter>();
    ch->nameColor = Color(0.2f, 0.4f, 0.6f, 1);
    DialogLine line;
    line.character = ch;
    EXPECT_EQ(line.SpeakerName(), "");
    EXPECT_EQ(line.SpeakerColor(), Color(0.2f, 0.4f, 0.6f, 1));
}

// The line refers to the character without keeping it alive. Once the character is destroyed the
// reference counts as unset, and the line falls back as if none had been given.
TEST_F(DialogDataTest, DestroyedCharacterMakesANarratorLine) {
    auto* ch = engine::New<DialogCharacter>();
    ch->characterName = "Bima";
    ch->nameColor = Color(0, 0, 1, 1);
    DialogLine line;
    line.character = ch;
    EXPECT_EQ(line.SpeakerName(), "Bima");

    engine::Destroy(ch);
    EXPECT_EQ(line.SpeakerName(), "Bima");  // destruction waits for the end of the frame
    // The end of this frame carries out the destruction.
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
    // A wrong case or a trailing space finds nothing, and the check below shows that such a miss
    // is not logged either.
    EXPECT_FALSE(scenes::content::FindDialogCharacter("bima"));
    EXPECT_FALSE(scenes::content::FindDialogCharacter("Bima "));
    EXPECT_TRUE(h.log().empty());
}

// A sad line shows a sad face: the lost flood round's first lines; its encouragement smiles again.
TEST_F(DialogDataTest, SadLinesAreSpokenWithASadFace) {
    auto lose = scenes::content::LoadDialog("flood_lose");
    ASSERT_TRUE(lose);
    // Stops the test before the fixed indices 0 and 2 below could run past the end.
    ASSERT_GE(lose->Count(), 3);
    auto tara = scenes::content::FindDialogCharacter("Tara");
    ASSERT_TRUE(lose->lines[0].character);
    EXPECT_EQ(lose->lines[0].character->characterName, "Tara");
    // The sad speaker has the same name as the plain one but is a separate asset, so the portraits
    // differ.
    EXPECT_NE(lose->lines[0].character->portrait, tara->portrait);
    EXPECT_EQ(lose->lines[0].character->portrait, scenes::art::Portrait("tara", "sad"));
    // Here the assets themselves are compared: the third line uses the plain character again.
    EXPECT_EQ(lose->lines[2].character, tara);  // "Ayo coba lagi!"
    // A mood no face is drawn for keeps the friendly one, and says so once.
    EXPECT_FALSE(scenes::art::Portrait("tara", "angry"));
    EXPECT_TRUE(h.Logged(engine::LogLevel::Error, "[Portraits] No \"angry\" face is drawn for \"tara\"."));
}

TEST_F(DialogDataTest, EveryDialogueLoadsWithSharedSpeakersAndNoReport) {
    for (const char* name : kDialogs) {
        SCOPED_TRACE(name);
        auto data = scenes::content::LoadDialog(name);
        ASSERT_TRUE(data);
        EXPECT_GT(data->Count(), 0);
        EXPECT_FALSE(data->dialogId.empty());
        // A line without a character is allowed and belongs to the narrator, but a line without
        // text is not.
        for (const DialogLine& line : data->lines) {
            EXPECT_FALSE(line.text.empty());
            if (line.character) {
                // The very asset of the character list, not a copy; a sad line the one shared asset
                // of that character's sad mood: the same name and colour, its own face.
                auto plain = scenes::content::FindDialogCharacter(line.character->characterName);
                if (line.character != plain) {
                    EXPECT_EQ(line.character,
                              scenes::content::FindDialogCharacter(line.character->characterName, "sad"));
                    ASSERT_TRUE(plain);
                    EXPECT_EQ(line.character->nameColor, plain->nameColor);
                    EXPECT_TRUE(line.character->portrait);
                    EXPECT_NE(line.character->portrait, plain->portrait);
                }
            }
        }
        // Loaded once and shared.
        EXPECT_EQ(scenes::content::LoadDialog(name), data);
    }
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(h.log().empty()) << h.log().front().text;
}

TEST_F(DialogDataTest, EveryDialogueNamesAVoiceForEachLineAndTheFileExists) {
    for (const char* name : kDialogs) {
        SCOPED_TRACE(name);
        auto data = scenes::content::LoadDialog(name);
        ASSERT_TRUE(data);
        auto voices = scenes::content::VoiceFilesOf(name);
        // Comparing the counts catches a line that names no voice, which the check of the files
        // alone would miss.
        EXPECT_EQ(static_cast<int>(voices.size()), data->Count());
        for (const auto& v : voices) {
            // This looks at the disk and decodes nothing, so a wrong file name shows up here apart
            // from a sound that will not load.
            EXPECT_TRUE(std::filesystem::exists(std::string(PELOMAR_ASSET_DIR) + "/" + v)) << v;
        }
    }
}

TEST_F(DialogDataTest, EveryVoiceFileLoadsAsASound) {
    for (const char* name : kDialogs) {
        SCOPED_TRACE(name);
        auto data = scenes::content::LoadDialog(name);
        ASSERT_TRUE(data);
        for (const DialogLine& line : data->lines) {
            // ASSERT and not EXPECT, because the checks below dereference the clip.
            ASSERT_TRUE(line.voiceOver) << line.text;
            // The clips are mono at 16000 samples a second, so the limits below mean more than
            // 8000 and fewer than 160000 samples.
            EXPECT_EQ(line.voiceOver->channels(), 1);
            EXPECT_EQ(line.voiceOver->frequency(), 16000);
            // Long enough to say the line, short enough to stay small.
            EXPECT_GT(line.voiceOver->length(), 0.5f) << line.text;
            EXPECT_LT(line.voiceOver->length(), 10.0f) << line.text;
        }
    }
    EXPECT_TRUE(h.log().empty()) << h.log().front().text;
}

TEST_F(DialogDataTest, CharactersHaveTheirDrawnPortraits) {
    auto bima = scenes::content::FindDialogCharacter("Bima");
    auto tara = scenes::content::FindDialogCharacter("Tara");
    ASSERT_TRUE(bima && tara);
    ASSERT_TRUE(bima->portrait);
    ASSERT_TRUE(tara->portrait);
    // Two characters sharing one picture would pass the checks above, so the portraits are
    // compared as well.
    EXPECT_NE(bima->portrait, tara->portrait);
    ASSERT_TRUE(bima->portrait->texture);
    EXPECT_EQ(bima->portrait->texture->width(), 128);
    // The face's centre is skin-coloured and opaque, the corner transparent.
    auto centre = bima->portrait->texture->GetPixel32(64, 58);
    auto corner = bima->portrait->texture->GetPixel32(0, 0);
    // GetPixel32 may return no value, so both pixels are checked before they are read.
    ASSERT_TRUE(centre && corner);
    EXPECT_EQ(centre->a, 255);
    // More red than blue is a loose test for skin, which leaves room to change the exact shade.
    EXPECT_GT(centre->r, centre->b);
    EXPECT_EQ(corner->a, 0);
}

TEST_F(DialogDataTest, TheOfficerHasHisOwnPortraitUnderAnOrangeHelmet) {
    auto petugas = scenes::content::FindDialogCharacter("Petugas");
    ASSERT_TRUE(petugas);
    // The texture is checked in the same condition, after the portrait, so that a missing portrait
    // stops the test before it is dereferenced.
    ASSERT_TRUE(petugas->portrait && petugas->portrait->texture);
    EXPECT_NE(petugas->portrait, scenes::content::FindDialogCharacter("Bima")->portrait);
    auto face = petugas->portrait->texture->GetPixel32(64, 58);
    // Rows count upwards: the helmet at y = 100 lies above the face at y = 58, and y = 127 is the
    // top row of a picture 128 high.
    auto helmet = petugas->portrait->texture->GetPixel32(40, 100);
    auto corner = petugas->portrait->texture->GetPixel32(0, 127);
    ASSERT_TRUE(face && helmet && corner);
    EXPECT_EQ(face->a, 255);
    // Much red and little blue accepts a range of oranges without fixing one exact value.
    EXPECT_GT(helmet->r, 200);
    EXPECT_LT(helmet->b, 80);
    EXPECT_EQ(corner->a, 0);
    EXPECT_TRUE(h.log().empty()) << h.log().front().text;
}

TEST_F(DialogDataTest, MissingDialogueIsReported) {
    EXPECT_FALSE(scenes::content::LoadDialog("no_such_dialog"));
    // Exactly one entry: the missing file is reported once, with its path inside the asset folder.
    ASSERT_EQ(h.log().size(), 1u);
    EXPECT_NE(h.log()[0].text.find("dialog/no_such_dialog.json"), std::string::npos) << h.log()[0].text;
}

namespace {

// An asset folder of its own for damaged files; the game's folder again afterwards.
class DamagedContentTest : public DialogDataTest {
protected:
    // One folder per process: ctest runs the tests of this fixture side by side.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("pelomar-dialog-content-" + std::to_string(::getpid()));
    // The folder is cleared first, since an earlier process with the same id may have left one
    // behind. The store is pointed to it last, when the character list is already written.
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "dialog");
        // Bima is intact, while Tara has a colour that is not a hex value and an unknown portrait.
        // Tests that read this list therefore get two reports about entry 1.
        Write("dialog/characters.json", R"({ "characters": [
            { "characterName": "Bima", "nameColor": "#2F7FE0", "portrait": "bima" },
            { "characterName": "Tara", "nameColor": "merah", "portrait": "kucing" } ] })");
        engine::AssetStore::SetRoot(dir);
    }
    // The store leaves the folder before the folder is deleted. This also runs when an ASSERT has
    // ended the test early, so the next test does not start on a deleted folder.
    void TearDown() override {
        engine::AssetStore::SetRoot({});
        std::filesystem::remove_all(dir);
    }
    // The stream is a temporary that is closed at the end of the statement, so the text is on disk
    // before the next read. It creates files but no directories, which is why SetUp makes "dialog"
    // first.
    void Write(const std::string& file, const std::string& text) { std::ofstream(dir / file) << text; }
    // Searches the whole log for a fragment, so neither the order of the reports nor their exact
    // wording matters.
    bool LoggedPart(const std::string& part) const {
        for (const auto& l : h.log()) {
            if (l.text.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

}  // namespace

TEST_F(DamagedContentTest, DamagedFieldsAreReportedAndTheRestIsRead) {
    // Each entry tests something else: an intact line, an unknown speaker, three bad fields at
    // once, an entry that is not an object, and an intact line after all the damage to show that
    // reading goes on.
    Write("dialog/rusak.json", R"({
        "dialogId": "rusak",
        "lines": [
            { "character": "Bima", "text": "Satu" },
            { "character": "Siapa", "text": "Dua" },
            { "text": 3, "jedaTanyaJawab": "ya", "voiceOver": "voice/tidak_ada.wav" },
            "bukan baris",
            { "text": "Empat", "jedaTanyaJawab": true }
        ]
    })");
    auto data = scenes::content::LoadDialog("rusak");
    ASSERT_TRUE(data);
    // The entry that is not an object keeps its place as an empty line. Dropping it would give 4
    // and shift the line after it to another index.
    ASSERT_EQ(data->Count(), 5);
    EXPECT_EQ(data->lines[0].SpeakerName(), "Bima");
    // The unknown speaker costs only the character; the text of the same line is still read.
    EXPECT_FALSE(data->lines[1].character);
    EXPECT_EQ(data->lines[1].text, "Dua");
    EXPECT_EQ(data->lines[2].text, "");
    // The string "ya" is not taken for true: a value of the wrong type leaves the field at its
    // default.
    EXPECT_FALSE(data->lines[2].jedaTanyaJawab);
    EXPECT_FALSE(data->lines[2].voiceOver);
    EXPECT_EQ(data->lines[3].text, "");
    EXPECT_TRUE(data->lines[4].jedaTanyaJawab);
    // The reports name the field with its index, so a content author can find the entry. The two
    // about characters[1] are already there before Tara is looked up below, so loading the
    // dialogue read the character list.
    for (const char* part : {"field 'lines[1].character'", "field 'lines[2].text'", "field 'lines[2].jedaTanyaJawab'",
                             "voice/tidak_ada.wav", "field 'lines[3]'", "field 'characters[1].nameColor'",
                             "field 'characters[1].portrait'"}) {
        EXPECT_TRUE(LoggedPart(part)) << part;
    }
    // The damaged colour falls back to white; the name is still found.
    auto tara = scenes::content::FindDialogCharacter("Tara");
    ASSERT_TRUE(tara);
    EXPECT_EQ(tara->nameColor, Color::white());
    // An unknown portrait leaves the field unset without losing the character.
    EXPECT_FALSE(tara->portrait);
}

TEST_F(DamagedContentTest, DialogueThatIsNotJsonIsReportedAndUnset) {
    // The text breaks off as JSON, so there are no single fields to rescue: the result is unset,
    // and the report names the file instead of a field.
    Write("dialog/x.json", "{ nope");
    EXPECT_FALSE(scenes::content::LoadDialog("x"));
    EXPECT_TRUE(LoggedPart("dialog/x.json"));
}
