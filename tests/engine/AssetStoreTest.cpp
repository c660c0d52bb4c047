/*
 * Exercises AssetStore and DataReader on real files in a temporary folder. A test writes its
 * files, loads them directly or through BuildFoods, and then compares both the values and the
 * exact log lines. The harness collects that log, so ClearLog separates the lines of one step from
 * those of the next. Much of what is checked is about repetition: good assets are shared between
 * requests, and a failure is logged once however often the file is asked for.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Core/Asset.h"
#include "engine/Core/Engine.h"
#include "engine/Media/AudioClip.h"
#include "engine/Media/Sprite.h"
#include "engine/Media/Texture2D.h"
#include "engine/Platform/AssetStore.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A game-style record built on the readers, as the dialogue and item loaders do.
struct Food : Asset {
    using Asset::Asset;
    std::string label;
    int gi = 0;
    std::vector<std::string> tags;
};

struct FoodList : Asset {
    std::vector<Food*> foods;
    // Tells a file without a usable list from one whose list is empty; `foods` is empty in both
    // cases.
    bool hadList = false;
};

// Returns a list even when "foods" is missing, so the caller still gets an asset. Entries without
// a name are reported and skipped, while other bad fields take a fallback and the entry stays.
FoodList* BuildFoods(const DataReader& r) {
    auto* list = New<FoodList>();
    auto items = r.GetArray("foods", Need::Required);
    list->hadList = items.has_value();
    if (!items) return list;
    for (const DataReader& item : *items) {
        if (!item.json() || !item.Has("name")) {
            item.Report("name", "is missing; the entry was left out");
            continue;
        }
        auto* f = New<Food>(item.GetString("name"));
        // The name stands in for a missing label, so "nasi putih" without one is labelled "nasi
        // putih".
        f->label = item.GetString("label", f->name);
        f->gi = item.GetInt("gi", -1, Need::Required);
        // A missing "tags" gives no value at all, which becomes an empty list here.
        f->tags = item.GetStringArray("tags").value_or(std::vector<std::string>{});
        list->foods.push_back(f);
    }
    return list;
}

// Gives each test an asset folder of its own. The harness is a member, so it exists before SetUp
// sets the root and is still there when TearDown deletes the files.
class AssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep test processes that run at the same time out of
        // each other's files.
        root = fs::temp_directory_path() / ("pelomar-assets-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a run that broke off may have left a folder of this name.
        fs::remove_all(root);
        fs::create_directories(root / "data");
        AssetStore::SetRoot(root);
    }
    void TearDown() override { fs::remove_all(root); }
    // Makes the parent folders first, because an output stream does not create them. Binary mode
    // keeps the text byte for byte.
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel, std::ios::binary) << text;
    }
    engine::testing::Harness h{800, 600};
    fs::path root;
};

}  // namespace

TEST_F(AssetTest, MalformedFileGivesOneLineAndTheRestLoads) {
    Write("data/broken.json", "{\"foods\": [ {\"name\": \"nasi\", }");
    Write("data/good.json", R"({"foods": [{"name": "apel", "gi": 36}]})");
    // Six attempts through two different calls must leave a single line, so the failure has to be
    // remembered for the file and not for the call.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(AssetStore::LoadJson("data/broken.json"));
        EXPECT_FALSE(AssetStore::Load<FoodList>("data/broken.json", BuildFoods));
    }
    ASSERT_EQ(h.log().size(), 1u);
    EXPECT_EQ(h.log()[0].level, LogLevel::Error);
    // A result of 0 from rfind with start 0 means that the text begins with this prefix. The
    // parser's own words follow it and are not compared in full.
    EXPECT_EQ(h.log()[0].text.rfind("data/broken.json: not valid JSON (", 0), 0u) << h.log()[0].text;
    EXPECT_NE(h.log()[0].text.find("line 1"), std::string::npos) << "says where: " << h.log()[0].text;
    Ref<FoodList> good = AssetStore::Load<FoodList>("data/good.json", BuildFoods);
    ASSERT_TRUE(good);
    ASSERT_EQ(good->foods.size(), 1u);
    EXPECT_EQ(good->foods[0]->gi, 36);
}

// A number too big for any type is as damaged as a missing brace: one line, and the game goes on.
TEST_F(AssetTest, ANumberTooBigIsAMalformedFileNotACrash) {
    // The text is well-formed JSON, but 1e999 lies beyond the range of a double, which ends near
    // 1.8e308, so the parser gives up on the whole file.
    Write("data/huge.json", R"({"foods": [{"name": "nasi", "gi": 1e999}]})");
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(AssetStore::LoadJson("data/huge.json"));
        EXPECT_FALSE(AssetStore::Load<FoodList>("data/huge.json", BuildFoods));
    }
    ASSERT_EQ(h.log().size(), 1u);
    EXPECT_EQ(h.log()[0].level, LogLevel::Error);
    EXPECT_EQ(h.log()[0].text, "data/huge.json: not valid JSON (number overflow parsing '1e999')");
}

TEST_F(AssetTest, BadFieldsAreReportedOnceWithFileAndFieldAndGoodEntriesStay) {
    Write("data/foods.json", R"({"foods": [
        {"name": "nasi putih", "gi": 73, "tags": ["karbohidrat", 5]},
        {"gi": 40},
        {"name": "kacang", "gi": "rendah"},
        {"name": "apel", "gi": 36, "label": "Apel"}
    ]})");
    Ref<FoodList> list;
    for (int i = 0; i < 2; ++i) {
        AssetStore::Clear();  // built again from the same document: still one line per field
        list = AssetStore::Load<FoodList>("data/foods.json", BuildFoods);
    }
    ASSERT_TRUE(list);
    // Four entries give three foods because the nameless one is skipped. Positions therefore
    // shift: "kacang" is foods[1] in the list but 'foods[2]' in the log, which counts as the file
    // does.
    ASSERT_EQ(list->foods.size(), 3u);
    // The number 5 among the tags is dropped alone; the good tag beside it stays.
    EXPECT_EQ(list->foods[0]->tags, std::vector<std::string>{"karbohidrat"});
    EXPECT_EQ(list->foods[1]->gi, -1);
    EXPECT_EQ(list->foods[2]->label, "Apel");
    EXPECT_EQ(list->assetPath, "data/foods.json");
    const std::vector<std::string> expected = {
        "data/foods.json: field 'foods[0].tags[1]' should be a text; it was left out",
        "data/foods.json: field 'foods[1].name' is missing; the entry was left out",
        "data/foods.json: field 'foods[2].gi' should be a whole number, not a text",
    };
    // Clear() dropped the document, so the second build read it anew: each line appears once per read.
    for (const auto& line : expected) EXPECT_EQ(h.CountLogged(line), 2u) << line;
    h.ClearLog();
    DataReader r = AssetStore::LoadJson("data/foods.json");
    auto foods = r.GetArray("foods");
    // The bad "gi" of this entry was already reported by the last build, and the document is still
    // held, so three more reads add nothing.
    for (int i = 0; i < 3; ++i) (*foods)[2].GetInt("gi", 0);
    EXPECT_TRUE(h.log().empty()) << "the same field of the same document is reported once";
}

TEST_F(AssetTest, MissingArrayIsNotAnEmptyArray) {
    Write("data/empty.json", R"({"foods": []})");
    Write("data/none.json", R"({"other": 1})");
    Write("data/wrong.json", R"({"foods": {"name": "x"}})");
    Ref<FoodList> empty = AssetStore::Load<FoodList>("data/empty.json", BuildFoods);
    Ref<FoodList> none = AssetStore::Load<FoodList>("data/none.json", BuildFoods);
    // An object in place of the list counts as no list, like a missing field, but the log names
    // the wrong type.
    Ref<FoodList> wrong = AssetStore::Load<FoodList>("data/wrong.json", BuildFoods);
    EXPECT_TRUE(empty->hadList);
    EXPECT_TRUE(empty->foods.empty());
    EXPECT_FALSE(none->hadList);
    EXPECT_FALSE(wrong->hadList);
    EXPECT_TRUE(h.Logged("data/empty.json: field 'foods' is missing") == false);
    EXPECT_TRUE(h.Logged("data/none.json: field 'foods' is missing"));
    EXPECT_TRUE(h.Logged("data/wrong.json: field 'foods' should be a list, not an object"));
    // An optional missing array is silent.
    h.ClearLog();
    EXPECT_FALSE(AssetStore::LoadJson("data/none.json").GetArray("foods").has_value());
    EXPECT_TRUE(h.log().empty());
}

TEST_F(AssetTest, TypedReadersTakeTheFallbackOnBadValues) {
    Write("data/v.json", R"({"s": "teks", "i": 3, "f": 0.5, "b": true, "c": "#FF000080", "c2": [0, 1, 0],
        "p": [1.5, -2], "big": 1e40, "frac": 2.5, "obj": {"k": "v"}})");
    DataReader r = AssetStore::LoadJson("data/v.json");
    ASSERT_TRUE(r);
    EXPECT_EQ(r.GetString("s"), "teks");
    EXPECT_EQ(r.GetInt("i"), 3);
    // 0.5 is a number but not a whole one, so it is neither rounded nor cut to 0; the fallback 9
    // comes back.
    EXPECT_EQ(r.GetInt("f", 9), 9);
    EXPECT_EQ(r.GetInt("frac", 9), 9);
    EXPECT_EQ(r.GetFloat("i"), 3.0f);
    // 1e40 fits a double, so the file parses, but it exceeds the largest float of about 3.4e38, so
    // this one field falls back.
    EXPECT_EQ(r.GetFloat("big", 7), 7.0f) << "out of float range";
    EXPECT_TRUE(r.GetBool("b"));
    // The last two digits are the alpha: hexadecimal 80 is 128, and 128 / 255 is about 0.5.
    EXPECT_EQ(r.GetColor("c"), Color(1, 0, 0, 128 / 255.0f));
    // A list of three numbers leaves out the alpha, which then becomes 1.
    EXPECT_EQ(r.GetColor("c2"), Color(0, 1, 0, 1));
    EXPECT_EQ(r.GetColor("s", Color::black()), Color::black());
    EXPECT_EQ(r.GetVec2("p"), Vec2(1.5f, -2));
    EXPECT_EQ(r.GetObject("obj").GetString("k"), "v");
    EXPECT_EQ(r.GetObject("obj").path(), "obj");
    // A field of the wrong type gives an unset reader, so calls can be chained without a check in
    // between.
    EXPECT_FALSE(r.GetObject("i"));
    EXPECT_EQ(r.GetString("nothing", "dflt"), "dflt");
    EXPECT_TRUE(h.Logged("data/v.json: field 'f' should be a whole number, not this number"));
    EXPECT_TRUE(h.Logged("data/v.json: field 'i' should be an object, not a number"));
    EXPECT_TRUE(h.Logged("data/v.json: field 's' should be a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])"));
    // A reader of nothing reads fallbacks quietly.
    h.ClearLog();
    DataReader nothing;
    // Even Need::Required adds no line here, so code may read on after a failed load without
    // filling the log.
    EXPECT_EQ(nothing.GetInt("x", 5, Need::Required), 5);
    EXPECT_FALSE(nothing.GetArray("x", Need::Required).has_value());
    EXPECT_TRUE(h.log().empty());
}

TEST_F(AssetTest, MediaLoadsAreCachedSharedAndMissingOnesLogOnce) {
    // The picture is made and encoded here, so the test needs no picture file of its own.
    Texture2D* src = Texture2D::Create(4, 2, "src");
    src->Fill({10, 20, 30, 255});
    std::vector<std::uint8_t> png = src->EncodeToPNG();
    fs::create_directories(root / "pictures");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before it is loaded.
    std::ofstream(root / "pictures/apel.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    Ref<Texture2D> a = AssetStore::LoadTexture("pictures/apel.png");
    Ref<Texture2D> b = AssetStore::LoadTexture("pictures/apel.png");
    ASSERT_TRUE(a);
    EXPECT_EQ(a.get(), b.get()) << "loaded once, shared";
    // The name is the file's name without folder and extension.
    EXPECT_EQ(a->name, "apel");
    Ref<Sprite> s = AssetStore::LoadSprite("pictures/apel.png");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->texture.get(), a.get()) << "the sprite shares the cached texture";
    EXPECT_EQ(s->rect, Rect(0, 0, 4, 2));
    EXPECT_EQ(AssetStore::LoadSprite("pictures/apel.png").get(), s.get());

    // Nine failed requests leave two lines, because the texture and the sprite share the one about
    // the missing picture.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(AssetStore::LoadTexture("pictures/gone.png"));
        EXPECT_FALSE(AssetStore::LoadSprite("pictures/gone.png"));
        EXPECT_FALSE(AssetStore::LoadAudioClip("sounds/gone.wav"));
    }
    EXPECT_EQ(h.CountLogged("Missing picture 'pictures/gone.png' (looked in '" + root.string() + "')."), 1u);
    EXPECT_EQ(h.CountLogged("Missing sound 'sounds/gone.wav' (looked in '" + root.string() + "')."), 1u);
    EXPECT_EQ(h.log().size(), 2u);

    // A destroyed texture is loaded again on the next request.
    Destroy(a.get());
    // Destroy takes effect at the end of a frame, so a step is needed before the references read
    // as unset.
    h.Step(1.0 / 64);
    EXPECT_FALSE(s->texture);
    Ref<Texture2D> again = AssetStore::LoadTexture("pictures/apel.png");
    ASSERT_TRUE(again);
    // Pixel (3, 1) is the last column and row of the 4 by 2 picture, so the whole picture must
    // have come back.
    EXPECT_EQ(*again->GetPixel32(3, 1), Color32(10, 20, 30, 255));
}

TEST_F(AssetTest, PathsOutsideTheFolderAreRefused) {
    // The file really exists beside the root, so a refusal below is due to the path and not to a
    // missing file.
    Write("../outside.json", "{}");
    // The third path starts inside the folder and then climbs out to the same file, so looking at
    // its beginning would not be enough.
    for (const char* bad : {"../outside.json", "/etc/passwd", "data/../../outside.json", ""}) {
        EXPECT_FALSE(AssetStore::LoadJson(bad)) << bad;
        EXPECT_FALSE(AssetStore::Exists(bad)) << bad;
    }
    EXPECT_TRUE(h.Logged(LogLevel::Error, "Asset path '../outside.json' is not a path inside the asset folder; not loaded."));
    // This file lies outside the root, so TearDown does not remove it.
    fs::remove(root.parent_path() / "outside.json");
}

TEST_F(AssetTest, RootComesFromTheEnvironmentUnlessSetInCode) {
    // An empty root takes back the one from SetUp; otherwise the environment would not be
    // consulted.
    AssetStore::SetRoot({});
    ::setenv("PELOMAR_ASSET_DIR", root.c_str(), 1);
    EXPECT_EQ(AssetStore::root(), root);
    ::unsetenv("PELOMAR_ASSET_DIR");
    // With the variable gone, the folder that the test was built with applies. The result changes
    // between two calls, so the variable must be looked up anew and not remembered.
    EXPECT_EQ(AssetStore::root(), fs::path(PELOMAR_ASSET_DIR));
}
