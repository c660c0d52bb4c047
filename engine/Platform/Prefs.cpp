/*
 * Holds int and float settings in a map in memory and carries them to and from a JSON file. Reads
 * and writes go through Ready(), which picks and loads the default file on first use unless a Use
 * call has already chosen a store. Loading accepts only a file with the expected marker and
 * layout; one that fails these checks is renamed out of the way. Saving turns the whole map into
 * text and puts it in place through a temporary file.
 */
#include "engine/Platform/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Core/Log.h"
#include "engine/Core/Statics.h"

namespace engine {

namespace {

// Unset means that no store has been chosen yet; Ready() turns it into File.
enum class Mode { Unset, File, Memory };

// The marker that tells our file from any other JSON file.
constexpr const char* kMarker = "pelomar_prefs";
// Load wants an exact match, so raising this number makes it set existing files aside unless it
// also learns to read the older format.
constexpr int kFormat = 1;

struct State {
    Mode mode = Mode::Unset;
    std::filesystem::path file;
    // std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, Prefs::Value, std::less<>> values;
    int saves = 0;
};

State& S() {
    static State s;
    return s;
}

void Load();

State& Ready() {
    State& s = S();
    if (s.mode == Mode::Unset) {
        // Set before Load, which does nothing but clear the values in any other mode.
        s.mode = Mode::File;
        s.file = Prefs::DefaultDataDirectory() / "prefs.json";
        Load();
    }
    return s;
}

// Moving the file keeps its contents from being overwritten by the next Save. If the move fails,
// the file stays and that Save replaces it.
void SetAside(const std::filesystem::path& file, const std::string& why) {
    std::filesystem::path aside = file;
    // += adds to the file name itself, giving "prefs.json.damaged"; / would add a path level.
    aside += ".damaged";
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        Log::Warning("Stored settings file '" + file.string() + "' is damaged (" + why +
                     ") and could not be moved aside (" + ec.message() + "); the defaults are used.");
    } else {
        Log::Warning("Stored settings file '" + file.string() + "' is damaged (" + why + "); it was moved to '" +
                     aside.string() + "' and the defaults are used.");
    }
}

// The values are cleared first, so every early return leaves an empty map and all reads give their
// defaults.
void Load() {
    State& s = S();
    s.values.clear();
    if (s.mode != Mode::File) return;
    std::error_code ec;
    // A missing file is normal on a first run and gets no warning. Passing `ec` makes a failed
    // check return false instead of throwing.
    if (!std::filesystem::exists(s.file, ec)) return;
    std::ifstream in(s.file, std::ios::binary);
    if (!in) {
        Log::Warning("Stored settings file '" + s.file.string() + "' could not be opened; the defaults are used.");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off: bad text gives a discarded value, tested next.
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded()) return SetAside(s.file, "not valid JSON");
    // The order matters: the lookup by key is valid only on an object, and contains() keeps []
    // from inserting a missing marker.
    if (!doc.is_object() || !doc.contains(kMarker) || doc[kMarker] != kFormat) {
        return SetAside(s.file, "not a settings file of this game");
    }
    const auto ints = doc.find("ints");
    const auto floats = doc.find("floats");
    if ((ints != doc.end() && !ints->is_object()) || (floats != doc.end() && !floats->is_object())) {
        return SetAside(s.file, "unexpected layout");
    }
    std::map<std::string, Prefs::Value, std::less<>> values;
    bool skipped = false;
    if (ints != doc.end()) {
        for (auto it = ints->begin(); it != ints->end(); ++it) {
            const auto& v = it.value();
            // Checked in the wider type before narrowing, so 3000000000 is skipped rather than
            // wrapped. A number written as 5.0 is not an integer here and is skipped too.
            if (v.is_number_integer() && v.get<long long>() >= INT32_MIN && v.get<long long>() <= INT32_MAX) {
                values[it.key()] = static_cast<int>(v.get<long long>());
            } else {
                skipped = true;
            }
        }
    }
    // Read after the ints, so a key present in both sections ends up as a float.
    if (floats != doc.end()) {
        for (auto it = floats->begin(); it != floats->end(); ++it) {
            const auto& v = it.value();
            if (v.is_number()) {
                values[it.key()] = v.get<float>();
            } else if (v.is_null()) {
                values[it.key()] = std::nanf("");  // stored non-finite: reads as the default
            } else {
                skipped = true;
            }
        }
    }
    if (skipped) {
        Log::Warning("Stored settings file '" + s.file.string() + "' has values of the wrong kind; they were skipped.");
    }
    // Skipped entries are not kept, so the next Save drops them from the file.
    s.values = std::move(values);
}

std::string Serialise(const std::map<std::string, Prefs::Value, std::less<>>& values) {
    nlohmann::json doc = nlohmann::json::object();
    doc[kMarker] = kFormat;
    doc["ints"] = nlohmann::json::object();
    doc["floats"] = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) {
            doc["ints"][key] = *i;
        } else {
            float f = std::get<float>(value);
            // JSON has no NaN or infinity. Null keeps the key in the file, and Load turns it back
            // into NaN.
            if (std::isfinite(f)) {
                doc["floats"][key] = f;
            } else {
                doc["floats"][key] = nullptr;
            }
        }
    }
    // A key that is not valid UTF-8 is written with replacement characters rather than failing
    // the whole save.
    return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// write() may take only part of the data: if it takes 600 of 1000 bytes, the loop goes on with the
// last 400. A call interrupted by a signal is tried again.
bool WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteFileAtomically(const std::filesystem::path& file, const std::string& text, std::string& error) {
    std::error_code ec;
    // The result is not checked here: if the folder is missing, the open below fails and reports
    // it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // The temporary file sits beside the target because rename() cannot cross file systems.
    std::filesystem::path tmp = file;
    tmp += ".tmp";
    // O_TRUNC empties a temporary file left by an interrupted save.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    if (!ok) error = std::strerror(errno);
    // close() can report a late write error. It runs even after a failure, but then the first
    // error is the one kept.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = std::strerror(errno);
    }
    if (ok && ::rename(tmp.c_str(), file.c_str()) != 0) {
        ok = false;
        error = std::strerror(errno);
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself is durable once the folder is synced.
    std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    // The new file is already in place, so a folder that cannot be opened or synced does not fail
    // the save.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

ENGINE_STATIC_RESET([] {
    State& s = S();
    s.mode = Mode::Unset;
    s.file.clear();
    s.values.clear();
    s.saves = 0;
});

}  // namespace

// Empty variables count as unset, and a relative XDG_DATA_HOME is passed over in favour of HOME.
// The last resort is a folder relative to the working directory.
std::filesystem::path Prefs::DefaultDataDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / "pelomar";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "pelomar";
    return std::filesystem::path(".pelomar");
}

void Prefs::UseDataDirectory(const std::filesystem::path& dir) { UseFile(dir / "prefs.json"); }

// Reads the file at once; unsaved changes to the previous store are lost.
void Prefs::UseFile(const std::filesystem::path& file) {
    State& s = S();
    s.mode = Mode::File;
    s.file = file;
    s.saves = 0;
    Load();
}

void Prefs::UseMemoryStore() {
    State& s = S();
    s.mode = Mode::Memory;
    s.file.clear();
    s.values.clear();
    s.saves = 0;
}

// Asks S() rather than Ready(), so the question alone does not choose and load the default file.
bool Prefs::usesMemoryStore() { return S().mode == Mode::Memory; }
std::filesystem::path Prefs::filePath() { return Ready().file; }

// Ready() comes first so that Load has a mode and a path to work with.
void Prefs::Reload() {
    Ready();
    Load();
}

const std::map<std::string, Prefs::Value, std::less<>>& Prefs::values() { return Ready().values; }
int Prefs::saveCount() { return S().saves; }

int Prefs::GetInt(std::string_view key, int defaultValue) {
    auto& v = Ready().values;
    auto it = v.find(key);
    if (it == v.end()) return defaultValue;
    const int* i = std::get_if<int>(&it->second);
    return i ? *i : defaultValue;
}

// Assigning also changes the stored type: SetInt on a float key makes it an int, and GetFloat then
// returns its default.
void Prefs::SetInt(std::string_view key, int value) {
    auto& v = Ready().values;
    auto it = v.find(key);
    if (it == v.end()) {
        v.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    auto& v = Ready().values;
    auto it = v.find(key);
    if (it == v.end()) return defaultValue;
    const float* f = std::get_if<float>(&it->second);
    return f && std::isfinite(*f) ? *f : defaultValue;
}

void Prefs::SetFloat(std::string_view key, float value) {
    auto& v = Ready().values;
    auto it = v.find(key);
    if (it == v.end()) {
        v.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
}

// Can be true while a getter returns its default, as when the key holds the other type or a
// non-finite float.
bool Prefs::HasKey(std::string_view key) {
    auto& v = Ready().values;
    return v.find(key) != v.end();
}

void Prefs::DeleteKey(std::string_view key) {
    auto& v = Ready().values;
    auto it = v.find(key);
    if (it != v.end()) v.erase(it);
}

void Prefs::DeleteAll() { Ready().values.clear(); }

// Writes the whole map even if nothing changed. A failed save does not raise the count.
bool Prefs::Save() {
    State& s = Ready();
    if (s.mode == Mode::Memory) {
        ++s.saves;
        return true;
    }
    std::string error;
    if (!WriteFileAtomically(s.file, Serialise(s.values), error)) {
        Log::Error("Stored settings could not be saved to '" + s.file.string() + "': " + error);
        return false;
    }
    ++s.saves;
    return true;
}

}  // namespace engine
