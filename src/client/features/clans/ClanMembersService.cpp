/*
 * Keeps one slot per clan id with a member list, pending or settled, and a deadline.
 * GetClanMembers joins a filled slot or fills an empty one and sends a request; the bus handler
 * for the list settles that slot, so the request's own return value is not used. Join, leave and
 * role answers edit the cached list in place, which callers already holding it can see. Tick
 * empties slots past their deadline, and a change of the player's own clan moves those deadlines.
 * Requests for lists run one at a time, guarded by currentTask_.
 */
#include "client/features/clans/ClanMembersService.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <limits>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceBus.h"
#include "client/features/clans/ClanEvents.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/net/ClanExceptions.h"
#include "client/net/ClanServerRequestManager.h"
#include "client/net/InternalErrors.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/requests/ClanRequests.h"
#include "client/net/responses/ClanResponses.h"

namespace Client {
namespace {

// As a deadline this is not below any time Tick compares it with, so such a slot does not expire.
constexpr int64_t Forever = std::numeric_limits<int64_t>::max();

std::exception_ptr Dropped() {
    return std::make_exception_ptr(InternalLogicErrorException("Clan Members Error", InternalErrors::CLAN_MEMBERS));
}

// True for a missing, empty or whitespace-only text, which here means no clan. The unsigned char
// parameter matters: isspace is undefined for negative char values.
bool IsBlank(const std::optional<std::string>& text) {
    return !text || std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// False for an empty, pending or failed slot, so the callers read Result() only from a finished
// list.
bool HoldsList(const ClanMembersCacheEntry& entry) {
    return entry.ClanMembers && entry.ClanMembers->GetTask().IsCompletedSuccessfully();
}

// Empties the slot; a list still in flight is failed first, so its callers do not wait for ever.
// True when the slot held a result.
bool EmptySlot(ClanMembersCacheEntry& entry) {
    if (!entry.ClanMembers) return false;
    entry.ClanMembers->TrySetException(Dropped());
    entry.ClanMembers.reset();
    return true;
}

void Announce(const std::string& clanId) { ServiceBus::Instance().Publish(EventClanMembersChanged(clanId)); }

}  // namespace

ClanMembersDto::ClanMembersDto(const std::vector<Net::ClanMembersResponseEntry>& members, std::string clanId)
    : clanId_(std::move(clanId)) {
    for (const auto& member : members) {
        const std::string userId = member.UserId.value_or(std::string());
        // The list answer carries no points; InjectedDto fills them in when the list is handed
        // out.
        clanMembers_.SetItem(userId, std::make_shared<ClanMembersEntry>(userId, member.RoleId.value_or(std::string())));
    }
}

ClanMembersDto::~ClanMembersDto() = default;

// A member already present keeps the entry it has, role and points included.
void ClanMembersDto::AddUser(const Net::NetClanJoinResponse& joinResponse) {
    const std::string userId = joinResponse.UserId.value_or(std::string());
    if (clanMembers_.ContainsKey(userId)) return;
    clanMembers_.Add(userId, std::make_shared<ClanMembersEntry>(userId, joinResponse.RoleId.value_or(std::string())));
}

void ClanMembersDto::RemoveUser(const std::string& userId) { clanMembers_.Remove(userId); }

void ClanMembersDto::UpdateUserRole(const std::string& userId, const std::string& newRoleId) {
    std::shared_ptr<ClanMembersEntry> member;
    // The shared entry is changed in place; an unknown user is ignored.
    if (clanMembers_.TryGetValue(userId, member)) member->RoleId = newRoleId;
}

// The reference points into the member's entry, which a role update rewrites and a removal may
// free. Take a copy if it has to last, as ClanMembersService::GetUserRole does by returning a
// string.
const std::string& ClanMembersDto::GetUserRole(const std::string& userId) const {
    std::shared_ptr<ClanMembersEntry> member;
    if (!clanMembers_.TryGetValue(userId, member)) {
        throw Ember::KeyNotFoundException(
            Ember::Format("The given key '{0}' was not present in the dictionary.", userId));
    }
    return member->RoleId;
}

int32_t ClanMembersDto::GetTotalArenaPoints() const {
    int32_t total = 0;
    for (const auto& item : clanMembers_) {
        // Added as unsigned so that an overflow wraps instead of being undefined: 2147483647 plus
        // 1 gives -2147483648.
        total = static_cast<int32_t>(static_cast<uint32_t>(total) + static_cast<uint32_t>(item.second->ArenaPoints));
    }
    return total;
}

ClanMembersCacheEntry::~ClanMembersCacheEntry() = default;

ClanMembersService::ClanMembersService() = default;

ClanMembersService::~ClanMembersService() {
    *alive_ = false;
    if (subscribed_) TearDown();
}

void ClanMembersService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    requestManager_ = serviceLocator.GetInstance<Net::ClanServerRequestManager>();
    cloudTimeManager_ = serviceLocator.GetInstance<CloudTimeManager>();
    clanMyClanService_ = serviceLocator.GetInstance<ClanMyClanService>();
    // The services above are fetched again on each call, but a second subscription would make each
    // handler run twice.
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventClanMyClanChanged>(this, &ClanMembersService::OnClanMyClanChanged);
    bus.Subscribe<Net::NetClanJoinResponse>(this, &ClanMembersService::OnClanJoinResponse);
    bus.Subscribe<Net::NetClanLeaveResponse>(this, &ClanMembersService::OnClanLeaveResponse);
    bus.Subscribe<Net::NetClanUpdateRoleResponse>(this, &ClanMembersService::OnClanUpdateRoleResponse);
    bus.Subscribe<Net::NetGetClanMembersResponse>(this, &ClanMembersService::OnClanMembersResponse);
    bus.Subscribe<Net::NetGetClanMembersErrorResponse>(this, &ClanMembersService::OnClanMembersErrorResponse);
    bus.Subscribe<Net::NetArenaPointsResponse>(this, &ClanMembersService::OnArenaPointsResponse);
    bus.Subscribe<EventClanChatStartupStatusChanged>(this, &ClanMembersService::OnClanChatStartupStatusChanged);
    if (auto* timers = CentralizedTimerService::Instance()) {
        timers->RegisterEntry(-1.0f, [this] { Tick(); }, -1, TickEntryId, false);
    }
}

void ClanMembersService::TearDown() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<EventClanMyClanChanged>(this, &ClanMembersService::OnClanMyClanChanged);
    bus.Unsubscribe<Net::NetClanJoinResponse>(this, &ClanMembersService::OnClanJoinResponse);
    bus.Unsubscribe<Net::NetClanLeaveResponse>(this, &ClanMembersService::OnClanLeaveResponse);
    bus.Unsubscribe<Net::NetClanUpdateRoleResponse>(this, &ClanMembersService::OnClanUpdateRoleResponse);
    bus.Unsubscribe<Net::NetGetClanMembersResponse>(this, &ClanMembersService::OnClanMembersResponse);
    bus.Unsubscribe<Net::NetGetClanMembersErrorResponse>(this, &ClanMembersService::OnClanMembersErrorResponse);
    bus.Unsubscribe<Net::NetArenaPointsResponse>(this, &ClanMembersService::OnArenaPointsResponse);
    bus.Unsubscribe<EventClanChatStartupStatusChanged>(this, &ClanMembersService::OnClanChatStartupStatusChanged);
    // The entry would otherwise call a torn-down service and refuse the next one's id.
    if (CentralizedTimerService::HasInstance()) CentralizedTimerService::Instance()->Kill(TickEntryId, false);
}

Tasks::Task<std::shared_ptr<ClanMembersDto>> ClanMembersService::GetClanMembers(std::string clanId) {
    Entry entry = FindEntry(clanId);
    // The slot is shared whether its result is pending, a list or a failure: a pending one is
    // waited for, and a failure is thrown again until the slot is emptied.
    if (entry && entry->ClanMembers) {
        const auto held = entry->ClanMembers->GetTask();
        std::shared_ptr<ClanMembersDto> list = co_await held;
        co_return InjectedDto(std::move(list));
    }
    // A slot emptied earlier is reused. The shared pointer keeps it usable here even if the cache
    // is cleared during one of the waits.
    entry = GetOrAddEntry(clanId);
    Tasks::TaskCompletionSource<std::shared_ptr<ClanMembersDto>> mine;
    // The copies of mine share one outcome. Storing one in the slot before the first wait lets
    // later callers for this clan join in instead of sending again.
    entry->ClanMembers = mine;
    // An emptied slot may still have deadline 0, and without a new one the next Tick would fail
    // this request while it waits its turn.
    entry->CacheLifetime = Now() + ReserveCooldown;

    // One list request in the whole client: wait for the running one, polled once a frame.
    while (currentTask_) co_await Tasks::NextFrame();

    // Dropped or answered while waiting: nothing left to ask for.
    if (!mine.GetTask().IsCompleted()) {
        // There is no wait between the end of the loop and this line, so on the main thread two
        // callers cannot both take the turn.
        currentTask_ = mine;
        // Counted afresh, since waiting for other requests may have used up part of the first
        // deadline.
        entry->CacheLifetime = Now() + ReserveCooldown;
        std::exception_ptr failure;
        try {
            std::vector<Net::NetRequest> requests{Net::NetRequest(Net::NetGetClanMembers{clanId})};
            co_await requestManager_->RequestAsync(std::move(requests));
        } catch (...) {
            failure = std::current_exception();
        }
        // Released on success and on failure alike, before anything is thrown; otherwise the
        // callers polling above would wait for ever.
        currentTask_.reset();
        if (failure) {
            // The short deadline applies only if this failure became the slot's outcome. When a
            // list or an error answer settled it first, that outcome and its deadline stay, though
            // this caller still gets the batch's failure.
            if (mine.TrySetException(failure)) entry->CacheLifetime = Now() + CacheCooldown;
            std::rethrow_exception(failure);
        }
        // Takes effect only when the batch ended and no handler had settled the result, which
        // means that no answer came.
        if (mine.TrySetException(std::make_exception_ptr(NoServerResponseException("Clan Exception")))) {
            entry->CacheLifetime = Now() + CacheCooldown;
        }
    }
    const auto settled = mine.GetTask();
    // Returns the list or throws whatever failure settled the result, including one set by a drop
    // during the wait.
    std::shared_ptr<ClanMembersDto> list = co_await settled;
    co_return InjectedDto(std::move(list));
}

Tasks::Task<std::string> ClanMembersService::GetUserRole(std::string clanId, std::string userId) {
    const auto list = co_await GetClanMembers(std::move(clanId));
    co_return list->GetUserRole(userId);
}

// Writes the points known so far into the shared members on each hand-out. Points that arrive
// later show up at the next call, and a member with no known points keeps its present value.
std::shared_ptr<ClanMembersDto> ClanMembersService::InjectedDto(std::shared_ptr<ClanMembersDto> list) const {
    for (const auto& [userId, member] : list->ClanMembers()) {
        const auto points = arenaPoints_.find(userId);
        if (points != arenaPoints_.end()) member->ArenaPoints = points->second;
    }
    return list;
}

ClanMembersService::Entry ClanMembersService::FindEntry(const std::string& clanId) const {
    const auto found = clanMembersCache_.find(clanId);
    return found == clanMembersCache_.end() ? nullptr : found->second;
}

ClanMembersService::Entry ClanMembersService::GetOrAddEntry(const std::string& clanId) {
    auto& slot = clanMembersCache_[clanId];
    if (!slot) slot = std::make_shared<ClanMembersCacheEntry>(clanId);
    return slot;
}

int64_t ClanMembersService::Now() const { return cloudTimeManager_ ? cloudTimeManager_->NotRewoundTimestamp() : 0; }

void ClanMembersService::OnClanMembersResponse(const Net::NetGetClanMembersResponse& response) {
    const std::string clanId = response.ClanId.value_or(std::string());
    const Entry entry = GetOrAddEntry(clanId);
    auto list = std::make_shared<ClanMembersDto>(
        response.Members.value_or(std::vector<Net::ClanMembersResponseEntry>{}), clanId);
    // Also replaces the short deadline a failed request may have left, so a fresh list is not
    // dropped by it.
    entry->CacheLifetime = Forever;
    // A pending slot means callers are waiting, and they get the list through their task without
    // an event. In the other case, where the list came unasked or replaces a settled result, a new
    // result is made, as a settled one cannot be set twice, and the change is announced.
    if (entry->ClanMembers && !entry->ClanMembers->GetTask().IsCompleted()) {
        entry->ClanMembers->SetResult(std::move(list));
        return;
    }
    entry->ClanMembers.emplace();
    entry->ClanMembers->SetResult(std::move(list));
    Announce(clanId);
}

void ClanMembersService::OnClanMembersErrorResponse(const Net::NetGetClanMembersErrorResponse& response) {
    // The request's own result; its slot keeps the reserve deadline, so the failure is held.
    if (!currentTask_) return;
    currentTask_->TrySetException(std::make_exception_ptr(ClanGetMembersException(
        static_cast<ClanGetMembersErrorCode>(response.Code), "Clan Get Members Error")));
}

void ClanMembersService::OnArenaPointsResponse(const Net::NetArenaPointsResponse& response) {
    // Kept apart from the lists, so points may arrive before the list that needs them.
    arenaPoints_[response.UserId.value_or(std::string())] = response.Points;
}

void ClanMembersService::OnClanJoinResponse(const Net::NetClanJoinResponse& response) {
    const std::string clanId = response.ClanId.value_or(std::string());
    const Entry entry = FindEntry(clanId);
    if (!entry) return;
    // The old list gets the new member for those who still hold it. The slot is then emptied all
    // the same, so the next GetClanMembers asks the server again.
    if (HoldsList(*entry)) entry->ClanMembers->GetTask().Result()->AddUser(response);
    EmptySlot(*entry);
    entry->CacheLifetime = 0;
    Announce(clanId);
}

void ClanMembersService::OnClanLeaveResponse(const Net::NetClanLeaveResponse& response) {
    const std::string clanId = response.ClanId.value_or(std::string());
    const Entry entry = FindEntry(clanId);
    if (!entry || !HoldsList(*entry)) return;
    const auto list = entry->ClanMembers->GetTask().Result();
    list->RemoveUser(response.UserId.value_or(std::string()));
    // The last member is gone: the slot is emptied and no change is announced. With 2 members
    // before, 1 is left, and the list stays cached and is announced.
    if (list->ClanMembers().Count() == 0) {
        EmptySlot(*entry);
        entry->CacheLifetime = 0;
        return;
    }
    Announce(clanId);
}

void ClanMembersService::OnClanUpdateRoleResponse(const Net::NetClanUpdateRoleResponse& response) {
    const std::string clanId = response.ClanId.value_or(std::string());
    const Entry entry = FindEntry(clanId);
    if (!entry) return;
    if (HoldsList(*entry)) {
        entry->ClanMembers->GetTask().Result()->UpdateUserRole(response.UserId.value_or(std::string()),
                                                                response.NewRoleId.value_or(std::string()));
    }
    Announce(clanId);
}

void ClanMembersService::OnClanChatStartupStatusChanged(const EventClanChatStartupStatusChanged& event) {
    // Only a failed start clears the cache. Pending results are failed before the map lets go of
    // them, and no change is announced for the dropped lists.
    if (event.IsSuccess) return;
    for (auto& item : clanMembersCache_) EmptySlot(*item.second);
    clanMembersCache_.clear();
    arenaPoints_.clear();
}

void ClanMembersService::OnClanMyClanChanged(const EventClanMyClanChanged&) {
    OnClanMyClanChangedAsync(this, alive_);
}

// Static, with a weak reference beside the pointer, because the service may be destroyed while the
// clan id is awaited; self must not be touched after the wait until that reference has been
// checked.
Tasks::Task<void> ClanMembersService::OnClanMyClanChangedAsync(ClanMembersService* self, std::weak_ptr<bool> alive) {
    std::string clanId;
    try {
        auto myClan = self->clanMyClanService_->GetMyClan();
        clanId = co_await myClan;
    } catch (...) {
        // When the own clan cannot be read, the remembered clan and the deadlines stay as they
        // were.
        co_return;
    }
    if (alive.expired()) co_return;
    if (self->myClan_ && *self->myClan_ == clanId) co_return;
    if (!IsBlank(self->myClan_)) {
        if (const Entry former = self->FindEntry(*self->myClan_)) {
            // After a move to another clan the former list lives on for CacheLifetime; after
            // leaving for no clan its deadline is 0, so the tick drops it.
            former->CacheLifetime = IsBlank(clanId) ? 0 : self->Now() + CacheLifetime;
        }
    }
    if (!IsBlank(clanId)) {
        if (const Entry current = self->FindEntry(clanId)) current->CacheLifetime = Forever;
    }
    // Set last, because the steps above still need the former clan's id.
    self->myClan_ = clanId;
}

void ClanMembersService::Tick() {
    const int64_t now = Now();
    std::vector<std::string> dropped;
    for (auto& item : clanMembersCache_) {
        ClanMembersCacheEntry& entry = *item.second;
        // A deadline equal to now is still kept: with deadline 100 the slot survives at 100 and is
        // emptied at 101. Negative deadlines are skipped.
        if (entry.CacheLifetime < 0 || entry.CacheLifetime >= now) continue;
        entry.CacheLifetime = 0;
        // The slot itself stays in the map with deadline 0. Later ticks find it empty and get
        // false, so a drop is announced once.
        if (EmptySlot(entry)) dropped.push_back(item.first);
    }
    // Announced after the walk: a handler may ask again and add a slot.
    for (const auto& clanId : dropped) Announce(clanId);
}

}  // namespace Client
