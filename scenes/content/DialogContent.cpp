#include "scenes/content/DialogContent.h"

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/Core/Engine.h"
#include "engine/Core/Log.h"
#include "engine/Core/Statics.h"
#include "engine/Math/Color.h"

namespace scenes::content {

using Pelomar::Dialog::DialogCharacter;
using Pelomar::Dialog::DialogData;
using Pelomar::Dialog::DialogLine;
using json = nlohmann::json;

namespace {

struct Cache {
    bool charactersLoaded = false;
    std::vector<engine::Ref<DialogCharacter>> characters;
    std::map<std::string, engine::Ref<DialogData>, std::less<>> dialogs;
};

Cache& cache() {
    static Cache c;
    return c;
}

// Assets belong to the engine; a fresh engine loads them again.
ENGINE_STATIC_RESET([] { cache() = Cache{}; });

std::string AssetPath(std::string_view relative) { return std::string(PELOMAR_ASSET_DIR) + "/" + std::string(relative); }

void Report(const std::string& path, const std::string& problem) {
    engine::Log::Error("[DialogContent] " + path + ": " + problem);
}

// Reads a JSON file; nothing (with a log line) when it is missing or not JSON.
bool ReadJson(const std::string& relative, json& out) {
    std::ifstream in(AssetPath(relative));
    if (!in) {
        Report(relative, "file not found");
        return false;
    }
    out = json::parse(in, nullptr, false);
    if (out.is_discarded()) {
        Report(relative, "not valid JSON");
        return false;
    }
    return true;
}

// A text field: the default when missing, a report when it is not a text.
std::string Text(const json& obj, const char* field, const std::string& path, const std::string& where,
                 std::string fallback = {}) {
    auto it = obj.find(field);
    if (it == obj.end() || it->is_null()) return fallback;
    if (!it->is_string()) {
        Report(path, where + field + " is not a text");
        return fallback;
    }
    return it->get<std::string>();
}

void LoadCharacters() {
    Cache& c = cache();
    c.charactersLoaded = true;
    const std::string path = "dialog/characters.json";
    json doc;
    if (!ReadJson(path, doc)) return;
    if (!doc.is_object() || !doc.contains("characters") || !doc["characters"].is_array()) {
        Report(path, "characters is not a list");
        return;
    }
    int i = 0;
    for (const json& entry : doc["characters"]) {
        const std::string where = "characters[" + std::to_string(i++) + "].";
        if (!entry.is_object()) {
            Report(path, where.substr(0, where.size() - 1) + " is not an object");
            continue;
        }
        auto* ch = engine::New<DialogCharacter>();
        ch->characterName = Text(entry, "characterName", path, where);
        ch->name = ch->characterName.empty() ? std::string("Narator") : ch->characterName;
        const std::string hex = Text(entry, "nameColor", path, where, "#FFFFFF");
        if (auto color = engine::Color::FromHex(hex)) {
            ch->nameColor = *color;
        } else {
            Report(path, where + "nameColor \"" + hex + "\" is not a colour like #RRGGBB");
        }
        c.characters.emplace_back(ch);
    }
}

DialogData* ParseDialog(const json& doc, const std::string& path) {
    auto* data = engine::New<DialogData>();
    if (!doc.is_object()) {
        Report(path, "not an object");
        return data;
    }
    data->dialogId = Text(doc, "dialogId", path, "");
    data->title = Text(doc, "title", path, "");
    data->name = data->dialogId.empty() ? path : data->dialogId;
    auto lines = doc.find("lines");
    if (lines == doc.end()) return data;
    if (!lines->is_array()) {
        Report(path, "lines is not a list");
        return data;
    }
    int i = 0;
    for (const json& entry : *lines) {
        const std::string where = "lines[" + std::to_string(i++) + "].";
        if (!entry.is_object()) {
            Report(path, where.substr(0, where.size() - 1) + " is not an object");
            continue;
        }
        DialogLine line;
        const std::string speaker = Text(entry, "character", path, where);
        if (!speaker.empty()) {
            line.character = FindDialogCharacter(speaker);
            if (!line.character) Report(path, where + "character \"" + speaker + "\" is not in dialog/characters.json");
        }
        line.text = Text(entry, "text", path, where);
        if (auto pause = entry.find("jedaTanyaJawab"); pause != entry.end()) {
            if (pause->is_boolean()) {
                line.jedaTanyaJawab = pause->get<bool>();
            } else {
                Report(path, where + "jedaTanyaJawab is not true or false");
            }
        }
        data->lines.push_back(std::move(line));
    }
    return data;
}

}  // namespace

const std::vector<engine::Ref<DialogCharacter>>& DialogCharacters() {
    Cache& c = cache();
    if (!c.charactersLoaded) LoadCharacters();
    return c.characters;
}

engine::Ref<DialogCharacter> FindDialogCharacter(std::string_view name) {
    for (const auto& ch : DialogCharacters()) {
        if (ch && ch->characterName == name) return ch;
    }
    return {};
}

engine::Ref<DialogData> LoadDialog(std::string_view name) {
    Cache& c = cache();
    if (auto it = c.dialogs.find(name); it != c.dialogs.end() && it->second) return it->second;
    const std::string path = "dialog/" + std::string(name) + ".json";
    json doc;
    if (!ReadJson(path, doc)) return {};
    engine::Ref<DialogData> data(ParseDialog(doc, path));
    c.dialogs[std::string(name)] = data;
    return data;
}

engine::Ref<DialogData> ParseDialogText(std::string_view text, const std::string& path) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        Report(path, "not valid JSON");
        return {};
    }
    return engine::Ref<DialogData>(ParseDialog(doc, path));
}

std::vector<std::string> VoiceFilesOf(std::string_view name) {
    std::vector<std::string> out;
    json doc;
    if (!ReadJson("dialog/" + std::string(name) + ".json", doc) || !doc.is_object()) return out;
    auto lines = doc.find("lines");
    if (lines == doc.end() || !lines->is_array()) return out;
    for (const json& entry : *lines) {
        if (entry.is_object() && entry.contains("voiceOver") && entry["voiceOver"].is_string()) {
            out.push_back(entry["voiceOver"].get<std::string>());
        }
    }
    return out;
}

}  // namespace scenes::content
