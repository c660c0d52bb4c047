/*
 * Turns numbers into text with std::to_chars, which ignores the locale.
 */
#include "engine/Core/Format.h"

#include <charconv>
#include <cmath>

namespace engine {

std::string FormatFloat(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (decimals < 0) decimals = 0;
    if (decimals > 17) decimals = 17;
    // The longest finite double has 309 digits before the point; with a sign, the point and 17
    // decimals that makes 328 characters, so 400 suffice and the conversion cannot run out of
    // room.
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string out(buffer, result.ptr);
    // "-0.0" reads oddly in a score or a log line.
    if (out.size() > 1 && out[0] == '-' && out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
    return out;
}

std::string FormatInt(long long value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace engine
