/*
 * Runs the second start-up phase by walking a fixed list of service types, looking each one up
 * through the locator that Initialize stored and calling InitializeSystem on it. Initialize has to
 * come before InitializeState, which throws while the locator pointer is still null. Each service
 * finishes its phase before the next is looked up, so a later step can build on the state an
 * earlier one left.
 */
#include "meta/lifecycle/StateInitializer.h"

#include <memory>

#include "base/Exceptions.h"
#include "meta/army/FormationService.h"
#include "meta/army/HeroCollectionService.h"
#include "meta/army/HeroTalentService.h"
#include "meta/army/HeroesManager.h"
#include "meta/army/PlayerManager.h"
#include "meta/economy/PassiveRewardManager.h"
#include "meta/economy/PlayerWalletTimeManager.h"
#include "meta/economy/RewardManager.h"
#include "meta/modes/MissionsManager2.h"
#include "meta/modes/PvpRewardManager.h"
#include "meta/progression/GloryRoadService.h"
#include "meta/progression/MatchRewardsManager.h"
#include "meta/progression/PremiumCampaignService.h"
#include "meta/progression/SchedulerService.h"
#include "meta/state/RandomManager.h"

namespace Meta::Managers {

using Core::ServiceLocation::ServiceType;

// The services with an initialise-order marker come first, ascending.
static_assert(RandomManager::InitializeOrder.Order < FormationService::InitializeOrder.Order &&
              FormationService::InitializeOrder.Order < PlayerManager::InitializeOrder.Order);

const std::vector<ServiceType>& StateInitializer::Steps() {
    // Built once, on the first call, and then handed out by reference. A type added here must
    // implement IServiceLocationInitialize, otherwise InitializeState throws when it reaches that
    // entry.
    static const std::vector<ServiceType> steps{
        ServiceType::Of<RandomManager>(),
        ServiceType::Of<FormationService>(),
        ServiceType::Of<PlayerManager>(),
        ServiceType::Of<GloryRoadService>(),
        ServiceType::Of<HeroesManager>(),
        // By interface, so that on the client its decorator is reached first.
        ServiceType::Of<IRewardManager>(),
        ServiceType::Of<MatchRewardsManager>(),
        ServiceType::Of<PassiveRewardManager>(),
        ServiceType::Of<PremiumCampaignService>(),
        ServiceType::Of<SchedulerService>(),
        ServiceType::Of<PlayerWalletTimeManager>(),
        ServiceType::Of<PvpRewardManager>(),
        ServiceType::Of<Missions2::MissionsManager2>(),
        ServiceType::Of<HeroTalentService>(),
        ServiceType::Of<HeroCollectionService>(),
    };
    return steps;
}

void StateInitializer::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    serviceLocator_ = &serviceLocator;
}

void StateInitializer::InitializeState() {
    if (serviceLocator_ == nullptr) {
        throw Ember::InvalidOperationException("StateInitializer has no service locator.");
    }
    for (const auto& step : Steps()) {
        // The cast gives null both when the locator returns a null instance and when the service
        // does not implement the second phase, so the one check below covers both cases.
        auto phase = std::dynamic_pointer_cast<Core::ServiceLocation::IServiceLocationInitialize>(
            serviceLocator_->GetInstance(step));
        if (phase == nullptr) {
            throw Ember::InvalidOperationException(step.FullName() + " is registered without a second start-up phase.");
        }
        phase->InitializeSystem();
    }
}

}  // namespace Meta::Managers
