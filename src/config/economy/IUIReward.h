#pragma once
#include <cstdint>

namespace Model::Configs {

class CurrencyConfig;
class IUnit;
class ResourceRewardConfig;

// The view a reward draws itself on; the arguments may be none where a row's id names nothing.
class IUIReward {
public:
    virtual ~IUIReward() = default;
    virtual void SetContentChest(const ResourceRewardConfig* resource, int32_t count) = 0;
    virtual void SetContentCurrency(const ResourceRewardConfig* resource, const CurrencyConfig* currency,
                                    int32_t count) = 0;
    virtual void SetContentSquad(const IUnit* unit, int32_t stars, int32_t count) = 0;

protected:
    IUIReward() = default;
    IUIReward(const IUIReward&) = default;
    IUIReward& operator=(const IUIReward&) = default;
};

}  // namespace Model::Configs
