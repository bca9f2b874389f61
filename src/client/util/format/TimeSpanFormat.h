#pragma once
// Durations written with a custom time-span pattern, invariant culture: "d" days, "h"/"hh"
// hours of the day, "m"/"mm" minutes, "s"/"ss" seconds, "f".."fffffff" fractions; "\x" and
// quoted text are literal. No sign is written, as the pattern form does.

#include <string>
#include <string_view>

#include "client/core/DateTime.h"

namespace Client {

class TimeSpanFormat {
public:
    // A character the pattern does not know fails with FormatException.
    static std::string Format(TimeSpan value, std::string_view pattern);
};

}  // namespace Client
