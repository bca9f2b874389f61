#include "client/features/reminders/LobbyReminderSources.h"

#include "client/core/CentralizedTimerService.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/LibraryLevelTreasureConfig.h"
#include "config/economy/LibrarySeasonEntryConfig.h"
#include "meta/progression/ContentEvents.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/GloryRoadEvents.h"
#include "meta/progression/GloryRoadService.h"
#include "meta/modes/ExpeditionService.h"
#include "meta/modes/LibraryService.h"
#include "meta/modes/MissionsManager2.h"

namespace Client {
namespace {

template <class T>
std::shared_ptr<T> Resolve() {
    return ServiceLocator::Instance().GetInstance<T>();
}

const Model::Configs::ContentConfig* GloryRoadContent() {
    const auto* alias = Resolve<Model::Configs::IConfigManager>()->Alias();
    return alias != nullptr ? alias->ContentGloryRoadIdRef() : nullptr;
}

void RegisterTimer(const char* key, float interval, std::function<void()> action) {
    if (auto* timers = CentralizedTimerService::Instance()) {
        timers->RegisterEntry(interval, std::move(action), -1, key, false);
    }
}

void KillTimer(const char* key) {
    if (CentralizedTimerService::HasInstance()) CentralizedTimerService::Instance()->Kill(key, true);
}

}  // namespace

// ---- content unlock

ContentUnlockReminderSource::ContentUnlockReminderSource(const Model::Configs::ContentConfig* content)
    : content_(content) {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Meta::BusEvents::EventContentUnlocked>(this, &ContentUnlockReminderSource::OnUnlocked);
    bus.Subscribe<Meta::BusEvents::EventContentVisited>(this, &ContentUnlockReminderSource::OnVisited);
    bus.Subscribe<Meta::BusEvents::EventContentUnlockRevoked>(this, &ContentUnlockReminderSource::OnRevoked);
}

ContentUnlockReminderSource::~ContentUnlockReminderSource() {
    // The source lives as long as its page; leaving no handler behind keeps the bus sound.
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Meta::BusEvents::EventContentUnlocked>(this, &ContentUnlockReminderSource::OnUnlocked);
    bus.Unsubscribe<Meta::BusEvents::EventContentVisited>(this, &ContentUnlockReminderSource::OnVisited);
    bus.Unsubscribe<Meta::BusEvents::EventContentUnlockRevoked>(this, &ContentUnlockReminderSource::OnRevoked);
}

bool ContentUnlockReminderSource::IsUnlocked() const {
    return content_ != nullptr && Resolve<Meta::Managers::ContentManager>()->IsUnlocked(*content_);
}

bool ContentUnlockReminderSource::IsVisited() const {
    return content_ != nullptr && Resolve<Meta::Managers::ContentManager>()->IsVisited(*content_);
}

ReminderData ContentUnlockReminderSource::Get() {
    if (!IsUnlocked()) return ReminderData::CreateEmpty();
    if (!IsVisited()) return ReminderData::CreateNew(true);
    return GetInternal();
}

ReminderStyle ContentUnlockReminderSource::GetStyle() { return ReminderStyle::CreateDefault(); }

ReminderData ContentUnlockReminderSource::GetInternal() { return ReminderData::CreateEmpty(); }

void ContentUnlockReminderSource::OnContentUpdated(const Model::Configs::ContentConfig* content) {
    if (content != nullptr && content == content_) RaiseUpdated();
}

void ContentUnlockReminderSource::OnUnlocked(Meta::BusEvents::EventContentUnlocked& event) {
    OnContentUpdated(event.Content);
}
void ContentUnlockReminderSource::OnVisited(Meta::BusEvents::EventContentVisited& event) {
    OnContentUpdated(event.Content);
}
void ContentUnlockReminderSource::OnRevoked(Meta::BusEvents::EventContentUnlockRevoked& event) {
    OnContentUpdated(event.Content);
}

// ---- glory road

GloryRoadReminderSource::GloryRoadReminderSource() : ContentUnlockReminderSource(GloryRoadContent()) {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Meta::BusEvents::EventGloryRoadExperienceChanged>(this, &GloryRoadReminderSource::OnExperienceChanged);
    bus.Subscribe<Meta::BusEvents::EventGloryRoadRewardGathered>(this, &GloryRoadReminderSource::OnRewardGathered);
}

GloryRoadReminderSource::~GloryRoadReminderSource() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Meta::BusEvents::EventGloryRoadExperienceChanged>(this,
                                                                     &GloryRoadReminderSource::OnExperienceChanged);
    bus.Unsubscribe<Meta::BusEvents::EventGloryRoadRewardGathered>(this, &GloryRoadReminderSource::OnRewardGathered);
}

ReminderData GloryRoadReminderSource::GetInternal() {
    return ReminderData::CreateCounter(Resolve<Meta::Managers::GloryRoadService>()->CountEligibleRewards());
}

void GloryRoadReminderSource::OnExperienceChanged(Meta::BusEvents::EventGloryRoadExperienceChanged&) { Notify(); }
void GloryRoadReminderSource::OnRewardGathered(Meta::BusEvents::EventGloryRoadRewardGathered&) { Notify(); }

// ---- missions

HeadHuntReminderSource::HeadHuntReminderSource() : missionsManager2_(Resolve<Meta::Managers::Missions2::MissionsManager2>()) {
    RegisterTimer(ReminderTimerKey, ReminderUpdateInterval, [this] { Update(); });
}

HeadHuntReminderSource::~HeadHuntReminderSource() { KillTimer(ReminderTimerKey); }

ReminderData HeadHuntReminderSource::Get() {
    if (!missionsManager2_->IsAvailable()) return ReminderData::CreateEmpty();
    return {false, missionsManager2_->GetAvailableRewardsCount(), false, !missionsManager2_->IsVisitedOnResetTimer(),
            false};
}

// ---- expeditions

ExpeditionsReminderSource::ExpeditionsReminderSource() = default;
ExpeditionsReminderSource::~ExpeditionsReminderSource() { Tear(); }

void ExpeditionsReminderSource::Init() {
    expeditionService_ = Resolve<Meta::Managers::ExpeditionService>();
    if (isInitialized_) return;
    isInitialized_ = true;
    RegisterTimer(ReminderTimerKey, 1.0f, [this] { Update(); });
}

void ExpeditionsReminderSource::Tear() {
    if (!isInitialized_) return;
    isInitialized_ = false;
    KillTimer(ReminderTimerKey);
}

ReminderData ExpeditionsReminderSource::Get() {
    if (expeditionService_ == nullptr) expeditionService_ = Resolve<Meta::Managers::ExpeditionService>();
    if (!expeditionService_->IsAvailable()) return ReminderData::CreateEmpty();
    const int64_t now = Resolve<CloudTimeManager>()->Timestamp();
    const int32_t count = expeditionService_->GetCompletedExpeditionsCount(now) + expeditionService_->GetFactionRewardsCount();
    return {false, count, false, expeditionService_->IsResetToday(), false};
}

// ---- library

LibraryReminderSource::LibraryReminderSource() : libraryService_(Resolve<Meta::Managers::LibraryService>()) {
    RegisterTimer(ReminderTimerKey, ReminderUpdateInterval, [this] { Update(); });
}

LibraryReminderSource::~LibraryReminderSource() { KillTimer(ReminderTimerKey); }

ReminderData LibraryReminderSource::Get() {
    if (!libraryService_->IsAvailable()) return ReminderData::CreateEmpty();
    const auto* floor = libraryService_->CurrentFloorRef();
    if (floor == nullptr || floor->LevelIdRef() == nullptr) return ReminderData::CreateEmpty();
    const bool isTreasure = dynamic_cast<const Model::Configs::LibraryLevelTreasureConfig*>(floor->LevelIdRef()) != nullptr;
    return isTreasure ? ReminderData::CreateCounter(1) : ReminderData::CreateEmpty();
}

}  // namespace Client
