/*
 * Registers the second batch of criteria processors, six from the basic template and three that
 * are tied to an event type.
 */
#include "meta/composition/Dependencies.h"
#include "meta/composition/RegistrationRows.h"
#include "meta/progression/criteria/CriteriaKinds.h"

namespace Meta::Dependencies::Rows {

using namespace Managers;

void RegisterCriteriaProcessors2(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    RegisterBasicCriteriaProcessor<CriteriaPlayArena>(serviceLocator);
    RegisterBasicCriteriaProcessor<CriteriaWinArena>(serviceLocator);
    RegisterBasicCriteriaProcessor<CriteriaWinCampaign>(serviceLocator);
    RegisterBasicCriteriaProcessor<CriteriaWinHeadhuntMissions>(serviceLocator);
    RegisterBasicCriteriaProcessor<CriteriaWinHeadhuntSets>(serviceLocator);
    RegisterBasicCriteriaProcessor<CriteriaPlayHonorHunt>(serviceLocator);
    // The second type names the event the processor is built for. It is part of the processor's
    // own type, so changing the event here also changes which class is registered for the kind.
    RegisterEventCriteriaProcessor<CriteriaAcquireHero, EventHeroProgressAdded>(serviceLocator);
    RegisterEventCriteriaProcessor<CriteriaCollectFromIdleChest, EventPassiveReward>(serviceLocator);
    RegisterEventCriteriaProcessor<CriteriaOpenChest, EventCampaignChestOpen>(serviceLocator);
}

}  // namespace Meta::Dependencies::Rows
