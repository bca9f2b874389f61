#pragma once
// The roulette's progress track as a window of another folder drives it: bound to the
// roulette's experience line of rewards by spins made.

namespace Meta::Support::ExperienceLine {
template <typename T>
class ExperienceLineHelper;
}
namespace Meta::CommandProcessor::Commands::Roulette {
struct RouletteReceiveRewardExperienceCommand;
}

namespace Client {

class IRouletteRewardsLine {
public:
    using Line = Meta::Support::ExperienceLine::ExperienceLineHelper<
        Meta::CommandProcessor::Commands::Roulette::RouletteReceiveRewardExperienceCommand>;

    virtual ~IRouletteRewardsLine();
    // The line stays owned by the caller while bound.
    virtual void SetRouletteLine(const Line& experienceLine) = 0;
};

}  // namespace Client
