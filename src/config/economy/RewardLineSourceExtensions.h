/*
 * Maps a reward line source to the analytics text and the acquire source that RewardTrack::Line
 * puts in its track. Both maps throw for a value they do not list, so an unknown source stops a
 * check or a grant while the track is still being built.
 */
#pragma once
#include <string>

#include "base/Exceptions.h"
#include "records/progression/RewardLineSource.h"
#include "records/progression/TroopsAcquireSource.h"

namespace Model::Configs {

class RewardLineSourceExtensions {
public:
    using RewardLineSource = Meta::Progression::RewardLineSource;
    using TroopsAcquireSource = Meta::Progression::TroopsAcquireSource;

    static std::string GetAnalyticsValue(RewardLineSource source) {
        switch (source) {
            case RewardLineSource::Roulette:
                return "roulette_progress_bar";
            // Missions is reported under the head hunt name in both maps.
            case RewardLineSource::Missions:
                return "head_hunt_progress_bar";
            case RewardLineSource::BrambleSiege:
                return "bramble_siege";
            case RewardLineSource::Race:
                return "race_progress_bar";
        }
        throw OutOfRange(source);
    }

    // RewardTrack::Line calls both maps, so a new source needs a case in each.
    static TroopsAcquireSource GetRaceActivity(RewardLineSource source) {
        switch (source) {
            case RewardLineSource::Roulette:
                return TroopsAcquireSource::RouletteProgress;
            case RewardLineSource::Missions:
                return TroopsAcquireSource::HeadHunt;
            case RewardLineSource::BrambleSiege:
                return TroopsAcquireSource::BrambleSiege;
            case RewardLineSource::Race:
                return TroopsAcquireSource::Race;
        }
        throw OutOfRange(source);
    }

private:
    // Returns the exception and leaves the throw to the caller, so each map visibly ends in a
    // throw. The message carries the source as a number.
    static Ember::ArgumentOutOfRangeException OutOfRange(RewardLineSource source) {
        return Ember::ArgumentOutOfRangeException("rewardLineSource",
                                                  std::to_string(static_cast<int>(source)),
                                                  "Specified argument was out of the range of valid values.");
    }
};

}  // namespace Model::Configs
