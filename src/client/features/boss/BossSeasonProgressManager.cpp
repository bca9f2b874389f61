/*
 * Keeps one shared answer about the player's season progress and serves it until its deadline
 * passes. RequestCurrentProgress hands the request and its rules to current_, while the answer
 * itself arrives over the service bus in OnProgress, which stores it and moves the deadline. A
 * registered tick compares that deadline with the server clock and drops the answer once it is
 * due. Initialize has to run before a request, since it fills requests_.
 */
#include "client/features/boss/BossSeasonProgressManager.h"

#include <exception>

#include "client/core/ServiceBus.h"
#include "client/core/events/BossEvents.h"
#include "client/net/InternalErrors.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/requests/GameRequests.h"

namespace Client::Boss {
namespace {

std::exception_ptr Dropped() {
    return std::make_exception_ptr(InternalLogicErrorException("Season Progress Unavailable",
                                                               InternalErrors::BOSS_SEASON_PROGRESS_UNAVAILABLE));
}

std::exception_ptr NoAnswer() { return std::make_exception_ptr(SeasonUnavailableException()); }

}  // namespace

BossSeasonProgressManager::BossSeasonProgressManager() = default;

BossSeasonProgressManager::~BossSeasonProgressManager() {
    TearDown();
    // The tick's lambda captures this, and TearDown removes only the bus handler.
    KillTick(TimerId);
}

void BossSeasonProgressManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    Resolve(locator);
    // Runs on a repeated Initialize too, while the handler and the tick are registered only once.
    current_.SetKeepUntil(0);
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<Net::NetGetBossProgressResult>(this, &BossSeasonProgressManager::OnProgress);
    RegisterTick(TimerId, [this] { Tick(); });
}

void BossSeasonProgressManager::TearDown() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<Net::NetGetBossProgressResult>(this, &BossSeasonProgressManager::OnProgress);
}

Tasks::Task<BossSeasonProgressManager::Progress> BossSeasonProgressManager::RequestCurrentProgress(
    int32_t seasonNumber) {
    BossCachedResult<Progress>::RequestRules rules;
    rules.KeepAfterRequest = KeepAfterRequest;
    rules.KeepAfterFailure = KeepAfterFailure;
    rules.Dropped = &Dropped;
    rules.NoAnswer = &NoAnswer;
    return current_.Request(*requests_, Net::NetRequest(Net::NetGetBossProgress{seasonNumber}), Clock(),
                            std::move(rules));
}

void BossSeasonProgressManager::OnProgress(const Net::NetGetBossProgressResult& answer) {
    if (current_.Answer(answer)) ServiceBus::Instance().Publish(EventBossSeasonProgressExpired());
    // The deadline comes from the answer itself, not from a fixed lifetime.
    current_.SetKeepUntil(answer.AttemptsResetAt);
}

void BossSeasonProgressManager::Tick() {
    if (!current_.IsDue(Now())) return;
    // Cleared before the publish, so a deadline set by a listener that asks again during the event
    // is not overwritten here.
    current_.SetKeepUntil(0);
    if (current_.Drop(&Dropped)) ServiceBus::Instance().Publish(EventBossSeasonProgressExpired());
}

}  // namespace Client::Boss
