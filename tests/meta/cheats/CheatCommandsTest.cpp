// The developer commands, each read from its journal JSON and run through its registered
// processor against recorders that stand in for the feature services.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "config/IConfigManager.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/battle/TroopsLevelConfig.h"
#include "config/economy/BonusConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/army/HeroTalentService.h"
#include "meta/army/HeroesManager.h"
#include "meta/army/PlayerManager.h"
#include "meta/army/PlayerSquadsManager.h"
#include "meta/army/SquadsManager.h"
#include "meta/economy/EconomyServices.h"
#include "meta/modes/ExpeditionService.h"
#include "meta/modes/LibraryService.h"
#include "meta/processors/CommandsRegistration.h"
#include "meta/progression/IQuestPointWatcher.h"
#include "meta/progression/IRaceHost.h"
#include "meta/progression/LevelService.h"
#include "meta/progression/QuestManager.h"
#include "meta/progression/RaceEvents.h"
#include "meta/progression/RaceService.h"
#include "meta/progression/RouletteService.h"
#include "meta/rules/IProcessor.h"
#include "meta/state/ICommandProcessor.h"
#include "meta/state/ICommandTimeManager.h"
#include "records/CommandCatalogue.h"
#include "records/RecordJson.h"
#include "services/IBusPublisher.h"
#include "services/ServiceLocatorCore.h"
#include "services/economy/IPlayerWalletManager.h"
#include "services/economy/IRewardManager.h"

namespace {

using namespace Meta::CommandProcessor::Commands::Cheats;
using Meta::CommandProcessor::ICommandProcessor;
using Calls = std::vector<std::string>;
namespace M = Meta::Managers;
namespace L = Meta::Core::ServiceLocation;

// The Str overloads turn one recorded argument into text for Call. The const char* overload has to
// exist: without it a string literal would prefer the built-in pointer-to-bool conversion over
// building a std::string, and "null" would be recorded as "true".
std::string Str(const char* s) {
    return s;
}
std::string Str(const std::string& s) {
    return s;
}
// Callers widen their int32_t arguments with int64_t{...} before they reach Call. A plain int
// converts equally well to int64_t and to bool, so passing one would be an ambiguous overload and
// would not compile.
std::string Str(int64_t v) {
    return std::to_string(v);
}
// Flags print as words, so a bool argument cannot be mistaken for a count of 0 or 1 in an expected
// line.
std::string Str(bool v) {
    return v ? "true" : "false";
}
// Formats one call as it appears in the expected lists: Call("Heroes.AddHeroCard", "mira", 12 as
// int64_t) gives "Heroes.AddHeroCard(mira, 12)". With no arguments the fold expands to nothing and
// the result is "Name()". An empty string argument leaves its place blank but keeps its comma,
// hence "Heroes.SetLevel(, 0, false)".
template <class... A>
std::string Call(const std::string& name, const A&... args) {
    std::string text = name + "(";
    // The comma fold runs left to right, so this flag is true for the first argument alone and the
    // separator goes in front of the later ones.
    bool first = true;
    ((text += (first ? "" : ", ") + Str(args), first = false), ...);
    return text + ")";
}

// The recorders never read a save: their own Initialize does nothing.
struct Recorder {
    // Points at the fixture's list and does not own it. It stays null until the fixture's Add sets
    // it, so a recorder must go through Add before a command can reach it. Sharing one list is
    // what lets a test check the order of calls across different services.
    Calls* calls = nullptr;
};

struct RecWallet final : M::IPlayerWalletManager, Recorder {
    void Add(const Model::Configs::CurrencyConfig& currency, int32_t count,
             const Meta::Economy::CurrencyChangeInfo* info) override {
        // Three cases stay distinguishable in the text: no info at all prints null, info without a
        // category prints a dash, and otherwise the category itself is printed.
        calls->push_back(Call("Wallet.Add", currency.Key(), int64_t{count},
                              info == nullptr ? std::string("null") : info->Category.value_or("-")));
    }
};
struct RecClanPoints final : M::IQuestPointWatcher, Recorder {
    void Add(int32_t points) override { calls->push_back(Call("ClanPoints.Add", int64_t{points})); }
};
// Declaring an override hides the base class's other overloads of the same name, so the using
// lines bring them back into view beside the recorded ones.
struct RecHeroes final : M::HeroesManager, Recorder {
    using M::HeroesManager::AddHeroCard;
    using M::HeroesManager::SetLevel;
    void Initialize(L::IServiceLocator&) override {}
    void AddHeroCard(const std::string& key, int32_t shards) override {
        calls->push_back(Call("Heroes.AddHeroCard", key, int64_t{shards}));
    }
    void SetLevel(const std::string& key, int32_t level, bool spend) override {
        calls->push_back(Call("Heroes.SetLevel", key, int64_t{level}, spend));
    }
};
struct RecTalents final : M::HeroTalentService, Recorder {
    void Initialize(L::IServiceLocator&) override {}
    void SetTalentLevel(const std::string& key, int32_t level) override {
        calls->push_back(Call("Talents.SetTalentLevel", key, int64_t{level}));
    }
};
struct RecPlayer final : M::PlayerManager, Recorder {
    void Initialize(L::IServiceLocator&) override {}
    void RewindTime(int64_t seconds) override { calls->push_back(Call("Player.RewindTime", seconds)); }
};
// Records bonus execution and returns a null result. The two other Execute overloads throw, so a
// command that took the restriction or raw rule path would fail its test loudly instead of leaving
// a puzzling list.
struct RecProcessor final : Meta::Command::IProcessor, Recorder {
    std::unique_ptr<Meta::Command::ExecutionConfig> GetDefaultConfig() override { return nullptr; }
    Meta::Command::VarPtr Execute(const Model::Configs::BonusConfig& config,
                                  Meta::Command::ExecutionConfig* settings) override {
        // Whether settings were passed is recorded as a word because a pointer value would differ
        // between runs. GetDefaultConfig returns null here, so passing its result on would also
        // read as "null".
        calls->push_back(Call("Processor.Execute", config.Key(), settings == nullptr ? "null" : "set"));
        return nullptr;
    }
    Meta::Command::VarPtr Execute(const Model::Configs::RestrictionConfig&,
                                  Meta::Command::ExecutionConfig*) override {
        throw std::logic_error("unexpected restriction");
    }
    Meta::Command::VarPtr Execute(const boost::json::value&, Meta::Command::ExecutionConfig*) override {
        throw std::logic_error("unexpected rule");
    }
};
struct RecExpeditions final : M::ExpeditionService, Recorder {
    void Initialize(L::IServiceLocator&) override {}
    void InitializeNewExpeditions() override {
        calls->push_back(Call("Expeditions.InitializeNewExpeditions"));
    }
    void FinishAllCurrentExpeditions() override {
        calls->push_back(Call("Expeditions.FinishAllCurrentExpeditions"));
    }
    void DuplicateActive() override { calls->push_back(Call("Expeditions.DuplicateActive")); }
    void SetGlobalLevel(int32_t value) override {
        calls->push_back(Call("Expeditions.SetGlobalLevel", int64_t{value}));
    }
    // The method name is spelled this way in the service interface, and the recorded text follows
    // it, so the expected row must use the same spelling.
    void SerFactionProgress(const std::string& faction, int32_t progress) override {
        calls->push_back(Call("Expeditions.SerFactionProgress", faction, int64_t{progress}));
    }
};
struct RecOffers final : M::OfferService, Recorder {
    void Initialize(L::IServiceLocator&) override {}
    void CreateOffer(const std::string& key, int64_t expireAt) override {
        calls->push_back(Call("Offers.CreateOffer", key, expireAt));
    }
    void Remove(const std::string& key) override { calls->push_back(Call("Offers.Remove", key)); }
    void ResetBeginnerOffer() override { calls->push_back(Call("Offers.ResetBeginnerOffer")); }
};
// Unlike most recorders this one keeps state, an id counter and the set of found units, because
// adding a squad depends on what earlier calls left behind.
struct RecSquads final : M::SquadsManager, Recorder {
    using M::SquadsManager::FoundNewSquad;
    using M::SquadsManager::SquadIsFound;
    void Initialize(L::IServiceLocator&) override {}
    int32_t GetNextDataIdCounter() override {
        calls->push_back(Call("Squads.GetNextDataIdCounter"));
        // Increments before returning, so with the counter starting at 40 the first id handed out
        // is 41, and the field always holds the last id given.
        return ++counter;
    }
    // Answers from the set and records nothing, so a query does not show up in the expected lists.
    bool SquadIsFound(const std::string& key) const override { return found.count(key) != 0; }
    void FoundNewSquad(const std::string& key) override {
        calls->push_back(Call("Squads.FoundNewSquad", key));
        // Remembering the key makes the next SquadIsFound for it answer true, which is how a
        // repeated unit can be told from a new one.
        found.insert(key);
    }
    int32_t counter = 40;
    std::set<std::string> found;
};
struct RecPlayerSquads final : M::PlayerSquadsManager, Recorder {
    void Initialize(L::IServiceLocator&) override {}
    // The call is recorded before the refusal is thrown, so a refused placement still appears in
    // the list and a test can see how far the command got.
    void AddNewSquad(const SquadPtr& squad, int32_t cell, bool merge) override {
        calls->push_back(Call("PlayerSquads.AddNewSquad", Squad(*squad), int64_t{cell}, merge));
        if (refuse)
            throw Ember::InvalidOperationException("no room");
    }
    // Joins the squads with single spaces in the order given, so a reordered battlefield changes
    // the text. An empty list is recorded as "PlayerSquads.ReplaceBattlefield()".
    void ReplaceBattlefield(const SquadList& squads) override {
        std::string list;
        for (const auto& squad : squads)
            list += (list.empty() ? "" : " ") + Squad(*squad);
        calls->push_back(Call("PlayerSquads.ReplaceBattlefield", list));
    }
    // Compact form id:name:level@position. Id 3, footman, level 2, position 5 becomes
    // "3:footman:2@5", and a squad whose JSON leaves out level and position reads "4:archer:0@0".
    static std::string Squad(const Meta::Army::SquadData& s) {
        return std::to_string(s.Id) + ":" + s.Name + ":" + std::to_string(s.Level) + "@" +
               std::to_string(s.FieldPosition);
    }
    // Set by a test to make the next placements fail as if there were no room.
    bool refuse = false;
};
struct RecRoulette final : M::RouletteService, Recorder {
    void Initialize(L::IServiceLocator&) override {}
    void SetOverrideRollResult(int32_t value) override {
        calls->push_back(Call("Roulette.SetOverrideRollResult", int64_t{value}));
    }
    void ResetClaimedRewards() override { calls->push_back(Call("Roulette.ResetClaimedRewards")); }
    void ResetFreeSpin() override { calls->push_back(Call("Roulette.ResetFreeSpin")); }
    void SetSpinsCount(int32_t count) override {
        calls->push_back(Call("Roulette.SetSpinsCount", int64_t{count}));
    }
};
struct RecQuests final : M::QuestManager, Recorder {
    void Initialize(L::IServiceLocator&) override {}
    void IncreaseProgress(const std::string& questId, int32_t amount) override {
        calls->push_back(Call("Quests.IncreaseProgress", questId, int64_t{amount}));
    }
    void CompleteAllQuests() override { calls->push_back(Call("Quests.CompleteAllQuests")); }
};
struct RecLibrary final : M::LibraryService, Recorder {
    void Initialize(L::IServiceLocator&) override {}
    void CheatSetCurrentFloor(int32_t value) override {
        calls->push_back(Call("Library.CheatSetCurrentFloor", int64_t{value}));
    }
};
struct RecLevels final : M::LevelService, Recorder {
    void Initialize(L::IServiceLocator&) override {}
    void SetLevel(int32_t level) override { calls->push_back(Call("Levels.SetLevel", int64_t{level})); }
};
// The placement token is left unnamed and out of the text in both methods, so the expected rows
// say nothing about it.
struct RecRewards final : M::IRewardManager, Recorder {
    void AddCurrencyDelayed(const Model::Configs::CurrencyConfig& currency, int32_t amount,
                            Meta::Core::PlacementTokenPtr,
                            const Meta::Economy::CurrencyChangeInfo& info) override {
        // The item id is recorded here rather than the category, since for an offer's reward it
        // carries the offer key. A missing id prints a dash.
        calls->push_back(
            Call("Rewards.AddCurrencyDelayed", currency.Key(), int64_t{amount}, info.ItemId.value_or("-")));
    }
    void AddBattlePassPointsDelayed(const std::string& type, int32_t points,
                                    Meta::Core::PlacementTokenPtr) override {
        calls->push_back(Call("Rewards.AddBattlePassPointsDelayed", type, int64_t{points}));
    }
};
struct RecRaces final : M::RaceService, Recorder {
    void Initialize(L::IServiceLocator&) override {}
    bool Add(const Meta::Progression::TroopsAcquireData& data, int64_t timestamp) override {
        // Reads the key through the config pointer, so the command must have resolved the troop
        // level before calling. The source enum is recorded as its number, which is why the
        // expected row shows 19 rather than a name.
        calls->push_back(Call("Races.Add", data.TroopsLevelConfig->Key(), int64_t{data.Count},
                              static_cast<int64_t>(data.Source), timestamp));
        return false;
    }
    void CheatSetExpirationTime(const std::string& raceId, int64_t finishAt) override {
        calls->push_back(Call("Races.CheatSetExpirationTime", raceId, finishAt));
    }
};
// Adds nothing, as on the device.
struct RecRacePoints final : M::IRacePointWatcher, Recorder {
    void Add(const std::string& raceId, int32_t points) override {
        calls->push_back(Call("RacePoints.Add", raceId, int64_t{points}));
    }
};
// Splits a message in two: its name goes to the shared list, where its order among service calls
// can be checked, and its payload is kept in messages for tests that look inside. Clearing calls
// does not clear messages.
struct RecBus final : Meta::Core::Bus::IBusPublisher, Recorder {
    std::vector<std::any> messages;
    void PublishEvent(Meta::Core::Bus::BusMessage message) override {
        calls->push_back(Call("Bus.Publish", std::string(message.Name)));
        messages.push_back(std::move(message.Message));
    }
};

// Wires the real command registration and the fixture config tables to the recorders. GoogleTest
// builds a new instance for each test, so the recorded calls, the squad counter and the found set
// do not carry over from one test to another.
struct CheatCommandsTest : ::testing::Test {
    CheatCommandsTest() {
        Meta::CommandProcessor::CommandsRegistration::RegisterCommands(locator);
        // Uses the aliasing constructor with an empty owner, which gives a shared_ptr that points
        // at the manager without owning it. The config member keeps ownership, so it must outlive
        // the locator; it is declared first and therefore destroyed last.
        locator.Register<Model::Configs::IConfigManager>(
            std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config.Manager()));
        // The service type is spelled out because it is the key the processors look up. The
        // recorder's own type is deduced from the argument.
        Add<M::IPlayerWalletManager>(wallet);
        Add<M::IQuestPointWatcher>(clanPoints);
        Add<M::HeroesManager>(heroes);
        Add<M::HeroTalentService>(talents);
        Add<M::PlayerManager>(player);
        Add<Meta::Command::IProcessor>(processor);
        Add<M::ExpeditionService>(expeditions);
        Add<M::OfferService>(offers);
        Add<M::SquadsManager>(squads);
        Add<M::PlayerSquadsManager>(playerSquads);
        Add<M::RouletteService>(roulette);
        Add<M::QuestManager>(quests);
        Add<M::LibraryService>(library);
        Add<M::LevelService>(levels);
        Add<M::IRewardManager>(rewards);
        Add<Meta::Core::Bus::IBusPublisher>(bus);
        Add<M::RaceService>(races);
        Add<M::IRacePointWatcher>(racePoints);
        // A fixed time makes timestamps predictable: this value comes back as the last argument of
        // the expected Races.Add call.
        clock->SetTimestamp(1'700'000'000);
        // Registered directly rather than through Add, because the clock is not a recorder and has
        // no calls pointer to set.
        locator.Register<M::ICommandTimeManager>(clock);
    }

    // TKey comes first so callers can name it and let TRecorder be deduced. The locator and the
    // fixture member share ownership of the same object, so a test can change or inspect a
    // recorder, such as playerSquads->refuse, and the processors see the same state.
    template <class TKey, class TRecorder>
    void Add(const std::shared_ptr<TRecorder>& recorder) {
        recorder->calls = &calls;
        locator.Register<TKey>(std::shared_ptr<TKey>(recorder));
    }

    // Reads the command from its journal text and runs it through its registered processor.
    template <class T>
    void Run(const std::string& json) {
        const T command = Meta::Records::Json::Read<T>(json);
        // Process hands back a task, and a failure may be held inside it. ThrowIfFaulted brings
        // that failure out as an exception, which the EXPECT_THROW checks depend on; without it a
        // failed command would look like one that made no calls.
        locator.GetInstance<ICommandProcessor<T>>()->Process(command).ThrowIfFaulted();
    }

    // Loads the tables from the source tree, so keys used by the tests, such as gold, footman_2 or
    // bank_gems_small, must exist there, and the 500 gems expected for bank_gems_small depend on
    // that data.
    Model::Configs::Testing::FixtureConfigManager config{EMBER_SOURCE_DIR "/data/configs"};
    Meta::Core::ServiceLocation::ServiceLocatorCore locator;
    // The one list all recorders write to, in call order. Tests that run several commands clear it
    // themselves when they want a fresh start.
    Calls calls;
    std::shared_ptr<RecWallet> wallet = std::make_shared<RecWallet>();
    std::shared_ptr<RecClanPoints> clanPoints = std::make_shared<RecClanPoints>();
    std::shared_ptr<RecHeroes> heroes = std::make_shared<RecHeroes>();
    std::shared_ptr<RecTalents> talents = std::make_shared<RecTalents>();
    std::shared_ptr<RecPlayer> player = std::make_shared<RecPlayer>();
    std::shared_ptr<RecProcessor> processor = std::make_shared<RecProcessor>();
    std::shared_ptr<RecExpeditions> expeditions = std::make_shared<RecExpeditions>();
    std::shared_ptr<RecOffers> offers = std::make_shared<RecOffers>();
    std::shared_ptr<RecSquads> squads = std::make_shared<RecSquads>();
    std::shared_ptr<RecPlayerSquads> playerSquads = std::make_shared<RecPlayerSquads>();
    std::shared_ptr<RecRoulette> roulette = std::make_shared<RecRoulette>();
    std::shared_ptr<RecQuests> quests = std::make_shared<RecQuests>();
    std::shared_ptr<RecLibrary> library = std::make_shared<RecLibrary>();
    std::shared_ptr<RecLevels> levels = std::make_shared<RecLevels>();
    std::shared_ptr<RecRewards> rewards = std::make_shared<RecRewards>();
    std::shared_ptr<RecBus> bus = std::make_shared<RecBus>();
    std::shared_ptr<RecRaces> races = std::make_shared<RecRaces>();
    std::shared_ptr<RecRacePoints> racePoints = std::make_shared<RecRacePoints>();
    std::shared_ptr<M::SettableCommandTimeManager> clock = std::make_shared<M::SettableCommandTimeManager>();
};

// One table row. The command type is hidden behind run, so rows for different commands fit in one
// vector, and the JSON doubles as the label shown when a row fails.
struct Case {
    std::string json;
    std::function<void(CheatCommandsTest&, const std::string&)> run;
    Calls expected;
};

// Builds a Case for command type T. The lambda captures nothing: T is fixed when the template is
// instantiated, and the JSON is handed back to it at run time.
template <class T>
Case Row(std::string json, Calls expected) {
    return {std::move(json), [](CheatCommandsTest& t, const std::string& j) { t.Run<T>(j); },
            std::move(expected)};
}

TEST_F(CheatCommandsTest, EachCommandMakesItsFeatureCall) {
    using namespace Meta::CommandProcessor::Commands::Cheats::Roulette;
    using namespace Meta::CommandProcessor::Commands::Cheats::Quests;
    using namespace Meta::CommandProcessor::Commands::Cheats::Library;
    using namespace Meta::CommandProcessor::Commands::Cheats::Race;
    // A few rows pin down more than a pass-through. A negative currency value arrives unchanged,
    // creating an offer passes -1 as the expiry although the JSON names none, and the race points
    // command stamps the clock's time on the call. Where two calls are listed, the service call
    // must come before the bus message.
    const std::vector<Case> cases = {
        Row<CheatsAddCurrencyCommand>(
            R"({"CurrencyConfigKey": "gold", "Value": -25, "CurrencyChangeInfo": {"Category": "cheat"}})",
            {"Wallet.Add(gold, -25, cheat)"}),
        Row<CheatAddClanPointsCommand>(R"({"Points": 7})", {"ClanPoints.Add(7)"}),
        Row<CheatHeroesAddCardCommand>(R"({"HeroKey": "mira", "Shards": 12})",
                                       {"Heroes.AddHeroCard(mira, 12)"}),
        Row<CheatHeroesSetLevelCommand>(R"({"HeroKey": "mira", "Level": 3, "IsSpendShards": true})",
                                        {"Heroes.SetLevel(mira, 3, true)"}),
        // A missing member passes its default on.
        Row<CheatHeroesSetLevelCommand>("{}", {"Heroes.SetLevel(, 0, false)"}),
        Row<CheatHeroTalentSetLevelCommand>(R"({"TalentId": "rage", "Level": 2})",
                                            {"Talents.SetTalentLevel(rage, 2)"}),
        Row<CheatRewindTimeCommand>(R"({"Seconds": -3600})", {"Player.RewindTime(-3600)"}),
        Row<CheatsExecuteBonusCommand>(R"({"BonusConfigKey": "starter_pack"})",
                                       {"Processor.Execute(starter_pack, null)"}),
        Row<CheatsExpeditionsDuplicateActiveCommand>("{}", {"Expeditions.DuplicateActive()"}),
        Row<CheatsExpeditionsFinishAllCommand>("{}", {"Expeditions.FinishAllCurrentExpeditions()"}),
        Row<CheatsExpeditionsInitializeNewCommand>("{}", {"Expeditions.InitializeNewExpeditions()"}),
        Row<CheatsExpeditionsSetFactionProgressCommand>(R"({"Faction": "north", "Progress": 9})",
                                                        {"Expeditions.SerFactionProgress(north, 9)"}),
        Row<CheatsExpeditionsSetGlobalLevelCommand>(R"({"Value": 4})", {"Expeditions.SetGlobalLevel(4)"}),
        Row<CheatsOfferCreateCommand>(R"({"OfferKey": "beginner_bundle"})",
                                      {"Offers.CreateOffer(beginner_bundle, -1)"}),
        Row<CheatsOfferRemoveCommand>(R"({"OfferKey": "beginner_bundle"})",
                                      {"Offers.Remove(beginner_bundle)"}),
        Row<CheatsResetBeginnerOfferCommand>("{}", {"Offers.ResetBeginnerOffer()"}),
        Row<CheatsOfferTakeRewardCommand>(R"({"OfferKey": "bank_gems_small"})",
                                          {"Rewards.AddCurrencyDelayed(gems, 500, bank_gems_small)",
                                           "Bus.Publish(EventTransactionCurrencyDelayed)"}),
        Row<CheatsSetLevelCommand>(R"({"Level": 12})", {"Levels.SetLevel(12)"}),
        Row<CheatsSquadReplaceBattlefieldCommand>(
            R"({"Squads": [{"Id": 3, "Name": "footman", "Level": 2, "FieldPosition": 5}, {"Id": 4, "Name": "archer"}]})",
            {"PlayerSquads.ReplaceBattlefield(3:footman:2@5 4:archer:0@0)"}),
        Row<CheatsRouletteOverrideRollCommand>(R"({"OrderedReward": 2})",
                                               {"Roulette.SetOverrideRollResult(2)"}),
        Row<CheatsRouletteResetClaimedRewardsCommand>("{}", {"Roulette.ResetClaimedRewards()"}),
        Row<CheatsRouletteResetFreeSpinCommand>("{}", {"Roulette.ResetFreeSpin()"}),
        Row<CheatsRouletteResetSpinsCountCommand>(R"({"SpinsCount": 0})", {"Roulette.SetSpinsCount(0)"}),
        Row<CheatCompleteAllQuestsCommand>("{}", {"Quests.CompleteAllQuests()"}),
        Row<CheatSetQuestProgressCommand>(R"({"QuestId": "q1", "ProgressAmount": 5})",
                                          {"Quests.IncreaseProgress(q1, 5)"}),
        Row<CheatRaceAddPointsAsTroopsCommand>(
            R"({"TroopsLevelConfigKey": "footman_2", "Count": 3, "Source": 19})",
            {"Races.Add(footman_2, 3, 19, 1700000000)"}),
        Row<CheatRaceSetExpirationTimeCommand>(R"({"RaceId": "r1", "FinishAt": 1700003600})",
                                               {"Races.CheatSetExpirationTime(r1, 1700003600)"}),
        Row<CheatRaceAddPointsCommand>(R"({"RaceId": "r1", "Points": 5})",
                                       {"RacePoints.Add(r1, 5)", "Bus.Publish(EventRaceAddPoints)"}),
        Row<CheatLibrarySetCurrentFloorCommand>(R"({"Value": 6})", {"Library.CheatSetCurrentFloor(6)"}),
    };
    // All rows share one fixture, so recorder state such as the bus payloads builds up over the
    // loop. EXPECT_EQ lets the remaining rows run after a mismatch.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Without this the calls of earlier rows would stay in the list and the second row would
        // already fail.
        calls.clear();
        c.run(*this, c.json);
        // Compares the whole list, so an extra call, a missing one or a changed order fails as
        // surely as a wrong argument.
        EXPECT_EQ(calls, c.expected);
    }
}

// Covers lookups in the currency, bonus, offer and troop level tables. The commands run one after
// another on the same call list, which is checked once at the end.
TEST_F(CheatCommandsTest, AMissingTableRowFailsBeforeAnyCall) {
    EXPECT_THROW(Run<CheatsAddCurrencyCommand>(R"({"CurrencyConfigKey": "nope", "Value": 1})"),
                 Ember::KeyNotFoundException);
    // Leaving the key out altogether fails in the same way as naming an unknown one.
    EXPECT_THROW(Run<CheatsAddCurrencyCommand>("{}"), Ember::KeyNotFoundException);
    EXPECT_THROW(Run<CheatsExecuteBonusCommand>(R"({"BonusConfigKey": "nope"})"),
                 Ember::KeyNotFoundException);
    EXPECT_THROW(Run<CheatsOfferTakeRewardCommand>(R"({"OfferKey": "nope"})"), Ember::KeyNotFoundException);
    // Written as try and catch because the message is compared too. FAIL covers the case where
    // nothing is thrown, and an exception of another type would escape and fail the test.
    try {
        Run<Meta::CommandProcessor::Commands::Cheats::Race::CheatRaceAddPointsAsTroopsCommand>(
            R"({"TroopsLevelConfigKey": "nope", "Count": 1})");
        FAIL();
    } catch (const Ember::GameLogicMetaException& e) {
        EXPECT_EQ(e.Message(), "Can't find troop level: nope");
    }
    // Nothing cleared the list in between, so this holds for all five commands above: the lookup
    // fails before a wallet, processor, reward, bus or race call is made.
    EXPECT_TRUE(calls.empty());
}

// The table test checks the name of the published event; this one opens its payload.
TEST_F(CheatCommandsTest, RaceAddPointsAnnouncesTheRaceAloneFromCheats) {
    Run<Meta::CommandProcessor::Commands::Cheats::Race::CheatRaceAddPointsCommand>(
        R"({"RaceId": "r1", "Points": 5})");
    // An assertion that stops the test, because front() on an empty vector is undefined.
    ASSERT_EQ(bus->messages.size(), 1u);
    // any_cast needs the exact stored type, including the const inside the shared_ptr. A payload
    // published as another pointer type would throw bad_any_cast here.
    const auto event =
        std::any_cast<std::shared_ptr<const Meta::BusEvents::EventRaceAddPoints>>(bus->messages.front());
    // The command names a single race, and the event must list that id and no other.
    EXPECT_EQ(event->ServerIdsOfRacesAffected, std::vector<std::string>{"r1"});
    EXPECT_EQ(event->Source, Meta::Progression::TroopsAcquireSource::Cheats);
    EXPECT_EQ(event->Points, 5);
}

// Follows the squad counter and the found set over three additions: footman twice, then a refused
// archer.
TEST_F(CheatCommandsTest, SquadAddNewTakesTheNextIdAndMarksTheUnitFoundOnce) {
    // The JSON gives no field position, so the squad itself reads @0, while the priority cell 7
    // travels as a separate argument.
    Run<CheatSquadAddNewCommand>(
        R"({"UnitKey": "footman", "Level": 3, "PriorityCell": 7, "AllowMerge": true})");
    // The same unit again, with the cell and merge flag left out, so they arrive as 0 and false.
    Run<CheatSquadAddNewCommand>(R"({"UnitKey": "footman", "Level": 1})");
    // Ids run 41 then 42 from the starting 40. The second footman has no FoundNewSquad line
    // because the first one put it in the found set. The order matters as well: the id is taken
    // first, then the mark, then the placement.
    EXPECT_EQ(calls,
              (Calls{"Squads.GetNextDataIdCounter()", "Squads.FoundNewSquad(footman)",
                     "PlayerSquads.AddNewSquad(41:footman:3@0, 7, true)", "Squads.GetNextDataIdCounter()",
                     "PlayerSquads.AddNewSquad(42:footman:1@0, 0, false)"}));

    // A refused placement keeps the advanced counter and the new found mark.
    calls.clear();
    playerSquads->refuse = true;
    // Archer has not been added before, so this run goes through the found step as well before the
    // placement throws.
    EXPECT_THROW(Run<CheatSquadAddNewCommand>(R"({"UnitKey": "archer", "Level": 1})"),
                 Ember::InvalidOperationException);
    EXPECT_EQ(calls, (Calls{"Squads.GetNextDataIdCounter()", "Squads.FoundNewSquad(archer)",
                            "PlayerSquads.AddNewSquad(43:archer:1@0, 0, false)"}));
    // Checks the recorder's own state besides the call list: the third id, 43, stays used up, so
    // the next squad would get 44.
    EXPECT_EQ(squads->counter, 43);
    EXPECT_TRUE(squads->found.count("archer"));
}

}  // namespace
