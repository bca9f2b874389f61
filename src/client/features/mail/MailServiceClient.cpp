/*
 * Keeps the letter list in memory and answers questions about it from there, going to the server
 * only when a fetch is forced or the list has been marked stale. Bus events drive it: some force a
 * fetch, some only mark the list stale, and others change a single letter. Callers that ask while
 * a fetch is running share that fetch, and its answer replaces the list once. Changes to the list
 * are published as a cache event, which the badge source listens to. Initialize has to run before
 * a fetch, since it supplies the request manager.
 */
#include "client/features/mail/MailServiceClient.h"

#include <algorithm>
#include <exception>

#include "base/Exceptions.h"
#include "client/core/BusEavesdropper.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BossEvents.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/MailEvents.h"
#include "client/features/mail/MailClientWrappers.h"
#include "client/net/RequestManagers.h"
#include "client/net/requests/GameRequests.h"
#include "meta/modes/MailEvents.h"
#include "meta/progression/RaceEvents.h"

namespace Client {
namespace {

// Copies each letter into its own shared object, so a pointer handed to a caller stays good after
// the cache is cleared and the response is gone. An absent list adds nothing.
template <class T>
void Append(std::vector<MailDataPtr>& cache, const std::optional<std::vector<T>>& letters) {
    if (!letters) return;
    for (const auto& letter : *letters) cache.push_back(std::make_shared<const T>(letter));
}

}  // namespace

MailServiceClient::MailServiceClient() = default;

MailServiceClient::~MailServiceClient() {
    // The bus outlives this service; its handlers must not.
    if (subscribed_) {
        auto& bus = ServiceBus::Instance();
        bus.Unsubscribe<EventGameLoaded>(this, &MailServiceClient::OnEventGameLoaded);
        bus.Unsubscribe<EventPvpSeasonExpired>(this, &MailServiceClient::OnEventPvpSeasonExpired);
        bus.Unsubscribe<EventBossSeasonExpired>(this, &MailServiceClient::OnEventBossSeasonExpired);
        bus.Unsubscribe<Meta::BusEvents::EventRaceChanged>(this, &MailServiceClient::OnEventRaceChanged);
        bus.Unsubscribe<Meta::BusEvents::EventMailRewardGathered>(this, &MailServiceClient::OnEventMailRewardGathered);
        bus.Unsubscribe<Meta::BusEvents::EventMailRemoved>(this, &MailServiceClient::OnEventMailRemoved);
        bus.Unsubscribe<Net::NetNewMailResponse>(this, &MailServiceClient::OnNetNewMailResponse);
    }
    // The timer callback captures this, so the entry must go before the members it uses do.
    if (CentralizedTimerService::HasInstance()) CentralizedTimerService::Instance()->Kill(UpdateExpiredTimerKey, false);
}

void MailServiceClient::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    requestManager_ = serviceLocator.GetInstance<Net::GameServerRequestManager>();
    wrapperService_ = serviceLocator.GetInstance<MailClientWrapperService>();
    cloudTime_ = serviceLocator.GetInstance<CloudTimeManager>();
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventGameLoaded>(this, &MailServiceClient::OnEventGameLoaded);
    bus.Subscribe<EventPvpSeasonExpired>(this, &MailServiceClient::OnEventPvpSeasonExpired);
    bus.Subscribe<EventBossSeasonExpired>(this, &MailServiceClient::OnEventBossSeasonExpired);
    bus.Subscribe<Meta::BusEvents::EventRaceChanged>(this, &MailServiceClient::OnEventRaceChanged);
    bus.Subscribe<Meta::BusEvents::EventMailRewardGathered>(this, &MailServiceClient::OnEventMailRewardGathered);
    bus.Subscribe<Meta::BusEvents::EventMailRemoved>(this, &MailServiceClient::OnEventMailRemoved);
    bus.Subscribe<Net::NetNewMailResponse>(this, &MailServiceClient::OnNetNewMailResponse);
    subscribed_ = true;
    if (auto* timers = CentralizedTimerService::Instance()) {
        timers->RegisterEntry(UpdateExpiredInterval, [this] { UpdateExpired(); }, -1, UpdateExpiredTimerKey, false);
    }
}

// A forced call joins a running request instead of starting a second one. With two callers
// waiting, the first to resume empties the slot and applies the list; the second finds the slot
// empty and just returns the cache. Comparing tasks also stops a late waiter from clearing a newer
// request. If the request fails, the await throws, the cache and the stale flag stay as they were,
// and the next fetch replaces the failed request.
Tasks::Task<std::vector<MailDataPtr>> MailServiceClient::GetMailsAsync(bool isForce) {
    if (!isForce && !cacheExpirationFlag_) co_return cache_;
    if (!pendingListRequest_ || pendingListRequest_->GetTask().IsFaulted() ||
        pendingListRequest_->GetTask().IsCanceled()) {
        pendingListRequest_.emplace();
        static_cast<void>(RunListRequest(*pendingListRequest_));
    }
    const auto pending = pendingListRequest_->GetTask();
    // A background refresh may end after the lobby's services are gone.
    const std::weak_ptr<void> alive = alive_;
    const ListResult result = co_await pending;
    if (alive.expired()) co_return std::vector<MailDataPtr>();
    if (result.first) {
        // Only the first waiter to resume applies the list; later ones find it applied.
        if (pendingListRequest_ && pendingListRequest_->GetTask() == pending) {
            pendingListRequest_.reset();
            // RefreshCache only appends, so without this step the old letters would stay beside
            // the new ones.
            ClearCache();
            RefreshCache(result.second);
            PublishCacheChanged();
        }
    }
    co_return cache_;
}

// Nobody awaits this task, so every exception is passed into the source, where the waiters receive
// it; otherwise they would wait forever. The source is taken by value because the member slot may
// be emptied or replaced meanwhile.
Tasks::Task<void> MailServiceClient::RunListRequest(Tasks::TaskCompletionSource<ListResult> pending) {
    try {
        ListResult answer = co_await GetMailsInternalAsync();
        pending.TrySetResult(std::move(answer));
    } catch (...) {
        pending.TrySetException(std::current_exception());
    }
}

Tasks::Task<std::pair<bool, Net::NetGetMailListResponse>> MailServiceClient::GetMailsInternalAsync() {
    // The answer arrives over the bus, not as the result of RequestAsync, so the listener has to
    // exist before the request goes out. With no answer heard the call throws, which means a
    // returned pair has true as its first part.
    BusEavesdropper<Net::NetGetMailListResponse> list;
    std::vector<Net::NetRequest> requests;
    requests.emplace_back(Net::NetGetMailList{});
    // The frame keeps the request manager while its transfer runs, even past this service.
    const auto requestManager = requestManager_;
    co_await requestManager->RequestAsync(std::move(requests));
    list.Dispose();
    if (!list.IsValid()) throw Ember::Exception("No events after NetGetMailList");
    co_return ListResult{true, list.Result()};
}

// Forced, so it fetches even when the list isn't marked stale. The returned task is dropped;
// listeners learn of the new list from the cache event.
void MailServiceClient::GetMailsOnEvent() { static_cast<void>(GetMailsAsync(true)); }

// Letters of type None carry their own header, while the other types get theirs from a wrapper
// chosen for the letter. A None letter that isn't a MailStandard gives an empty header.
std::string MailServiceClient::GetMailHeader(const Meta::Modes::IMailData& mailData) const {
    if (mailData.DataType() == Meta::Modes::MailDataType::None) {
        const auto* standard = dynamic_cast<const Meta::Modes::MailStandard*>(&mailData);
        return standard != nullptr ? standard->Header() : std::string();
    }
    return wrapperService_->GetWrapper(mailData).GetHeader(mailData);
}

std::vector<std::string> MailServiceClient::GetMailText(const Meta::Modes::IMailData& mailData) const {
    if (mailData.DataType() == Meta::Modes::MailDataType::None) {
        const auto* standard = dynamic_cast<const Meta::Modes::MailStandard*>(&mailData);
        // One element even when the text is empty, so this branch never returns an empty vector.
        return {standard != nullptr ? standard->Text() : std::string()};
    }
    return wrapperService_->GetWrapper(mailData).GetBody(mailData);
}

// The sources are asked in a fixed order: the local mark, the cache, the wrapper, then the
// letter's own flag. The mark comes first because cached letters are const and may still say "not
// gathered" after a gather on this device. A wrapper answering Skip leaves the decision to the
// letter's flag.
bool MailServiceClient::IsRewardGathered(const std::string& mailId) const {
    if (const auto mark = overrideRewardIsGathered_.find(mailId);
        mark != overrideRewardIsGathered_.end() && mark->second) {
        return true;
    }
    const MailDataPtr letter = GetMailFromCache(mailId);
    // Gone from the cache: nothing is left to gather from it.
    if (!letter) return true;
    if (letter->DataType() != Meta::Modes::MailDataType::None) {
        switch (wrapperService_->GetWrapper(*letter).IsLegacyRewardGathered(*letter)) {
            case MailDataClientWrapRewardStatus::Gathered:
                return true;
            case MailDataClientWrapRewardStatus::NotGathered:
                return false;
            case MailDataClientWrapRewardStatus::Skip:
                break;
        }
    }
    return letter->DataIsRewardGathered();
}

// Announced letters are added on top until a fetch brings them into the list. With three cached
// letters still to gather and two announced, the result is 5; the fetch then sets the announced
// part to 0 and the new list alone decides.
int32_t MailServiceClient::GetMailWithAvailableRewardsCount() const {
    int32_t count = 0;
    for (const auto& letter : cache_) {
        if (Meta::Modes::MailDataExtensions::AnyRewards(*letter) && !IsRewardGathered(letter->DataMailId())) ++count;
    }
    return count + newMailResponseCounter_;
}

MailDataPtr MailServiceClient::GetMailFromCache(const std::string& mailId) const {
    for (const auto& letter : cache_) {
        if (letter->DataMailId() == mailId) return letter;
    }
    return nullptr;
}

// The event goes out even when the id isn't cached. A gathered mark for the letter stays until the
// next ClearCache, which changes no answer, as a missing letter counts as gathered too.
void MailServiceClient::RemoveMailFromCache(const std::string& mailId) {
    const auto found = std::find_if(cache_.begin(), cache_.end(),
                                    [&mailId](const MailDataPtr& letter) { return letter->DataMailId() == mailId; });
    if (found != cache_.end()) cache_.erase(found);
    PublishCacheChanged();
}

void MailServiceClient::MarkMailAsRewardGathered(const std::string& mailId) {
    // Marks are made only for cached letters, so ids the list doesn't hold can't pile up in the
    // map.
    if (GetMailFromCache(mailId)) overrideRewardIsGathered_[mailId] = true;
    PublishCacheChanged();
}

void MailServiceClient::ClearCache() {
    cache_.clear();
    overrideRewardIsGathered_.clear();
}

// Expects an emptied cache and leaves publishing to the caller. Letters end up grouped by kind in
// the order of these calls. A fresh list covers what was announced before, so the stale flag and
// the announced count are reset together.
void MailServiceClient::RefreshCache(const Net::NetGetMailListResponse& response) {
    Append(cache_, response.StandardLetters);
    Append(cache_, response.BossLetters);
    Append(cache_, response.TournamentLetters);
    Append(cache_, response.ArenaLetters);
    Append(cache_, response.RaceLetters);
    cacheExpirationFlag_ = false;
    newMailResponseCounter_ = 0;
}

// A letter is kept through its expiry moment: one expiring at 100 stays when now is 100 and goes
// at 101. Without a clock now is 0, so no letter with an expiry of zero or more is dropped.
// Publishing only on a change in size keeps idle timer runs silent.
void MailServiceClient::UpdateExpired() {
    const int64_t now = cloudTime_ ? cloudTime_->Timestamp() : 0;
    const auto before = cache_.size();
    std::erase_if(cache_, [now](const MailDataPtr& letter) { return letter->DataLetterExpireAt() < now; });
    if (cache_.size() != before) PublishCacheChanged();
}

void MailServiceClient::OnEventMailRewardGathered(const Meta::BusEvents::EventMailRewardGathered& e) {
    MarkMailAsRewardGathered(e.MailId);
}

void MailServiceClient::OnEventMailRemoved(const Meta::BusEvents::EventMailRemoved& e) { RemoveMailFromCache(e.MailId); }

// Starts no fetch; the next GetMailsAsync call does that because of the flag. Counts add up across
// announcements, so 1 and then 2 make 3.
void MailServiceClient::OnNetNewMailResponse(const Net::NetNewMailResponse& e) {
    cacheExpirationFlag_ = true;
    newMailResponseCounter_ += e.Count;
}

void MailServiceClient::PublishCacheChanged() { ServiceBus::Instance().Publish(EventMailClientCacheChanged()); }

}  // namespace Client
