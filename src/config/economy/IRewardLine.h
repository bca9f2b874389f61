#pragma once

namespace Model::Configs {

// Carried by the rows merged into RewardLineTable.
class IRewardLine {
public:
    virtual ~IRewardLine() = default;

protected:
    IRewardLine() = default;
    IRewardLine(const IRewardLine&) = default;
    IRewardLine& operator=(const IRewardLine&) = default;
};

}  // namespace Model::Configs
