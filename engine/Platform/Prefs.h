#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Stored settings: small typed values by key, kept in one JSON file in the user's data folder.
//
// Every read names its default: a missing key, a key stored as the other type, or a float that is
// not finite reads as that default. Set* change memory only; Save() writes the file (an orderly
// quit saves too). The file is written to a temporary file beside it, flushed, synced and renamed
// over the old one, so a crash leaves either the old or the new file, never half of one. A damaged
// or foreign file is moved aside (to "<file>.damaged") with a warning and the game starts with
// defaults. Main thread only.
//
// Where the file lives: UseDataDirectory(dir) (the `--data-dir` flag), else $XDG_DATA_HOME/pelomar,
// else ~/.local/share/pelomar; the file is "prefs.json" there. Tests use the in-memory store
// (UseMemoryStore), which counts saves instead of writing.
class Prefs {
public:
    using Value = std::variant<int, float>;

    static int GetInt(std::string_view key, int defaultValue);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue);
    static void SetFloat(std::string_view key, float value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the file; false (with a log line) when it could not be written: the old file stays.
    static bool Save();

    // Storage.
    static void UseDataDirectory(const std::filesystem::path& dir);
    static void UseFile(const std::filesystem::path& file);
    static void UseMemoryStore();
    static bool usesMemoryStore();
    static std::filesystem::path DefaultDataDirectory();
    static std::filesystem::path filePath();
    // Drops what is in memory and reads the store again (the file, or nothing for the memory store).
    static void Reload();

    // What is held now, and how many saves succeeded since the store was chosen.
    static const std::map<std::string, Value, std::less<>>& values();
    static int saveCount();
};

}  // namespace engine
