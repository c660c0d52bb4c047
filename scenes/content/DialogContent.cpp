/*
 * Turns the dialogue JSON into character and dialogue assets. Speakers are read on the first
 * request and kept in one shared table until the engine's static reset, and their variants with a
 * mood are added to it as lines ask for them. LoadDialog gives BuildDialog to the asset store,
 * which yields one DialogLine per entry through ReadLine, and that looks its speaker up in the
 * table. Loading a dialogue can therefore load the characters file too.
 */
#include "scenes/content/DialogContent.h"

#include <nlohmann/json.hpp>

#include "engine/Core/Engine.h"
#include "engine/Core/Statics.h"
#include "engine/Media/AudioClip.h"
#include "engine/Platform/AssetStore.h"
#include "scenes/art/Portraits.h"

namespace scenes::content {

using engine::DataReader;
using engine::Need;
using Pelomar::Dialog::DialogCharacter;
using Pelomar::Dialog::DialogData;
using Pelomar::Dialog::DialogLine;

namespace {

constexpr const char* kCharactersFile = "dialog/characters.json";

struct Characters {
    bool loaded = false;
    std::vector<engine::Ref<DialogCharacter>> list;
    // Runs parallel to `list`: both must grow together, since a mood's face is found by the index
    // of its speaker.
    std::vector<std::string> portraits;  // the portrait's name of each entry of `list`
    // A character in a mood: the same name and colour with that mood's face, made on first use.
    struct Moody {
        std::string name, mood;
        engine::Ref<DialogCharacter> character;
    };
    std::vector<Moody> moody;
};

Characters& characters() {
    static Characters c;
    return c;
}

// Characters are assets of the engine; a fresh engine reads them again.
ENGINE_STATIC_RESET([] { characters() = Characters{}; });

std::string DialogFile(std::string_view name) { return "dialog/" + std::string(name) + ".json"; }

void LoadCharacters() {
    Characters& c = characters();
    // Set before reading, so a missing or damaged file is tried once and not again for every
    // lookup; the list then stays empty until the reset.
    c.loaded = true;
    DataReader doc = engine::AssetStore::LoadJson(kCharactersFile);
    if (!doc) return;
    auto entries = doc.GetArray("characters", Need::Required);
    if (!entries) return;
    for (const DataReader& entry : *entries) {
        auto* ch = engine::New<DialogCharacter>();
        ch->assetPath = kCharactersFile;
        ch->characterName = entry.GetString("characterName");
        ch->name = ch->characterName;
        ch->nameColor = entry.GetColor("nameColor", engine::Color::white());
        const std::string portrait = entry.GetString("portrait");
        if (!portrait.empty()) {
            ch->portrait = scenes::art::Portrait(portrait);
            // The speaker is still added without a picture, so its name and colour remain usable.
            if (!ch->portrait) entry.Report("portrait", "names no picture the game draws");
        }
        c.list.emplace_back(ch);
        // Pushed even when empty, to keep the indexes of the two lists equal.
        c.portraits.push_back(portrait);
    }
}

// Always returns a line, even for a bad entry, so the lines keep the same positions as in the
// file.
DialogLine ReadLine(const DataReader& doc, const DataReader& entry, std::size_t index) {
    DialogLine line;
    // This is reported through the document because the entry itself is no object whose fields
    // could be read.
    if (!entry.json() || !entry.json()->is_object()) {
        doc.Report("lines[" + std::to_string(index) + "]", "should be an object; an empty line was used");
        return line;
    }
    const std::string speaker = entry.GetString("character");
    // A sad line shows a sad face ("mood": "sad"); the friendly face otherwise.
    const std::string mood = entry.GetString("mood");
    // A line may have no speaker, and that is no error; only a name that isn't found is reported.
    if (!speaker.empty()) {
        line.character = FindDialogCharacter(speaker, mood);
        if (!line.character) entry.Report("character", "names no character of " + std::string(kCharactersFile));
    }
    line.text = entry.GetString("text", {}, Need::Required);
    const std::string voice = entry.GetString("voiceOver");
    // Lines without a voice file leave the clip unset and load nothing.
    if (!voice.empty()) line.voiceOver = engine::AssetStore::LoadAudioClip(voice);
    line.jedaTanyaJawab = entry.GetBool("jedaTanyaJawab");
    return line;
}

DialogData* BuildDialog(const DataReader& doc) {
    auto* data = engine::New<DialogData>();
    data->dialogId = doc.GetString("dialogId");
    data->title = doc.GetString("title");
    // Without an id the asset keeps the name it already had.
    if (!data->dialogId.empty()) data->name = data->dialogId;
    if (auto lines = doc.GetArray("lines")) {
        data->lines.reserve(lines->size());
        for (std::size_t i = 0; i < lines->size(); ++i) data->lines.push_back(ReadLine(doc, (*lines)[i], i));
    }
    return data;
}

}  // namespace

// The reference is to the shared table itself, so a reset empties the list under anyone still
// holding it.
const std::vector<engine::Ref<DialogCharacter>>& DialogCharacters() {
    if (!characters().loaded) LoadCharacters();
    return characters().list;
}

// Compares case and spaces exactly; if two speakers share a name, the first in the file wins.
engine::Ref<DialogCharacter> FindDialogCharacter(std::string_view name) {
    for (const auto& ch : DialogCharacters()) {
        if (ch && ch->characterName == name) return ch;
    }
    return {};
}

engine::Ref<DialogCharacter> FindDialogCharacter(std::string_view name, std::string_view mood) {
    // This call comes first because it also loads the table, which the search for the portrait
    // below relies on.
    engine::Ref<DialogCharacter> plain = FindDialogCharacter(name);
    if (mood.empty() || !plain) return plain;
    Characters& c = characters();
    for (const auto& m : c.moody) {
        // Matched by speaker and mood together, so repeated sad lines of one speaker share a
        // single character.
        if (m.name == name && m.mood == mood && m.character) return m.character;
    }
    std::string portrait;
    for (std::size_t i = 0; i < c.list.size(); ++i) {
        // Compares the references, not the names, so a duplicate name can't pick another entry's
        // portrait.
        if (c.list[i] == plain && i < c.portraits.size()) portrait = c.portraits[i];
    }
    auto* ch = engine::New<DialogCharacter>();
    ch->assetPath = plain->assetPath;
    ch->characterName = plain->characterName;
    // The mood goes only into the asset's name, as in "Bima (sad)"; `characterName` stays the
    // same, so the player sees no difference in the name.
    ch->name = plain->name + " (" + std::string(mood) + ")";
    ch->nameColor = plain->nameColor;
    // A mood without a face of its own keeps the friendly one.
    ch->portrait = portrait.empty() ? engine::Ref<engine::Sprite>() : scenes::art::Portrait(portrait, mood);
    if (!ch->portrait) ch->portrait = plain->portrait;
    // Stored even when the friendly face was used, so a mood without a picture is looked up only
    // once per speaker.
    c.moody.push_back({std::string(name), std::string(mood), ch});
    return ch;
}

engine::Ref<DialogData> LoadDialog(std::string_view name) {
    return engine::AssetStore::Load<DialogData>(DialogFile(name), BuildDialog);
}

// Reads the JSON directly, so listing the files builds no dialogue and loads no audio. A file
// named by two lines is listed twice.
std::vector<std::string> VoiceFilesOf(std::string_view name) {
    std::vector<std::string> out;
    DataReader doc = engine::AssetStore::LoadJson(DialogFile(name));
    if (auto lines = doc.GetArray("lines")) {
        for (const DataReader& entry : *lines) {
            if (entry.Has("voiceOver")) out.push_back(entry.GetString("voiceOver"));
        }
    }
    return out;
}

}  // namespace scenes::content
