/*
 * Connects the analytics to the game's services. WireAnalytics clears what an earlier start left,
 * registers locator-backed sources where none exists, and installs the clan, season and screen
 * readings; WirePlayerAnalytics then installs two callbacks that build the profile attributes and
 * the full payload on demand. The adapter classes keep only a reference to the locator and look
 * their service up on each call, so they can be created before those services are registered.
 * WireAnalytics has to come first because it resets both callbacks, and the locator has to outlive
 * everything wired to it.
 */
#include "client/startup/AnalyticsWiring.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "client/battle/army/ArmyPowerCalculatorClient.h"
#include "client/core/AnalyticsManager.h"
#include "client/core/FindService.h"
#include "client/core/LogManager.h"
#include "client/core/MetricsWrapper.h"
#include "client/features/analytics/AnalyticsSubscriptions.h"
#include "client/features/analytics/EconomyAnalytics.h"
#include "client/features/analytics/FullPayloadEnhancer.h"
#include "client/features/analytics/ProgressionAnalytics.h"
#include "client/features/analytics/UserProfileAttributes.h"
#include "client/features/arena/PvpPlayerManager.h"
#include "client/features/boss/BossSeasonManager.h"
#include "client/features/arena/PvpSeasonManager.h"
#include "client/features/clans/ClanActionAnalytics.h"
#include "client/features/clans/ClanAnalyticsSource.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/features/mail/MailAnalyticsSource.h"
#include "client/features/races/RaceServiceClient.h"
#include "client/features/roulette/RouletteServiceClient.h"
#include "client/net/AuthInfoManager.h"
#include "client/startup/BattleAnalyticsSource.h"
#include "client/ui/screens/UIScreenController.h"
#include "config/economy/ExpeditionGlobalLevelConfig.h"
#include "config/economy/ExpeditionTaskConfig.h"
#include "config/economy/IRewardRoulette.h"
#include "config/economy/RaceConfig.h"
#include "config/economy/RouletteConfig.h"
#include "config/economy/RouletteRollConfig.h"
#include "meta/army/ArmyPowerCalculator.h"
#include "meta/army/FormationService.h"
#include "meta/army/HeroCollectionService.h"
#include "meta/army/HeroesManager.h"
#include "meta/army/PlayerManager.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/modes/ExpeditionService.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/GloryRoadService.h"
#include "meta/progression/LevelService.h"
#include "meta/progression/QuestManager.h"
#include "meta/progression/RaceService.h"
#include "meta/progression/ServiceLocatorExtensions.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Client::Startup {

namespace {

using Meta::Core::ServiceLocation::IServiceLocator;

// Turns a null lookup into an exception, so callers can dereference the result without a check.
// The shared pointer it returns also keeps the service alive while the caller uses it.
template <class T>
std::shared_ptr<T> Need(IServiceLocator& locator) {
    auto service = locator.GetInstance<T>();
    if (!service) throw Ember::InvalidOperationException("A service the analytics read is not registered");
    return service;
}

// The manager is looked up before the wait and held by a local pointer across it, so the locator
// is not touched again once the player has arrived.
Tasks::Task<int32_t> ArenaPoints(IServiceLocator& locator) {
    const auto players = Need<Arena::PvpPlayerManager>(locator);
    const auto holder = co_await players->GetPlayerAsync();
    co_return holder->Data().Points;
}

// Supplies the profile attributes with values read at the moment of each call. Nothing is cached,
// so a change in a service shows in the next reading, and a service that cannot be found makes the
// call throw.
class LocatorUserProfileState final : public IUserProfileState {
public:
    explicit LocatorUserProfileState(IServiceLocator& locator) : locator_(locator) {}
    ~LocatorUserProfileState() override;

    bool IsPayer() override { return Need<Meta::Managers::PlayerManager>(locator_)->IsPayer(); }
    int32_t CurrentCampaignLevel() override { return Need<Meta::Managers::LevelService>(locator_)->CurrentLevel(); }
    const Model::Configs::CurrencyConfig* Currency(FullPayloadCurrency currency) override {
        const auto alias = Need<Meta::Managers::CurrencyAlias>(locator_);
        switch (currency) {
            case FullPayloadCurrency::Hard: return alias->Hard();
            case FullPayloadCurrency::Soft: return alias->Soft();
            case FullPayloadCurrency::HuntMedal: return alias->HuntMedal();
            case FullPayloadCurrency::BadgesX2: return alias->BadgesX2();
            case FullPayloadCurrency::BadgesX4: return alias->BadgesX4();
            case FullPayloadCurrency::AutoBattle: return alias->AutoBattle();
            case FullPayloadCurrency::LibraryCurrency: return alias->LibraryCurrency();
            case FullPayloadCurrency::TalentCurrency: return alias->TalentCurrency();
        }
        // Reached only by a value that matches no case above, so a new currency needs its own case
        // or its readers get null.
        return nullptr;
    }
    int32_t Balance(const Model::Configs::CurrencyConfig& currency) override {
        return Need<Meta::Managers::IPlayerWalletManager>(locator_)->Get(currency);
    }
    int32_t PlayerRating() override { return Need<Meta::Managers::ArmyPowerCalculator>(locator_)->CalculatePlayerRating(); }
    int32_t PlayerRatingTotal() override {
        return Need<Meta::Managers::ArmyPowerCalculator>(locator_)->CalculatePlayerRatingTotal();
    }
    std::string UserId() override { return Need<Net::AuthInfoManager>(locator_)->UserId(); }
    Tasks::Task<std::string> GetMyClan() override { return Need<ClanMyClanService>(locator_)->GetMyClan(); }
    Tasks::Task<int32_t> GetArenaPoints() override { return ArenaPoints(locator_); }

private:
    IServiceLocator& locator_;
};

LocatorUserProfileState::~LocatorUserProfileState() = default;

// Reads season numbers asynchronously. Each method resolves its manager before the wait and keeps
// it in a local pointer, so after the wait neither the locator nor this object is used.
class LocatorSeasons final : public IAnalyticsSeasons {
public:
    explicit LocatorSeasons(IServiceLocator& locator) : locator_(locator) {}
    ~LocatorSeasons() override;

    Tasks::Task<int32_t> ArenaSeasonNumber() override {
        const auto seasons = Need<Arena::PvpSeasonManager>(locator_);
        const auto season = co_await seasons->GetSeasonAsync();
        co_return season.SeasonNumber;
    }
    Tasks::Task<int32_t> BossSeasonNumber() override {
        const auto seasons = Need<Boss::BossSeasonManager>(locator_);
        const auto season = co_await seasons->RequestCurrentSeason();
        co_return season.SeasonNumber;
    }

private:
    IServiceLocator& locator_;
};

LocatorSeasons::~LocatorSeasons() = default;

class LocatorRoulette final : public Analytics::IAnalyticsRoulette {
public:
    explicit LocatorRoulette(IServiceLocator& locator) : locator_(locator) {}
    ~LocatorRoulette() override;

    std::optional<std::string> CurrentRouletteKey() const override {
        const auto* row = Need<RouletteServiceClient>(locator_)->CurrentRouletteConfig();
        // Having no current roulette is an ordinary state and gives an empty optional, unlike a
        // missing service, which throws from Need.
        if (row == nullptr) return std::nullopt;
        return row->Key();
    }
    std::string RewardCaptionAt(int32_t position) const override {
        const auto* reward = Need<RouletteServiceClient>(locator_)->GetOrderedReward(position).RewardIdRef();
        // A position whose row links to no reward yields an empty caption. The position itself is
        // passed on to the service unchecked.
        return reward != nullptr ? reward->CaptionKey() : std::string();
    }

private:
    IServiceLocator& locator_;
};

LocatorRoulette::~LocatorRoulette() = default;

// Answers the progression questions of the analytics from several services, one lookup per call
// and without state of its own. Methods that return lists build or pass on a vector by value, so a
// caller can keep the result while the services change.
class LocatorProgression final : public Analytics::IAnalyticsProgression {
public:
    explicit LocatorProgression(IServiceLocator& locator) : locator_(locator) {}
    ~LocatorProgression() override;

    // The experience comes from the caller, so this gives the level for any amount, whereas
    // BattlePassCurrentLevel reports where the pass stands now.
    int32_t BattlePassLevelByExperience(const Model::Configs::BattlepassTypeConfig& type,
                                        int32_t experience) const override {
        return Pass(type)->GetLevelByExperience(experience);
    }
    int32_t BattlePassCurrentLevel(const Model::Configs::BattlepassTypeConfig& type) const override {
        return Pass(type)->GetCurrentLevel();
    }
    int32_t GloryRoadMaxReachedExperience() const override {
        return Need<Meta::Managers::GloryRoadService>(locator_)->GetMaxReachedExperience();
    }
    std::vector<std::string> ActiveQuestIds() const override {
        std::vector<std::string> ids;
        // Only the key of each entry is kept; the quest data behind it is left out.
        for (auto&& entry : Need<Meta::Managers::QuestManager>(locator_)->ActiveQuests()) ids.push_back(entry.first);
        return ids;
    }
    RaceReading Race(const std::string& raceId) const override {
        const auto races = Need<Meta::Managers::RaceService>(locator_);
        const auto& row = races->GetRaceConfig(raceId);
        // The name comes from the race's config row and the group from the race's entry, so the
        // reading joins fixed and changing data. Both are read from one held service instance.
        return {row.Name(), races->GetRaceEntry(raceId).Group};
    }
    int32_t RacePoints(const std::string& raceId) const override {
        // Points are the experience on the race's line in the client service, while Race above
        // reads the meta service.
        return Need<Races::RaceServiceClient>(locator_)->GetExperienceLineProvider(raceId).GetExperience();
    }
    int32_t CurrentCampaignLevel() const override { return Need<Meta::Managers::LevelService>(locator_)->CurrentLevel(); }
    int32_t ExpeditionGlobalLevel() const override {
        return Need<Meta::Managers::ExpeditionService>(locator_)->GetCurrentGlobalLevel().Level();
    }
    int32_t ExpeditionFactionProgress(const Model::Configs::ExpeditionFactionConfig& faction) const override {
        return Need<Meta::Managers::ExpeditionService>(locator_)->GetCurrentFactionProgress(faction);
    }
    int64_t ExpeditionRunDuration(const Model::Configs::ExpeditionTaskConfig& task,
                                  const Model::Configs::HeroConfig& hero) const override {
        // The task gives the base duration and the rarity, the hero goes along with them, and the
        // service's result is reported rather than the configured duration.
        return Need<Meta::Managers::ExpeditionService>(locator_)->GetDurationByHero(task.DurationSec(), hero,
                                                                                  task.DurationRarity());
    }
    int32_t HeroLevel(const Model::Configs::HeroConfig& hero) const override {
        return Need<Meta::Managers::HeroesManager>(locator_)->GetLevel(hero);
    }
    std::vector<Model::Configs::HeroCollectionTaskConfig*> CollectionTasks(const std::string& collection) const override {
        return Need<Meta::Managers::HeroCollectionService>(locator_)->GetCollectionTasks(collection);
    }
    int32_t CollectionTasksCompleted(const std::string& collection) const override {
        // The service returns the completed tasks themselves; only their number is needed,
        // narrowed to the 32-bit type of the interface.
        return static_cast<int32_t>(
            Need<Meta::Managers::HeroCollectionService>(locator_)->GetCollectionTasksCompleted(collection).size());
    }
    int32_t TaskProgress(const std::string& task) const override {
        return Need<Meta::Managers::HeroCollectionService>(locator_)->GetTaskProgress(task);
    }
    int32_t TaskProgressTarget(const std::string& task) const override {
        return Need<Meta::Managers::HeroCollectionService>(locator_)->GetTaskProgressTarget(task);
    }
    std::vector<std::string> SavedFormationKeys() const override {
        std::vector<std::string> keys;
        for (const auto& formation : Need<Meta::Managers::FormationService>(locator_)->EnumerateFormations()) {
            // Null entries are skipped, so the result can be shorter than the enumeration.
            if (formation) keys.push_back(formation->Key());
        }
        return keys;
    }

private:
    // Picks the battle pass manager that belongs to the given type. It is resolved anew on each
    // call, so passes of different types can be asked in turn through the same object.
    std::shared_ptr<Meta::Managers::AbstractBattlePassManager> Pass(
        const Model::Configs::BattlepassTypeConfig& type) const {
        return Meta::Core::ServiceLocation::ServiceLocatorExtensions::GetBattlePass(locator_, type);
    }
    IServiceLocator& locator_;
};

LocatorProgression::~LocatorProgression() = default;

// Holds what the profile starter has built in the current wiring. The flag and the attributes sit
// in one struct so that a single assignment in WireAnalytics resets both, after which the starter
// registers its state again.
struct ProfileWiring {
    UserProfileAttributes Attributes;
    bool StateRegistered = false;
};

// Never destroyed: at exit the bus and the type names its handlers unsubscribe with may be gone.
ProfileWiring& Profile() {
    static ProfileWiring* wiring = std::make_unique<ProfileWiring>().release();
    return *wiring;
}

// Never destroyed, for the same reason.
std::unique_ptr<ClanActionAnalytics>& ClanReports() {
    // Only the outer pointer's holder is left alive at exit. The inner unique pointer still works
    // as an owner: assigning a new reports object destroys the one before it.
    static auto* reports = new std::unique_ptr<ClanActionAnalytics>();
    return *reports;
}

// Asks the calculator for a value it already keeps instead of starting a calculation; the flag
// chooses between the total power and the plain one.
int32_t CachedPower(IServiceLocator& locator, bool total) {
    const auto calculator = Need<ArmyPowerCalculatorClient>(locator);
    return total ? calculator->GetCachedTotalPower() : calculator->GetCachedPower();
}

bool HasPlayerServices(IServiceLocator& locator) {
    try {
        locator.GetInstance<Meta::Managers::HeroCollectionService>();
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

// Builds the screen name for events. Only Game and Menu look at a second argument: Game with
// Inventory gives "Inventory" and Menu with Heroes gives "Heroes", while the other screens are
// named by themselves and ignore both extra values.
std::string ScreenNameForAnalytics(ScreenIdentifier screen, ScreenGameIdentifier gameScreen, PageIdentifier page) {
    switch (screen) {
        case ScreenIdentifier::Game:
            switch (gameScreen) {
                case ScreenGameIdentifier::BattleSettings: return "BattleSettings";
                case ScreenGameIdentifier::Inventory: return "Inventory";
                case ScreenGameIdentifier::Battle: return "Battle";
            }
            // An unmatched game screen leaves both switches and ends at the numeric fallback;
            // without this break it would fall into the Menu case and be named after a page.
            break;
        case ScreenIdentifier::Menu:
            switch (page) {
                case PageIdentifier::Territory: return "Territory";
                case PageIdentifier::Heroes: return "Heroes";
                case PageIdentifier::Main: return "Main";
                case PageIdentifier::Clans: return "Clans";
                case PageIdentifier::Arena: return "Arena";
            }
            break;
        case ScreenIdentifier::HonorHunt: return "HonorHunt";
        case ScreenIdentifier::BrambleSiege: return "BrambleSiege";
        case ScreenIdentifier::BrambleSiegeMap: return "BrambleSiegeMap";
        case ScreenIdentifier::Empty: return "Empty";
    }
    // The number is that of the outer screen, so an unmatched menu page is reported as the number
    // of Menu and not of the page.
    return std::to_string(static_cast<int32_t>(screen));
}

void WireAnalytics(IServiceLocator& locator) {
    // A fresh start drops the handlers of the previous one, which read its locator.
    Profile() = {};
    auto& manager = *AnalyticsManager::Instance();
    // Both callbacks capture the locator of the start that installed them. Clearing them keeps an
    // old one from running between this call and the next WirePlayerAnalytics.
    manager.SetUserProfileStarter(nullptr);
    MetricsWrapper::Instance().SetFullPayloadFactory(nullptr);
    // A source already in the locator is kept, so one registered beforehand takes precedence and a
    // repeated call on the same locator does not register a second. The three checks below follow
    // the same rule.
    if (!FindService<Analytics::IAnalyticsRoulette>(locator)) {
        locator.Register<Analytics::IAnalyticsRoulette>(
            std::static_pointer_cast<Analytics::IAnalyticsRoulette>(std::make_shared<LocatorRoulette>(locator)));
    }
    if (!FindService<Analytics::IAnalyticsProgression>(locator)) {
        locator.Register<Analytics::IAnalyticsProgression>(
            std::static_pointer_cast<Analytics::IAnalyticsProgression>(std::make_shared<LocatorProgression>(locator)));
    }
    if (!FindService<IAnalyticsMail>(locator)) {
        locator.Register<IAnalyticsMail>(std::static_pointer_cast<IAnalyticsMail>(std::make_shared<MailAnalyticsSource>(locator)));
    }
    if (!FindService<IBattleAnalyticsSource>(locator)) {
        locator.Register<IBattleAnalyticsSource>(MakeLocatorBattleAnalyticsSource(locator));
    }
    auto& clanReports = ClanReports();
    // The battle type is looked up when the callback is invoked, not now, so it follows the
    // current battle. Without a battle source the answer is NotApplicable.
    clanReports = std::make_unique<ClanActionAnalytics>(manager, locator, [&locator] {
        const auto battle = FindService<IBattleAnalyticsSource>(locator);
        return battle ? battle->CurrentArenaBattleType() : Meta::Modes::ArenaBattleType::NotApplicable;
    });
    // The captured pointer does not own the reports object. It stays valid until the next
    // WireAnalytics replaces that object, and the same call then installs a new subscriber, so
    // these two steps have to stay together.
    Analytics::SetClanReportsSubscriber([reports = clanReports.get()] { reports->Subscribe(); });
    Analytics::RegisterAnalyticsFeature(manager, &locator);
    manager.SetSeasons(std::make_shared<LocatorSeasons>(locator));
    manager.SetClans(std::make_shared<ClanAnalyticsSource>(locator));
    manager.SetScreenSource([] {
        // Asked before Instance, so that an event sent while no screen controller exists gets an
        // empty screen name.
        if (!UIScreenController::HasInstance()) return std::string();
        const auto* controller = UIScreenController::Instance();
        const auto screen = controller->CurrentScreen();
        // The game screen and the page are read from the controller only while their own screen is
        // showing. Battle and Main are mere fillers otherwise: on the Menu screen, for example,
        // ScreenNameForAnalytics never looks at the Battle passed here.
        return ScreenNameForAnalytics(screen,
                                      screen == ScreenIdentifier::Game ? controller->CurrentGameScreen()
                                                                       : ScreenGameIdentifier::Battle,
                                      screen == ScreenIdentifier::Menu ? controller->CurrentPage() : PageIdentifier::Main);
    });
}

// Installs the callbacks without looking up any player service, so it can run before those exist.
// Each callback checks for them when it is invoked and can succeed on a later call after an early
// one found nothing.
void WirePlayerAnalytics(IServiceLocator& locator) {
    auto& manager = *AnalyticsManager::Instance();
    // Captured by the starter below, so repeated runs within this wiring share one state object
    // instead of making another.
    const auto profileState = std::make_shared<LocatorUserProfileState>(locator);
    manager.SetUserProfileStarter([&locator, profileState] {
        // The sender and handlers live until the next wiring; a second call builds new ones.
        // As for the full payload: the attributes read the player's services.
        if (!HasPlayerServices(locator)) {
            LogManager::GetLogger("AnalyticsManager")->Warning("The user profile attributes are not available");
            return;
        }
        auto& profile = Profile();
        // A second run of the starter in the same wiring skips the registration but still rebuilds
        // the attributes. The flag is set only after Register returns, so a registration that
        // throws is tried again next time.
        if (!profile.StateRegistered) {
            locator.Register<IUserProfileState>(std::static_pointer_cast<IUserProfileState>(profileState));
            profile.StateRegistered = true;
        }
        profile.Attributes = EnableUserProfileAttributes(&locator);
    });
    // A coroutine, since setting up the payload has to wait for data. Everything taken from the
    // locator here is requested before the wait; after it only the local enhancer is used.
    MetricsWrapper::Instance().SetFullPayloadFactory([&locator]() -> Tasks::Task<std::shared_ptr<PayloadEnhancer>> {
        // The player's services come with the client services step; until then, no full payload.
        if (!HasPlayerServices(locator)) co_return nullptr;
        // The readers are functions and not values, so each figure can be fetched when the payload
        // is put together instead of being frozen at this point.
        LocatorFullPayloadReaders readers;
        readers.CachedPower = [&locator] { return CachedPower(locator, false); };
        readers.CachedTotalPower = [&locator] { return CachedPower(locator, true); };
        // This reading is the arena points, unlike PlayerRating of the profile state above, which
        // comes from the army power calculator.
        readers.PlayerRating = [&locator] { return ArenaPoints(locator); };
        auto enhancer = std::make_shared<FullPayloadEnhancer>(MakeLocatorFullPayloadState(locator, std::move(readers)));
        // The enhancer is handed out only once its initialisation has finished; if that throws,
        // the exception reaches whoever awaits the factory and no half-prepared object gets out.
        co_await enhancer->InitializeAsync();
        co_return enhancer;
    });
}

}  // namespace Client::Startup
