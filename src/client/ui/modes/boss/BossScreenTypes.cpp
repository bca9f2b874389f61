/*
 * Registers the boss screens' types in one guarded step, so that layouts and the UI manager can
 * find them. Views and popups go to the resource types; popups are registered a second time as
 * overlays, and setups go to the UI manager only.
 */
#include "client/ui/modes/boss/BossScreenTypes.h"

#include <mutex>

#include "client/ui/framework/UIManager.h"
#include "client/ui/modes/boss/BossAbilityViews.h"
#include "client/ui/modes/boss/UIBossLeaderBoard.h"
#include "client/ui/modes/boss/UIPopupBossInfo.h"
#include "client/ui/modes/boss/UIPopupHonorHuntDamageRank.h"
#include "client/ui/modes/boss/UIPopupHonorHuntDamageRankElement.h"
#include "client/ui/modes/boss/UIPopupHonorHuntRankingRewards.h"
#include "client/ui/modes/boss/UIScreenHonorHunt.h"
#include "platform/resources/ResourceTypes.h"

namespace Client::Boss {

void RegisterBossScreenTypes() {
    // Later calls do nothing, and a call made at the same time from another thread waits until the
    // first has finished. If a registration throws, the flag stays unset and the next call runs
    // the whole block again.
    static std::once_flag once;
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<UIScreenHonorHunt>();
        ResourceTypes::Register<UIScreenHonorHuntAbility>();
        ResourceTypes::Register<UIBossSpellDescriptionInfo>();
        ResourceTypes::Register<UIBossSpellDescriptionList>();
        ResourceTypes::Register<UIBossLeaderBoard>();
        ResourceTypes::Register<UIPopupHonorHuntDamageRankElement>();
        ResourceTypes::Register<UIPopupHonorHuntDamageRank>();
        ResourceTypes::Register<UIPopupBossInfo>();
        ResourceTypes::Register<UIPopupHonorHuntRankingRewards>();
        ResourceTypes::Register<UIPopupHonorHuntRankingRewardsTabQualifyingRewards>();
        ResourceTypes::Register<UIPopupHonorHuntRankingRewardsTabQualifyingRewardsElement>();
        ResourceTypes::Register<UIPopupHonorHuntRankingRewardsRules>();
        // These classes are already resource types above; this adds them as overlays, so a new
        // popup needs a line in both groups.
        UIManager::RegisterOverlayClass<UIPopupHonorHuntDamageRank>();
        UIManager::RegisterOverlayClass<UIPopupBossInfo>();
        UIManager::RegisterOverlayClass<UIPopupHonorHuntRankingRewards>();
        UIManager::RegisterSetupClass<UISetupPopupUIPopupHonorHuntDamageRank>();
        UIManager::RegisterSetupClass<UISetupWindowHonorHuntRankingRewards>();
    });
}

}  // namespace Client::Boss
