#pragma once

namespace Model::Configs {

// Carried by the rows merged into RewardRouletteTable.
class IRewardRoulette {
public:
    virtual ~IRewardRoulette() = default;

protected:
    IRewardRoulette() = default;
    IRewardRoulette(const IRewardRoulette&) = default;
    IRewardRoulette& operator=(const IRewardRoulette&) = default;
};

}  // namespace Model::Configs
