/*
 * Binds nine criteria kinds to processor classes named one by one, as the first of the three
 * batches that RegisterCriteriaProcessors runs in order.
 */
#include "meta/composition/Dependencies.h"
#include "meta/composition/RegistrationRows.h"
#include "meta/progression/criteria/CriteriaKinds.h"

namespace Meta::Dependencies::Rows {

using namespace Managers;

void RegisterCriteriaProcessors1(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // Each row makes one processor entry and lets the criteria interface of the kind resolve to
    // it, so a checker reaches WatchAdsCriteriaProcessor by asking for its kind, CriteriaWatchAds.
    RegisterCriteriaProcessor<CriteriaWatchAds, WatchAdsCriteriaProcessor>(serviceLocator);
    RegisterCriteriaProcessor<CriteriaUseHero, UseHeroCriteriaProcessor>(serviceLocator);
    RegisterCriteriaProcessor<CriteriaKillTroops, KillTroopsCriteriaProcessor>(serviceLocator);
    RegisterCriteriaProcessor<CriteriaKillHero, KillHeroCriteriaProcessor>(serviceLocator);
    // Kind and processor names differ in this row, so the pairing cannot be derived from the
    // kind's name.
    RegisterCriteriaProcessor<CriteriaBattleHealCount, HealTroopsCriteriaProcessor>(serviceLocator);
    RegisterCriteriaProcessor<CriteriaLevelUpTroops, LevelUpTroopsCriteriaProcessor>(serviceLocator);
    RegisterCriteriaProcessor<CriteriaInappPurchase, InappPurchaseCriteriaProcessor>(serviceLocator);
    RegisterCriteriaProcessor<CriteriaInappPurchaseFlag, InappPurchaseFlagCriteriaProcessor>(serviceLocator);
    RegisterCriteriaProcessor<CriteriaAcquireArenaPoints, AcquireArenaPointsCriteriaProcessor>(
        serviceLocator);
}

}  // namespace Meta::Dependencies::Rows
