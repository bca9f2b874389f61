/*
 * Holds the running season in current_ and tells the other boss managers when it changes. Answers
 * reach OnSeasonInfo or OnSeasonUnavailable over the bus, whether or not a request is waiting, and
 * Tick drops the result once its time is up. The EventBossSeasonExpired published on these paths
 * makes the finish, leaderboard and season config managers discard what they hold.
 */
#include "client/features/boss/BossSeasonManager.h"

#include <exception>

#include "client/core/ServiceBus.h"
#include "client/core/events/BossEvents.h"
#include "client/net/InternalErrors.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/requests/GameRequests.h"
#include "platform/EngineRandom.h"

namespace Client::Boss {
namespace {

std::exception_ptr Dropped() {
    return std::make_exception_ptr(
        InternalLogicErrorException("Season Unavailable", InternalErrors::BOSS_SEASON_UNAVAILABLE));
}

std::exception_ptr NoAnswer() { return std::make_exception_ptr(NoServerResponseException("Boss Season Exception")); }

}  // namespace

BossSeasonManager::BossSeasonManager() = default;

BossSeasonManager::~BossSeasonManager() {
    TearDown();
    KillTick(TimerId);
}

void BossSeasonManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    Resolve(locator);
    current_.SetKeepUntil(0);
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Net::NetGetBossSeasonInfoResult>(this, &BossSeasonManager::OnSeasonInfo);
    bus.Subscribe<Net::NetGetBossSeasonUnavailableResult>(this, &BossSeasonManager::OnSeasonUnavailable);
    RegisterTick(TimerId, [this] { Tick(); });
}

void BossSeasonManager::TearDown() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Net::NetGetBossSeasonInfoResult>(this, &BossSeasonManager::OnSeasonInfo);
    bus.Unsubscribe<Net::NetGetBossSeasonUnavailableResult>(this, &BossSeasonManager::OnSeasonUnavailable);
    KillTick(TimerId);
}

Tasks::Task<BossSeasonManager::Season> BossSeasonManager::RequestCurrentSeason() {
    BossCachedResult<Season>::RequestRules rules;
    rules.KeepAfterRequest = KeepAfterRequest;
    rules.KeepAfterFailure = KeepAfterFailure;
    rules.Dropped = &Dropped;
    rules.NoAnswer = &NoAnswer;
    rules.KeepOnDropped = true;
    return current_.Request(*requests_, Net::NetRequest(Net::NetGetBossSeasonInfo{}), Clock(), std::move(rules));
}

// Reads the state from the held task without waiting or sending a request. A task that is missing,
// unfinished or cancelled counts as Unknown.
BossSeasonAvailable BossSeasonManager::SeasonAvailability() const {
    if (!current_.IsCompleted()) return BossSeasonAvailable::Unknown;
    const auto task = current_.PendingTask();
    if (task.IsCompletedSuccessfully()) return BossSeasonAvailable::Available;
    if (task.IsCanceled()) return BossSeasonAvailable::Unknown;
    try {
        // Called only to rethrow the stored failure, whose type decides the answer:
        // SeasonUnavailableException means NotAvailable, while others, such as a missing server
        // response, say nothing about the season and stay Unknown.
        task.Result();
    } catch (const SeasonUnavailableException&) {
        return BossSeasonAvailable::NotAvailable;
    } catch (...) {
    }
    return BossSeasonAvailable::Unknown;
}

std::optional<Tasks::Task<BossSeasonManager::Season>> BossSeasonManager::CurrentResult() const {
    if (!current_.HasPending()) return std::nullopt;
    return current_.PendingTask();
}

void BossSeasonManager::OnSeasonInfo(const Net::NetGetBossSeasonInfoResult& answer) {
    // Recorded before the status check so that seasons which are not running are kept too; a later
    // record with the same number replaces the earlier one.
    seasons_[answer.SeasonNumber] = answer;
    // A season that is not running does not settle a waiting request.
    if (answer.Status != Season::BossSeasonStatus::Running) return;
    const bool fresh = current_.Answer(answer);
    if (fresh) ServiceBus::Instance().Publish(EventBossSeasonExpired());
    // With FinishAt 1000 and a draw of 12 the result is kept until 1192; the draw of 0 to 29 puts
    // the limit between 1180 and 1209, so clients do not all ask again at the same moment.
    current_.SetKeepUntil(answer.FinishAt + Platform::EngineRandom::Range(0, FinishSpread) + KeepAfterFinish);
}

void BossSeasonManager::OnSeasonUnavailable(const Net::NetGetBossSeasonUnavailableResult&) {
    // Unavailability is held as a failed result, which SeasonAvailability reads back as
    // NotAvailable until the tick drops it.
    const bool fresh = current_.AnswerFailure(std::make_exception_ptr(SeasonUnavailableException()));
    if (fresh) ServiceBus::Instance().Publish(EventBossSeasonExpired());
    current_.SetKeepUntil(Now() + KeepWhileUnavailable);
}

void BossSeasonManager::Tick() {
    if (!current_.IsDue(Now())) return;
    current_.SetKeepUntil(0);
    // The event is published only when Drop returns true, so a due tick with nothing to drop does
    // not make the other managers expire.
    if (current_.Drop(&Dropped)) ServiceBus::Instance().Publish(EventBossSeasonExpired());
}

}  // namespace Client::Boss
