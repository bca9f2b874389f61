#pragma once
// Pays a battle's saved reward list with the chosen ad and coin badges.

#include <memory>
#include <optional>
#include <vector>

#include "base/TypeName.h"
#include "records/core/PlacementToken.h"
#include "records/modes/ApplyRewardsForBattleAnalyticsMetadata.h"
#include "records/modes/BattleMode.h"
#include "records/modes/MatchReward.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

class CoinsX2Service;
class CoinsX4Service;
class MatchRewardsManager;

class ApplyRewardsForBattle : public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // A list with a type outside the enum, or a mode without an analytics name, fails before
    // any badge is spent; a badge asked for but not held neither is spent nor multiplies.
    void ApplyRewards(const Core::PlacementTokenPtr& placement, const std::vector<Modes::MatchReward>* savedReward,
                      bool useAds, bool useX2, bool useX4, bool isPlayerWin, Modes::BattleMode battleMode,
                      const Modes::ApplyRewardsForBattleAnalyticsMetadata& metadata);

private:
    std::shared_ptr<MatchRewardsManager> matchRewardsManager_;
    std::shared_ptr<CoinsX2Service> coinsX2_;
    std::shared_ptr<CoinsX4Service> coinsX4_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::ApplyRewardsForBattle, "Meta.Managers.ApplyRewardsForBattle")
