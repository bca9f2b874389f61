/*
 * Turns short helper calls into JSON config tables, then wires the battle pass managers and
 * recording doubles into one service locator. The row helpers build the text, the BattlePasses
 * constructor loads it and registers the services, and the accessors fetch managers and save
 * sections afterwards. A test prepares a state through a manager or straight in the save, acts,
 * and reads the save, the wallet or the doubles. The fixture and the locator share the doubles, so
 * calls made by a manager are visible to the test.
 */
#pragma once
// Both battle passes over the game data with small test passes: the links "small" (steps 50,
// endless 200, levels 1..10), "wide" (100, 500, 1..30) and "small2" (like small), each with a
// free and a premium currency reward per level and a loop row; "gappy" lacks the premium row of
// level 2 and names no reward at free level 2; "orphan" has no arena settings row. Two
// consecutive regular seasons of "small" run from kSeason1 to kSeason2 to kSeason3. A bus that
// records each event with the claimed state a probe sees at that moment, a recording quest
// point watcher and daily quest service, and the wallet with the reward manager.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "../../config/OfferRegistryFakes.h"
#include "../state/MetaStateFixture.h"
#include "ProgressionFixture.h"
#include "config/IConfigManager.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/BattlepassTypeConfig.h"
#include "meta/composition/Dependencies.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/DailyQuestManager.h"
#include "meta/progression/IBattlePassArenaValidator.h"
#include "meta/progression/IQuestPointWatcher.h"
#include "records/progression/BattlePassArenaManagerSaveData.h"
#include "records/progression/BattlePassManagerSaveData.h"
#include "services/IBusPublisher.h"
#include "services/economy/IPlayerWalletManager.h"

namespace BattlePassTesting {

constexpr int64_t kSeason1 = ProgressionTesting::kDay;
// Ten days in seconds, 864000; one season ends at the very second the next one starts.
constexpr int64_t kSeason2 = kSeason1 + 10 * 86400;
constexpr int64_t kSeason3 = kSeason2 + 10 * 86400;

// Returns one quoted key with its object, without outer braces or a trailing comma, so callers
// join the rows. Text is inserted unescaped and must contain no quotes or backslashes.
inline std::string Link(const std::string& key, int step, int endless) {
    return "\"" + key + R"(": {"Key": ")" + key + R"(", "ExperienceStep": )" + std::to_string(step) +
           R"(, "ExperienceStepEndlessLevel": )" + std::to_string(endless) + "}";
}

inline std::string LevelRow(const std::string& link, int level, const std::string& type, const std::string& reward,
                            bool shortcut) {
    // Joins link, type and level, as in small_free_3, so rows stay distinct as long as no two
    // share all three parts.
    const std::string key = link + "_" + type + "_" + std::to_string(level);
    return "\"" + key + R"(": {"Key": ")" + key + R"(", "BattlepassLinkId": ")" + link + R"(", "Level": )" +
           std::to_string(level) + R"(, "Type": ")" + type + R"(", "RewardId": ")" + reward +
           R"(", "IsShortcut": )" + (shortcut ? "true" : "false") + "}";
}

inline std::string ScheduleRow(const std::string& key, int number, int64_t startAt, int64_t endAt) {
    return "\"" + key + R"(": {"Key": ")" + key + R"(", "BattlepassLinkId": "small", "Number": )" +
           std::to_string(number) + R"(, "StartAt": )" + std::to_string(startAt) + R"(, "EndAt": )" +
           std::to_string(endAt) + "}";
}

// Free rows grant reward_gold_small (250 gold), premium rows reward_gems_small (20 gems), the loop
// row reward_gold_large (1000 gold).
inline std::string PassLevels(const std::string& link, int max, const std::set<int>& freeShortcuts = {},
                              const std::set<int>& premiumShortcuts = {}) {
    std::string rows;
    for (int level = 1; level <= max; ++level) {
        rows += LevelRow(link, level, "free", "reward_gold_small", freeShortcuts.count(level) != 0) + ",\n";
        rows += LevelRow(link, level, "premium", "reward_gems_small", premiumShortcuts.count(level) != 0) + ",\n";
    }
    // Closes the list: the rows above end in a comma and this one does not. It sits at level max,
    // and its type keeps its key, such as small_loop_10, apart from the free and premium rows of
    // that level.
    return rows + LevelRow(link, max, "loop", "reward_gold_large", false);
}

// Event is a plain pointer without ownership, and Type is what tells which class it points to.
struct Message {
    std::type_index Type;
    const void* Event;
    bool ProbeSaw;
};

struct Bus final : Meta::Core::Bus::IBusPublisher {
    void PublishEvent(Meta::Core::Bus::BusMessage message) override {
        // The probe runs inside the publish call, so it sees the state at that moment and not what
        // the publisher does afterwards. Type and Event are copied here, before the next line
        // moves the message away.
        messages.push_back({message.Type, message.Event, probe ? probe() : false});
        // The message itself is stored for the life of the bus, next to the raw pointer taken from
        // it.
        kept.push_back(std::move(message));
    }
    // Returns events in publishing order. The match is on the exact type, so asking for a base
    // class does not find events published as a derived one; this check is also what makes the
    // cast from void valid.
    template <class E>
    std::vector<const E*> All() const {
        std::vector<const E*> events;
        for (const auto& m : messages) {
            if (m.Type == typeid(E)) events.push_back(static_cast<const E*>(m.Event));
        }
        return events;
    }
    std::vector<std::type_index> Types() const {
        std::vector<std::type_index> types;
        for (const auto& m : messages) types.push_back(m.Type);
        return types;
    }

    std::function<bool()> probe;
    std::vector<Message> messages;
    std::vector<Meta::Core::Bus::BusMessage> kept;
};

struct Watcher final : Meta::Managers::IQuestPointWatcher {
    // Stores the calls separately, so a test can tell one addition of 300 from three of 100.
    void Add(int32_t points) override { added.push_back(points); }
    std::vector<int32_t> added;
};

struct DailyQuests final : Meta::Managers::DailyQuestManager {
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void Reset() override { ++resets; }
    int resets = 0;
};

struct Validator final : Meta::Managers::IBattlePassArenaValidator {
    Meta::CommandProcessor::CommandTask Validate(const std::optional<std::string>& linkId,
                                                 const std::optional<std::string>& signature) override {
        // Recorded whatever the preset answer is, so refused and pending requests are listed too.
        // Null becomes a marker text, which keeps it distinct from an empty string.
        calls.emplace_back(linkId.value_or("<null>"), signature.value_or("<null>"));
        return result;
    }
    std::vector<std::pair<std::string, std::string>> calls;
    // Accepts by default; a test assigns another task before the command to get a refusal or a
    // wait.
    Meta::CommandProcessor::CommandTask result = Meta::CommandProcessor::CommandTask::Completed();
};

struct BattlePasses : MetaStateTesting::MetaState {
    BattlePasses() {
        config.SetTable("battlepassLink", "{" + Link("small", 50, 200) + ",\n" + Link("wide", 100, 500) + ",\n" +
                                              Link("small2", 50, 200) + ",\n" + Link("gappy", 50, 200) + ",\n" +
                                              Link("orphan", 50, 200) + "}");
        // The two sets are shortcut levels: small has free ones at 3 and 5 and premium ones at 5
        // and 10, so level 5 has both.
        config.SetTable("battlepassLevels",
                        "{" + PassLevels("small", 10, {3, 5}, {5, 10}) + ",\n" + PassLevels("wide", 30) + ",\n" +
                            PassLevels("small2", 10) + ",\n" + PassLevels("orphan", 3) + ",\n" +
                            LevelRow("gappy", 1, "free", "reward_gold_small", false) + ",\n" +
                            LevelRow("gappy", 1, "premium", "reward_gems_small", false) + ",\n" +
                            LevelRow("gappy", 2, "free", "no_such_reward", false) + ",\n" +
                            LevelRow("gappy", 3, "free", "reward_gold_small", false) + ",\n" +
                            LevelRow("gappy", 3, "premium", "reward_gems_small", false) + "}");
        config.SetTable("battlepassSchedule", "{" + ScheduleRow("s1", 1, kSeason1, kSeason2) + ",\n" +
                                                  ScheduleRow("s2", 2, kSeason2, kSeason3) + "}");
        config.SetTable("battlepassArenaSettings",
                        R"({"set_small": {"Key": "set_small", "BattlepassLinkId": "small"},
                            "set_wide": {"Key": "set_wide", "BattlepassLinkId": "wide"},
                            "set_small2": {"Key": "set_small2", "BattlepassLinkId": "small2"},
                            "set_gappy": {"Key": "set_gappy", "BattlepassLinkId": "gappy"}})");
        // An aliasing shared_ptr over an empty owner: the locator gets a usable pointer but no
        // ownership, and never deletes the manager.
        locator.Register<Model::Configs::IConfigManager>(
            std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config.Manager()));
        locator.Register<Meta::Core::Bus::IBusPublisher>(bus);
        locator.Register<Meta::Managers::GloryRoadService>(std::make_shared<ProgressionTesting::GloryRoad>());
        locator.Register<Meta::Managers::BrambleSiegeService>(std::make_shared<ProgressionTesting::BrambleSiege>());
        Meta::Dependencies::RegisterProgression(locator);
        Meta::Dependencies::RegisterEconomy(locator);
        Meta::Dependencies::RegisterServerWallet(locator);
        locator.Register<Meta::Managers::IOfferService>(std::make_shared<Model::Configs::Testing::FakeOfferRegistry>());
        locator.Register<Meta::Managers::IQuestPointWatcher>(watcher);
        // The factory hands out the fixture's own double, so resets counted there can be read
        // through dailyQuests.
        locator.Wrap<Meta::Managers::DailyQuestManager>(
            std::function<std::shared_ptr<Meta::Managers::DailyQuestManager>()>([this] { return dailyQuests; }));
        locator.Register<Meta::Managers::IBattlePassArenaValidator>(validator);
        // One hour into the first season, so s1 is running unless a test moves the clock.
        clock->SetTimestamp(kSeason1 + 3600);
    }

    template <class T>
    T& Get() {
        return *locator.GetInstance<T>();
    }
    Meta::Managers::BattlePassManager& Regular() { return Get<Meta::Managers::BattlePassManager>(); }
    Meta::Managers::BattlePassArenaManager& Arena() { return Get<Meta::Managers::BattlePassArenaManager>(); }
    // Gives a reference into the save, so a test can set experience directly. Such a write
    // bypasses the manager and reports no points to the watcher.
    Meta::Managers::SaveData::BattlePass::BattlePassManagerSaveData& RegularSave() {
        return Section<Meta::Managers::SaveData::BattlePass::BattlePassManagerSaveData>();
    }
    Meta::Managers::SaveData::BattlePass::BattlePassArenaManagerSaveData& ArenaSave() {
        return Section<Meta::Managers::SaveData::BattlePass::BattlePassArenaManagerSaveData>();
    }
    const Model::Configs::BattlepassTypeConfig* NormalType() { return config->Alias()->BattlepassNormalTypeIdRef(); }
    const Model::Configs::BattlepassTypeConfig* ArenaType() { return config->Alias()->BattlepassArenaTypeIdRef(); }

    void UnlockArena() {
        Get<Meta::Managers::ContentManager>().Unlock(*config->ContentTable()->Item("arena_battle_pass"));
    }
    // An active arena pass over the link, at the given experience.
    Meta::Managers::BattlePassArenaManager& ArenaOn(const std::string& link, int32_t experience = 0,
                                                    int32_t number = 1) {
        UnlockArena();
        auto& arena = Arena();
        arena.ActivateBattlePass(link, number);
        // Written after activation, so the requested value is the one that remains. It is a total,
        // not a gain: 100 on wide, with steps of 100, means level 100 / 100 + 1 = 2.
        ArenaSave().Experience = experience;
        return arena;
    }
    int32_t Balance(const std::string& currency) {
        return Get<Meta::Managers::IPlayerWalletManager>().Get(*config->CurrencyTable()->Item(currency));
    }

    // Starts from the project's config folder; the constructor then sets the four battle pass
    // tables on top.
    Model::Configs::Testing::FixtureConfigManager config{EMBER_SOURCE_DIR "/data/configs"};
    std::shared_ptr<Bus> bus = std::make_shared<Bus>();
    std::shared_ptr<Watcher> watcher = std::make_shared<Watcher>();
    std::shared_ptr<DailyQuests> dailyQuests = std::make_shared<DailyQuests>();
    std::shared_ptr<Validator> validator = std::make_shared<Validator>();
};

}  // namespace BattlePassTesting
