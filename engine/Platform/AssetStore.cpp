/*
 * Loads JSON documents, textures, sprites and sounds by relative path and shares them through one
 * static cache. A load looks in the cache first, then resolves the path, reads the file and
 * records the outcome. Failures are recorded too, so a bad file is neither read nor logged again
 * until the cache is cleared. JSON comes back as DataReader views into the parsed document; their
 * field readers find a value through Field and log faults through Report.
 */
#include "engine/Platform/AssetStore.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/Core/Log.h"
#include "engine/Core/Statics.h"
#include "engine/Media/AudioClip.h"
#include "engine/Media/Sprite.h"
#include "engine/Media/Texture2D.h"

#ifndef PELOMAR_ASSET_DIR
// Used when neither SetRoot nor the environment gives a folder. Being relative, it is taken from
// the working directory.
#define PELOMAR_ASSET_DIR "assets"
#endif

namespace engine {

namespace detail {
// One parsed file, shared by the cache and the readers made from it. Readers hold raw pointers
// into `root`, so it must not change once the first reader exists.
struct JsonDocument {
    std::string file;
    nlohmann::json root;
    // Field paths already logged. It is mutable because readers see the document as const, and it
    // lives here so that a freshly loaded document reports its faults anew.
    mutable std::set<std::string, std::less<>> reported;
};
}  // namespace detail

namespace {

// An unset `object` alone is ambiguous: the load may have failed, or the object may have been
// destroyed since. `failed` tells the two apart, and only the second case is loaded again.
struct CachedObject {
    Ref<Object> object;
    bool failed = false;
};

struct State {
    std::filesystem::path root;  // empty: the default
    // The transparent comparator lets these containers be searched with a string_view without
    // building a string first.
    std::map<std::string, std::shared_ptr<const detail::JsonDocument>, std::less<>> documents;
    std::set<std::string, std::less<>> failedDocuments;
    // Keys carry a kind before the path, such as "texture|a.png" and "sprite|a.png", so one file
    // can back several objects.
    std::map<std::string, CachedObject, std::less<>> objects;
};

State& S() {
    static State s;
    return s;
}

ENGINE_STATIC_RESET([] { S() = State{}; });

const std::string kEmpty;

const char* KindName(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::object: return "an object";
        case nlohmann::json::value_t::array: return "a list";
        case nlohmann::json::value_t::string: return "a text";
        case nlohmann::json::value_t::boolean: return "true/false";
        // Signed, unsigned and floating-point numbers are separate kinds in the library; all three
        // end here.
        default: return "a number";
    }
}

// Looks an object up in the cache; a destroyed one counts as not cached.
template <class T>
Ref<T> Cached(const std::string& key, bool& failed) {
    // An empty result with `failed` false tells the caller to load; with `failed` true the caller
    // must give up quietly.
    failed = false;
    auto& objects = S().objects;
    auto it = objects.find(key);
    if (it == objects.end()) return {};
    if (it->second.failed) {
        failed = true;
        return {};
    }
    if (!it->second.object) {
        objects.erase(it);
        return {};
    }
    return Ref<T>(dynamic_cast<T*>(it->second.object.get()));
}

}  // namespace

// ---------------------------------------------------------------- DataReader

const std::string& DataReader::file() const { return doc_ ? doc_->file : kEmpty; }

// Joins this value's path and a field name: "lines[2]" and "text" give "lines[2].text", while a
// field that starts with a bracket is attached without a dot.
std::string DataReader::FieldPath(std::string_view field) const {
    if (path_.empty()) return std::string(field);
    if (!field.empty() && field[0] == '[') return path_ + std::string(field);
    return path_ + "." + std::string(field);
}

void DataReader::Report(std::string_view field, std::string_view problem) const {
    if (!doc_) return;
    std::string where = FieldPath(field);
    // insert() yields true only for a new path. The key is the path alone, so a second, different
    // problem with the same field stays silent.
    if (doc_->reported.insert(where).second) {
        Log::Warning(doc_->file + ": field '" + where + "' " + std::string(problem));
    }
}

// Common lookup behind the typed readers. An invalid reader gives null silently, while a parent of
// the wrong kind is reported even for an optional field. A JSON null counts as present, so the
// caller reports it as the wrong kind and not as missing.
const nlohmann::json* DataReader::Field(std::string_view field, Need need) const {
    if (!node_) return nullptr;
    if (!node_->is_object()) {
        Report(field, "cannot be read: its parent is not an object");
        return nullptr;
    }
    auto it = node_->find(field);
    if (it == node_->end()) {
        if (need == Need::Required) Report(field, "is missing");
        return nullptr;
    }
    // The pointer leads into the shared document and stays good for as long as some reader or the
    // cache holds that document.
    return &*it;
}

bool DataReader::Has(std::string_view field) const {
    return node_ && node_->is_object() && node_->find(field) != node_->end();
}

std::string DataReader::GetString(std::string_view field, std::string fallback, Need need) const {
    const nlohmann::json* j = Field(field, need);
    if (!j) return fallback;
    if (!j->is_string()) {
        Report(field, std::string("should be a text, not ") + KindName(*j));
        return fallback;
    }
    return j->get<std::string>();
}

int DataReader::GetInt(std::string_view field, int fallback, Need need) const {
    const nlohmann::json* j = Field(field, need);
    if (!j) return fallback;
    if (j->is_number_integer()) {
        long long v = j->get<long long>();
        if (v >= INT32_MIN && v <= INT32_MAX) return static_cast<int>(v);
    } else if (j->is_number_float()) {
        double v = j->get<double>();
        // Accepts floats that are whole, so 3.0 or 1e3 reads as 3 or 1000, while 3.5 is reported.
        // The range test must come before the cast, because converting an out-of-range double to
        // int is undefined.
        if (std::isfinite(v) && v == std::floor(v) && v >= INT32_MIN && v <= INT32_MAX) return static_cast<int>(v);
    }
    Report(field, std::string("should be a whole number, not ") + (j->is_number() ? "this number" : KindName(*j)));
    return fallback;
}

float DataReader::GetFloat(std::string_view field, float fallback, Need need) const {
    const nlohmann::json* j = Field(field, need);
    if (!j) return fallback;
    if (j->is_number()) {
        double v = j->get<double>();
        // The limit lies just under the largest float, about 3.4028e38, so the narrowing cast
        // cannot overflow.
        if (std::isfinite(v) && std::fabs(v) <= 3.4e38) return static_cast<float>(v);
    }
    Report(field, std::string("should be a number, not ") + KindName(*j));
    return fallback;
}

bool DataReader::GetBool(std::string_view field, bool fallback, Need need) const {
    const nlohmann::json* j = Field(field, need);
    if (!j) return fallback;
    if (!j->is_boolean()) {
        Report(field, std::string("should be true or false, not ") + KindName(*j));
        return fallback;
    }
    return j->get<bool>();
}

Color DataReader::GetColor(std::string_view field, Color fallback, Need need) const {
    const nlohmann::json* j = Field(field, need);
    if (!j) return fallback;
    if (j->is_string()) {
        // A text that FromHex rejects falls through to the report at the end, as does a list of
        // the wrong length.
        if (auto c = Color::FromHex(j->get<std::string>())) return *c;
    } else if (j->is_array() && (j->size() == 3 || j->size() == 4)) {
        // Alpha starts at 1, so [1, 0, 0] becomes opaque red. One bad element rejects the whole
        // colour instead of mixing in defaults.
        float ch[4] = {1, 1, 1, 1};
        bool ok = true;
        for (std::size_t i = 0; i < j->size(); ++i) {
            const auto& e = (*j)[i];
            if (!e.is_number() || !std::isfinite(e.get<double>())) {
                ok = false;
                break;
            }
            ch[i] = e.get<float>();
        }
        if (ok) return {ch[0], ch[1], ch[2], ch[3]};
    }
    Report(field, "should be a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])");
    return fallback;
}

Vec2 DataReader::GetVec2(std::string_view field, Vec2 fallback, Need need) const {
    const nlohmann::json* j = Field(field, need);
    if (!j) return fallback;
    auto finite = [](const nlohmann::json& e) { return e.is_number() && std::isfinite(e.get<double>()); };
    if (j->is_array() && j->size() == 2 && finite((*j)[0]) && finite((*j)[1])) return {(*j)[0].get<float>(), (*j)[1].get<float>()};
    // contains() has to come first: on a const value, operator[] with a key that is absent is
    // undefined behaviour.
    if (j->is_object() && j->contains("x") && j->contains("y") && finite((*j)["x"]) && finite((*j)["y"])) {
        return {(*j)["x"].get<float>(), (*j)["y"].get<float>()};
    }
    Report(field, "should be a point ([x, y] or {\"x\": .., \"y\": ..})");
    return fallback;
}

std::optional<std::vector<DataReader>> DataReader::GetArray(std::string_view field, Need need) const {
    const nlohmann::json* j = Field(field, need);
    if (!j) return std::nullopt;
    if (!j->is_array()) {
        Report(field, std::string("should be a list, not ") + KindName(*j));
        return std::nullopt;
    }
    std::vector<DataReader> out;
    out.reserve(j->size());
    const std::string base = FieldPath(field);
    for (std::size_t i = 0; i < j->size(); ++i) {
        // Each element reader shares ownership of the document, so it can outlive both the parent
        // reader and the cache entry. Its path, such as "lines[0]", makes later reports point at
        // the exact element.
        out.push_back(DataReader(doc_, &(*j)[i], base + "[" + std::to_string(i) + "]"));
    }
    return out;
}

// Positions in the result can differ from those in the file: ["a", 5, "b"] under "tags" gives two
// texts, "a" and "b", and reports "tags[1]".
std::optional<std::vector<std::string>> DataReader::GetStringArray(std::string_view field, Need need) const {
    auto items = GetArray(field, need);
    if (!items) return std::nullopt;
    std::vector<std::string> out;
    out.reserve(items->size());
    for (std::size_t i = 0; i < items->size(); ++i) {
        if (auto s = (*items)[i].AsString()) {
            out.push_back(std::move(*s));
        } else {
            Report(std::string(field) + "[" + std::to_string(i) + "]", "should be a text; it was left out");
        }
    }
    return out;
}

DataReader DataReader::GetObject(std::string_view field, Need need) const {
    const nlohmann::json* j = Field(field, need);
    // The invalid reader returned here makes reads below it fall back silently, so one missing
    // object does not cause a report for each of its fields.
    if (!j) return {};
    if (!j->is_object()) {
        Report(field, std::string("should be an object, not ") + KindName(*j));
        return {};
    }
    return DataReader(doc_, j, FieldPath(field));
}

// The As readers log nothing; an empty result leaves the caller to report it, as GetStringArray
// does.
std::optional<std::string> DataReader::AsString() const {
    if (!node_ || !node_->is_string()) return std::nullopt;
    return node_->get<std::string>();
}

std::optional<float> DataReader::AsFloat() const {
    if (!node_ || !node_->is_number() || !std::isfinite(node_->get<double>())) return std::nullopt;
    return node_->get<float>();
}

std::optional<int> DataReader::AsInt() const {
    // Stricter than GetInt: a value written as 3.0 is stored as a float and gives nothing here.
    if (!node_ || !node_->is_number_integer()) return std::nullopt;
    long long v = node_->get<long long>();
    if (v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<int>(v);
}

// ---------------------------------------------------------------- AssetStore

std::filesystem::path AssetStore::root() {
    if (!S().root.empty()) return S().root;
    const char* env = std::getenv("PELOMAR_ASSET_DIR");
    // The variable is read again on each call while no root is set; one that is set but empty
    // counts as absent.
    if (env && *env) return std::filesystem::path(env);
    return std::filesystem::path(PELOMAR_ASSET_DIR);
}

void AssetStore::SetRoot(std::filesystem::path dir) {
    // Cache keys hold relative paths only, so entries from the old folder would otherwise answer
    // for files of the new one.
    Clear();
    S().root = std::move(dir);
}

std::optional<std::filesystem::path> AssetStore::Resolve(std::string_view relative) {
    std::filesystem::path rel{std::string(relative)};
    // A root name matters on Windows, where "C:x" is not absolute, yet joining it to the root
    // would replace the root.
    bool ok = !relative.empty() && !rel.is_absolute() && !rel.has_root_name();
    for (const auto& part : rel) {
        // Whole components are compared, so "a..b.png" passes, while "a/../b.png" is refused
        // although it would end up inside the folder.
        if (part == "..") ok = false;
    }
    if (!ok) {
        Log::Error("Asset path '" + std::string(relative) + "' is not a path inside the asset folder; not loaded.");
        return std::nullopt;
    }
    return root() / rel;
}

bool AssetStore::Exists(std::string_view relative) {
    std::filesystem::path rel{std::string(relative)};
    if (relative.empty() || rel.is_absolute()) return false;
    for (const auto& part : rel) {
        if (part == "..") return false;
    }
    // The error_code overload turns a file system error into false instead of an exception.
    std::error_code ec;
    return std::filesystem::is_regular_file(root() / rel, ec);
}

DataReader AssetStore::LoadJson(std::string_view relative) {
    State& s = S();
    if (auto it = s.documents.find(relative); it != s.documents.end()) {
        // Repeat loads share the document and its list of reported fields, so a known fault is not
        // logged again.
        return DataReader(it->second, &it->second->root, "");
    }
    if (s.failedDocuments.contains(relative)) return {};
    // Marking the failure up front covers each early return below; only a successful parse takes
    // the mark away.
    s.failedDocuments.emplace(relative);  // until it loads
    auto file = Resolve(relative);
    if (!file) return {};
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        Log::Error("Missing data file '" + std::string(relative) + "' (looked in '" + root().string() + "').");
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    auto doc = std::make_shared<detail::JsonDocument>();
    doc->file = std::string(relative);
    try {
        // An empty file also ends in the handler below, since empty text is not valid JSON.
        doc->root = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& e) {  // a syntax error, or a number out of range
        std::string what = e.what();
        // Cuts the library's leading "[json.exception...] " tag so that the log line keeps only
        // the readable part.
        if (auto p = what.find("] "); p != std::string::npos) what = what.substr(p + 2);
        Log::Error(std::string(relative) + ": not valid JSON (" + what + ")");
        return {};
    }
    // Erasing through find() avoids building a string, as erase() by key does not take a
    // string_view before C++23.
    s.failedDocuments.erase(s.failedDocuments.find(relative));
    std::shared_ptr<const detail::JsonDocument> shared = doc;
    s.documents.emplace(std::string(relative), shared);
    return DataReader(shared, &shared->root, "");
}

// Lets the Load template in the header reach the cache, whose state is private to this file. Null
// with `failedBefore` false means that the asset still has to be built.
Object* AssetStore::FindCached(const std::string& key, bool& failedBefore) { return Cached<Object>(key, failedBefore).get(); }

// A null object is stored as a failure, which stops later loads of that key. Assigning through
// operator[] replaces an entry already there.
void AssetStore::Cache(const std::string& key, Object* object) {
    CachedObject c;
    c.object = Ref<Object>(object);
    c.failed = object == nullptr;
    S().objects[key] = std::move(c);
}

Ref<Texture2D> AssetStore::LoadTexture(std::string_view relative) {
    const std::string key = "texture|" + std::string(relative);
    bool failed = false;
    if (auto t = Cached<Texture2D>(key, failed)) return t;
    if (failed) return {};
    Texture2D* t = nullptr;
    if (auto file = Resolve(relative)) {
        std::error_code ec;
        // Checked before decoding so that a missing file gets its own message, with the folder
        // that was searched.
        if (!std::filesystem::is_regular_file(*file, ec)) {
            Log::Error("Missing picture '" + std::string(relative) + "' (looked in '" + root().string() + "').");
        } else {
            t = Texture2D::LoadFromFile(*file);
        }
    }
    // The name is the file name without folder or extension: "ui/button.png" gives "button".
    if (t) t->name = std::filesystem::path(std::string(relative)).stem().string();
    // Runs for null too, so a refused path, a missing file and a failed decode are each
    // remembered.
    Cache(key, t);
    return Ref<Texture2D>(t);
}

Ref<Sprite> AssetStore::LoadSprite(std::string_view relative) {
    const std::string key = "sprite|" + std::string(relative);
    bool failed = false;
    if (auto sp = Cached<Sprite>(key, failed)) return sp;
    if (failed) return {};
    // Goes through the texture cache, so both loaders share one texture. A failed picture is
    // logged there, and the sprite only records its own failure.
    Ref<Texture2D> tex = LoadTexture(relative);
    Sprite* sp = tex ? Sprite::Create(tex, tex->name) : nullptr;
    Cache(key, sp);
    return Ref<Sprite>(sp);
}

Ref<AudioClip> AssetStore::LoadAudioClip(std::string_view relative) {
    const std::string key = "audio|" + std::string(relative);
    bool failed = false;
    if (auto c = Cached<AudioClip>(key, failed)) return c;
    if (failed) return {};
    AudioClip* clip = nullptr;
    if (auto file = Resolve(relative)) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(*file, ec)) {
            Log::Error("Missing sound '" + std::string(relative) + "' (looked in '" + root().string() + "').");
        } else {
            clip = AudioClip::LoadFromFile(*file);
        }
    }
    Cache(key, clip);
    return Ref<AudioClip>(clip);
}

// Leaves the root as it is, which SetRoot relies on. Readers still in use keep working, because
// they own a share of their document.
void AssetStore::Clear() {
    State& s = S();
    s.documents.clear();
    s.failedDocuments.clear();
    s.objects.clear();
}

}  // namespace engine
