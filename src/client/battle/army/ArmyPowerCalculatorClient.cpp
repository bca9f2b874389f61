/*
 * Holds two army ratings that are computed lazily, with a negative value marking each as stale.
 * Initialize fetches the calculator and subscribes one templated handler to eight army events; any
 * of them resets both ratings, and the next read recomputes only the one asked for. TearDown
 * removes the same subscriptions.
 */
#include "client/battle/army/ArmyPowerCalculatorClient.h"

#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "meta/army/ArmyPowerCalculator.h"
#include "meta/army/EventSquadGained.h"
#include "meta/army/HeroEvents.h"
#include "meta/army/SquadEvents.h"

namespace Client {

ArmyPowerCalculatorClient::ArmyPowerCalculatorClient() = default;
ArmyPowerCalculatorClient::~ArmyPowerCalculatorClient() = default;

// Subscribing and unsubscribing share one event list, so an event added here is also released in
// TearDown and cannot leave the bus calling a destroyed object.
template <class Bus>
void ArmyPowerCalculatorClient::Subscriptions(Bus& bus, bool subscribe) {
    const auto each = [&]<class TEvent>() {
        if (subscribe) {
            bus.template Subscribe<TEvent>(this, &ArmyPowerCalculatorClient::OnArmyChanged<TEvent>);
        } else {
            bus.template Unsubscribe<TEvent>(this, &ArmyPowerCalculatorClient::OnArmyChanged<TEvent>);
        }
    };
    using namespace Meta::Managers;
    each.template operator()<EventSquadGained>();
    each.template operator()<EventSquadRemoved>();
    each.template operator()<EventSquadUpgraded>();
    each.template operator()<EventSquadUpgradedMergeAll>();
    each.template operator()<EventHeroProgressChanged>();
    each.template operator()<EventSquadsChangedBattlefield>();
    each.template operator()<EventHeroChanged>();
    each.template operator()<EventSquadsChangedInventory>();
}

void ArmyPowerCalculatorClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    armyPowerCalculator_ = locator.GetInstance<Meta::Managers::ArmyPowerCalculator>();
    Subscriptions(ServiceBus::Instance(), true);
    subscribed_ = true;
}

void ArmyPowerCalculatorClient::TearDown() {
    // Makes a second TearDown, or one without Initialize, do nothing.
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    Subscriptions(ServiceBus::Instance(), false);
}

int32_t ArmyPowerCalculatorClient::GetCachedPower() {
    // Zero counts as a computed rating, so an empty army rated 0 is not calculated again on every
    // read.
    if (cachedCurrentPower_ < 0) {
        cachedCurrentPower_ = armyPowerCalculator_->CalculatePlayerRating();
    }
    return cachedCurrentPower_;
}

int32_t ArmyPowerCalculatorClient::GetCachedTotalPower() {
    if (cachedTotalPower_ < 0) {
        cachedTotalPower_ = armyPowerCalculator_->CalculatePlayerRatingTotal();
    }
    return cachedTotalPower_;
}

void ArmyPowerCalculatorClient::Invalidate() {
    cachedCurrentPower_ = -1;
    cachedTotalPower_ = -1;
}

}  // namespace Client
