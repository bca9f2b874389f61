/*
 * Registers the third and last batch: six criteria kinds tied to one event type each, and two that
 * go through the many-event template.
 */
#include "meta/composition/Dependencies.h"
#include "meta/composition/RegistrationRows.h"
#include "meta/progression/criteria/CriteriaKinds.h"

namespace Meta::Dependencies::Rows {

using namespace Managers;

void RegisterCriteriaProcessors3(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    RegisterEventCriteriaProcessor<CriteriaCompleteQuest, EventDailyQuestReward>(serviceLocator);
    RegisterEventCriteriaProcessor<CriteriaAcquireBattleGold, EventApplyRewardsForBattleSoft>(serviceLocator);
    RegisterEventCriteriaProcessor<CriteriaUseRoulette, EventRouletteSpinCall>(serviceLocator);
    RegisterEventCriteriaProcessor<CriteriaExpedition, EventExpeditionCompleted>(serviceLocator);
    RegisterEventCriteriaProcessor<CriteriaOpenExpeditionChest, EventExpeditionRewardFactionClaimCall>(
        serviceLocator);
    RegisterEventCriteriaProcessor<CriteriaUseTempleFuse, EventTempleFuse>(serviceLocator);
    // With no event type given, the one-parameter overload is chosen and registers
    // EventManyCriteriaProcessor; adding an event type would switch the kind to
    // EventCriteriaProcessor.
    RegisterEventCriteriaProcessor<CriteriaAcquireTroops>(serviceLocator);
    RegisterEventCriteriaProcessor<CriteriaLuckyChestUnit>(serviceLocator);
}

}  // namespace Meta::Dependencies::Rows
