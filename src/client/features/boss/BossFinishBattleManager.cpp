/*
 * Turns a battle report into one shared result held in current_. FinishBattle opens it, sends the
 * command and flushes the journal; while that flush is awaited, the bus handlers OnFinished,
 * OnFinishFailed and OnSeasonUnavailable settle the same result. FinishBattle then checks that the
 * result is still its own before returning it. Tick and the season's expiry drop it through
 * Expire. Initialize must run before the first report, because it fills the services FinishBattle
 * uses.
 */
#include "client/features/boss/BossFinishBattleManager.h"

#include <charconv>
#include <exception>
#include <utility>

#include "base/Exceptions.h"
#include "client/core/IArmyPowerCache.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BossEvents.h"
#include "client/features/boss/BossStartBattleManager.h"
#include "client/net/InternalErrors.h"
#include "client/net/NetworkExceptions.h"
#include "client/persistence/sync/JournalSaveService.h"
#include "config/IConfigManager.h"
#include "config/battle/BossConfig.h"
#include "records/modes/ModesCommands.h"

namespace Client::Boss {
namespace {

std::exception_ptr Dropped() {
    return std::make_exception_ptr(
        InternalLogicErrorException("Can't finish battle", InternalErrors::BOSS_CANT_FINISH_BATTLE));
}

// The server's code as a decimal number, 0 when the text is not one.
int32_t ParseCode(const std::optional<std::string>& code) {
    if (!code || code->empty()) return 0;
    int32_t value = 0;
    const char* end = code->data() + code->size();
    const auto [stop, error] = std::from_chars(code->data(), end, value);
    // The whole text has to be consumed: "12" gives 12, while "12a" stops before the end and gives
    // 0. A number too large for int32_t sets the error and gives 0 as well.
    return error == std::errc() && stop == end ? value : 0;
}

}  // namespace

BossFinishBattleManager::BossFinishBattleManager() = default;

BossFinishBattleManager::~BossFinishBattleManager() {
    // TearDown leaves the tick running, and the tick's lambda captures this, so the timer has to
    // be stopped separately before the object goes.
    TearDown();
    KillTick(TimerId);
}

void BossFinishBattleManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    Resolve(locator);
    locator_ = &locator;
    start_ = locator.GetInstance<BossStartBattleManager>();
    journal_ = locator.GetInstance<JournalSaveService>();
    power_ = locator.GetInstance<IArmyPowerCache>();
    config_ = locator.GetInstance<Model::Configs::IConfigManager>();
    // A repeated Initialize looks the services up again but must not subscribe the handlers or
    // register the tick twice.
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Net::NetBossFinishBattleResult>(this, &BossFinishBattleManager::OnFinished);
    bus.Subscribe<Net::NetBossFinishBattleFailed>(this, &BossFinishBattleManager::OnFinishFailed);
    bus.Subscribe<Net::NetGetBossSeasonUnavailableResult>(this, &BossFinishBattleManager::OnSeasonUnavailable);
    bus.Subscribe<EventBossSeasonExpired>(this, &BossFinishBattleManager::OnSeasonExpired);
    RegisterTick(TimerId, [this] { Tick(); });
}

void BossFinishBattleManager::TearDown() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Net::NetBossFinishBattleResult>(this, &BossFinishBattleManager::OnFinished);
    bus.Unsubscribe<Net::NetBossFinishBattleFailed>(this, &BossFinishBattleManager::OnFinishFailed);
    bus.Unsubscribe<Net::NetGetBossSeasonUnavailableResult>(this, &BossFinishBattleManager::OnSeasonUnavailable);
    bus.Unsubscribe<EventBossSeasonExpired>(this, &BossFinishBattleManager::OnSeasonExpired);
}

int32_t BossFinishBattleManager::CapDamage(const std::string& bossId, int32_t damage) const {
    // FinishBattle calls this inside its try block, so a missing table becomes the failure of the
    // held result.
    if (config_ == nullptr || config_->BossTable() == nullptr) {
        throw Ember::KeyNotFoundException("No boss table for boss: " + bossId);
    }
    const Model::Configs::BossConfig* boss = config_->BossTable()->Item(bossId);
    // Without a power cache the damage is validated as for a power of 0.
    const int32_t power = power_ != nullptr ? power_->GetCachedPower() : 0;
    const auto validation = boss->ValidateDamage(damage, power);
    // Damage that fails validation is lowered rather than rejected: 500 with a maximum of 300 is
    // reported as 300.
    return validation.IsValid() ? damage : validation.MaxDamage();
}

Tasks::Task<BossFinishBattleManager::Result> BossFinishBattleManager::FinishBattle(std::string token,
                                                                                  std::string bossId,
                                                                                  int32_t damage,
                                                                                  int32_t seasonNumber,
                                                                                  int32_t durationSeconds) {
    // A second call sends nothing and its arguments are ignored, even if they describe another
    // battle; it waits for the result already held.
    if (current_.HasPending()) {
        const auto held = current_.PendingTask();
        co_return co_await held;
    }
    // The handle is kept to recognise this call's own result after the wait below, during which
    // current_ may be emptied or filled by another report.
    const auto mine = current_.Create();
    current_.SetKeepUntil(Now() + KeepAfterReport);
    std::exception_ptr failure;
    try {
        const int32_t reported = CapDamage(bossId, damage);
        ServiceLocatorExtensions::ProcessCommand(
            *locator_, Meta::CommandProcessor::Commands::Boss::BossFinishBattleCommand(
                           std::move(token), bossId, seasonNumber, reported, durationSeconds));
        co_await journal_->Flush();
        // Reached only when the command and the flush did not throw; after a failure the start
        // manager's result is left alone.
        start_->Expire();
    } catch (...) {
        failure = std::current_exception();
    }
    // The short keep time is set only if the failure was taken; otherwise the time set by whoever
    // settled the result stays.
    if (failure && current_.FailPending(failure)) current_.SetKeepUntil(Now() + KeepAfterFailure);
    // A season expiry or a due tick during the flush may have dropped the result, and a newer
    // report may have replaced it. In both cases this call fails as dropped instead of returning
    // another battle's result.
    if (!current_.HasPending() || !(current_.PendingTask() == mine.GetTask())) std::rethrow_exception(Dropped());
    // The flush is over, so a result that no handler has settled gets the no-response failure.
    // Reports made before the tick drops it receive that same failure.
    if (current_.FailPending(std::make_exception_ptr(NoServerResponseException("Boss Finish Battle Exception")))) {
        current_.SetKeepUntil(Now() + KeepAfterFailure);
    }
    const auto settled = current_.PendingTask();
    co_return co_await settled;
}

void BossFinishBattleManager::Expire() {
    current_.Drop(&Dropped);
    current_.SetKeepUntil(0);
}

void BossFinishBattleManager::OnFinished(const Net::NetBossFinishBattleResult& answer) {
    // The token event goes out only when Answer returns true. The keep time of 0 replaces the 30
    // seconds set by FinishBattle.
    if (current_.Answer(answer)) ServiceBus::Instance().Publish(EventStartBattleTokenExpired());
    current_.SetKeepUntil(0);
}

void BossFinishBattleManager::OnFinishFailed(const Net::NetBossFinishBattleFailed& answer) {
    // A missing message is passed on as empty text, and a missing or unreadable code as 0.
    current_.AnswerFailure(
        std::make_exception_ptr(OnFailedResponseException(answer.Message.value_or(""), ParseCode(answer.Code))));
    current_.SetKeepUntil(Now() + KeepAfterFailure);
}

void BossFinishBattleManager::OnSeasonUnavailable(const Net::NetGetBossSeasonUnavailableResult&) {
    current_.AnswerFailure(std::make_exception_ptr(SeasonUnavailableException()));
    current_.SetKeepUntil(Now() + KeepAfterFailure);
}

void BossFinishBattleManager::OnSeasonExpired(const EventBossSeasonExpired&) { Expire(); }

void BossFinishBattleManager::Tick() {
    if (current_.IsDue(Now())) Expire();
}

}  // namespace Client::Boss
