/*
 * Sets up a complete quest environment for tests: small JSON tables are laid over the game
 * configuration, services are registered in a locator, and the managers are then fetched from it.
 * The row builders produce JSON fragments that the constructor joins into tables. Messages, log
 * lines and grants end up in the bus, the logger and the grants list, where tests read them.
 * Rewards still reach the real reward manager, because the recorder forwards what it notes. The
 * season is not running after construction; a test that needs it calls Open first.
 */
#pragma once
// The quests over the game data with a small quest graph: node "A" (quests a1, a2) leads to
// "B" (quest b1) only; "B" leads to "A" or "C"; "C" (quest c1) leads nowhere. The special
// pool of the season holds premium rows p1..p3 and free rows f1..f4 on day 0, plus "late"
// rows from day 3; the ratio is Free 2 / Premium 1 on days 0..9 and nothing after. A recording
// bus, logger and reward manager; the regular pass runs season 1 from kSeasonStart.

#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "../economy/NoOffers.h"
#include "BattlePassFixture.h"
#include "config/IConfigManager.h"
#include "config/battle/FixtureConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/composition/Dependencies.h"
#include "meta/economy/EconomyServices.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/ContentManager.h"
#include "meta/progression/DailyQuestManager.h"
#include "meta/progression/QuestEvents.h"
#include "meta/progression/QuestManager.h"
#include "meta/progression/criteria/CriteriaKinds.h"
#include "records/core/SaveDataFile.h"
#include "records/progression/DailyQuestManagerSaveData.h"
#include "records/progression/QuestManagerSaveData.h"
#include "services/ILogger.h"
#include "services/economy/IRewardManager.h"

namespace QuestTesting {

constexpr int64_t kSeasonStart = 1'767'225'600;  // 2026-01-01 00:00 UTC, schedule row 1
constexpr int64_t kDaySeconds = 86400;

// Builds one member of the quest table, without a trailing comma, so callers put the separators
// between rows. The criteria text is pasted in as raw JSON and must be a complete object; by
// default the quest counts campaign wins.
inline std::string Quest(const std::string& key, int count, bool premium = false,
                         const std::string& criteria = R"({"questCriteriaWinCampaign": {}})") {
    return "\"" + key + R"(": {"Key": ")" + key + R"(", "Number": 0, "criteria": )" + criteria +
           R"(, "Count": )" + std::to_string(count) + R"(, "RewardSoft": 10, "RewardHard": 0, "RewardBattlepass": 5, )" +
           R"("Desctiption_Localized": "d", "IsPremium": )" + (premium ? "true" : "false") + "}";
}

// The row key is made from both ids, for example set_a and a1 give set_a_a1, so the same pair used
// twice in a table would collide.
inline std::string SetRow(const std::string& set, const std::string& quest) {
    const std::string key = set + "_" + quest;
    return "\"" + key + R"(": {"Key": ")" + key + R"(", "QuestSetId": ")" + set + R"(", "QuestId": ")" + quest + "\"}";
}

// Describes one direction only: B to A and A to B are separate rows, keyed B_A and A_B.
inline std::string Edge(const std::string& from, const std::string& to) {
    const std::string key = from + "_" + to;
    return "\"" + key + R"(": {"Key": ")" + key + R"(", "QuestNodeId": ")" + from + R"(", "NextQuestNodeId": ")" + to +
           "\"}";
}

// The key comes from the caller here, unlike in SetRow and Edge. Order is 0 in all rows, so it
// can't decide between two rows of the same Day.
inline std::string PoolRow(const std::string& key, const std::string& quest, int day) {
    return "\"" + key + R"(": {"Key": ")" + key + R"(", "QuestSetSpecialId": "pool", "QuestId": ")" + quest +
           R"(", "Day": )" + std::to_string(day) + R"(, "Order": 0})";
}

// Keeps errors and warnings in the order they were logged, so tests can check them by index; plain
// log messages are dropped.
struct Logger final : Meta::Managers::ILogger {
    void LogError(const std::string& message) override { errors.push_back(message); }
    void Log(const std::string&) override {}
    void LogWarning(const std::string& message) override { warnings.push_back(message); }
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

// One recorded call. For currency, What is the currency key; for battle pass points it is "bp:"
// plus the pass type, and Category and ItemId stay empty.
struct Grant {
    std::string What;
    int32_t Amount;
    Meta::Core::PlacementTokenPtr Token;
    std::optional<std::string> Category;
    std::optional<std::string> ItemId;
};

// Records each grant, then hands it to the reward manager it decorates.
struct RecordingRewards final : Meta::Managers::IRewardManager, Meta::Core::ServiceLocation::IServiceLocation {
    // Keeps a reference to the caller's list, so that list has to outlive the recorder.
    explicit RecordingRewards(std::vector<Grant>& grants) : grants_(grants) {}
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& locator) override {
        // The unwrapped instance is needed because this recorder is itself the wrapper for the
        // interface; asking for the wrapped one would lead back here. Until this has run, inner_
        // is null and the two grant methods can't be called.
        inner_ = locator.GetInstanceUnwrapped<Meta::Managers::IRewardManager>();
    }
    void AddCurrencyDelayed(const Model::Configs::CurrencyConfig& currency, int32_t amount,
                            Meta::Core::PlacementTokenPtr token, const Meta::Economy::CurrencyChangeInfo& info) override {
        // Recorded before forwarding, so the grant is listed even if the inner manager throws.
        grants_.push_back({currency.Key(), amount, token, info.Category, info.ItemId});
        inner_->AddCurrencyDelayed(currency, amount, token, info);
    }
    void AddBattlePassPointsDelayed(const std::string& type, int32_t points, Meta::Core::PlacementTokenPtr token) override {
        grants_.push_back({"bp:" + type, points, token, std::nullopt, std::nullopt});
        inner_->AddBattlePassPointsDelayed(type, points, token);
    }

private:
    std::vector<Grant>& grants_;
    std::shared_ptr<Meta::Managers::IRewardManager> inner_;
};

struct Options {
    // p1 and p3 get this day and p2 the day after it: with 0, p2 falls on day 1.
    int premiumDay = 0;  // the Day of the premium pool rows
    // Appended directly behind the last quest row, so a non-empty value must begin with a comma.
    std::string extraQuests;
};

// The members at the end of the struct are initialised before the constructor body, which is why
// it can use config, bus and logger. The reward wrapper captures this, so the object must stay
// where it was built and not be copied or moved.
struct Quests : MetaStateTesting::MetaState {
    explicit Quests(const Options& options = {}) {
        // The targets differ on purpose: "six" is quickly reached, while "big" at 300000 stays
        // open even after the large step of CompleteAllQuests. "done_a" counts completed quests of
        // set_a instead of campaign wins.
        config.SetTable("quest", "{" + Quest("a1", 10) + ",\n" + Quest("a2", 10) + ",\n" + Quest("b1", 10) + ",\n" +
                                     Quest("c1", 10) + ",\n" + Quest("six", 6) + ",\n" + Quest("big", 300000) + ",\n" +
                                     Quest("prem", 10, true) + ",\n" + Quest("p1", 10, true) + ",\n" +
                                     Quest("p2", 10, true) + ",\n" + Quest("p3", 10, true) + ",\n" +
                                     Quest("f1", 10) + ",\n" + Quest("f2", 10) + ",\n" + Quest("f3", 10) + ",\n" +
                                     Quest("f4", 10) + ",\n" + Quest("late", 10) + ",\n" +
                                     Quest("done_a", 5, false, R"({"questCriteriaCompleteQuest": {"QuestSetId": "set_a"}})") +
                                     options.extraQuests + "}");
        config.SetTable("questSet", R"({"set_a": {"Key": "set_a"}, "set_b": {"Key": "set_b"}, "set_c": {"Key": "set_c"}})");
        config.SetTable("questSetNested", "{" + SetRow("set_a", "a1") + ",\n" + SetRow("set_a", "a2") + ",\n" +
                                              SetRow("set_b", "b1") + ",\n" + SetRow("set_c", "c1") + "}");
        config.SetTable("questNode", R"({"A": {"Key": "A", "QuestSetId": "set_a"}, "B": {"Key": "B", "QuestSetId": "set_b"},
                                         "C": {"Key": "C", "QuestSetId": "set_c"}})");
        config.SetTable("questNodeNested", "{" + Edge("A", "B") + ",\n" + Edge("B", "A") + ",\n" + Edge("B", "C") + "}");
        config.SetTable("questSetSpecial", R"({"pool": {"Key": "pool"}})");
        const std::string pd = std::to_string(options.premiumDay);
        // Pool order differs from Day order: the sort must put p3 (Day 0) before p2.
        config.SetTable("questSetSpecialNested",
                        "{" + PoolRow("r_p1", "p1", options.premiumDay) + ",\n" + PoolRow("r_p2", "p2", options.premiumDay + 1) +
                            ",\n" + PoolRow("r_p3", "p3", options.premiumDay) + ",\n" + PoolRow("r_late", "late", 1) +
                            ",\n" + PoolRow("r_f1", "f1", 0) + ",\n" + PoolRow("r_f2", "f2", 0) + ",\n" +
                            PoolRow("r_f3", "f3", 0) + ",\n" + PoolRow("r_f4", "f4", 0) + "}");
        config.SetTable("questRatioSchedule", R"({"ratio": {"Key": "ratio"}})");
        config.SetTable("questRatioScheduleNested",
                        R"({"ratio_main": {"Key": "ratio_main", "SheduleId": "ratio", "DayStart": 0, "DayEnd": 9, "Free": 2, "Premium": 1}})");
        config.SetTable("battlepassSettings",
                        R"({"settings": {"Key": "settings", "BattlepassLinkId": "battlepass_link_season_1", "InitialDailyQuestNodeId": "A",
                            "QuestSetSpecialId": "pool", "ScheduleRatioId": "ratio"}})");
        // Aliasing an empty shared_ptr gives a pointer that owns nothing and deletes nothing; the
        // configuration remains the property of the config member.
        locator.Register<Model::Configs::IConfigManager>(
            std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config.Manager()));
        locator.Register<Meta::Core::Bus::IBusPublisher>(bus);
        locator.Register<Meta::Managers::ILogger>(logger);
        Meta::Dependencies::RegisterCriteriaProcessors(locator);
        Meta::Dependencies::RegisterEconomy(locator);
        Meta::Dependencies::RegisterServerWallet(locator);
        locator.Register<Meta::Managers::GloryRoadService>(std::make_shared<ProgressionTesting::GloryRoad>());
        Meta::Dependencies::RegisterProgression(locator);
        // Wraps the reward manager registered by the calls above. The factory ties the recorder to
        // this object's grants list, which makes its entries visible to the test.
        locator.Wrap<Meta::Managers::IRewardManager>(std::function<std::shared_ptr<Meta::Managers::IRewardManager>()>(
            [this] { return std::make_shared<RecordingRewards>(grants); }));
        locator.Register<Meta::Managers::OfferService>(EconomyTesting::NoOffersFactory());
        locator.Register<Meta::Managers::ICriteriaUIHelper>(std::make_shared<Meta::Managers::DummyCriteriaUIHelper>());
        locator.Register<Meta::Managers::IQuestPointWatcher>(std::make_shared<BattlePassTesting::Watcher>());
        // Six hours into day 0 of the season, so that a test doesn't begin exactly on a day
        // boundary.
        clock->SetTimestamp(kSeasonStart + 6 * 3600);
    }

    template <class T>
    T& Get() {
        return *locator.GetInstance<T>();
    }
    Meta::Managers::QuestManager& Manager() { return Get<Meta::Managers::QuestManager>(); }
    Meta::Managers::DailyQuestManager& Daily() { return Get<Meta::Managers::DailyQuestManager>(); }
    // Gives the live section that the manager works on. Tests put entries here before their first
    // call to Manager() to imitate a loaded save.
    Meta::Managers::SaveData::Quests::QuestManagerSaveData& QuestSave() {
        return Section<Meta::Managers::SaveData::Quests::QuestManagerSaveData>();
    }
    Meta::Managers::SaveData::DailyQuests::DailyQuestManagerSaveData& DailySave() {
        return Section<Meta::Managers::SaveData::DailyQuests::DailyQuestManagerSaveData>();
    }
    int32_t Seed() { return Section<Meta::Managers::SaveData::RandomData>().RandomSeed; }

    // Starts season 1 and unlocks the daily quests.
    void Open() {
        // Left out of the constructor so that tests of QuestManager alone can activate quests by
        // hand, without a season adding its own.
        Get<Meta::Managers::BattlePassManager>().ActivateFirstTime();
        Get<Meta::Managers::ContentManager>().Unlock(*config->Alias()->ContentDailyQuestIdRef());
    }
    int32_t Progress(const std::string& id) {
        // Reads the live progress from the checker, not SavedProgress. The id must be active and
        // have a checker; a saved quest missing from the table has none, so this would dereference
        // null.
        return Meta::Managers::QuestManager::Checker(*Manager().ActiveQuests().Item(id))->Progress();
    }
    // Counts one campaign win for every win-campaign quest.
    void WinCampaign() {
        // Reaches the checkers registered with the processor. A quest already at its target is no
        // longer registered and doesn't move.
        Get<Meta::Managers::BasicCriteriaProcessor<Meta::Managers::CriteriaWinCampaign>>().Process();
    }
    std::vector<std::string> ActiveIds() {
        std::vector<std::string> ids;
        for (auto&& e : Manager().ActiveQuests()) ids.push_back(e.first);
        return ids;
    }
    template <class E>
    std::vector<const E*> Events() const {
        // The pointers refer to messages stored by the bus, so fetch them again after clearing
        // bus->messages.
        return bus->All<E>();
    }

    // Starts from the game's configuration files; SetTable in the constructor then replaces single
    // tables by name.
    Model::Configs::Testing::FixtureConfigManager config{EMBER_SOURCE_DIR "/data/configs"};
    std::shared_ptr<BattlePassTesting::Bus> bus = std::make_shared<BattlePassTesting::Bus>();
    std::shared_ptr<Logger> logger = std::make_shared<Logger>();
    std::vector<Grant> grants;
};

// Grants nothing and counts its calls, so a test can tell an accepted claim (1) from a refused one
// (0).
struct NoReward final : Meta::Managers::IQuestRewardProcessor {
    void Reward() override { ++calls; }
    int calls = 0;
};

}  // namespace QuestTesting
