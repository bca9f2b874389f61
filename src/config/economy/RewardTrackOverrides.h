#pragma once
// The reward rows that grant themselves on every progress track declare the same hooks: the
// view setups and, per track, the grant and the check.

#include "config/economy/IRewardBattlePass.h"
#include "config/economy/IRewardGloryRoad.h"
#include "config/economy/IRewardLibrary.h"
#include "config/economy/IRewardLine.h"
#include "config/economy/IRewardRoulette.h"

// Inside the row's class; `Locator` is the row's alias of the service locator.
#define EMBER_REWARD_TRACK_OVERRIDES                                                                             \
    void SetupRewardView(IUIReward& view) const override;                                                        \
    void SetupRouletteView(IUIReward& view, int32_t multiplyCoeff) const override;                               \
    void GrantBattlePass(Locator& locator, const BattlepassTypeConfig& battlepassType, int32_t level,            \
                         bool isPremium) const override;                                                         \
    void CheckBattlePass(Locator& locator, const BattlepassTypeConfig& battlepassType, int32_t level,            \
                         bool isPremium) const override;                                                         \
    void GrantGloryRoad(Locator& locator, int32_t level) const override;                                         \
    void ReachGloryRoad(Locator& locator) const override;                                                        \
    void CheckGloryRoad(Locator& locator, int32_t level) const override;                                         \
    void GrantRoulette(Locator& locator, int32_t rayIndex, int32_t multiplyCoeff) const override;                \
    void CheckRoulette(Locator& locator, int32_t rayIndex, int32_t multiplyCoeff) const override;                \
    void GrantLine(Locator& locator, Meta::Progression::RewardLineSource source, int32_t level) const override;  \
    void CheckLine(Locator& locator, Meta::Progression::RewardLineSource source, int32_t level) const override;  \
    void GrantLibrary(Locator& locator, int32_t floor) const override;                                           \
    void CheckLibrary(Locator& locator, int32_t floor) const override;
