#pragma once
// How much of the boss season is still to come, shown as the boss's health: 1 at the season
// start, 0 at its end and after it, and a caption of that value as a percentage.

#include <cstdint>
#include <memory>
#include <string>

#include "client/net/responses/BossResponses.h"

namespace Platform {
class Label;
class Slider;
}  // namespace Platform

namespace Client::Boss {

class BossSeasonSlider {
public:
    // (FinishAt - now) / (FinishAt - StartAt), the differences as 64-bit integers divided as
    // 32-bit floats, kept within 0..1; 0 for a season whose end is not after its start.
    static float Value(const Net::NetGetBossSeasonInfoResult& season, int64_t now);
    // The value times 100 with two decimals and a percent sign, whatever the device's culture.
    static std::string Caption(float value);
    // The value of the season at the server clock without the player's offset.
    static void Show(const Net::NetGetBossSeasonInfoResult& season, const std::weak_ptr<Platform::Slider>& slider,
                     const std::weak_ptr<Platform::Label>& caption);
};

}  // namespace Client::Boss
