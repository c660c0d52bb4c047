/*
 * Exercises the settings store in two forms: a real prefs.json in a temporary folder, and the
 * in-memory store that a harness has in use when nothing else is chosen. Prefs is reached through
 * static calls, so the store in use is state shared by the whole process. The file tests build a
 * harness first and then point Prefs at their own folder. To prove that a value came from disk
 * they call Save, then Reload, and read it back with a default that differs from the stored value.
 * The last test checks only how the default folder is worked out from the environment.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/GameObject.h"
#include "engine/Platform/Application.h"
#include "engine/Platform/Prefs.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps every byte as it is, so comparing with the text that was written is exact. A
// file that cannot be opened gives an empty string, not an error.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The harness is a member, so it exists before SetUp runs and outlives TearDown. That order
// matters: a new harness leaves the memory store in use, and SetUp then replaces it with the
// folder.
class PrefsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes that run side by side out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("pelomar-prefs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left; a missing folder is
        // not an error here.
        fs::remove_all(dir);
        Prefs::UseDataDirectory(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path file() const { return dir / "prefs.json"; }

    engine::testing::Harness h{800, 600};
    fs::path dir;
};

}  // namespace

TEST_F(PrefsFileTest, RoundTripThroughTheFile) {
    EXPECT_EQ(Prefs::filePath(), file());
    Prefs::SetInt("music_on", 0);
    Prefs::SetFloat("music_volume", 0.35f);
    Prefs::SetInt("sound_on", 1);
    ASSERT_TRUE(Prefs::Save());
    EXPECT_TRUE(fs::exists(file()));
    // The temporary file must be gone after a good save, because it takes the place of the real
    // one by a rename.
    EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));
    // Empties memory without saving, so the values read after Reload can only come from the file.
    Prefs::DeleteAll();
    Prefs::Reload();
    // Each default differs from the stored value, so a setting lost on the way would fail the
    // check.
    EXPECT_EQ(Prefs::GetInt("music_on", 1), 0);
    EXPECT_EQ(Prefs::GetFloat("music_volume", 1.0f), 0.35f);
    EXPECT_EQ(Prefs::GetInt("sound_on", 0), 1);
    EXPECT_TRUE(h.log().empty());
}

TEST_F(PrefsFileTest, DefaultsForMissingOtherTypeAndNonFinite) {
    Prefs::SetInt("count", 7);
    Prefs::SetFloat("level", 2.5f);
    Prefs::SetFloat("broken", std::numeric_limits<float>::infinity());
    Prefs::SetFloat("nan", std::nanf(""));
    struct Case {
        const char* key;
        int intDefault;
        float floatDefault;
        int wantInt;
        float wantFloat;
    };
    const Case cases[] = {
        {"missing", 4, 0.5f, 4, 0.5f},  // missing: the caller's default
        {"count", 4, 0.5f, 7, 0.5f},    // an int read as a float: the default
        {"level", 4, 0.5f, 4, 2.5f},    // a float read as an int: the default
        {"broken", 4, 0.5f, 4, 0.5f},   // infinite: the default
        {"nan", 4, 0.5f, 4, 0.5f},
    };
    // Round 0 reads the values as set in memory, round 1 reads them after Save and Reload.
    // Infinity and NaN have no form in JSON, so this also shows that they do not spoil the file
    // for the other keys.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            EXPECT_EQ(Prefs::GetInt(c.key, c.intDefault), c.wantInt) << c.key << " round " << round;
            EXPECT_EQ(Prefs::GetFloat(c.key, c.floatDefault), c.wantFloat) << c.key << " round " << round;
        }
        // The same after a trip through the file.
        ASSERT_TRUE(Prefs::Save());
        Prefs::Reload();
    }
    // The key outlives the trip even though its value is unusable: HasKey says yes while GetFloat
    // still hands back the default.
    EXPECT_TRUE(Prefs::HasKey("broken"));
    EXPECT_TRUE(h.log().empty());
}

TEST_F(PrefsFileTest, DamagedOrForeignFileIsSetAsideAndDefaultsUsed) {
    // Four kinds of bad content: JSON cut off in the middle, valid JSON that is not an object, an
    // object without the expected marker, and bytes that are not JSON.
    const char* contents[] = {"{\"pelomar_prefs\": 1, \"ints\": {\"music_on\": 0", "[1, 2, 3]",
                              "{\"someone\": \"else\"}", "\x01\x02 binary"};
    for (const char* text : contents) {
        fs::create_directories(dir);
        std::ofstream(file(), std::ios::binary) << text;
        // Clears the warning of the turn before, so the count of exactly one below belongs to this
        // content.
        h.ClearLog();
        // Choosing the folder again makes Prefs read the file just written, as at a start of the
        // game.
        Prefs::UseDataDirectory(dir);
        // The first text does hold music_on as 0, yet the default 1 is expected: nothing is
        // salvaged from a file that fails to parse.
        EXPECT_EQ(Prefs::GetInt("music_on", 1), 1) << text;
        EXPECT_TRUE(Prefs::values().empty());
        EXPECT_FALSE(fs::exists(file())) << text;
        // The same name is used in every turn, so a newer damaged file has to replace the one set
        // aside before it.
        EXPECT_EQ(ReadAll(dir / "prefs.json.damaged"), text) << "kept for a look, not deleted";
        ASSERT_EQ(h.log().size(), 1u) << text;
        EXPECT_EQ(h.log()[0].level, LogLevel::Warning);
        EXPECT_NE(h.log()[0].text.find("moved to '" + (dir / "prefs.json.damaged").string() + "'"), std::string::npos)
            << h.log()[0].text;
        // The game goes on and saves a good file again.
        Prefs::SetInt("music_on", 0);
        ASSERT_TRUE(Prefs::Save());
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetInt("music_on", 1), 0);
    }
}

TEST_F(PrefsFileTest, SaveInterruptedBeforeTheRenameLeavesTheOldFile) {
    Prefs::SetInt("music_on", 1);
    ASSERT_TRUE(Prefs::Save());
    const std::string before = ReadAll(file());
    // A crash after writing the temporary file: the half-written file is never read.
    std::ofstream(dir / "prefs.json.tmp") << "{\"pelomar_prefs\": 1, \"ints\": {\"music_";
    Prefs::Reload();
    // The default 7 is neither of the values this test stores, so a 1 can only come from the old
    // file.
    EXPECT_EQ(Prefs::GetInt("music_on", 7), 1);
    // A save that cannot write its temporary file fails and leaves the old file alone.
    fs::remove(dir / "prefs.json.tmp");
    // A folder under the temporary file's name cannot be opened for writing, which makes the save
    // fail before it touches prefs.json.
    fs::create_directory(dir / "prefs.json.tmp");
    Prefs::SetInt("music_on", 0);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(ReadAll(file()), before);
    EXPECT_EQ(h.log().size(), 1u);
    EXPECT_EQ(h.log()[0].level, LogLevel::Error);
    fs::remove(dir / "prefs.json.tmp");
    // The failed save kept the new value in memory, so saving again once the obstacle is gone
    // writes the 0 without another SetInt.
    EXPECT_TRUE(Prefs::Save());
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("music_on", 7), 0);
}

// Keys come from code, but one built from damaged text must not take the other settings down
// with it (the quit saves too, and a throw there would end the game mid-save).
TEST_F(PrefsFileTest, AKeyThatIsNotValidTextStillSavesTheOthers) {
    Prefs::SetInt("music_on", 0);
    // The byte 0xFF never occurs in valid UTF-8, so a strict JSON writer would refuse this key.
    Prefs::SetInt("best_\xff", 3);
    // The outer check catches a throw, the inner one the result. What becomes of the odd key
    // itself is left open.
    EXPECT_NO_THROW(EXPECT_TRUE(Prefs::Save()));
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("music_on", 1), 0);
}

TEST_F(PrefsFileTest, DeleteKeyAndDeleteAll) {
    Prefs::SetInt("music_on", 0);
    Prefs::SetInt("sound_on", 0);
    Prefs::SetFloat("music_volume", 0.2f);
    Prefs::DeleteKey("sound_on");
    Prefs::DeleteKey("never-there");
    EXPECT_FALSE(Prefs::HasKey("sound_on"));
    EXPECT_TRUE(Prefs::HasKey("music_on"));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("music_on"));
    EXPECT_EQ(Prefs::GetFloat("music_volume", 1.0f), 1.0f);
    // DeleteAll is in memory until saved; then the file is empty of settings too.
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reload();
    EXPECT_TRUE(Prefs::values().empty());
}

TEST_F(PrefsFileTest, KeyChangesTypeWhenSetAsTheOther) {
    Prefs::SetInt("k", 3);
    Prefs::SetFloat("k", 0.5f);
    // A key holds one value of one type: SetFloat replaced the int 3, so the int read falls back
    // to -1.
    EXPECT_EQ(Prefs::GetInt("k", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("k", -1), 0.5f);
}

TEST(PrefsMemory, HarnessStoreCountsSavesAndQuitSaves) {
    engine::testing::Harness h(800, 600);
    EXPECT_TRUE(Prefs::usesMemoryStore());
    Prefs::SetInt("music_on", 0);
    EXPECT_EQ(h.prefs().saveCount(), 0);
    Prefs::Save();
    EXPECT_EQ(h.prefs().saveCount(), 1);
    // std::get throws if the value was stored as another type, so this checks the type as well as
    // the number.
    EXPECT_EQ(std::get<int>(h.prefs().values().at("music_on")), 0);
    EXPECT_TRUE(Application::isPlaying());
    // Quit only asks for the end. The next Step finishes its frame, saves, and then isPlaying
    // turns false, which takes the save count from 1 to 2.
    Application::Quit();
    EXPECT_TRUE(Application::isPlaying()) << "the frame finishes first";
    h.Step(1.0 / 64);
    EXPECT_FALSE(Application::isPlaying());
    EXPECT_EQ(h.prefs().saveCount(), 2);
    h.Step(1.0 / 64);
    EXPECT_EQ(h.prefs().saveCount(), 2) << "saved once";
}

TEST(PrefsMemory, FreshHarnessStartsEmpty) {
    {
        // The inner block ends the first harness before the second is built, so the two never
        // overlap.
        engine::testing::Harness h(800, 600);
        Prefs::SetInt("left-over", 1);
    }
    engine::testing::Harness h(800, 600);
    EXPECT_FALSE(Prefs::HasKey("left-over"));
    EXPECT_EQ(h.prefs().saveCount(), 0);
}

TEST(PrefsLocation, DataFolderFollowsXdg) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may make the pointer from getenv invalid. The environment belongs to
    // the whole process, so the old value is put back at the end.
    std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-here", 1);
    EXPECT_EQ(Prefs::DefaultDataDirectory(), fs::path("/tmp/xdg-here/pelomar"));
    ::setenv("XDG_DATA_HOME", "relative/not/allowed", 1);
    const char* home = std::getenv("HOME");
    if (home) {
        // A relative XDG_DATA_HOME is ignored and the folder under HOME is used instead. Without
        // HOME there is nothing to compare with.
        EXPECT_EQ(Prefs::DefaultDataDirectory(), fs::path(home) / ".local/share/pelomar");
    }
    if (old) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}
