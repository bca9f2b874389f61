#pragma once
// How a criterion row creates its progress checker without seeing the progression feature:
// the feature registers the factory under this interface, the row asks the locator for it.

#include <cstdint>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"
#include "services/progression/ICriteriaChecker.h"

// The criterion rows live in the config layer above this one: named here only.
namespace Model::Configs {
class IQuestCriteria;
}

namespace Meta::Managers {

// The checker classes, one per criterion kind.
enum class CriteriaCheckerKind {
    CriteriaAcquireArenaPoints,
    CriteriaAcquireBattleGold,
    CriteriaAcquireHero,
    CriteriaAcquireTroops,
    CriteriaBattleHealCount,
    CriteriaCollectFromIdleChest,
    CriteriaCompleteQuest,
    CriteriaExpedition,
    CriteriaInappPurchase,
    CriteriaInappPurchaseFlag,
    CriteriaKillHero,
    CriteriaKillTroops,
    CriteriaLevelUpTroops,
    CriteriaLuckyChestUnit,
    CriteriaOpenChest,
    CriteriaOpenExpeditionChest,
    CriteriaPlayArena,
    CriteriaPlayHonorHunt,
    CriteriaUseHero,
    CriteriaUseRoulette,
    CriteriaUseTempleFuse,
    CriteriaWatchAds,
    CriteriaWinArena,
    CriteriaWinCampaign,
    CriteriaWinHeadhuntMissions,
    CriteriaWinHeadhuntSets,
};

class ICriteriaCheckerFactory : public virtual Core::ServiceLocation::IService {
public:
    // A new checker of the kind's class; criteria is the criterion row for the kinds whose
    // checker reads its fields, else null.
    virtual std::shared_ptr<ICriteriaChecker> CreateChecker(
        CriteriaCheckerKind kind, const std::string& group, const std::string& key,
        const Model::Configs::IQuestCriteria* criteria, int32_t startProgress, int32_t targetProgress,
        const std::string& descriptionLocalized, Core::ServiceLocation::IServiceLocator& serviceLocator) = 0;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::ICriteriaCheckerFactory, "Meta.Managers.ICriteriaCheckerFactory")
