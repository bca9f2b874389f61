/*
 * Collects the data that analytics reports share and hands finished events to MetricsWrapper.
 * Features first register their handlers, sources, clients and table builder; Initialize then runs
 * the handlers, and later calls read what was registered. Payload fields are filed by owner
 * pointer, then merged, copied, taken or dropped by a timer. One non-recursive mutex guards this
 * state. Registered callbacks are copied under it and called after it is released, so they may
 * call back into the manager; the window table builder is the exception and runs while the lock is
 * held.
 */
#include "client/core/AnalyticsManager.h"
#include "client/core/IBattleAnalyticsSource.h"
#include "client/core/IAnalyticsMail.h"

#include <exception>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/TypeName.h"
#include "client/core/CentralizedTimerService.h"
#include "client/core/LogManager.h"
#include "client/core/MetricsWrapper.h"

namespace Client {

// The interfaces leave their destructors without a body in the class, so each needs exactly one
// definition in the program, and these lines provide it.
IAnalyticsSeasons::~IAnalyticsSeasons() = default;
IBattleAnalyticsSource::~IBattleAnalyticsSource() = default;
IAnalyticsMail::~IAnalyticsMail() = default;
IAnalyticsClans::~IAnalyticsClans() = default;

namespace {

using Meta::Managers::PayloadProperty;

// The returned names become keys of the event payload, so changing one changes the reported data.
// A value without a case gets "unknown", and two such values in one payload would overwrite each
// other.
const char* PropertyName(PayloadProperty property) {
    switch (property) {
        case PayloadProperty::source: return "source";
        case PayloadProperty::level: return "level";
        case PayloadProperty::reward_type: return "reward_type";
        case PayloadProperty::offer: return "offer";
    }
    return "unknown";
}

// The stored value as a payload value; a value of no payload kind (an offer object) is null.
AnalyticsValue ValueOf(const std::any& value) {
    // any_cast matches the exact stored type and converts nothing, so each kind needs its own
    // line. A string literal put into std::any is held as const char*, not std::string, and an
    // unsigned or enum value matches no line and ends up null.
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* chars = std::any_cast<const char*>(&value)) return *chars;
    if (const auto* optional = std::any_cast<std::optional<std::string>>(&value)) return *optional;
    if (const auto* i32 = std::any_cast<int32_t>(&value)) return *i32;
    if (const auto* i64 = std::any_cast<int64_t>(&value)) return *i64;
    if (const auto* flag = std::any_cast<bool>(&value)) return *flag;
    if (const auto* single = std::any_cast<float>(&value)) return *single;
    if (const auto* number = std::any_cast<double>(&value)) return *number;
    return nullptr;
}

std::shared_ptr<ILog> Log() { return LogManager::GetLogger("AnalyticsManager"); }

}  // namespace

// The static local is created on the first call, once even when threads race for it. It is held by
// shared_ptr so that timer callbacks can keep a weak pointer to it.
const std::shared_ptr<AnalyticsManager>& AnalyticsManager::Instance() {
    static const std::shared_ptr<AnalyticsManager> instance = std::make_shared<AnalyticsManager>();
    return instance;
}

AnalyticsManager::AnalyticsManager() = default;
AnalyticsManager::~AnalyticsManager() = default;

void AnalyticsManager::AddPayloadField(const void* owner, PayloadProperty property, std::any value) {
    {
        // The lock covers just the store and is released before the timer service is called. An
        // owner's first field creates its map; a second value for the same property replaces the
        // first.
        std::lock_guard guard(lock_);
        cumulativePayloads_[owner][property] = std::move(value);
    }
    // Without a timer service (engine-free hosts) the fields wait until taken or removed.
    if (!CentralizedTimerService::HasInstance()) return;
    if (auto* timers = CentralizedTimerService::Instance()) {
        // The callback holds the manager weakly, so a pending timer neither keeps it alive nor
        // touches it once it is gone. Timers are not restarted by later calls: with one field
        // added at 0 s and another at 100 s, the first timer removes both at 120 s, so the second
        // field lives 20 s.
        const std::weak_ptr<AnalyticsManager> self = Instance();
        timers->RegisterDelayed(
            CumulativePayloadClearDelay,
            [self, owner] {
                if (const auto manager = self.lock()) manager->RemovePayloadField(owner);
            },
            std::string(), false);
    }
}

// The value is copied out under the lock and stored after it is released, because AddPayloadField
// takes the same non-recursive mutex and would deadlock inside the block. The copy gets a timer of
// its own and the source keeps its value.
void AnalyticsManager::CopyPayloadField(const void* fromOwner, const void* toOwner, PayloadProperty property) {
    std::any copy;
    {
        std::lock_guard guard(lock_);
        if (fromOwner == nullptr) return;
        const auto from = cumulativePayloads_.find(fromOwner);
        if (from == cumulativePayloads_.end()) return;
        const auto value = from->second.find(property);
        if (value == from->second.end()) return;
        copy = value->second;
    }
    AddPayloadField(toOwner, property, std::move(copy));
}

void AnalyticsManager::RemovePayloadField(const void* owner) {
    if (owner == nullptr) return;
    std::lock_guard guard(lock_);
    cumulativePayloads_.erase(owner);
}

// The lock is held for the whole merge, so a timer cannot erase the fields halfway through. A
// stored value that ValueOf cannot convert still writes its key, with null as the value.
void AnalyticsManager::MergeCumulativePayload(AnalyticsPayload& payload, const void* owner) const {
    if (owner == nullptr) return;
    std::lock_guard guard(lock_);
    const auto found = cumulativePayloads_.find(owner);
    if (found == cumulativePayloads_.end()) return;
    for (const auto& [property, value] : found->second) payload.Set(PropertyName(property), ValueOf(value));
}

std::optional<std::any> AnalyticsManager::PayloadField(const void* owner, PayloadProperty property) const {
    std::lock_guard lock(lock_);
    const auto found = cumulativePayloads_.find(owner);
    if (found == cumulativePayloads_.end()) return std::nullopt;
    const auto value = found->second.find(property);
    if (value == found->second.end()) return std::nullopt;
    return value->second;
}

// Finding, moving out and erasing happen under one lock, so two callers cannot both receive the
// same fields. Timers already started for the owner keep running; they find nothing, or drop what
// was filed since.
AnalyticsManager::Payload AnalyticsManager::TakePayload(const void* owner) {
    std::lock_guard guard(lock_);
    const auto found = cumulativePayloads_.find(owner);
    if (found == cumulativePayloads_.end()) return {};
    Payload payload = std::move(found->second);
    cumulativePayloads_.erase(found);
    return payload;
}

void AnalyticsManager::SetSubscriptions(std::vector<Subscription> subscriptions) {
    std::lock_guard lock(lock_);
    subscriptions_ = std::move(subscriptions);
}

std::vector<std::string> AnalyticsManager::SubscriptionNames() const {
    std::lock_guard lock(lock_);
    std::vector<std::string> names;
    names.reserve(subscriptions_.size());
    for (const auto& subscription : subscriptions_) names.push_back(subscription.Name);
    return names;
}

void AnalyticsManager::Initialize() {
    std::vector<Subscription> subscriptions;
    {
        std::lock_guard lock(lock_);
        if (initialized_) return;
        // The flag is set before any handler runs, so a second or nested call returns at once and
        // nothing is subscribed twice. Subscriptions set after this point are stored but not run,
        // unless Reset clears the flag and Initialize is called again.
        initialized_ = true;
        subscriptions = subscriptions_;
    }
    // Runs on the copy, without the lock, in the order given to SetSubscriptions. An entry with an
    // empty function is passed over.
    for (const auto& subscription : subscriptions) {
        if (subscription.Subscribe) subscription.Subscribe();
    }
}

bool AnalyticsManager::IsInitialized() const {
    std::lock_guard lock(lock_);
    return initialized_;
}

void AnalyticsManager::SetUserProfileStarter(std::function<void()> starter) {
    std::lock_guard lock(lock_);
    userProfileStarter_ = std::move(starter);
}

// The flag is set even when no starter is registered yet, and a starter registered later is not
// run by that earlier call. Each call runs the starter again, since the flag is not checked here.
void AnalyticsManager::EnableUserProfileAttributes() {
    std::function<void()> starter;
    {
        std::lock_guard lock(lock_);
        userProfileAttributes_ = true;
        starter = userProfileStarter_;
    }
    if (starter) starter();
}

bool AnalyticsManager::IsUserProfileAttributesEnabled() const {
    std::lock_guard lock(lock_);
    return userProfileAttributes_;
}

void AnalyticsManager::TrackEvent(const std::string& name, AnalyticsPayload payload) {
    MetricsWrapper::Instance().ReportEvent(name, payload);
}

void AnalyticsManager::ReportAndFlush(const std::string& name, AnalyticsPayload payload) {
    MetricsWrapper::Instance().ReportEvent(name, payload);
    MetricsWrapper::Instance().SendEventsBuffer();
}

AnalyticsOverlayMetadata AnalyticsOverlayMetadata::WithCurrentScreen(std::string source) {
    // The screen name is read at this moment, so when the metadata is created decides which screen
    // it names.
    return AnalyticsOverlayMetadata(std::move(source), AnalyticsManager::Instance()->GetCurrentScreenForAnalytics());
}

std::string AnalyticsManager::GetCurrentScreenForAnalytics() {
    std::function<std::optional<std::string>()> overlaySource;
    std::function<std::string()> screenSource;
    {
        std::lock_guard guard(lock_);
        // While the game is loading neither source is consulted, so they need not be ready before
        // SetGameLoaded(true).
        if (!isGameLoaded_) return "LoadingScreen";
        overlaySource = topOverlaySource_;
        screenSource = screenSource_;
    }
    // Called without the lock, which WindowTable takes itself a few lines below. An overlay source
    // that returns none falls through to the screen source; with no screen source either, the
    // result is an empty string.
    if (overlaySource) {
        if (const auto overlay = overlaySource()) {
            const auto& table = WindowTable();
            if (const auto row = table.find(*overlay); row != table.end()) return row->second.WindowName;
            return std::string(Ember::ShortTypeName(*overlay));
        }
    }
    return screenSource ? screenSource() : std::string();
}

void AnalyticsManager::SetGameLoaded(bool isLoaded) {
    std::lock_guard guard(lock_);
    isGameLoaded_ = isLoaded;
}

bool AnalyticsManager::IsGameLoaded() const {
    std::lock_guard guard(lock_);
    return isGameLoaded_;
}

void AnalyticsManager::SetScreenSource(std::function<std::string()> source) {
    std::lock_guard guard(lock_);
    screenSource_ = std::move(source);
}

void AnalyticsManager::SetTopOverlaySource(std::function<std::optional<std::string>()> source) {
    std::lock_guard guard(lock_);
    topOverlaySource_ = std::move(source);
}

void AnalyticsManager::SetWindowTableBuilder(std::function<AnalyticsOverlayTable()> builder) {
    std::lock_guard guard(lock_);
    windowTableBuilder_ = std::move(builder);
    // Drops the table built by the previous builder, so the next WindowTable call uses the new
    // one. References obtained from WindowTable earlier end here.
    supportedOverlays_.reset();
}

const AnalyticsOverlayTable& AnalyticsManager::WindowTable() {
    std::lock_guard guard(lock_);
    // The builder runs under lock_, so it must not call a method of this manager that locks, or it
    // would deadlock. Without a builder an empty table is cached, and no overlay is reported until
    // a builder is set.
    if (!supportedOverlays_) supportedOverlays_ = windowTableBuilder_ ? windowTableBuilder_() : AnalyticsOverlayTable{};
    return *supportedOverlays_;
}

void AnalyticsManager::OnOverlayActivated(const std::string& registeredTypeName, const AnalyticsOverlayMetadata* metadata) {
    const auto& table = WindowTable();
    const auto row = table.find(registeredTypeName);
    if (row == table.end()) return;
    const AnalyticsOverlayMetadata empty;
    // A row without PayloadCreate reports its event with an empty payload, whereas a PayloadCreate
    // that returns none suppresses the event. The callback always receives a metadata object; a
    // null pointer is replaced by the default one.
    auto payload = row->second.PayloadCreate ? row->second.PayloadCreate(metadata ? *metadata : empty)
                                             : std::optional<AnalyticsPayload>(AnalyticsPayload{});
    if (!payload) return;
    MetricsWrapper::Instance().ReportEvent(row->second.AnalyticsEventName, *payload);
}

void AnalyticsManager::SetSeasons(std::shared_ptr<IAnalyticsSeasons> seasons) {
    std::lock_guard guard(lock_);
    seasons_ = std::move(seasons);
}

namespace {

// The season number, or fallback with the error logged.
Tasks::Task<int32_t> SeasonNumberOr(std::shared_ptr<IAnalyticsSeasons> seasons, bool arena, int32_t fallback,
                                    const char* message) {
    // The coroutine owns its copy of the source, which keeps it alive across the wait. Awaiting
    // inside the try lets a missing source, a failed call and a failed task all end in the same
    // log line and fallback. The message is held as a bare pointer, so it must outlive the wait,
    // as the literals passed below do.
    try {
        if (!seasons) throw Ember::InvalidOperationException("No season source is registered");
        Tasks::Task<int32_t> number = arena ? seasons->ArenaSeasonNumber() : seasons->BossSeasonNumber();
        co_return co_await number;
    } catch (...) {
        Log()->Error(Ember::Format(message, Ember::ExceptionText(std::current_exception())));
    }
    co_return fallback;
}

}  // namespace

Tasks::Task<int32_t> AnalyticsManager::TryGetSeasonNumberArena() {
    std::shared_ptr<IAnalyticsSeasons> seasons;
    {
        std::lock_guard guard(lock_);
        seasons = seasons_;
    }
    // The arena fallback is -2 and the boss one -1, so a reported number tells which lookup
    // failed.
    return SeasonNumberOr(std::move(seasons), true, -2, "Can't get season number for arena! Exception: {0}");
}

Tasks::Task<int32_t> AnalyticsManager::TryGetSeasonNumberBoss() {
    std::shared_ptr<IAnalyticsSeasons> seasons;
    {
        std::lock_guard guard(lock_);
        seasons = seasons_;
    }
    return SeasonNumberOr(std::move(seasons), false, -1, "Can't get season number for boss! Exception: {0}");
}

void AnalyticsManager::SetClans(std::shared_ptr<IAnalyticsClans> clans) {
    std::lock_guard guard(lock_);
    clans_ = std::move(clans);
}

namespace {

// What one clan report needs. An empty optional means the caller did not supply the value and
// SendClanAction has to find it; a filled one is used as it is.
struct ClanAction {
    std::string Action;
    std::string OtherUserId;
    int32_t Cost = 0;
    std::optional<std::string> ClanId;
    std::optional<std::string> OwnRoleId;
    std::optional<std::vector<AnalyticsClanMember>> Members;
    std::optional<std::string> RegionId;
};

// Takes its arguments by value because the caller returns while this may still be waiting. Any
// failure on the way skips the whole event, so a partly filled one is not sent.
Tasks::Task<void> SendClanAction(std::shared_ptr<IAnalyticsClans> clans, ClanAction a) {
    try {
        if (!clans) throw Ember::InvalidOperationException("No clan source is registered");
        // The clan id comes first because the member and region requests below are made with it.
        if (!a.ClanId) a.ClanId = co_await clans->GetMyClan();
        if (!a.Members) a.Members = co_await clans->GetClanMembers(*a.ClanId);
        if (!a.RegionId) a.RegionId = co_await clans->GetOrLoadInfoRegion(*a.ClanId);
        // The role comes from the member list by matching the current user's id. If the user is
        // not in the list the role stays empty and the event is still sent.
        if (!a.OwnRoleId) {
            const std::string userId = clans->CurrentUserId();
            for (const auto& member : *a.Members) {
                if (member.UserId == userId) {
                    a.OwnRoleId = member.RoleId;
                    break;
                }
            }
        }
        AnalyticsValue leader = nullptr;
        int32_t power = 0;
        for (const auto& member : *a.Members) {
            // The first member with the role "owner" becomes the leader; without one, leader_user
            // is null. Power is the plain sum of arena points, so members with 1200 and 800 points
            // give 2000.
            if (leader.IsNull() && member.RoleId == "owner") leader = member.UserId;
            power += member.ArenaPoints;
        }
        AnalyticsPayload payload{{"clan_id", *a.ClanId},
                                 {"members", static_cast<int32_t>(a.Members->size())},
                                 {"leader_user", leader},
                                 {"clan_power", power},
                                 {"country", clans->CountryOfRegion(*a.RegionId)},
                                 {"clan_action", a.Action},
                                 {"clan_role", AnalyticsValue(a.OwnRoleId)}};
        // These two keys appear only when they carry something: an empty user id or a cost of 0
        // leaves the key out instead of sending an empty value.
        if (!a.OtherUserId.empty()) payload.Set("other_user", a.OtherUserId);
        if (a.Cost >= 1) payload.Set("cost", a.Cost);
        MetricsWrapper::Instance().ReportEvent("clan_action", payload);
    } catch (...) {
        Log()->Error(Ember::Format("Exception when sending clan analytics event '{0}': {1}", a.Action,
                                   Ember::ExceptionText(std::current_exception())));
    }
}

}  // namespace

void AnalyticsManager::SendClanActionEvent(const std::string& action, const std::string& otherUserId, int32_t cost,
                                           std::optional<std::string> clanId, std::optional<std::string> ownRoleId,
                                           std::optional<std::vector<AnalyticsClanMember>> members,
                                           std::optional<std::string> clanRegionId) {
    std::shared_ptr<IAnalyticsClans> clans;
    {
        std::lock_guard guard(lock_);
        clans = clans_;
    }
    // The task is dropped on purpose, as nobody waits for the report; SendClanAction catches and
    // logs its failures itself.
    static_cast<void>(SendClanAction(std::move(clans), ClanAction{action, otherUserId, cost, std::move(clanId),
                                                                  std::move(ownRoleId), std::move(members),
                                                                  std::move(clanRegionId)}));
}

// Registered handlers, sources and clients stay. Clearing initialized_ means the next Initialize
// subscribes every handler again, and the dropped window table is rebuilt by the kept builder on
// its next use.
void AnalyticsManager::Reset() {
    std::lock_guard guard(lock_);
    initialized_ = false;
    userProfileAttributes_ = false;
    cumulativePayloads_.clear();
    isGameLoaded_ = false;
    supportedOverlays_.reset();
}

}  // namespace Client
