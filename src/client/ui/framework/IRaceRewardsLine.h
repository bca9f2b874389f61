#pragma once
// The race's reward track as a screen of another folder drives it: bound to the race's
// experience line, redrawn when the points change.

namespace Meta::Support::ExperienceLine {
template <typename T>
class ExperienceLineHelper;
}
namespace Meta::CommandProcessor::Commands::Race {
struct RaceReceiveRewardCommand;
}

namespace Client {

class IRaceRewardsLine {
public:
    using Line = Meta::Support::ExperienceLine::ExperienceLineHelper<
        Meta::CommandProcessor::Commands::Race::RaceReceiveRewardCommand>;

    virtual ~IRaceRewardsLine();
    // The line stays owned by the caller while bound.
    virtual void SetRaceLine(const Line& experienceLine) = 0;
    virtual void RefreshRaceLine() = 0;
};

}  // namespace Client
