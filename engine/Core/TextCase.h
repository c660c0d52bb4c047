#pragma once
#include <string_view>

namespace engine {

// Whether `s` begins with `lowerPrefix`, ASCII letters of `s` compared in any case (URL schemes,
// protocol names). `lowerPrefix` is written in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view lowerPrefix);

}  // namespace engine
