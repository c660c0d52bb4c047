/*
 * Folds A-Z byte by byte, independent of locale, until the first mismatch.
 */
#include "engine/Core/TextCase.h"

namespace engine {

bool StartsWithNoCase(std::string_view s, std::string_view lowerPrefix) {
    // Keeps s[i] in bounds below; an empty prefix matches.
    if (s.size() < lowerPrefix.size()) return false;
    for (std::size_t i = 0; i < lowerPrefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerPrefix[i]) return false;
    }
    return true;
}

}  // namespace engine
