/*
 * Builds match pairs from JSON and draws a round from them. Both loaders pass BuildPair and the
 * same folder to the item-file helpers, while PickMatchRound works only on the list it is given.
 */
#include "scenes/DefinitionMatching/MatchingContent.h"

#include <algorithm>
#include <utility>

#include "engine/Core/Engine.h"
#include "engine/Core/Random.h"
#include "engine/Platform/AssetStore.h"
#include "scenes/content/ItemFiles.h"

namespace scenes::content {

using engine::DataReader;
using engine::Need;
using engine::Ref;
using Pelomar::MiniGames::DefinitionMatching::MatchItemData;

namespace {

constexpr const char* kFolder = "definitionmatching/";

MatchItemData* BuildPair(const DataReader& r) {
    auto* pair = engine::New<MatchItemData>();
    pair->id = r.GetString("id", {}, Need::Required);
    pair->term = r.GetString("term", {}, Need::Required);
    pair->definition = r.GetString("definition", {}, Need::Required);
    // An empty id leaves the object's name as it was.
    if (!pair->id.empty()) pair->name = pair->id;
    return pair;
}

}  // namespace

Ref<MatchItemData> LoadMatchPair(std::string_view id) { return LoadItemFile(kFolder, id, &BuildPair); }

std::vector<Ref<MatchItemData>> MatchPairPool() { return LoadItemPool(kFolder, &BuildPair); }

std::vector<Ref<MatchItemData>> PickMatchRound(const std::vector<Ref<MatchItemData>>& pool, int count) {
    // The shuffle swaps inside a copy, so the caller's pool keeps its order.
    std::vector<Ref<MatchItemData>> round = pool;
    const int n = static_cast<int>(round.size());
    // A negative count gives an empty round, and 10 from a pool of 6 gives 6.
    const int take = std::clamp(count, 0, n);
    // The first steps of a shuffle: each pick is uniform over what is left.
    for (int i = 0; i < take; ++i) {
        std::swap(round[static_cast<std::size_t>(i)], round[static_cast<std::size_t>(engine::Random::Range(i, n))]);
    }
    // For 4 from 6, slots 0 to 3 hold the draw and the last two are cut.
    round.resize(static_cast<std::size_t>(take));
    return round;
}

}  // namespace scenes::content
