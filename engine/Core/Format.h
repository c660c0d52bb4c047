#pragma once
#include <string>

namespace engine {

// A number as shown or logged, independent of the locale: FormatFloat(10, 1) is "10.0", never
// "10,0". Halves round as the C library's fixed formatting does; non-finite values give "NaN",
// "Infinity" or "-Infinity".
std::string FormatFloat(double value, int decimals);
// A whole number, locale-free.
std::string FormatInt(long long value);

}  // namespace engine
