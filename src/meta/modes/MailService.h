#pragma once
// Pays the rewards of a claimed letter by its kind: arena and boss letters through their season
// histories, so that a season paid by mail is not paid again; race letters directly.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "base/TypeName.h"
#include "records/core/PlacementToken.h"
#include "records/modes/MailDataType.h"
#include "records/modes/MailRewardsMeta.h"
#include "records/modes/MailRewardsMetaLegacy.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class IConfigManager;
}
namespace Meta::Core::Bus {
class IBusPublisher;
}

namespace Meta::Managers {

class BossRewardsManager;
class GachaRewardManager;
class IAnalyticsManager;
class IRewardManager;
class PvpRewardManager;

class MailService : public Core::ServiceLocation::IServiceLocation {
public:
    using GatherAction =
        std::function<void(const std::string& mailId, const Modes::MailRewardsMeta& rewardsMeta,
                           const Modes::MailRewardsMetaLegacy& rewardsMetaLegacy)>;

    MailService();

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // A kind without a gather action pays nothing.
    void GatherReward(const std::string& mailId, Modes::MailDataType mailDataType,
                      const Modes::MailRewardsMeta& rewardsMeta,
                      const Modes::MailRewardsMetaLegacy& rewardsMetaLegacy);

    // Groups the delayed currency of mail rewards for display.
    const Core::PlacementTokenPtr Placement;

private:
    void GatherArena(const std::string& mailId, const Modes::MailRewardsMeta& rewardsMeta,
                     const Modes::MailRewardsMetaLegacy& legacy);
    void GatherBoss(const Modes::MailRewardsMeta& rewardsMeta, const Modes::MailRewardsMetaLegacy& legacy);
    void GatherRace(const std::string& mailId, const Modes::MailRewardsMeta& rewardsMeta);

    std::unordered_map<Modes::MailDataType, GatherAction> actions_;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<IAnalyticsManager> analytics_;
    std::shared_ptr<GachaRewardManager> gacha_;
    std::shared_ptr<IRewardManager> rewardManager_;
    std::shared_ptr<Core::Bus::IBusPublisher> publisher_;
    std::shared_ptr<PvpRewardManager> pvpRewards_;
    std::shared_ptr<BossRewardsManager> bossRewards_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::MailService, "Meta.Managers.MailService")
