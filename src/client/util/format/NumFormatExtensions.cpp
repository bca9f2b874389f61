#include "client/util/format/NumFormatExtensions.h"

#include <algorithm>

#include "base/Format.h"

namespace Client {
namespace {

// The formatter's "N" writes ',' between thousands, never the device's separator.
std::string Spaced(std::string text) {
    std::replace(text.begin(), text.end(), ',', ' ');
    return text;
}

std::string Shortened(int64_t value, double divisor, const char* form, const char* suffix) {
    return Ember::Format(form, static_cast<double>(value) / divisor) + suffix;
}

}  // namespace

std::string NumFormatExtensions::ToStringLeadingSpaces(int32_t value) { return Spaced(Ember::Format("{0:N0}", value)); }
std::string NumFormatExtensions::ToStringLeadingSpaces(int64_t value) { return Spaced(Ember::Format("{0:N0}", value)); }
std::string NumFormatExtensions::ToStringLeadingSpaces(double value) { return Spaced(Ember::Format("{0:N0}", value)); }

std::string NumFormatExtensions::ToStringKilos(int32_t value, int32_t shortStart) {
    return ToStringKilos(static_cast<int64_t>(value), shortStart);
}

std::string NumFormatExtensions::ToStringKilos(int64_t value, int32_t shortStart) {
    if (shortStart <= 7 && value >= 100'000'000) {
        return Shortened(value, 1'000'000, "{0:0.#}", "M");
    }
    if (shortStart <= 6 && value >= 1'000'000) {
        return Shortened(value, 1'000'000, "{0:0.##}", "M");
    }
    if (shortStart <= 5 && value >= 100'000) {
        return Shortened(value, 1'000, "{0:0.#}", "k");
    }
    if (shortStart <= 4 && value >= 10'000) {
        return Shortened(value, 1'000, "{0:0.##}", "k");
    }
    if (shortStart <= 3 && value >= 1'000) {
        return Shortened(value, 1'000, "{0:0.#}", "k");
    }
    return Ember::Format("{0}", value);
}

std::string NumFormatExtensions::ToStringCondition(int32_t value, int64_t amountForShort) {
    return ToStringCondition(static_cast<int64_t>(value), amountForShort);
}

std::string NumFormatExtensions::ToStringCondition(int64_t value, int64_t amountForShort) {
    return value > amountForShort ? ToStringKilos(value, 4) : ToStringLeadingSpaces(value);
}

void PlayableDirector_Extension::Replay(Platform::PlayableDirector& director) {
    director.Stop();
    director.Play();
}

}  // namespace Client
