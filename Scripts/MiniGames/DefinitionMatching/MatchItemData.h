#pragma once
#include <string>

#include "engine/Core/Asset.h"

namespace Pelomar::MiniGames::DefinitionMatching {

// One term and its definition. A term matches any definition whose id is equal (exact,
// case-sensitive); ids need not be unique.
class MatchItemData : public engine::Asset {
public:
    MatchItemData() : engine::Asset("NewMatchItem") {}

    std::string id;
    std::string term;
    // Multi-line text.
    std::string definition;
};

}  // namespace Pelomar::MiniGames::DefinitionMatching
