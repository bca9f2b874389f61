#pragma once
// Head hunt's reward track as a window of another folder drives it: bound to the missions
// experience line.

namespace Meta::Support::ExperienceLine {
template <typename T>
class ExperienceLineHelper;
}
namespace Meta::CommandProcessor::Commands::Missions2 {
struct Missions2ReceiveRewardExperienceCommand;
}

namespace Client {

class IMissionsRewardsLine {
public:
    using Line = Meta::Support::ExperienceLine::ExperienceLineHelper<
        Meta::CommandProcessor::Commands::Missions2::Missions2ReceiveRewardExperienceCommand>;

    virtual ~IMissionsRewardsLine();
    // The line stays owned by the caller while bound.
    virtual void SetMissionsLine(const Line& experienceLine) = 0;
};

}  // namespace Client
