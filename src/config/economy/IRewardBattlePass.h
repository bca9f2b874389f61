#pragma once

namespace Model::Configs {

// Carried by the rows merged into RewardBattlepassTable.
class IRewardBattlePass {
public:
    virtual ~IRewardBattlePass() = default;

protected:
    IRewardBattlePass() = default;
    IRewardBattlePass(const IRewardBattlePass&) = default;
    IRewardBattlePass& operator=(const IRewardBattlePass&) = default;
};

}  // namespace Model::Configs
