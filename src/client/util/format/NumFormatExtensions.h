#pragma once
// The two ways numbers are written for the player, and the timeline replay helper.

#include <cstdint>
#include <string>

#include "platform/anim/PlayableDirector.h"

namespace Client {

class NumFormatExtensions {
public:
    // Thousands apart by one space, no decimals ("123 456"), whatever the device culture.
    static std::string ToStringLeadingSpaces(int32_t value);
    static std::string ToStringLeadingSpaces(int64_t value);
    static std::string ToStringLeadingSpaces(double value);
    // Shortened with "k" or "M" from shortStart digits on; negatives are never shortened.
    static std::string ToStringKilos(int32_t value, int32_t shortStart);
    static std::string ToStringKilos(int64_t value, int32_t shortStart);
    // Shortened from 10 000 when above amountForShort, else with spaced thousands.
    static std::string ToStringCondition(int32_t value, int64_t amountForShort);
    static std::string ToStringCondition(int64_t value, int64_t amountForShort);
    // Fixed decimals as the developer tools write them ("F0", "F2"): exact ties round away
    // from zero.
    static std::string ToStringFixed(double value, int32_t decimals);
};

class PlayableDirector_Extension {
public:
    // Plays the timeline again from its start.
    static void Replay(Platform::PlayableDirector& director);
};

}  // namespace Client
