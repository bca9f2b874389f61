/*
 * Works out the lobby's badges, one source for each feature. Get asks the feature's service for
 * its present state and turns the answer into a badge, with the most pressing state tested first
 * where several can hold. What prompts a new read differs: some sources listen to bus events,
 * others run a timer that calls Update. Two of them, for expeditions and location skins, hook up
 * in Init and let go in Tear, while the rest do it in their constructors. Handlers and timer
 * callbacks hold the source's address, so they have to be removed before it is destroyed.
 */
#include "client/features/reminders/LobbyReminderSources.h"

#include "client/core/CloudTimeManager.h"
#include "client/core/events/BusEvents.h"
#include "client/features/reminders/ReminderSourceSupport.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIOverlayBase.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/LibraryLevelTreasureConfig.h"
#include "config/economy/LibrarySeasonEntryConfig.h"
#include "config/battle/HeroConfig.h"
#include "meta/army/HeroCollectionEvents.h"
#include "meta/army/HeroCollectionService.h"
#include "meta/army/HeroEvents.h"
#include "meta/army/HeroTalentEvents.h"
#include "meta/army/HeroTalentService.h"
#include "meta/army/HeroesManager.h"
#include "meta/army/LocationSkinEvents.h"
#include "meta/army/LocationSkinService.h"
#include "meta/economy/CampaignChestManager.h"
#include "meta/economy/EventCurrencyChanged.h"
#include "meta/economy/EventPassiveReward.h"
#include "meta/economy/PassiveRewardManager.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/BattlePassEvents.h"
#include "meta/progression/ContentEvents.h"
#include "meta/progression/DailyQuestManager.h"
#include "meta/progression/QuestEvents.h"
#include "meta/progression/ServiceLocatorExtensions.h"
#include "records/economy/CampaignChestEvents.h"
#include "records/economy/ChestEvents.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/GloryRoadEvents.h"
#include "meta/progression/GloryRoadService.h"
#include "meta/modes/ExpeditionService.h"
#include "meta/modes/LibraryService.h"
#include "meta/modes/MissionsManager2.h"

namespace Client {

using ReminderSupport::KillTimer;
using ReminderSupport::RegisterTimer;
using ReminderSupport::Resolve;

namespace {

// Null when the config has no alias row. The glory road source is then built with null content,
// which IsUnlocked reports as locked, so its badge stays empty.
const Model::Configs::ContentConfig* GloryRoadContent() {
    const auto* alias = Resolve<Model::Configs::IConfigManager>()->Alias();
    return alias != nullptr ? alias->ContentGloryRoadIdRef() : nullptr;
}

}  // namespace

// ---- bus listening

BusReminderSource::~BusReminderSource() { StopListening(); }

// Takes the whole list out of the member before running it, so a second call, such as Tear
// followed by the destructor, unsubscribes nothing twice. The base destructor runs this as well,
// which is why sources that only use ListenTo need no cleanup of their own.
void BusReminderSource::StopListening() {
    const auto unsubscribers = std::move(unsubscribers_);
    unsubscribers_.clear();
    for (const auto& unsubscribe : unsubscribers) unsubscribe();
}

// ---- content unlock

ContentUnlockReminderSource::ContentUnlockReminderSource(const Model::Configs::ContentConfig* content)
    : content_(content) {
    // Subscribed here for derived sources too, so they add only the events of their own feature.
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

// Null content counts as locked. IsVisited answers false for it as well, but Get asks about the
// unlock first, so such a source shows nothing and not a New mark.
bool ContentUnlockReminderSource::IsUnlocked() const {
    return content_ != nullptr && Resolve<Meta::Managers::ContentManager>()->IsUnlocked(*content_);
}

bool ContentUnlockReminderSource::IsVisited() const {
    return content_ != nullptr && Resolve<Meta::Managers::ContentManager>()->IsVisited(*content_);
}

// The order decides the badge: locked content shows nothing, unlocked content not yet visited
// shows New, and only after that does GetInternal, the hook for derived sources, have a say. A
// glory road with 3 rewards ready shows New until it is visited, then 3.
ReminderData ContentUnlockReminderSource::Get() {
    if (!IsUnlocked()) return ReminderData::CreateEmpty();
    if (!IsVisited()) return ReminderData::CreateNew(true);
    return GetInternal();
}

ReminderStyle ContentUnlockReminderSource::GetStyle() { return ReminderStyle::CreateDefault(); }

ReminderData ContentUnlockReminderSource::GetInternal() { return ReminderData::CreateEmpty(); }

void ContentUnlockReminderSource::OnContentUpdated(const Model::Configs::ContentConfig* content) {
    // Rows are matched by address, so the event has to carry the same config object the source was
    // built with. The null test keeps an event without content from matching a source without
    // content.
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

// Removes only the two handlers added by this class; the base destructor runs next and removes the
// three for content events.
GloryRoadReminderSource::~GloryRoadReminderSource() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Meta::BusEvents::EventGloryRoadExperienceChanged>(this,
                                                                     &GloryRoadReminderSource::OnExperienceChanged);
    bus.Unsubscribe<Meta::BusEvents::EventGloryRoadRewardGathered>(this, &GloryRoadReminderSource::OnRewardGathered);
}

// The base Get calls this once the glory road is unlocked and visited, so the rewards are not
// counted for it before that.
ReminderData GloryRoadReminderSource::GetInternal() {
    return ReminderData::CreateCounter(Resolve<Meta::Managers::GloryRoadService>()->CountEligibleRewards());
}

void GloryRoadReminderSource::OnExperienceChanged(Meta::BusEvents::EventGloryRoadExperienceChanged&) { Notify(); }
void GloryRoadReminderSource::OnRewardGathered(Meta::BusEvents::EventGloryRoadRewardGathered&) { Notify(); }

// ---- missions

HeadHuntReminderSource::HeadHuntReminderSource() : missionsManager2_(Resolve<Meta::Managers::Missions2::MissionsManager2>()) {
    // No bus event is subscribed here, so a change in the missions reaches the badge at a timer
    // tick. The callback captures this object, and the destructor kills the entry by the same key.
    RegisterTimer(ReminderTimerKey, ReminderUpdateInterval, [this] { Update(); });
}

HeadHuntReminderSource::~HeadHuntReminderSource() { KillTimer(ReminderTimerKey, false); }

ReminderData HeadHuntReminderSource::Get() {
    if (!missionsManager2_->IsAvailable()) return ReminderData::CreateEmpty();
    // Built by position and not by a Create helper, because it carries a count and a flag
    // together. With 2 rewards ready and no visit it is {false, 2, false, true, false}; after the
    // visit the fourth value turns false and the 2 stays.
    return {false, missionsManager2_->GetAvailableRewardsCount(), false, !missionsManager2_->IsVisitedOnResetTimer(),
            false};
}

// ---- expeditions

ExpeditionsReminderSource::ExpeditionsReminderSource() = default;
ExpeditionsReminderSource::~ExpeditionsReminderSource() {
    Tear();
    // Only an entry this source asked for: the key is shared with any other such source.
    if (hasRegistered_) KillTimer(ReminderTimerKey, false);
}

// The service is resolved ahead of the guard, so a repeated Init refreshes it without registering
// the timer again. After a Tear the guard is open and Init registers anew.
void ExpeditionsReminderSource::Init() {
    expeditionService_ = Resolve<Meta::Managers::ExpeditionService>();
    if (isInitialized_) return;
    isInitialized_ = true;
    hasRegistered_ = true;
    RegisterTimer(ReminderTimerKey, 1.0f, [this] { Update(); });
}

// Does nothing unless Init has run since the last Tear, so the destructor can call it in either
// state.
void ExpeditionsReminderSource::Tear() {
    if (!isInitialized_) return;
    isInitialized_ = false;
    KillTimer(ReminderTimerKey, true);
}

ReminderData ExpeditionsReminderSource::Get() {
    // Get may be read before Init, so the service is resolved here if it is still missing.
    if (expeditionService_ == nullptr) expeditionService_ = Resolve<Meta::Managers::ExpeditionService>();
    if (!expeditionService_->IsAvailable()) return ReminderData::CreateEmpty();
    const int64_t now = Resolve<CloudTimeManager>()->Timestamp();
    // Completed expeditions and faction rewards share one number: 2 and 1 show as 3.
    const int32_t count = expeditionService_->GetCompletedExpeditionsCount(now) + expeditionService_->GetFactionRewardsCount();
    return {false, count, false, expeditionService_->IsResetToday(), false};
}

// ---- library

LibraryReminderSource::LibraryReminderSource() : libraryService_(Resolve<Meta::Managers::LibraryService>()) {
    RegisterTimer(ReminderTimerKey, ReminderUpdateInterval, [this] { Update(); });
}

LibraryReminderSource::~LibraryReminderSource() { KillTimer(ReminderTimerKey, false); }

// The badge is either 1 or nothing, as it speaks of the current floor alone. A library that is not
// available, has no current floor or has a floor without a level row shows nothing.
ReminderData LibraryReminderSource::Get() {
    if (!libraryService_->IsAvailable()) return ReminderData::CreateEmpty();
    const auto* floor = libraryService_->CurrentFloorRef();
    if (floor == nullptr || floor->LevelIdRef() == nullptr) return ReminderData::CreateEmpty();
    // The kind of level is told by the row's run-time class: the cast gives null for a level that
    // is not a treasure. A class derived from the treasure config would count as treasure too.
    const bool isTreasure = dynamic_cast<const Model::Configs::LibraryLevelTreasureConfig*>(floor->LevelIdRef()) != nullptr;
    return isTreasure ? ReminderData::CreateCounter(1) : ReminderData::CreateEmpty();
}

// ---- battle pass

BattlePassReminderSource::BattlePassReminderSource(const std::string& battlePassType, bool isCounter)
    : battlepassManager_(
          Meta::Core::ServiceLocation::ServiceLocatorExtensions::GetBattlePass(ServiceLocator::Instance(), battlePassType)),
      isCounter_(isCounter) {
    // Any pass's change: the other pass's events cost one extra read.
    ListenTo<Meta::BusEvents::BattlePass::EventBattlePassExperienceChanged>();
    ListenTo<Meta::BusEvents::BattlePass::EventBattlePassRewardGathered>();
    ListenTo<Meta::BusEvents::BattlePass::EventBattlePassUpgraded>();
    ListenTo<Meta::BusEvents::BattlePass::EventBattlePassActivated>();
}

BattlePassReminderSource::~BattlePassReminderSource() = default;

// One count, shown in two ways. With 4 rewards ready, a counter source shows 4 and the other form
// shows the urgent mark; with 0 the mark is off.
ReminderData BattlePassReminderSource::Get() {
    const int32_t count = battlepassManager_->CountEligibleRewards();
    return isCounter_ ? ReminderData::CreateCounter(count) : ReminderData::CreateUrgent(count > 0);
}

// ---- campaign chests

CampaignChestReminderSource::CampaignChestReminderSource() {
    ListenTo<Meta::Managers::EventChestBecameAvailable>();
    ListenTo<Meta::Managers::EventCampaignChestOpen>();
}

CampaignChestReminderSource::~CampaignChestReminderSource() = default;

ReminderData CampaignChestReminderSource::Get() {
    const int64_t now = Resolve<CloudTimeManager>()->Timestamp();
    // The chests are counted against the time read here, so the number fits the moment of the read
    // and not the moment an event was sent.
    return ReminderData::CreateCounter(Resolve<Meta::Managers::CampaignChestManager>()->GetAvailableForOpeningCount(now));
}

// ---- daily quests

DailyQuestReminderSource::DailyQuestReminderSource() {
    ListenTo<Meta::Managers::EventQuestCriteriaMet>();
    ListenTo<Meta::Managers::EventQuestRewardClaimed>();
    ListenTo<Meta::Managers::EventDailyQuestRegenerated>();
    // The pass events are listened to as well, so the unclaimed count is read again after a pass
    // is upgraded or activated.
    ListenTo<Meta::BusEvents::BattlePass::EventBattlePassUpgraded>();
    ListenTo<Meta::BusEvents::BattlePass::EventBattlePassActivated>();
}

DailyQuestReminderSource::~DailyQuestReminderSource() = default;

ReminderData DailyQuestReminderSource::Get() {
    return ReminderData::CreateCounter(Resolve<Meta::Managers::DailyQuestManager>()->GetUnclaimedRewardsCount());
}

// ---- hero collection

HeroCollectionReminderSource::HeroCollectionReminderSource()
    : heroCollectionService_(Resolve<Meta::Managers::HeroCollectionService>()) {
    // Polled like the head hunt and library badges: claims that become ready show at a tick, not
    // at an event.
    RegisterTimer(ReminderTimerKey, ReminderUpdateInterval, [this] { Update(); });
}

HeroCollectionReminderSource::~HeroCollectionReminderSource() { KillTimer(ReminderTimerKey, false); }

ReminderData HeroCollectionReminderSource::Get() {
    if (!heroCollectionService_->IsAvailable()) return ReminderData::CreateEmpty();
    return ReminderData::CreateCounter(heroCollectionService_->GetAvailableClaims());
}

// ---- heroes

HeroesReminderSource::HeroesReminderSource()
    : heroesManager_(Resolve<Meta::Managers::HeroesManager>()),
      heroTalentService_(Resolve<Meta::Managers::HeroTalentService>()),
      heroCollectionService_(Resolve<Meta::Managers::HeroCollectionService>()) {
    // This list has to cover what Get reads: new marks, hero and talent upgrades, and collection
    // claims. No timer is registered here to make up for a gap, so a condition added to Get needs
    // its event here, or the badge stays stale until some other event arrives.
    ListenTo<Meta::Managers::EventHeroProgressChanged>();
    ListenTo<Meta::Managers::EventHeroNewStatusChanged>();
    ListenTo<Meta::Managers::EventHeroUpgraded>();
    ListenTo<Meta::Managers::EventHeroFound>();
    ListenTo<Meta::BusEvents::EventCurrencyChanged>();
    ListenTo<Meta::Managers::EventHeroTalentNewStatusChanged>();
    ListenTo<Meta::Managers::EventHeroTalentLevelChanged>();
    ListenTo<Meta::Managers::EventHeroCollectionRewardClaimed>();
    ListenTo<Meta::Managers::EventHeroCollectionTaskProgress>();
}

HeroesReminderSource::~HeroesReminderSource() = default;

// The first match wins: a new hero, then collection claims, then a possible upgrade. With one new
// hero and 3 claims the badge shows New; once that hero is no longer new, it shows 3.
ReminderData HeroesReminderSource::Get() {
    const auto& found = heroesManager_->FoundHeroes();
    for (const auto& heroKey : found) {
        if (heroesManager_->IsNew(heroKey)) return ReminderData::CreateNew(true);
    }
    const int32_t claims = heroCollectionService_->GetAvailableClaims();
    if (claims > 0) return ReminderData::CreateCounter(claims);
    // A second pass is needed because every hero must be checked for the new mark, and the claims
    // read, before an upgrade may answer. Merged into the first loop, an upgradable hero early in
    // the list would hide a new one after it.
    for (const auto& heroKey : found) {
        const auto* hero = heroesManager_->GetHeroConfig(heroKey);
        // A hero without a config row skips only this test; the talents are looked up by key and
        // still count.
        if (hero != nullptr && heroesManager_->CanBeUpgrade(*hero)) return ReminderData::CreateUpdate(true);
        if (heroTalentService_->IsAnyHeroTalentUpgradeAvailable(heroKey)) return ReminderData::CreateUpdate(true);
    }
    return ReminderData::CreateEmpty();
}

// ---- idle chest

IdleChestReminderSource::IdleChestReminderSource() {
    ListenTo<EventPassiveRewardIsFull>();
    ListenTo<Meta::Managers::EventPassiveReward>();
}

IdleChestReminderSource::~IdleChestReminderSource() = default;

// Whether a reward is full is judged at the time read here; the two events only prompt the read.
ReminderData IdleChestReminderSource::Get() {
    const int64_t now = Resolve<CloudTimeManager>()->Timestamp();
    return ReminderData::CreateFree(Resolve<Meta::Managers::PassiveRewardManager>()->IsSomeFull(now));
}

// ---- location skins

LocationCampaignSkinsReminderSource::LocationCampaignSkinsReminderSource() = default;

LocationCampaignSkinsReminderSource::~LocationCampaignSkinsReminderSource() { Tear(); }

// Refreshes the service on each call, but subscribes only once until Tear. A second subscription
// would overwrite popupToken_, and the first could no longer be undone.
void LocationCampaignSkinsReminderSource::Init() {
    service_ = Resolve<Meta::Managers::LocationSkinService>();
    if (isInitialized_) return;
    isInitialized_ = true;
    ListenTo<Meta::Managers::EventLocationCampaignSkinUnlocked>();
    // Kept from Init to Tear, so the token goes back to the very manager that issued it. Without a
    // manager the source still works from the unlock event.
    uiManager_ = UIManager::Instance();
    if (uiManager_ != nullptr) {
        popupToken_ = uiManager_->OnPopupActivated.Subscribe([this](UIOverlayBase& popup, const AnalyticsOverlayMetadata*) {
            // Other popups are ignored; this one prompts a fresh read of the new marks.
            if (popup.ClassName() == LocationSelectPopup) RaiseUpdated();
        });
    }
}

// Undoes both subscriptions and lets go of the manager, after which Init can hook up again.
// Without a preceding Init there is no token to give back, so it returns at once.
void LocationCampaignSkinsReminderSource::Tear() {
    if (!isInitialized_) return;
    isInitialized_ = false;
    StopListening();
    if (uiManager_ != nullptr) uiManager_->OnPopupActivated.Unsubscribe(popupToken_);
    uiManager_.reset();
}

ReminderData LocationCampaignSkinsReminderSource::Get() {
    // Covers a read that comes before Init; the service is then kept for later reads.
    if (service_ == nullptr) service_ = Resolve<Meta::Managers::LocationSkinService>();
    return ReminderData::CreateUpdate(service_->IsAnyNew());
}

}  // namespace Client
