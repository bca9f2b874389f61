/*
 * Recomputes one flag, whether the clan chest can be claimed, at construction and on each chest or
 * points event. All three ways lead through StartRun, which hands UpdateState to the unique task
 * processor. UpdateState asks in turn for the clan, the chest and the cooldown, then sets the flag
 * and raises the update; Get only reads the flag, so it answers at once, with false until a run
 * has found a chest to claim.
 */
#include "client/features/clans/ClanChestReminderSource.h"

#include <algorithm>
#include <cctype>

#include "base/ExceptionText.h"
#include "base/Format.h"
#include "client/core/Cancellation.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/clans/ClanChestPointsService.h"
#include "client/features/clans/ClanChestService.h"
#include "client/features/clans/ClanEvents.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/persistence/handlers/ClanExceptionHandler.h"
#include "client/persistence/handlers/ExceptionHandle.h"
#include "client/util/UniqueTaskProcessor.h"
#include "meta/economy/ClanChestManager.h"

namespace Client {
namespace {

std::shared_ptr<ILog> Log() {
    static const auto log = LogManager::GetLogger<ClanChestReminderSource>();
    return log;
}

// Empty text counts as blank too, since all_of holds for an empty range. The unsigned char
// matters: isspace is undefined for a negative char.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

ClanChestReminderSource::ClanChestReminderSource()
    : uniqueTaskProcessor_(std::make_unique<UniqueTaskProcessor>()),
      clanChestService_(ServiceLocator::Instance().GetInstance<ClanChestService>()),
      clanChestPointsService_(ServiceLocator::Instance().GetInstance<ClanChestPointsService>()),
      clanChestManager_(ServiceLocator::Instance().GetInstance<Meta::Managers::ClanChestManager>()),
      clanMyClanService_(ServiceLocator::Instance().GetInstance<ClanMyClanService>()) {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventClanChestChanged>(this, &ClanChestReminderSource::ClanChestUpdated);
    bus.Subscribe<EventClanChestPointsChanged>(this, &ClanChestReminderSource::ClanChestPointsUpdated);
    StartRun();
}

ClanChestReminderSource::~ClanChestReminderSource() {
    // Listening ends before the processor is disposed, so no late event can start a run on it.
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventClanChestChanged>(this, &ClanChestReminderSource::ClanChestUpdated);
    bus.Unsubscribe<EventClanChestPointsChanged>(this, &ClanChestReminderSource::ClanChestPointsUpdated);
    uniqueTaskProcessor_->Dispose();
}

ReminderData ClanChestReminderSource::Get() { return ReminderData::CreateFree(isChestAvailable_); }

void ClanChestReminderSource::StartRun() {
    auto run = uniqueTaskProcessor_->Process(
        [this](Tasks::CancellationToken token) { return UpdateState(std::move(token)); });
    // The task can be dropped because UpdateState handles its own exceptions, so nobody has to
    // await it to learn of a failure.
    static_cast<void>(run);
}

// After every await a cancelled token ends the run before it touches the source, which may be
// gone by then.
Tasks::Task<void> ClanChestReminderSource::UpdateState(Tasks::CancellationToken cancellationToken) {
    try {
        const std::string clanId = co_await clanMyClanService_->GetMyClan();
        if (cancellationToken.IsCancellationRequested()) co_return;
        // No clan means no chest: the mark goes out without a chest request.
        if (IsBlank(clanId)) {
            isChestAvailable_ = false;
            RaiseUpdated();
            co_return;
        }
        std::optional<std::string> lastClanId = clanChestManager_->GetLastClaimedClanId();
        const int32_t lastChestId = clanChestManager_->GetLastClaimedChestId();
        // A freshly loaded chest makes the service publish EventClanChestChanged, which starts
        // another run here. That run asks with the same last claim and shares the cached answer,
        // so the chain ends instead of requesting again and again.
        const auto chest = co_await clanChestService_->GetChest(std::move(lastClanId), lastChestId);
        if (cancellationToken.IsCancellationRequested()) co_return;
        const bool inCooldown = co_await clanChestService_->CheckChestInCooldown();
        if (cancellationToken.IsCancellationRequested()) co_return;
        // Reaching the goal exactly is enough: with EndPoints at 500, 500 stored points light the
        // mark and 499 do not. During the cooldown it stays dark whatever the points.
        isChestAvailable_ = !inCooldown && clanChestPointsService_->StoredPoints >= chest.EndPoints;
        RaiseUpdated();
    } catch (...) {
        // Only logged: no popup, and the mark keeps its last value.
        ClanExceptionHandler handler(&ClanChestReminderSource::PrintException, true);
        // PrintException is static, so a failure that surfaces after the source is gone touches
        // none of its members.
        ExceptionExtensionHandle::Handle(std::current_exception(), handler);
    }
}

void ClanChestReminderSource::PrintException(const std::exception_ptr& exception, const std::string&,
                                             const std::vector<std::string>&) {
    Log()->Error(Ember::Format("ClanChestReminder exception: {0}", Ember::ExceptionText(exception)));
}

}  // namespace Client
