#pragma once

namespace Model::Configs {

// Carried by the rows merged into RewardGloryRoadTable.
class IRewardGloryRoad {
public:
    virtual ~IRewardGloryRoad() = default;

protected:
    IRewardGloryRoad() = default;
    IRewardGloryRoad(const IRewardGloryRoad&) = default;
    IRewardGloryRoad& operator=(const IRewardGloryRoad&) = default;
};

}  // namespace Model::Configs
