/*
 * Writes a duration by walking a pattern in which runs of d, h, m, s and f stand for its parts.
 * The run's length sets the minimum width, and the parts are cut from one unsigned tick count.
 * Other text must be quoted or escaped, and a pattern that breaks the rules throws
 * FormatException.
 */
#include "client/util/format/TimeSpanFormat.h"

#include <cstdint>

#include "base/Exceptions.h"

namespace Client {

namespace {

constexpr uint64_t TicksPerSecond = 10'000'000;

// Pads on the left but never cuts: 123 with width 2 stays "123".
std::string Padded(uint64_t value, size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width) text.insert(0, width - text.size(), '0');
    return text;
}

}  // namespace

std::string TimeSpanFormat::Format(TimeSpan value, std::string_view pattern) {
    const int64_t ticks = value.count();
    // The sign is dropped and not written, so -90 seconds prints like 90. Unsigned negation also
    // covers the smallest int64_t.
    const uint64_t mag = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    const uint64_t totalSeconds = mag / TicksPerSecond;
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        switch (c) {
            case 'd':
                // Days do not wrap, while hours, minutes and seconds below hold what is left over:
                // 25 hours with "d" and "hh" give "1" and "01".
                out += Padded(totalSeconds / 86400, run);
                break;
            case 'h':
                if (run > 2) throw Ember::FormatException("Input string was not in a correct format.");
                out += Padded(totalSeconds / 3600 % 24, run);
                break;
            case 'm':
                if (run > 2) throw Ember::FormatException("Input string was not in a correct format.");
                out += Padded(totalSeconds / 60 % 60, run);
                break;
            case 's':
                if (run > 2) throw Ember::FormatException("Input string was not in a correct format.");
                out += Padded(totalSeconds % 60, run);
                break;
            case 'f': {
                if (run > 7) throw Ember::FormatException("Input string was not in a correct format.");
                uint64_t fraction = mag % TicksPerSecond;
                // Cuts the seven-digit fraction to run digits without rounding: 456 000 ticks with
                // "ff" is divided five times to 4 and padded to "04".
                for (size_t k = run; k < 7; ++k) fraction /= 10;
                out += Padded(fraction, run);
                break;
            }
            case '\\':
                if (i + 1 >= pattern.size()) throw Ember::FormatException("Input string was not in a correct format.");
                out += pattern[i + 1];
                // Moves past the backslash and the character it escapes, not past the whole run,
                // so two backslashes print one.
                i += 2;
                continue;
            case '\'':
            case '"': {
                // Searches from the next character whatever the run length, so two quotes in a row
                // are an empty literal. Inside quotes a backslash is ordinary text.
                const size_t end = pattern.find(c, i + 1);
                if (end == std::string_view::npos)
                    throw Ember::FormatException("Input string was not in a correct format.");
                out.append(pattern.substr(i + 1, end - i - 1));
                i = end + 1;
                continue;
            }
            default:
                // Separators land here too: "hh:mm" throws, whereas "hh':'mm" prints the colon.
                throw Ember::FormatException("Input string was not in a correct format.");
        }
        i += run;
    }
    return out;
}

}  // namespace Client
