/*
 * Counts campaign wins, hero and troop upgrades and hero shards in the device preferences, and
 * sends a named event when a count reaches one of the configured values. Initialize decides once
 * whether this player is tracked, stores the answer and subscribes to the game events only if it
 * is yes. Each handler turns its event into one or more single steps of HandleEvent, which loads
 * the settings block, raises the stored counter and sends the milestone if the new value is
 * listed. Because counters live in the preferences, counting goes on across launches.
 */
#include "client/features/analytics/CampaignOptimizationReporter.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <optional>
#include <string>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/features/analytics/AdRevenueWrappers.h"
#include "client/features/analytics/AttributionComponents.h"
#include "meta/army/HeroEvents.h"
#include "meta/army/SquadEvents.h"
#include "meta/progression/LevelEvents.h"
#include "meta/progression/LevelService.h"
#include "platform/DevicePreferences.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/sdk/RecordingServices.h"

namespace Client {
namespace {

// The logger is fetched on first use and then kept, so the returned reference stays valid until
// the process ends.
const std::shared_ptr<ILog>& Logger() {
    static const auto logger = LogManager::GetLogger("CampaignOptimizationReporter");
    return logger;
}

constexpr const char* LogPrefix = "[CampaignOptimization] ";

// A missing or unreadable integer reads as absent.
std::optional<int32_t> StoredInteger(const std::string& key) {
    auto preferences = Platform::Preferences::Current();
    if (!preferences->HasKey(key)) return std::nullopt;
    try {
        // stoi throws both for text without a leading number and for a number too large for an
        // int; either reads as absent. Trailing text is ignored, so "12abc" reads as 12.
        return std::stoi(preferences->GetString(key));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

// These names are looked up in the settings and are also part of the stored counter keys. Changing
// one would leave its settings block unmatched and start its counter again from 0.
std::string_view CampaignOptimizationEventTypeName(CampaignOptimizationEventType type) {
    switch (type) {
        case CampaignOptimizationEventType::CampaignLevelFinish: return "CampaignLevelFinish";
        case CampaignOptimizationEventType::HeroUpgrade: return "HeroUpgrade";
        case CampaignOptimizationEventType::TroopUpgrade: return "TroopUpgrade";
        case CampaignOptimizationEventType::HeroShardAdded: return "HeroShardAdded";
    }
    throw Ember::ArgumentOutOfRangeException("type", Ember::Format("Unknown event type {0}", static_cast<int32_t>(type)));
}

// Computed on the first call and cached; a negative maxValue_ means not computed yet. Values 5, 10
// and 20 give 20. With an empty list the field is returned as it is, and while it is negative
// ShouldTrackData refuses even a counter of 0.
int32_t CampaignOptimizationSettingsBlock::MaxValue() const {
    if (maxValue_ < 0 && !values_.empty()) maxValue_ = *std::max_element(values_.begin(), values_.end());
    return maxValue_;
}

// The strings name the fields in the serialized data, so they have to stay the same when a C++
// member is renamed.
const Platform::SerializedMembers<CampaignOptimizationSettingsBlock>& CampaignOptimizationSettingsBlock::Serialized() {
    using M = Platform::SerializedMembers<CampaignOptimizationSettingsBlock>;
    static const M members{
        M::Member<&CampaignOptimizationSettingsBlock::values_>("_values"),
        M::Member<&CampaignOptimizationSettingsBlock::eventNameFormat_>("_eventNameFormat"),
    };
    return members;
}

CampaignOptimizationSettings::~CampaignOptimizationSettings() = default;

const Platform::SerializedMembers<CampaignOptimizationSettings>& CampaignOptimizationSettings::Serialized() {
    using M = Platform::SerializedMembers<CampaignOptimizationSettings>;
    static const M members{M::Member<&CampaignOptimizationSettings::counters_>("_counters")};
    return members;
}

// GetSettings calls this each time; the once_flag makes the registration happen a single time,
// even with several threads calling.
void CampaignOptimizationSettings::RegisterType() {
    static std::once_flag once;
    std::call_once(once, [] { Platform::ResourceTypes::Register<CampaignOptimizationSettings>(); });
}

CampaignOptimizationReporter::CampaignOptimizationReporter() = default;

// A level source given here is used as it is, and Initialize then does not look up the
// LevelService.
CampaignOptimizationReporter::CampaignOptimizationReporter(std::function<int32_t()> currentLevel)
    : currentLevel_(std::move(currentLevel)) {}

CampaignOptimizationReporter::~CampaignOptimizationReporter() { Unsubscribe(); }

void CampaignOptimizationReporter::Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    if (!currentLevel_) {
        auto levels = locator.GetInstance<Meta::Managers::LevelService>();
        // Captured by value, because the function is stored in the member and outlives this call.
        currentLevel_ = [levels] { return levels->CurrentLevel(); };
    }
    auto preferences = Platform::Preferences::Current();
    // The choice is made only while the key is missing and then stands for later launches. A
    // player at level 1 or below gets "1"; one already at level 5 gets "0" and stays untracked,
    // since earlier progress was never counted.
    if (!preferences->HasKey(TrackingEnabledKey)) {
        const bool enabled = currentLevel_() < 2;
        preferences->SetString(TrackingEnabledKey, enabled ? "1" : "0");
        Logger()->Info(Ember::Format("{0}{1} campaign optimization tracking", LogPrefix, enabled ? "Enabled" : "Disabled"));
    }
    // Reads the stored answer back, so a first launch and later ones take the same path. An
    // untracked player gets no subscriptions at all.
    if (!IsTrackingEnabled()) return;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Meta::Managers::EventLevelCompleted>(this, &CampaignOptimizationReporter::OnLevelCompleted);
    bus.Subscribe<Meta::Managers::EventSquadUpgraded>(this, &CampaignOptimizationReporter::OnSquadUpgraded);
    bus.Subscribe<Meta::Managers::EventSquadUpgradedMergeAll>(this, &CampaignOptimizationReporter::OnSquadUpgradedMergeAll);
    bus.Subscribe<Meta::Managers::EventHeroUpgraded>(this, &CampaignOptimizationReporter::OnHeroUpgraded);
    bus.Subscribe<Meta::Managers::EventHeroProgressChanged>(this, &CampaignOptimizationReporter::OnHeroProgressChanged);
    subscribed_ = true;
}

// The flag makes a repeated call do nothing, such as the destructor after an explicit Unsubscribe.
// The list must match the one in Initialize.
void CampaignOptimizationReporter::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Meta::Managers::EventLevelCompleted>(this, &CampaignOptimizationReporter::OnLevelCompleted);
    bus.Unsubscribe<Meta::Managers::EventSquadUpgraded>(this, &CampaignOptimizationReporter::OnSquadUpgraded);
    bus.Unsubscribe<Meta::Managers::EventSquadUpgradedMergeAll>(this,
                                                                 &CampaignOptimizationReporter::OnSquadUpgradedMergeAll);
    bus.Unsubscribe<Meta::Managers::EventHeroUpgraded>(this, &CampaignOptimizationReporter::OnHeroUpgraded);
    bus.Unsubscribe<Meta::Managers::EventHeroProgressChanged>(this, &CampaignOptimizationReporter::OnHeroProgressChanged);
}

// Finds the block by the type's name. A type without a block throws, and since HandleEvent calls
// this first, the counter is then left unchanged.
const CampaignOptimizationSettingsBlock& CampaignOptimizationReporter::GetSettings(CampaignOptimizationEventType type) const {
    // The resource type has to be registered before the settings instance is asked for.
    CampaignOptimizationSettings::RegisterType();
    const auto settings = CampaignOptimizationSettings::Instance();
    const std::string_view name = CampaignOptimizationEventTypeName(type);
    for (const auto& [key, block] : settings->CampaignLevels()) {
        if (key == name) return block;
    }
    throw Ember::KeyNotFoundException(Ember::Format("No campaign optimization settings for {0}", name));
}

// The key is formatted once for each type and then served from the cache, as every counted event
// needs it for reading and writing.
const std::string& CampaignOptimizationReporter::GetPlayerPrefsKey(CampaignOptimizationEventType type) {
    auto found = playerPrefsKeyCache_.find(type);
    if (found == playerPrefsKeyCache_.end()) {
        found = playerPrefsKeyCache_.emplace(type, Ember::Format(CounterKeyFormat, CampaignOptimizationEventTypeName(type))).first;
    }
    return found->second;
}

// A missing or unreadable counter counts as 0.
int32_t CampaignOptimizationReporter::GetCounterValue(CampaignOptimizationEventType type) {
    return StoredInteger(GetPlayerPrefsKey(type)).value_or(0);
}

void CampaignOptimizationReporter::SetCounterValue(CampaignOptimizationEventType type, int32_t value) {
    // The store writes its file on every change: saved at once.
    Platform::Preferences::Current()->SetString(GetPlayerPrefsKey(type), std::to_string(value));
}

// An absent value never equals 1, so tracking is off when the key is missing or unreadable.
bool CampaignOptimizationReporter::IsTrackingEnabled() const { return StoredInteger(TrackingEnabledKey) == 1; }

// A counter equal to the maximum still passes. With a maximum of 10, the stored counter goes on to
// 11 and is then refused, which ends the writes for that type.
bool CampaignOptimizationReporter::ShouldTrackData(int32_t counter, int32_t maximum) const {
    if (counter > maximum) return false;
    return IsTrackingEnabled();
}

// With values 5, 10 and 20 and a stored counter of 4, the next value 5 is saved, matches the list
// and sends the event name formatted with 5. A stored 5 becomes 6, matches nothing and sends
// nothing.
void CampaignOptimizationReporter::HandleEvent(CampaignOptimizationEventType type) {
    const auto& block = GetSettings(type);
    const int32_t counter = GetCounterValue(type);
    if (!ShouldTrackData(counter, block.MaxValue())) return;
    const int32_t next = counter + 1;
    // Saved before sending, so a failure while sending cannot make the same milestone count again.
    SetCounterValue(type, next);
    for (const int32_t value : block.Values()) {
        if (value != next) continue;
        SendEvent(Ember::Format(block.EventNameFormat(), next));
        // One event per step, even if a value is listed twice.
        break;
    }
}

// The two services are checked separately, so one can receive the milestone without the other.
// HandleEvent has already moved the counter on, so a milestone reached while neither runs is not
// sent later.
void CampaignOptimizationReporter::SendEvent(const std::string& name) {
    // Either service is started only after the player gave consent; before, the milestone
    // stays on the device.
    if (AnalyticsWrapperCloudbase::IsInitialized()) Platform::AppAnalytics::Current()->LogEvent(name, {});
    if (ReferrixObject::IsSdkStarted()) Platform::Attribution::Current()->TrackEvent(name, {});
    Logger()->Info(Ember::Format("{0}Sent event '{1}'", LogPrefix, name));
}

void CampaignOptimizationReporter::OnLevelCompleted(const Meta::Managers::EventLevelCompleted&) {
    HandleEvent(CampaignOptimizationEventType::CampaignLevelFinish);
}

void CampaignOptimizationReporter::OnSquadUpgraded(const Meta::Managers::EventSquadUpgraded&) {
    HandleEvent(CampaignOptimizationEventType::TroopUpgrade);
}

void CampaignOptimizationReporter::OnSquadUpgradedMergeAll(const Meta::Managers::EventSquadUpgradedMergeAll& event) {
    // One step per upgraded entry instead of adding the total at once, so no milestone is jumped
    // over: from 3 with four entries the counter passes 4, 5, 6 and 7, and a milestone at 5 is
    // sent.
    for (size_t i = 0; i < event.UpgradeListKeys.size(); ++i) HandleEvent(CampaignOptimizationEventType::TroopUpgrade);
}

void CampaignOptimizationReporter::OnHeroUpgraded(const Meta::Managers::EventHeroUpgraded&) {
    HandleEvent(CampaignOptimizationEventType::HeroUpgrade);
}

void CampaignOptimizationReporter::OnHeroProgressChanged(const Meta::Managers::EventHeroProgressChanged& event) {
    // Progress from 12 to 15 counts three shards, one step at a time. When progress drops, as
    // after shards are spent, the difference is negative and the loop does not run.
    for (int32_t i = 0; i < event.Progress - event.PrevProgress; ++i) HandleEvent(CampaignOptimizationEventType::HeroShardAdded);
}

}  // namespace Client
