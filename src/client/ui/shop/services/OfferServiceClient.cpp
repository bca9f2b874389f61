/*
 * Turns the server's offer schedule into activated offers. A network result is appended to the
 * schedule client's list, and its callbacks then lead straight into UpdateRemoteOffers, which
 * drops expired entries, hands a due one to ProcessOffer and stores the next wake-up time in
 * nextUpdateAt_. The timer entry, the unlock event and the end of OfferServiceClient::Initialize
 * start the same pass. Both classes work on one list, owned by the schedule client, and Initialize
 * must have run before a pass.
 */
#include "client/ui/shop/services/OfferServiceClient.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "client/core/CentralizedTimerService.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/net/responses/SchedulesResponses.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/ContentConfig.h"
#include "meta/economy/EconomyServices.h"
#include "meta/progression/ContentEvents.h"
#include "meta/progression/ContentManager.h"
#include "records/economy/EconomyCommands.h"

namespace Client::Shop {

namespace {

// The logger is fetched on the first call, not during static initialisation.
std::shared_ptr<ILog> Log() {
    static const auto log = LogManager::GetLogger<OfferServiceClient>();
    return log;
}

// An empty text counts as blank too. The cast is needed because isspace is undefined for negative
// char values.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

OfferServiceScheduleClient::OfferServiceScheduleClient() = default;

OfferServiceScheduleClient::~OfferServiceScheduleClient() {
    if (subscribed_) {
        ServiceBus::Instance().Unsubscribe<Net::NetOfferScheduleResult>(
            this, &OfferServiceScheduleClient::OnNetOfferScheduleResult);
    }
}

// A repeated call changes nothing, so one result is not appended twice. The destructor uses the
// same flag to undo the subscription.
void OfferServiceScheduleClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator&) {
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<Net::NetOfferScheduleResult>(this,
                                                                  &OfferServiceScheduleClient::OnNetOfferScheduleResult);
}

// The entry is stored before the callbacks run, because they read the list and take no argument.
void OfferServiceScheduleClient::OnNetOfferScheduleResult(const Net::NetOfferScheduleResult& result) {
    schedule_.push_back(result);
    InvokeScheduleUpdated();
}

// Tokens start at 1, which leaves 0 free for OfferServiceClient to mean "not registered". The
// callback sits behind a shared pointer so that a snapshot and the live list refer to the same
// function object.
uint64_t OfferServiceScheduleClient::AddScheduleUpdated(Callback callback) {
    const uint64_t token = nextToken_++;
    scheduleUpdated_.push_back({token, std::make_shared<Callback>(std::move(callback))});
    return token;
}

void OfferServiceScheduleClient::RemoveScheduleUpdated(uint64_t token) {
    for (auto it = scheduleUpdated_.begin(); it != scheduleUpdated_.end(); ++it) {
        if (it->Token == token) {
            // A running invocation holds its own copy: emptying it keeps that copy from calling.
            *it->Call = nullptr;
            scheduleUpdated_.erase(it);
            return;
        }
    }
}

// The snapshot keeps the loop valid while callbacks change the live list. Its entries share their
// function objects with that list, so the check just before the call sees a removal made earlier
// in the same run.
void OfferServiceScheduleClient::InvokeScheduleUpdated() {
    const auto snapshot = scheduleUpdated_;
    for (const auto& entry : snapshot) {
        if (*entry.Call) (*entry.Call)();
    }
}

OfferServiceClient::OfferServiceClient() = default;

OfferServiceClient::~OfferServiceClient() { TearDown(); }

// Calling it again refreshes the services but adds no second callback, subscription or timer
// entry, since a token or flag guards each one. The locator is kept as a raw pointer for later
// commands and must outlive this object.
void OfferServiceClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
    offers_ = serviceLocator.GetInstance<Meta::Managers::OfferService>();
    scheduleClient_ = serviceLocator.GetInstance<OfferServiceScheduleClient>();
    contentManager_ = serviceLocator.GetInstance<Meta::Managers::ContentManager>();
    configManager_ = serviceLocator.GetInstance<Model::Configs::IConfigManager>();
    clock_ = serviceLocator.GetInstance<CloudTimeManager>();
    const auto* alias = configManager_ ? configManager_->Alias() : nullptr;
    // Without an alias config or its content row the lock stays null, and then no pass activates
    // anything.
    lockContent_ = alias != nullptr ? alias->ContentServerOfferScheduleIdRef() : nullptr;
    if (scheduleToken_ == 0) {
        scheduleToken_ = scheduleClient_->AddScheduleUpdated([this] { UpdateRemoteOffers(); });
    }
    if (!subscribed_) {
        subscribed_ = true;
        ServiceBus::Instance().Subscribe<Meta::BusEvents::EventContentUnlocked>(this,
                                                                                &OfferServiceClient::OnContentUnlocked);
    }
    if (!timerRegistered_) {
        timerRegistered_ = true;
        // The lambda captures this, so the entry must be killed under the same TimerKey before the
        // object goes away.
        CentralizedTimerService::Instance()->RegisterEntry(
            -1.0f, [this] { UpdateFutureScheduledOffers(); }, -1, TimerKey, false);
    }
    // Entries that arrived before the callback was registered get their first pass here.
    UpdateRemoteOffers();
}

// The flags and the token are cleared along the way, so the destructor's call after an explicit
// one finds nothing left to undo.
void OfferServiceClient::TearDown() {
    if (subscribed_) {
        subscribed_ = false;
        ServiceBus::Instance().Unsubscribe<Meta::BusEvents::EventContentUnlocked>(
            this, &OfferServiceClient::OnContentUnlocked);
    }
    if (scheduleToken_ != 0 && scheduleClient_) {
        scheduleClient_->RemoveScheduleUpdated(scheduleToken_);
        scheduleToken_ = 0;
    }
    if (timerRegistered_) {
        timerRegistered_ = false;
        if (CentralizedTimerService::HasInstance()) CentralizedTimerService::Instance()->Kill(TimerKey, false);
    }
}

// This is the schedule client's own list, not a copy: what a pass erases is gone there as well.
std::vector<Net::NetOfferScheduleResult>& OfferServiceClient::Schedule() { return scheduleClient_->Schedule(); }

void OfferServiceClient::UpdateRemoteOffers() {
    // No wake-up time is set while the content is locked; the unlock event starts the pass
    // instead.
    if (lockContent_ == nullptr || !contentManager_->IsUnlocked(*lockContent_)) return;
    const int64_t now = clock_->Timestamp();
    int64_t foundTime = -1;
    auto& schedule = Schedule();
    // Walking down by index lets an erase shift only entries already visited. With three entries i
    // takes 2, 1 and 0; with none the body is skipped.
    for (size_t i = schedule.size(); i-- > 0;) {
        // The finish second itself counts as expired: with FinishAt 2000, an entry is dropped at
        // 2000 and still considered at 1999.
        if (now >= schedule[i].FinishAt) {
            schedule.erase(schedule.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // A copy: the command may publish and a handler may add entries.
        const Net::NetOfferScheduleResult entry = schedule[i];
        if (ProcessOffer(entry, now, foundTime)) {
            // Entries appended during the command land behind index i and do not move it. The size
            // check covers a list that became shorter meanwhile.
            if (i < schedule.size()) schedule.erase(schedule.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    if (schedule.empty()) return;
    int64_t candidate = foundTime;
    // Without a time from the offer service the earliest start is used, even one in the past. At
    // time 1500, with starts 1000 and 3000 left after an activation, the candidate is 1000, so the
    // next timer check runs another pass at once. Due entries are thus worked off one pass at a
    // time.
    if (candidate < 1) {
        candidate = schedule.front().StartAt;
        for (const auto& entry : schedule) candidate = std::min(candidate, entry.StartAt);
    }
    // Only an earlier time replaces a pending one: with 2000 stored, 1500 is taken and 2500 is
    // ignored.
    if (nextUpdateAt_ < 0 || candidate < nextUpdateAt_) nextUpdateAt_ = candidate;
}

// A due entry is activated, dropped with a logged error, or kept for later. In the last case
// foundTime carries the time the offer service gave; in the others it stays -1.
bool OfferServiceClient::ProcessOffer(const Net::NetOfferScheduleResult& entry, int64_t now, int64_t& foundTime) {
    foundTime = -1;
    if (now < entry.StartAt) return false;
    const std::string offerKey = entry.OfferConfigId.value_or("");
    const auto choice = offers_->TryChooseOfferPair(offerKey);
    if (choice.Chosen && choice.Pair) {
        ServiceLocatorExtensions::ProcessCommand(
            *locator_, Meta::CommandProcessor::Commands::Offers::ActivateOfferScheduleCommand(
                           entry.OfferConfigId, entry.FinishAt, entry.Signature));
        return true;
    }
    // Reporting the entry as handled makes the caller erase it, so the same error is not logged
    // again on the next pass.
    if (!IsBlank(choice.ErrorMessage)) {
        Log()->Error(choice.ErrorMessage);
        return true;
    }
    foundTime = choice.Timestamp;
    return false;
}

void OfferServiceClient::UpdateFutureScheduledOffers() {
    if (nextUpdateAt_ < 1) return;
    if (clock_->Timestamp() >= nextUpdateAt_) {
        // Cleared before the pass, because UpdateRemoteOffers would otherwise keep the old,
        // smaller time and refuse a later one.
        nextUpdateAt_ = -1;
        UpdateRemoteOffers();
    }
}

void OfferServiceClient::OnContentUnlocked(Meta::BusEvents::EventContentUnlocked& event) {
    // The content is matched by pointer, so the event must carry the same config row. The null
    // check keeps an event without content from matching a missing lock.
    if (lockContent_ != nullptr && event.Content == lockContent_) UpdateRemoteOffers();
}

}  // namespace Client::Shop
