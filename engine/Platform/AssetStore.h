#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Core/Asset.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vec2.h"

namespace engine {

class Texture2D;
class Sprite;
class AudioClip;

namespace detail {
struct JsonDocument;
}

// Whether a missing field is a fault of the file (reported) or simply absent (the fallback, silently).
enum class Need { Optional, Required };

// A read-only view of one JSON value of a data file: an object, an array element, or the document.
//
// The typed readers never throw. A field that is missing reads as the fallback (reported only when
// it is Required); a field of the wrong kind reads as the fallback and is reported. Each problem is
// logged once per file and field, as "<file>: field '<path>' <problem>", with the path from the
// document's root ("lines[2].text"). A reader that is not valid (a missing or malformed file, a
// missing object) reads every field as its fallback without further messages.
//
// Game code builds its own records on top, e.g.
//     DataReader r = AssetStore::LoadJson("dialogs/intro.json");
//     if (auto lines = r.GetArray("lines", Need::Required)) for (const DataReader& l : *lines) ...
class DataReader {
public:
    DataReader() = default;

    bool valid() const { return node_ != nullptr; }
    explicit operator bool() const { return valid(); }
    // The file, relative to the asset folder, and this value's path inside it ("" for the root).
    const std::string& file() const;
    const std::string& path() const { return path_; }

    bool Has(std::string_view field) const;
    std::string GetString(std::string_view field, std::string fallback = {}, Need need = Need::Optional) const;
    int GetInt(std::string_view field, int fallback = 0, Need need = Need::Optional) const;
    float GetFloat(std::string_view field, float fallback = 0, Need need = Need::Optional) const;
    bool GetBool(std::string_view field, bool fallback = false, Need need = Need::Optional) const;
    // "#RRGGBB", "#RRGGBBAA", or [r, g, b] / [r, g, b, a] with channels in 0..1.
    Color GetColor(std::string_view field, Color fallback = Color::white(), Need need = Need::Optional) const;
    // [x, y] or {"x": .., "y": ..}.
    Vec2 GetVec2(std::string_view field, Vec2 fallback = {}, Need need = Need::Optional) const;
    // Nothing when the field is missing (or not an array, reported); an empty list for [].
    std::optional<std::vector<DataReader>> GetArray(std::string_view field, Need need = Need::Optional) const;
    // Like GetArray for a list of texts; elements that are not texts are reported and left out.
    std::optional<std::vector<std::string>> GetStringArray(std::string_view field, Need need = Need::Optional) const;
    // A nested object; not valid when missing or not an object (reported).
    DataReader GetObject(std::string_view field, Need need = Need::Optional) const;

    // This value itself, for the elements of an array of plain values.
    std::optional<std::string> AsString() const;
    std::optional<float> AsFloat() const;
    std::optional<int> AsInt() const;

    // Logs "<file>: field '<path.field>' <problem>" unless that field of that file was reported already.
    void Report(std::string_view field, std::string_view problem) const;

    // The underlying JSON value, for readers this class does not have.
    const nlohmann::json* json() const { return node_; }

private:
    friend class AssetStore;
    DataReader(std::shared_ptr<const detail::JsonDocument> doc, const nlohmann::json* node, std::string path)
        : doc_(std::move(doc)), node_(node), path_(std::move(path)) {}
    const nlohmann::json* Field(std::string_view field, Need need) const;
    std::string FieldPath(std::string_view field) const;

    std::shared_ptr<const detail::JsonDocument> doc_;
    const nlohmann::json* node_ = nullptr;
    std::string path_;
};

// Loads content from the asset folder by relative path: JSON documents, pictures, sounds and the
// game's own data assets. Everything is loaded once and shared: a second load of the same path
// returns the same object (until it is destroyed, or a fresh engine). A missing or unreadable file
// logs one line and gives an unset result; paths that would leave the folder are refused.
//
// The folder is SetRoot(dir) when given, else the PELOMAR_ASSET_DIR environment variable, else the
// build's asset folder.
class AssetStore {
public:
    static std::filesystem::path root();
    static void SetRoot(std::filesystem::path dir);  // empty: back to the default
    // The file for a relative path; nothing (and a log line) when the path is absolute or leaves the folder.
    static std::optional<std::filesystem::path> Resolve(std::string_view relative);
    static bool Exists(std::string_view relative);

    // A JSON document's root; not valid when the file is missing or malformed (logged once).
    static DataReader LoadJson(std::string_view relative);

    static Ref<Texture2D> LoadTexture(std::string_view relative);
    // A sprite over the whole picture, pivot at its centre; it shares the cached texture.
    static Ref<Sprite> LoadSprite(std::string_view relative);
    static Ref<AudioClip> LoadAudioClip(std::string_view relative);

    // A data asset built once from a JSON file: `build` makes it (with engine::New) from the
    // document's root and may return nullptr to refuse; the result is cached by path and type.
    template <class T>
    static Ref<T> Load(std::string_view relative, const std::function<T*(const DataReader&)>& build) {
        static_assert(std::is_base_of_v<Object, T>);
        const std::string key = std::string(typeid(T).name()) + "|" + std::string(relative);
        bool failedBefore = false;
        if (Object* o = FindCached(key, failedBefore)) return Ref<T>(dynamic_cast<T*>(o));
        if (failedBefore) return {};
        DataReader r = LoadJson(relative);
        T* made = r ? build(r) : nullptr;
        if constexpr (std::is_base_of_v<Asset, T>) {
            if (made) made->assetPath = std::string(relative);
        }
        Cache(key, made);
        return Ref<T>(made);
    }

    // Forgets every cached document and object (a fresh engine does this).
    static void Clear();

private:
    static Object* FindCached(const std::string& key, bool& failedBefore);
    static void Cache(const std::string& key, Object* object);
};

}  // namespace engine
