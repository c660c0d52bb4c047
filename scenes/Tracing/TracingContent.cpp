/*
 * Turns the JSON letter list into records in file order, loading each sprite and clip on the way;
 * without the list the result is empty.
 */
#include "scenes/Tracing/TracingContent.h"

#include "engine/Platform/AssetStore.h"

namespace scenes::content {

using engine::AssetStore;
using engine::DataReader;
using engine::Need;
using Tukavio::MiniGames::Tracing::HijaiyahLetterData;

std::vector<HijaiyahLetterData> HijaiyahLetters() {
    std::vector<HijaiyahLetterData> letters;
    DataReader r = AssetStore::LoadJson("tracing/letters.json");
    auto entries = r.GetArray("letters", Need::Required);
    if (!entries) return letters;
    for (const DataReader& e : *entries) {
        HijaiyahLetterData letter;
        // The fallback is the struct's own default name. No entry is skipped here, so a damaged
        // one still keeps its place in the order.
        letter.letterName = e.GetString("name", letter.letterName, Need::Required);
        const std::string picture = e.GetString("picture", {}, Need::Required);
        if (!picture.empty()) letter.letterSprite = AssetStore::LoadSprite(picture);
        const std::string voice = e.GetString("voice");
        if (!voice.empty()) letter.pronunciationAudio = AssetStore::LoadAudioClip(voice);
        letters.push_back(std::move(letter));
    }
    return letters;
}

}  // namespace scenes::content
