#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Meta::Progression {

// Where a roulette spin was asked from, and so how it is paid; written as numbers.
enum class SpinCallSource : int32_t {
    Free = 0,
    Horseshoe = 1,
    HardCurrency = 2,
    AutoRoll = 3,
};

// The member's name; a value outside the enum gives its number, as the save files and events
// must still name it.
inline std::string SpinCallSourceName(SpinCallSource source) {
    switch (source) {
        case SpinCallSource::Free:
            return "Free";
        case SpinCallSource::Horseshoe:
            return "Horseshoe";
        case SpinCallSource::HardCurrency:
            return "HardCurrency";
        case SpinCallSource::AutoRoll:
            return "AutoRoll";
    }
    return std::to_string(static_cast<int32_t>(source));
}

}  // namespace Meta::Progression
