/*
 * Reports the player's progression: battle pass, glory road, quests, races, progress bars,
 * formations, hero collections and expeditions. A Subscribe method attaches one group of bus
 * handlers and marks it in subscribed_, which the destructor reads to detach the same group. A
 * handler takes what the event carries, fetches the rest through the locator from services such as
 * IAnalyticsProgression and the config manager, and sends the result to MetricsWrapper. Since
 * services are read while the event is handled, the numbers show the state at that moment. The
 * glory road also listens to window activation through the UI manager, with a subscription record
 * shared by all objects of the class.
 */
#include "client/features/analytics/ProgressionAnalytics.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "base/Exceptions.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/EventBrambleSiegeLevel.h"
#include "client/features/analytics/EconomyAnalytics.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIOverlayBase.h"
#include "config/IConfigManager.h"
#include "config/battle/PlayerFormationConfig.h"
#include "config/economy/AliasConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSetConfig.h"
#include "config/economy/ContentConfig.h"
#include "config/economy/ExpeditionConfig.h"
#include "config/economy/ExpeditionFactionConfig.h"
#include "config/economy/ExpeditionTaskConfig.h"
#include "config/economy/BattlepassLevelsConfig.h"
#include "config/economy/BattlepassTypeConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "config/economy/GloryRoadConfig.h"
#include "config/economy/HeroCollectionConfig.h"
#include "config/economy/HeroCollectionTaskConfig.h"
#include "config/economy/QuestConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/army/FormationEvents.h"
#include "meta/army/HeroCollectionEvents.h"
#include "meta/army/HeroEvents.h"
#include "meta/economy/IChestService.h"
#include "meta/modes/ExpeditionEvents.h"
#include "meta/modes/MissionsEvents.h"
#include "meta/progression/ContentEvents.h"
#include "meta/progression/BattlePassEvents.h"
#include "meta/progression/GloryRoadEvents.h"
#include "meta/progression/QuestEvents.h"
#include "meta/progression/RaceEvents.h"
#include "meta/progression/RouletteEvents.h"
#include "meta/progression/TroopsAcquireSourceNames.h"
#include "platform/resources/ResourceTypes.h"
#include "records/army/FormationAnalyticsData.h"
#include "records/army/HeroCollectionBonusStruct.h"
#include "records/economy/ChestEvents.h"

namespace Client::Analytics {

namespace {

using Meta::BusEvents::EventContentUnlocked;
using Meta::BusEvents::EventRaceAddPoints;
using Meta::BusEvents::EventGloryRoadMaxExperienceChanged;
using Meta::BusEvents::EventGloryRoadRewardGathered;
using Meta::BusEvents::BattlePass::EventBattlePassExperienceChanged;
using Meta::BusEvents::BattlePass::EventBattlePassRewardGathered;
using Meta::Managers::EventDailyQuestRegenerated;
using Meta::Managers::EventExpeditionCompleted;
using Meta::Managers::EventExpeditionRewardFactionClaimCall;
using Meta::Managers::EventExpeditionRewardFactionSelected;
using Meta::Managers::EventExpeditionStarted;
using Meta::Managers::EventFormationUnlocked;
using Meta::Managers::EventHeroCollectionRewardClaimed;
using Meta::Managers::EventHeroProgressChanged;
using Meta::Managers::EventQuestCriteriaMet;
using Meta::Managers::EventQuestGoClicked;
using Meta::Managers::EventQuestRewardClaimed;
using Meta::Managers::EventRouletteSpinsCountChanged;
using Meta::Managers::Missions2::EventMissionsManagerProgressChanged;

// One bit per Subscribe method, combined in subscribed_. Race and RewardLine both listen to
// EventRaceAddPoints but with different handlers, so they need bits of their own and can be
// subscribed separately.
enum Group : unsigned { BattlePass = 1U << 0, GloryRoad = 1U << 1, Quests = 1U << 2, Race = 1U << 3, RewardLine = 1U << 4,
                     Formations = 1U << 5, Expeditions = 1U << 6,
                     HeroCollection = 1U << 7 };

// A service the report cannot do without: a failure the bus logs, never a null.
template <class T>
std::shared_ptr<T> Need(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    // Looked up anew at each call and not cached, so a report uses whatever the locator holds when
    // the event arrives.
    auto service = locator.GetInstance<T>();
    if (!service) throw Ember::InvalidOperationException("The locator holds no " + Ember::TypeName<T>());
    return service;
}

// The UI manager the glory road handler is subscribed to, with its token.
struct WindowSubscription {
    // Weak, so this record does not keep the UI manager alive. The token means something only
    // together with this manager, so the two are always written as a pair.
    std::weak_ptr<UIManager> Manager;
    uint64_t Token = 0;
};

// Shared between objects on purpose: a new registration can find and remove the handler of the one
// before it, which a member field would not allow.
WindowSubscription& GloryRoadWindowSubscription() {
    // One handler object at a time is subscribed (the current registration's); never
    // destroyed, like the registration's handlers.
    static WindowSubscription* subscription = new WindowSubscription();
    return *subscription;
}

std::string KeyOf(const Model::Configs::CurrencyConfig* currency) {
    if (currency == nullptr) throw Ember::NullReferenceException("The currency alias names no currency");
    return currency->Key();
}

}  // namespace

IAnalyticsProgression::~IAnalyticsProgression() = default;

// Joins the three rewards in a fixed order and puts all of it in lower case, the currency keys and
// the battlePass label included. Keys "Soft" and "Hard" with rewards 100, 5 and 20 give
// "soft_100/hard_5/battlepass_20". A reward of zero is still listed.
std::string FormatQuestReward(const Model::Configs::QuestConfig& quest, const std::string& softKey,
                              const std::string& hardKey) {
    std::string text = softKey + "_" + std::to_string(quest.RewardSoft()) + "/" + hardKey + "_" +
                       std::to_string(quest.RewardHard()) + "/battlePass_" + std::to_string(quest.RewardBattlepass());
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The reason decides which number is used: level 12 gives "level_reached_12", a purchase for 300
// gives "hard_currency_300". Initial, like any value outside the cases, gives "initial" with no
// number.
std::string GetReasonString(const Meta::Army::FormationAnalyticsData& data) {
    switch (data.Reason) {
        case Meta::Army::FormationUnlockReason::LevelReached: return "level_reached_" + std::to_string(data.LevelReached);
        case Meta::Army::FormationUnlockReason::Bought: return "hard_currency_" + std::to_string(data.CurrencyAmount);
        case Meta::Army::FormationUnlockReason::Initial: break;
    }
    return "initial";
}

ProgressionAnalytics::ProgressionAnalytics(AnalyticsManager& manager, Meta::Core::ServiceLocation::IServiceLocator& locator)
    : manager_(manager), locator_(locator) {}

// Undoes exactly the groups that were subscribed. The bus and the UI manager both hold this
// object's address, so a handler added to a Subscribe method has to be removed here as well.
ProgressionAnalytics::~ProgressionAnalytics() {
    auto& bus = ServiceBus::Instance();
    if (subscribed_ & BattlePass) {
        bus.Unsubscribe<EventBattlePassRewardGathered>(this, &ProgressionAnalytics::OnBattlePassRewardGathered);
        bus.Unsubscribe<EventBattlePassPageOpened>(this, &ProgressionAnalytics::OnBattlePassPageOpened);
        bus.Unsubscribe<EventBattlePassExperienceChanged>(this, &ProgressionAnalytics::OnBattlePassExperienceChanged);
    }
    if (subscribed_ & GloryRoad) {
        bus.Unsubscribe<EventGloryRoadMaxExperienceChanged>(this, &ProgressionAnalytics::OnGloryRoadMaxExperienceChanged);
        bus.Unsubscribe<EventGloryRoadRewardGathered>(this, &ProgressionAnalytics::OnGloryRoadRewardGathered);
        auto& window = GloryRoadWindowSubscription();
        // The window handler is removed only if the UI manager still lives and the shared record
        // still carries this object's token. If a later registration has taken the record over, it
        // already removed this handler, and the record now belongs to that one.
        if (const auto ui = window.Manager.lock(); ui && window.Token == windowToken_) {
            ui->OnWindowActivated.Unsubscribe(windowToken_);
            // Cleared so that the next SubscribeGloryRoad does not try to remove a token that is
            // already gone.
            window = {};
        }
    }
    if (subscribed_ & Quests) {
        bus.Unsubscribe<EventDailyQuestRegenerated>(this, &ProgressionAnalytics::OnEventDailyQuestRegenerated);
        bus.Unsubscribe<EventQuestCriteriaMet>(this, &ProgressionAnalytics::OnQuestCriteriaMet);
        bus.Unsubscribe<EventQuestRewardClaimed>(this, &ProgressionAnalytics::OnQuestRewardClaimed);
        bus.Unsubscribe<EventQuestGoClicked>(this, &ProgressionAnalytics::OnQuestGoClicked);
        bus.Unsubscribe<EventQuestsPageOpened>(this, &ProgressionAnalytics::OnQuestsPageOpened);
    }
    // Removes the live-ops handler alone; the reward line's handler for the same event belongs to
    // the RewardLine group below.
    if (subscribed_ & Race) bus.Unsubscribe<EventRaceAddPoints>(this, &ProgressionAnalytics::OnEventRaceAddPointsLiveOps);
    if (subscribed_ & RewardLine) {
        bus.Unsubscribe<EventRouletteSpinsCountChanged>(this, &ProgressionAnalytics::OnEventRouletteSpinsChanged);
        bus.Unsubscribe<EventMissionsManagerProgressChanged>(this,
                                                             &ProgressionAnalytics::OnEventMissionsManagerProgressChanged);
        bus.Unsubscribe<EventBrambleSiegeChapterStarsProgressChanged>(
            this, &ProgressionAnalytics::OnEventBrambleSiegeChapterStarsProgressChanged);
        bus.Unsubscribe<EventRaceAddPoints>(this, &ProgressionAnalytics::OnEventRaceAddPointsRewardLine);
    }
    if (subscribed_ & Formations) {
        bus.Unsubscribe<EventFormationUnlocked>(this, &ProgressionAnalytics::OnEventFormationUnlocked);
        bus.Unsubscribe<EventContentUnlocked>(this, &ProgressionAnalytics::OnEventContentFormationUnlocked);
    }
    if (subscribed_ & HeroCollection) {
        bus.Unsubscribe<EventHeroProgressChanged>(this, &ProgressionAnalytics::OnEventHeroCollectionTaskProgress);
        bus.Unsubscribe<EventHeroCollectionRewardClaimed>(this, &ProgressionAnalytics::OnEventHeroCollectionRewardClaimed);
    }
    if (subscribed_ & Expeditions) {
        bus.Unsubscribe<EventExpeditionStarted>(this, &ProgressionAnalytics::OnEventExpeditionStarted);
        bus.Unsubscribe<EventExpeditionCompleted>(this, &ProgressionAnalytics::OnEventExpeditionCompleted);
        bus.Unsubscribe<EventExpeditionRewardFactionClaimCall>(
            this, &ProgressionAnalytics::OnEventExpeditionRewardFactionClaimCall);
        bus.Unsubscribe<EventExpeditionRewardFactionSelected>(
            this, &ProgressionAnalytics::OnEventExpeditionRewardFactionSelected);
    }
}

void ProgressionAnalytics::SubscribeBattlePass() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventBattlePassRewardGathered>(this, &ProgressionAnalytics::OnBattlePassRewardGathered);
    bus.Subscribe<EventBattlePassPageOpened>(this, &ProgressionAnalytics::OnBattlePassPageOpened);
    bus.Subscribe<EventBattlePassExperienceChanged>(this, &ProgressionAnalytics::OnBattlePassExperienceChanged);
    subscribed_ |= BattlePass;
}

// Two sources feed this group: the bus for records and rewards, and the UI manager's window
// activation for the "open" report.
void ProgressionAnalytics::SubscribeGloryRoad() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventGloryRoadMaxExperienceChanged>(this, &ProgressionAnalytics::OnGloryRoadMaxExperienceChanged);
    bus.Subscribe<EventGloryRoadRewardGathered>(this, &ProgressionAnalytics::OnGloryRoadRewardGathered);
    // Set before the UI manager is looked at, because the bus handlers are already attached and
    // the destructor must remove them even when the method returns early.
    subscribed_ |= GloryRoad;
    const auto ui = UIManager::Instance();
    // Without a UI manager the group still works, less the report of the window being opened.
    if (!ui) return;
    auto& window = GloryRoadWindowSubscription();
    // The previous registration's handler reads a locator that may be gone.
    if (const auto previous = window.Manager.lock()) previous->OnWindowActivated.Unsubscribe(window.Token);
    // The handler captures this, so it must be gone before the object is; the token is kept both
    // here and in the shared record for that. A window whose type is not registered yields null
    // and is passed over.
    windowToken_ = ui->OnWindowActivated.Subscribe([this](UIOverlayWindowBase& activated, const AnalyticsOverlayMetadata*) {
        if (const auto* type = Platform::ResourceTypes::Of(activated)) OnWindowActivatedForGloryRoad(std::string(type->Name));
    });
    window = {ui, windowToken_};
}

void ProgressionAnalytics::SubscribeQuests() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventDailyQuestRegenerated>(this, &ProgressionAnalytics::OnEventDailyQuestRegenerated);
    bus.Subscribe<EventQuestCriteriaMet>(this, &ProgressionAnalytics::OnQuestCriteriaMet);
    bus.Subscribe<EventQuestRewardClaimed>(this, &ProgressionAnalytics::OnQuestRewardClaimed);
    bus.Subscribe<EventQuestGoClicked>(this, &ProgressionAnalytics::OnQuestGoClicked);
    bus.Subscribe<EventQuestsPageOpened>(this, &ProgressionAnalytics::OnQuestsPageOpened);
    subscribed_ |= Quests;
}

void ProgressionAnalytics::SubscribeRace() {
    ServiceBus::Instance().Subscribe<EventRaceAddPoints>(this, &ProgressionAnalytics::OnEventRaceAddPointsLiveOps);
    subscribed_ |= Race;
}

// The four events end in the same "progress_bar" report, told apart by its "type".
void ProgressionAnalytics::SubscribeRewardLine() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventRouletteSpinsCountChanged>(this, &ProgressionAnalytics::OnEventRouletteSpinsChanged);
    bus.Subscribe<EventMissionsManagerProgressChanged>(this, &ProgressionAnalytics::OnEventMissionsManagerProgressChanged);
    bus.Subscribe<EventBrambleSiegeChapterStarsProgressChanged>(
        this, &ProgressionAnalytics::OnEventBrambleSiegeChapterStarsProgressChanged);
    bus.Subscribe<EventRaceAddPoints>(this, &ProgressionAnalytics::OnEventRaceAddPointsRewardLine);
    subscribed_ |= RewardLine;
}

void ProgressionAnalytics::SubscribeFormations() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventFormationUnlocked>(this, &ProgressionAnalytics::OnEventFormationUnlocked);
    bus.Subscribe<EventContentUnlocked>(this, &ProgressionAnalytics::OnEventContentFormationUnlocked);
    subscribed_ |= Formations;
}

void ProgressionAnalytics::SubscribeExpeditions() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventExpeditionStarted>(this, &ProgressionAnalytics::OnEventExpeditionStarted);
    bus.Subscribe<EventExpeditionCompleted>(this, &ProgressionAnalytics::OnEventExpeditionCompleted);
    bus.Subscribe<EventExpeditionRewardFactionClaimCall>(this, &ProgressionAnalytics::OnEventExpeditionRewardFactionClaimCall);
    bus.Subscribe<EventExpeditionRewardFactionSelected>(this, &ProgressionAnalytics::OnEventExpeditionRewardFactionSelected);
    subscribed_ |= Expeditions;
}

void ProgressionAnalytics::SubscribeHeroCollection() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventHeroProgressChanged>(this, &ProgressionAnalytics::OnEventHeroCollectionTaskProgress);
    bus.Subscribe<EventHeroCollectionRewardClaimed>(this, &ProgressionAnalytics::OnEventHeroCollectionRewardClaimed);
    subscribed_ |= HeroCollection;
}

// The extra fields are added with TryAdd, so they cannot replace "action" or "bp_type". The pass
// type is required, and a missing one throws before anything is sent.
void ProgressionAnalytics::ReportBattlePass(const std::string& action, const Model::Configs::BattlepassTypeConfig* type,
                                            const AnalyticsPayload& extra) {
    if (type == nullptr) throw Ember::NullReferenceException("The battle pass event carries no pass type");
    AnalyticsPayload payload{{"action", action}, {"bp_type", type->Key()}};
    for (const auto& [key, value] : extra) payload.TryAdd(key, value);
    MetricsWrapper::Instance().ReportEvent("battle_pass", std::move(payload));
}

// The level row is checked here because its reward is read before ReportBattlePass gets to check
// the pass type.
void ProgressionAnalytics::OnBattlePassRewardGathered(const EventBattlePassRewardGathered& event) {
    if (event.LevelConfig == nullptr) throw Ember::NullReferenceException("The gathered level has no row");
    ReportBattlePass("get_reward", event.BattlepassType, {{"reward_id", event.LevelConfig->RewardId()}});
}

void ProgressionAnalytics::OnBattlePassPageOpened(const EventBattlePassPageOpened& event) {
    ReportBattlePass("open", event.BattlepassType(), {});
}

// Reports a level-up, not the experience itself: a change that stays within one level sends
// nothing.
void ProgressionAnalytics::OnBattlePassExperienceChanged(const EventBattlePassExperienceChanged& event) {
    if (event.BattlepassType == nullptr) throw Ember::NullReferenceException("The battle pass event carries no pass type");
    // Compares the level that the earlier total gave with the level the service holds now, so the
    // service must already have counted the new experience when the event arrives. Going from
    // level 3 to 5 differs and is reported once; gaining points inside level 3 compares equal and
    // returns.
    const auto progression = Need<IAnalyticsProgression>(locator_);
    // One report per change, however many levels it crosses.
    if (progression->BattlePassLevelByExperience(*event.BattlepassType, event.PrevTotalExperience) ==
        progression->BattlePassCurrentLevel(*event.BattlepassType)) {
        return;
    }
    ReportBattlePass("level_up", event.BattlepassType, {});
}

// rewardId has two ways of being absent: no optional leaves the key out, while an optional that
// holds a null value reports the key as null. "max_power" is the highest experience reached, read
// from the service for each report.
void ProgressionAnalytics::ReportGloryRoad(const std::string& action, const std::optional<AnalyticsValue>& rewardId) {
    AnalyticsPayload payload{{"action", action},
                             {"max_power", Need<IAnalyticsProgression>(locator_)->GloryRoadMaxReachedExperience()}};
    if (rewardId) payload.Set("reward_id", *rewardId);
    MetricsWrapper::Instance().ReportEvent("glory_path", std::move(payload));
}

// The event's own content is not used; the new maximum comes from the service inside
// ReportGloryRoad.
void ProgressionAnalytics::OnGloryRoadMaxExperienceChanged(const EventGloryRoadMaxExperienceChanged&) {
    ReportGloryRoad("new_record", std::nullopt);
}

void ProgressionAnalytics::OnGloryRoadRewardGathered(const EventGloryRoadRewardGathered& event) {
    if (event.Config == nullptr) throw Ember::NullReferenceException("The gathered glory road level has no row");
    // A row without a reward still reports the key: null, as the row holds it.
    ReportGloryRoad("get_reward", AnalyticsValue(event.Config->RewardId()));
}

// Called for every activated window of a registered type, so the name comparison is what limits
// the report to the glory road.
void ProgressionAnalytics::OnWindowActivatedForGloryRoad(const std::string& windowType) {
    if (windowType == GloryRoadWindow) ReportGloryRoad("open", std::nullopt);
}

// Adds the same three quest fields to both quest reports, so they can be joined on "quest_id". The
// currency names inside "reward_id" come from the alias service, and an alias without a currency
// throws.
void ProgressionAnalytics::AddQuestFields(AnalyticsPayload& payload, const Model::Configs::QuestConfig& quest) {
    const auto alias = Need<Meta::Managers::CurrencyAlias>(locator_);
    payload.Set("quest_id", quest.Key());
    payload.Set("reward_id", FormatQuestReward(quest, KeyOf(alias->Soft()), KeyOf(alias->Hard())));
    payload.Set("quest_type", quest.TypeId());
}

// Sends one quest_available per active quest, not one for the whole set. The ids come from the
// progression service and their rows from the config table.
void ProgressionAnalytics::OnEventDailyQuestRegenerated(const EventDailyQuestRegenerated&) {
    const auto config = Need<Model::Configs::IConfigManager>(locator_);
    const auto* table = config->QuestTable();
    // With no quest table there is nothing to describe, and the event passes without a report.
    if (table == nullptr) return;
    for (const auto& id : Need<IAnalyticsProgression>(locator_)->ActiveQuestIds()) {
        Model::Configs::QuestConfig* quest = nullptr;
        // An active id that has no row is skipped, and the quests after it are still reported.
        if (!table->TryGetValue(id, quest) || quest == nullptr) continue;
        AnalyticsPayload payload;
        AddQuestFields(payload, *quest);
        MetricsWrapper::Instance().ReportEvent("quest_available", std::move(payload));
    }
}

// A null quest is allowed and reports the action alone. Opening the quests page relies on that, as
// it concerns no single quest.
void ProgressionAnalytics::ReportQuestAction(const std::string& action, const Model::Configs::QuestConfig* quest) {
    AnalyticsPayload payload{{"action", action}};
    if (quest != nullptr) AddQuestFields(payload, *quest);
    MetricsWrapper::Instance().ReportEvent("quest_action", std::move(payload));
}

void ProgressionAnalytics::OnQuestCriteriaMet(const EventQuestCriteriaMet& event) {
    ReportQuestAction("complete_quest", event.Config);
}

void ProgressionAnalytics::OnQuestRewardClaimed(const EventQuestRewardClaimed& event) {
    ReportQuestAction("get_reward", event.Config);
}

void ProgressionAnalytics::OnQuestGoClicked(const EventQuestGoClicked& event) { ReportQuestAction("go_to", event.Config); }

void ProgressionAnalytics::OnQuestsPageOpened(const EventQuestsPageOpened&) { ReportQuestAction("open", nullptr); }

// Sends one report per affected race, all with the event's source and points and with the race's
// own name and group. Points of 10 for two races give two reports of 10, not a split.
void ProgressionAnalytics::OnEventRaceAddPointsLiveOps(const EventRaceAddPoints& event) {
    const auto progression = Need<IAnalyticsProgression>(locator_);
    // A race without a row throws and ends the reports of the races after it.
    for (const auto& raceId : event.ServerIdsOfRacesAffected) {
        const auto race = progression->Race(raceId);
        MetricsWrapper::Instance().ReportEvent(
            "liveops_races_action",
            AnalyticsPayload{{"source", std::string(Meta::Progression::TroopsAcquireSourceName(event.Source))},
                             {"value", event.Points},
                             {"season_id", raceId},
                             {"name", race.Name},
                             {"group_number", race.Group}});
    }
}

// Adds what a single kind of progress bar needs. For the roulette that is the key of the current
// one as "season_id"; other kinds pass through unchanged, and the roulette service is not required
// for them.
void ProgressionAnalytics::EnrichSpecificFields(const std::string& kind, AnalyticsPayload& payload) {
    if (kind == TypeRoulette) payload.Set("season_id", Need<IAnalyticsRoulette>(locator_)->CurrentRouletteKey());
}

// The common end of the reward line handlers: "value" is the amount of this change and "balance"
// the total after it, as the caller passes them. The screen is the one current at the report.
void ProgressionAnalytics::ReportProgressBar(const std::string& kind, int32_t amount, int32_t total,
                                             const std::string& itemId) {
    AnalyticsPayload payload{{"balance", total},
                             {"type", kind},
                             {"value", amount},
                             {"item_id", itemId},
                             {"screen", manager_.GetCurrentScreenForAnalytics()}};
    EnrichSpecificFields(kind, payload);
    // For chapter "ch3" the report ends with item_id null and season_id "ch3". Set is needed here
    // since item_id was already filled above and TryAdd would leave it.
    if (kind == TypeBrambleSiege) {
        // The siege's item is its chapter, reported as the season.
        payload.Set("item_id", nullptr);
        payload.Set("season_id", itemId);
    }
    MetricsWrapper::Instance().ReportEvent("progress_bar", std::move(payload));
}

// The item of a roulette report is where the spins came from; the roulette itself is named by the
// season that EnrichSpecificFields adds.
void ProgressionAnalytics::OnEventRouletteSpinsChanged(const EventRouletteSpinsCountChanged& event) {
    ReportProgressBar(TypeRoulette, event.SpinsAmount, event.SpinsTotal, event.SpinCallSource);
}

// The mission mode takes the place of the item.
void ProgressionAnalytics::OnEventMissionsManagerProgressChanged(const EventMissionsManagerProgressChanged& event) {
    ReportProgressBar(TypeHeadHunt, event.ProgressAmount, event.ProgressTotal, event.MissionMode);
}

void ProgressionAnalytics::OnEventBrambleSiegeChapterStarsProgressChanged(
    const EventBrambleSiegeChapterStarsProgressChanged& event) {
    ReportProgressBar(TypeBrambleSiege, event.ProgressAmount(), event.ProgressTotal(), event.ChapterId());
}

// Runs beside OnEventRaceAddPointsLiveOps when both groups are subscribed, so one event then gives
// two kinds of report. Here the value is the same for all affected races, while the balance is
// looked up race by race.
void ProgressionAnalytics::OnEventRaceAddPointsRewardLine(const EventRaceAddPoints& event) {
    const auto progression = Need<IAnalyticsProgression>(locator_);
    for (const auto& raceId : event.ServerIdsOfRacesAffected) {
        ReportProgressBar(TypeRace, event.Points, progression->RacePoints(raceId), raceId);
    }
}

// Covers formations unlocked one at a time by level or purchase. The other new_formation report,
// for the content unlock, is in OnEventContentFormationUnlocked.
void ProgressionAnalytics::OnEventFormationUnlocked(const EventFormationUnlocked& event) {
    // Formations the player starts with are not news. The test comes before the row check, so an
    // initial formation without a row passes quietly instead of throwing.
    if (event.FormationAnalyticsData.Reason == Meta::Army::FormationUnlockReason::Initial) return;
    if (event.FormationConfig == nullptr) throw Ember::NullReferenceException("The unlocked formation has no row");
    MetricsWrapper::Instance().ReportEvent(
        "new_formation", AnalyticsPayload{{"reason", GetReasonString(event.FormationAnalyticsData)},
                                          {"formation_number", event.FormationConfig->Order()}});
}

// Reports the formations that the player has saved once the formation content itself opens, with
// the current campaign level as the reason.
void ProgressionAnalytics::OnEventContentFormationUnlocked(const EventContentUnlocked& event) {
    const auto config = Need<Model::Configs::IConfigManager>(locator_);
    const auto* alias = config->Alias();
    // Every content unlock arrives here; the one that counts is the content the alias table names
    // for player formations.
    if (event.Content == nullptr || alias == nullptr || alias->ContentPlayerFormationId() != event.Content->Key()) return;
    const auto progression = Need<IAnalyticsProgression>(locator_);
    std::string orders;
    if (const auto* table = config->PlayerFormationTable()) {
        // Joins the orders in the sequence the service lists the keys: orders 1, 2 and 3 give
        // "1,2,3". This makes "formation_number" a text here, while the single unlock reports it
        // as a number. Keys without a row are left out, and without a table the text stays empty.
        for (const auto& key : progression->SavedFormationKeys()) {
            Model::Configs::PlayerFormationConfig* row = nullptr;
            if (!table->TryGetValue(key, row) || row == nullptr) continue;
            if (!orders.empty()) orders += ",";
            orders += std::to_string(row->Order());
        }
    }
    MetricsWrapper::Instance().ReportEvent(
        "new_formation",
        AnalyticsPayload{{"reason", "level_reached_" + std::to_string(progression->CurrentCampaignLevel())},
                         {"formation_number", orders}});
}

// Works from the hero to the collection that contains it, then to the task whose target level the
// hero has just reached. At most one report is sent per event.
void ProgressionAnalytics::OnEventHeroCollectionTaskProgress(const EventHeroProgressChanged& event) {
    // An event without a hero row is ignored here rather than treated as a failure.
    if (event.HeroConfig == nullptr) return;
    const auto config = Need<Model::Configs::IConfigManager>(locator_);
    const auto progression = Need<IAnalyticsProgression>(locator_);
    const auto* collections = config->HeroCollectionTable();
    if (collections == nullptr) return;
    const std::string& heroKey = event.HeroConfig->Key();
    const Model::Configs::HeroCollectionConfig* collection = nullptr;
    // Takes the first collection in table order whose hero set contains the hero. Heroes are
    // compared by key, not by address, and rows without a set as well as null heroes in a set are
    // passed over.
    for (const auto& [key, row] : *collections) {
        const auto* set = row != nullptr ? row->HeroSetIdRef() : nullptr;
        if (set == nullptr) continue;
        const auto& heroes = set->Heroes();
        if (std::any_of(heroes.begin(), heroes.end(),
                        [&heroKey](const auto* hero) { return hero != nullptr && hero->Key() == heroKey; })) {
            collection = row;
            break;
        }
    }
    if (collection == nullptr) return;
    // The level comes from the service, not from the event, so it has to be raised there before
    // the event is sent.
    const int32_t level = progression->HeroLevel(*event.HeroConfig);
    for (const auto* task : progression->CollectionTasks(collection->Key())) {
        // The level must equal the target, not merely pass it: with tasks for levels 5 and 10,
        // reaching 5 reports the first, and 6 to 9 report nothing. A jump from 4 to 6 matches
        // neither.
        if (task == nullptr || task->TargetLevel() != level) continue;
        MetricsWrapper::Instance().ReportEvent(
            "collection_quest_progress",
            AnalyticsPayload{{"collection_id", collection->Key()},
                             {"quest_id", task->Key()},
                             {"progress", progression->TaskProgress(task->Key())},
                             {"max_progress", progression->TaskProgressTarget(task->Key())}});
        // Ends after the first matching task, so another task with the same target level adds no
        // second report.
        return;
    }
}

// Sums up one claim, which may cover several tasks, in a single report. Ids are joined by "," and
// rewards and bonuses by "/", all in the order of the event's tasks.
void ProgressionAnalytics::OnEventHeroCollectionRewardClaimed(const EventHeroCollectionRewardClaimed& event) {
    const auto config = Need<Model::Configs::IConfigManager>(locator_);
    const auto progression = Need<IAnalyticsProgression>(locator_);
    const auto* tasks = config->HeroCollectionTaskTable();
    std::string questIds;
    std::string rewards;
    std::string bonuses;
    for (const auto& id : event.Tasks) {
        if (!questIds.empty()) questIds += ",";
        // The id is added before the row is looked up, so a task without a row is still named in
        // "quest_id" although it adds no reward or bonus. The lists can therefore differ in
        // length, and their positions need not match.
        questIds += id;
        Model::Configs::HeroCollectionTaskConfig* task = nullptr;
        if (tasks == nullptr || !tasks->TryGetValue(id, task) || task == nullptr) continue;
        if (!rewards.empty()) rewards += "/";
        // Two tasks that give 10 and 20 of a currency "gem" make "gem_10/gem_20".
        rewards += task->RewardCurrencyId().value_or(std::string()) + "_" + std::to_string(task->RewardAmount());
        if (!bonuses.empty()) bonuses += "/";
        // The task's two bonuses are put into the same struct that holds the player's collection
        // bonuses, so the text format is defined in one place.
        bonuses += Meta::Army::HeroCollectionBonusStruct{task->HealthBonus(), task->DamageBonus()}.ToAnalyticsString();
    }
    // "progress" and "max_progress" concern the whole collection, completed tasks against all its
    // tasks, not the tasks of this claim.
    MetricsWrapper::Instance().ReportEvent(
        "collection_progress",
        AnalyticsPayload{{"collection_id", event.HeroCollectionId},
                         {"quest_id", questIds},
                         {"reward_id", rewards},
                         {"bonus", bonuses},
                         {"progress", progression->CollectionTasksCompleted(event.HeroCollectionId)},
                         {"max_progress",
                          static_cast<int32_t>(progression->CollectionTasks(event.HeroCollectionId).size())}});
}

// Builds the fields that the start and finish reports share, so both describe a run in the same
// way. It throws when any of the three rows is missing, and callers that read those rows
// afterwards rely on this.
AnalyticsPayload ProgressionAnalytics::ExpeditionRun(const Model::Configs::ExpeditionConfig* expedition,
                                                     const Model::Configs::HeroConfig* hero,
                                                     const Model::Configs::ExpeditionTaskConfig* task) {
    if (expedition == nullptr || hero == nullptr || task == nullptr) {
        throw Ember::NullReferenceException("The expedition event lacks its expedition, hero or task row");
    }
    return {{"expedition_level", Need<IAnalyticsProgression>(locator_)->ExpeditionGlobalLevel()},
            {"race", expedition->FactionId()},
            // What the run lasts, the hero's shortening counted, not the task's listed time.
            {"duration", Need<IAnalyticsProgression>(locator_)->ExpeditionRunDuration(*task, *hero)},
            {"hero_name", hero->Key()},
            {"expedition_id", expedition->Key()}};
}

void ProgressionAnalytics::OnEventExpeditionStarted(const EventExpeditionStarted& event) {
    MetricsWrapper::Instance().ReportEvent("expedition_start", ExpeditionRun(event.Expedition, event.Hero, event.Task));
}

// Sends two reports: the finished run and then the state of its faction's progress bar.
void ProgressionAnalytics::OnEventExpeditionCompleted(const EventExpeditionCompleted& event) {
    // Has to come first: its null checks are what allow the task, expedition and hero to be read
    // below without further tests.
    auto finish = ExpeditionRun(event.Expedition, event.Hero, event.Task);
    // The gold is a field of the finish report alone; the start report does not announce it.
    finish.Set("reward_value", event.Task->RewardGold());
    MetricsWrapper::Instance().ReportEvent("expedition_finish", std::move(finish));
    // Looked up after the finish report has gone out, so an expedition without a faction loses the
    // progress bar report but not the finish.
    const auto* faction = event.Expedition->FactionIdRef();
    if (faction == nullptr) throw Ember::NullReferenceException("Expedition " + event.Expedition->Key() + " has no faction");
    MetricsWrapper::Instance().ReportEvent(
        "expedition_progress_bar",
        AnalyticsPayload{{"race", event.Expedition->FactionId()},
                         {"balance", Need<IAnalyticsProgression>(locator_)->ExpeditionFactionProgress(*faction)},
                         {"duration", Need<IAnalyticsProgression>(locator_)->ExpeditionRunDuration(
                                          *event.Task, *event.Hero)},
                         {"expedition_id", event.Expedition->Key()}});
}

// Reports the choice offered to the player, before one reward is picked; the pick itself is
// reported by OnEventExpeditionRewardFactionSelected.
void ProgressionAnalytics::OnEventExpeditionRewardFactionClaimCall(const EventExpeditionRewardFactionClaimCall& event) {
    if (event.ExpeditionChestService == nullptr) throw Ember::NullReferenceException("The claim names no chest service");
    std::string rewards;
    // The drops are obtained from the chest service for the card in the event, as the event does
    // not list them. Their troop keys are joined in the order given, and an empty set gives an
    // empty text.
    for (const auto& drop : event.ExpeditionChestService->GetDropSet(event.LuckyCardMeta)) {
        if (!rewards.empty()) rewards += ",";
        rewards += drop.TroopsConfigKey;
    }
    MetricsWrapper::Instance().ReportEvent(
        "expedition_choose_reward",
        AnalyticsPayload{{"expedition_level", Need<IAnalyticsProgression>(locator_)->ExpeditionGlobalLevel()},
                         {"race", event.LuckyCardMeta.FactionKey},
                         {"rewards", rewards}});
}

// Reports the reward picked, with its id and amount taken straight from the event. The expedition
// level is read now, as in the claim report, so the two can be compared.
void ProgressionAnalytics::OnEventExpeditionRewardFactionSelected(const EventExpeditionRewardFactionSelected& event) {
    // An unknown faction reaches the event as null: its race is reported as null.
    std::optional<std::string> race;
    if (event.Faction != nullptr) race = event.Faction->Key();
    MetricsWrapper::Instance().ReportEvent(
        "expedition_get_reward",
        AnalyticsPayload{{"expedition_level", Need<IAnalyticsProgression>(locator_)->ExpeditionGlobalLevel()},
                         {"race", race},
                         {"unit_id", event.RewardId},
                         {"value", event.RewardValue}});
}

}  // namespace Client::Analytics
