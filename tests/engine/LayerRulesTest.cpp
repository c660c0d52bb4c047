// The layers' rules, read from the includes: app -> scenes -> Scripts -> engine, the engine's core
// on its own, SDL reached only from the backends. A break fails here with the file and line named.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// One layering rule: a file whose path begins with folder, and not with exceptFolder, may not
// include a name that begins with one of the forbidden texts. The views do not own their text, so
// they must point at literals or other storage that outlives the table.
struct Rule {
    std::string_view folder;  // the files the rule is about, by path from the source root
    std::string_view exceptFolder;  // a folder inside it that the rule leaves out ("" for none)
    // Each prefix keeps its opening quote or bracket, because IncludedName keeps it too. So "<SDL"
    // catches both <SDL.h> and <SDL_image.h>.
    std::vector<std::string_view> forbidden;  // include paths that must not begin with these
    std::string_view why;
};

// Built on the first call and shared afterwards. Rules are independent and can overlap: a core
// file that includes "engine/Backends/..." is reported twice, once by the core rule and once by
// the backend rule. For a single include, messages follow the order of this table.
const std::vector<Rule>& Rules() {
    static const std::vector<Rule> rules = {
        {"engine/", "", {"\"scenes/", "\"Scripts/", "\"app/", "\"tests/"}, "the engine knows nothing of the game"},
        {"engine/Core/", "", {"\"engine/UI/", "\"engine/Media/", "\"engine/Platform/", "\"engine/Backends/"},
         "the core stands on Math alone"},
        {"engine/Math/", "", {"\"engine/Core/", "\"engine/UI/", "\"engine/Media/", "\"engine/Platform/", "\"engine/Backends/"},
         "math stands alone"},
        {"engine/", "engine/Backends/", {"\"engine/Backends/"}, "only the program and the tests pick a backend"},
        {"Scripts/", "", {"\"scenes/", "\"app/", "\"tests/", "\"engine/Backends/"},
         "the game's components see the engine only"},
        {"scenes/", "", {"\"app/", "\"tests/", "\"engine/Backends/"}, "screens are built on the engine's interface"},
        {"", "engine/Backends/", {"<SDL"}, "SDL is reached only from engine/Backends"},
        {"", "engine/Backends/", {"<libavformat/", "<libavcodec/", "<libavutil/", "<libswscale/", "<libswresample/"},
         "FFmpeg is reached only from engine/Backends"},
    };
    return rules;
}

bool IsSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".cpp" || ext == ".hpp" || ext == ".cc";
}

// The included name with its opening quote or bracket ("engine/Core/Ref.h or <SDL.h>), or "".
std::string IncludedName(std::string_view line) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string_view::npos || line[i] != '#') return {};
    // Skips blanks after the hash, so "  #  include" counts as well as "#include".
    i = line.find_first_not_of(" \t", i + 1);
    // substr stops at the end of the line, so a shorter directive such as "#if" just compares
    // unequal.
    if (i == std::string_view::npos || line.substr(i, 7) != "include") return {};
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string_view::npos) return {};
    // The rest of the line is kept, closing quote and any trailing comment included. Rules match
    // only the beginning, so the tail does no harm and simply shows in the message.
    return std::string(line.substr(i));
}

// An s shorter than prefix is cut short and compares unequal. An empty prefix matches everything,
// which is how a rule with folder "" covers all scanned files.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// Every include that breaks a rule, as "file:line: includes NAME (why)", files in path order.
std::vector<std::string> LayerViolations(const fs::path& root) {
    std::vector<std::string> found;
    std::vector<fs::path> files;
    // The tests folder is not scanned, so tests may include a backend. Files under app meet only
    // the rules with an empty folder.
    for (const char* top : {"engine", "Scripts", "scenes", "app"}) {
        std::error_code ec;
        if (!fs::is_directory(root / top, ec)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top, ec)) {
            if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order; sorting makes the report repeatable, and the
    // planted-tree test compares it as a whole list.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // Rule folders are written with forward slashes and relative to the root, so the path must
        // be brought to that same form.
        const std::string rel = fs::relative(file, root).generic_string();
        std::ifstream in(file);
        std::string line;
        // The count goes up in the loop header, so lines skipped by continue are still counted and
        // the reported number matches an editor's.
        for (int number = 1; std::getline(in, line); ++number) {
            const std::string name = IncludedName(line);
            if (name.empty()) continue;
            for (const Rule& rule : Rules()) {
                if (!StartsWith(rel, rule.folder)) continue;
                // The empty check is needed: an empty exceptFolder would match every path and
                // switch the rule off.
                if (!rule.exceptFolder.empty() && StartsWith(rel, rule.exceptFolder)) continue;
                for (std::string_view bad : rule.forbidden) {
                    if (StartsWith(name, bad)) {
                        found.push_back(rel + ":" + std::to_string(number) + ": includes " + name + " (" +
                                        std::string(rule.why) + ")");
                    }
                }
            }
        }
    }
    return found;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// The root must be the folder that holds engine, Scripts, scenes and app, since a top folder that
// is not found is passed over.
TEST(LayerRules, TheSourceTreeKeepsEveryRule) {
    const std::vector<std::string> found = LayerViolations(PELOMAR_SOURCE_DIR);
    EXPECT_TRUE(found.empty()) << Joined(found);
}

// A small tree with one file of each kind, planted with bad includes: each is named, good ones are not.
TEST(LayerRules, APlantedBadIncludeIsNamedWithItsFileAndLine) {
    // The process id keeps test processes running at the same time out of each other's tree.
    const fs::path root = fs::temp_directory_path() / ("pelomar-layers-" + std::to_string(::getpid()));
    auto write = [&](const std::string& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the scan reads it.
        std::ofstream(root / rel) << text;
    };
    write("engine/Core/Thing.cpp", "#include \"engine/Core/Ref.h\"\n#include \"engine/UI/Image.h\"\n");
    write("engine/UI/Widget.h", "#pragma once\n  #  include \"scenes/Widgets.h\"\n");
    // Both includes are allowed here only through exceptFolder.
    write("engine/Backends/Sdl/Window.cpp", "#include <SDL.h>\n#include \"engine/Backends/Sdl/SdlApp.h\"\n");
    write("engine/Media/Decoder.cpp", "#include <SDL_image.h>\n");
    write("engine/Media/Film.cpp", "#include \"engine/Media/Texture2D.h\"\n#include <libavcodec/avcodec.h>\n");
    write("engine/Backends/Video/Decoder.cpp", "#include <libavformat/avformat.h>\n");
    write("Scripts/Game/Thing.cpp", "#include \"engine/Core/Ref.h\"\n#include \"scenes/Navigation.h\"\n");
    write("scenes/Screen.cpp", "#include \"Scripts/Game/Thing.h\"\n#include \"engine/Backends/Sdl/SdlApp.h\"\n");
    write("app/main.cpp", "#include \"engine/Backends/Sdl/SdlApp.h\"\n#include \"scenes/SceneList.h\"\n");

    const std::vector<std::string> found = LayerViolations(root);
    std::error_code ec;
    // Removed before the comparison, so a mismatch leaves no tree behind; with ec a failed removal
    // does not throw.
    fs::remove_all(root, ec);

    // Capital S sorts before lower-case e, so Scripts comes first. The backend files and
    // app/main.cpp must be absent, as an extra entry fails the comparison too.
    const std::vector<std::string> expected = {
        "Scripts/Game/Thing.cpp:2: includes \"scenes/Navigation.h\" (the game's components see the engine only)",
        "engine/Core/Thing.cpp:2: includes \"engine/UI/Image.h\" (the core stands on Math alone)",
        "engine/Media/Decoder.cpp:1: includes <SDL_image.h> (SDL is reached only from engine/Backends)",
        "engine/Media/Film.cpp:2: includes <libavcodec/avcodec.h> (FFmpeg is reached only from engine/Backends)",
        "engine/UI/Widget.h:2: includes \"scenes/Widgets.h\" (the engine knows nothing of the game)",
        "scenes/Screen.cpp:2: includes \"engine/Backends/Sdl/SdlApp.h\" (screens are built on the engine's interface)",
    };
    EXPECT_EQ(found, expected) << Joined(found);
}

}  // namespace
