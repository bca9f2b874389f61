// The server's replay of a player's journal: about a thousand recorded commands over squads,
// heroes, card and lucky chests, a currency offer and the VIP subscription, run through the
// journal helper on a fresh state over the shipped data tables, every state hash verified.

#include <benchmark/benchmark.h>

#include <any>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "MetaStateFixture.h"
#include "base/Exceptions.h"
#include "config/ConfigManager.h"
#include "config/FileConfigStorage.h"
#include "config/IConfigStoragePrewarmer.h"
#include "meta/army/FormationService.h"
#include "meta/army/HeroesManager.h"
#include "meta/composition/Dependencies.h"
#include "meta/progression/IBattlePassArenaValidator.h"
#include "meta/progression/ProgressionServices.h"
#include "meta/progression/IQuestPointWatcher.h"
#include "meta/progression/criteria/ICriteriaUIHelper.h"
#include "meta/state/IOfferScheduleValidator.h"
#include "meta/state/ISaveDataHashProvider.h"
#include "records/army/PlayerData.h"
#include "records/army/PlayerSquadsSaveData.h"
#include "records/core/JournalRecord.h"
#include "records/economy/VipServiceSaveData.h"
#include "services/IAnalyticsManager.h"
#include "services/IBusPublisher.h"
#include "services/ILogger.h"

namespace {

using Meta::Journal::JournalRecord;
using Meta::Journal::JournalRecordExtended;

constexpr int64_t kNow = 1'767'225'600;
constexpr size_t kCommands = 1000;
// The dearest step of the shipped lucky chest sequence.
constexpr int32_t kLuckyPrice = 150;

struct QuietBus final : Meta::Core::Bus::IBusPublisher {
    void PublishEvent(Meta::Core::Bus::BusMessage) override {}
};
struct QuietLogger final : Meta::Managers::ILogger {
    void LogError(const std::string&) override {}
    void Log(const std::string&) override {}
    void LogWarning(const std::string&) override {}
};
struct QuietAnalytics final : Meta::Managers::IAnalyticsManager {
    void AddPayloadField(const void*, Meta::Managers::PayloadProperty, std::any) override {}
    void CopyPayloadField(const void*, const void*, Meta::Managers::PayloadProperty) override {}
};
struct QuietWatcher final : Meta::Managers::IQuestPointWatcher {
    void Add(int32_t) override {}
};
struct AcceptingValidator final : Meta::Managers::IBattlePassArenaValidator {
    Meta::CommandProcessor::CommandTask Validate(const std::optional<std::string>&,
                                                 const std::optional<std::string>&) override {
        return Meta::CommandProcessor::CommandTask::Completed();
    }
};

// The journal holds no in-app purchase nor server schedule entry: anything of the kind is refused.
struct RefusingValidator final : Meta::Managers::IOfferScheduleValidator, Meta::Managers::IOfferPurchaseValidator {
    Meta::CommandProcessor::CommandTask Validate(const std::string&, int64_t, const std::string&) override {
        return Refused();
    }
    Meta::CommandProcessor::CommandTask Validate(const std::string&, const std::string&) override { return Refused(); }
    static Meta::CommandProcessor::CommandTask Refused() {
        return Meta::CommandProcessor::CommandTask::Failed(
            std::make_exception_ptr(Ember::InvalidOperationException("not in this journal")));
    }
};

// The shipped tables are read once and shared by every state, as the server shares them.
std::shared_ptr<Model::Configs::IConfigManager> Tables() {
    static const auto tables = std::make_shared<::Config::ConfigManager>(
        std::make_shared<::Config::FileConfigStorage>(std::filesystem::path(EMBER_SOURCE_DIR) / "data/configs",
                                                      std::make_shared<::Config::CompletedPrewarmer>()),
        nullptr);
    return tables;
}

// A born level-10 player with gold, gems and lucky points, two squads on the battlefield and
// one in the inventory, two heroes with shards to spare and a month of VIP.
struct Player : MetaStateTesting::MetaState {
    Player() : MetaState(MetaStateTesting::HostOnly{}) {
        clock->SetTimestamp(kNow);
        serverClock->SetNow(kNow);
        locator.Register<Model::Configs::IConfigManager>(Tables());
        locator.Register<Meta::Core::Bus::IBusPublisher>(std::make_shared<QuietBus>());
        locator.Register<Meta::Managers::ILogger>(std::make_shared<QuietLogger>());
        locator.Register<Meta::Managers::IAnalyticsManager>(std::make_shared<QuietAnalytics>());
        locator.Register<Meta::Managers::IQuestPointWatcher>(std::make_shared<QuietWatcher>());
        locator.Register<Meta::Managers::IBattlePassArenaValidator>(std::make_shared<AcceptingValidator>());
        locator.Register<Meta::Managers::ICriteriaUIHelper>(std::make_shared<Meta::Managers::DummyCriteriaUIHelper>());
        const auto validator = std::make_shared<RefusingValidator>();
        locator.Register<Meta::Managers::IOfferScheduleValidator>(validator);
        locator.Register<Meta::Managers::IOfferPurchaseValidator>(validator);
        Meta::Dependencies::RegisterServerWallet(locator);
        Meta::Dependencies::RegisterMeta(locator);

        auto& player = Section<Meta::Managers::SaveData::PlayerData>();
        player.WasBorn = true;
        player.CurrentLevel = 10;
        player.LastCompletedLevel = 9;
        auto& wallet = player.Wallet.WalletDictionary;
        wallet.SetItem("gold", 100'000);
        wallet.SetItem("gems", 100'000);
        wallet.SetItem("lucky_points", 1000);

        auto& squads = Section<Meta::Managers::SaveData::PlayerSquadsSaveData>();
        squads.SquadDataIdCounter = 3;
        squads.FoundSquads = {"footman", "archer", "raider"};
        // As saved, under the troops' squad names: the squads service builds its lists from these.
        squads.StoredBattlefieldSquads = {Meta::Army::SquadData(1, "footman_squad", 1, 0),
                                          Meta::Army::SquadData(2, "archer_squad", 1, 1)};
        squads.StoredInventorySquads = {Meta::Army::SquadData(3, "raider_squad", 1, 0)};

        // The start-up step a logged-in player has been through: the first formation holds the army.
        locator.GetInstance<Meta::Managers::FormationService>()->InitializeSystem();
        auto heroes = locator.GetInstance<Meta::Managers::HeroesManager>();
        heroes->AddHeroCard("ember_knight", 1000);
        heroes->AddHeroCard("ash_mage", 1000);

        Section<Meta::Managers::SaveData::Vip::VipServiceSaveData>().SetSubscriptionEndTs("vip", kNow + 30 * 86'400);
    }

    int32_t Hash() { return locator.GetInstance<Meta::Managers::SaveData::ISaveDataHashProvider>()->GetFullStateHash(); }

    // Null when the command ran.
    std::exception_ptr Run(const JournalRecord& record) {
        clock->SetTimestamp(record.Timestamp);
        serverClock->SetNow(record.Timestamp);
        try {
            const auto task = locator.GetInstance<Meta::Managers::JournalHelper>()->ExecuteCommand(record, false);
            if (!task.IsCompleted()) return std::make_exception_ptr(Ember::InvalidOperationException("left pending"));
            return task.Exception();
        } catch (...) {
            return std::current_exception();
        }
    }
};

std::string Message(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Ember::Exception& e) {
        return e.InnerException() ? e.Message() + " / " + Message(e.InnerException()) : e.Message();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

struct Step {
    std::string Type;
    std::string Data;
};

// One visit to the lobby: hero choices, squad moves, a card chest (and a lucky chest when the
// points allow) with the squads merged, a gem pack of gold, the VIP marks and daily bonus; the
// first visits also level the heroes up.
std::vector<Step> Cycle(int i, bool luckyChest) {
    const std::string hero = i % 2 == 0 ? "ember_knight" : "ash_mage";
    const std::string cell = std::to_string(i % 2 == 0 ? 7 : 0);
    std::vector<Step> steps = {
        {"HeroesSetActiveCommand", R"({"HeroKey":")" + hero + R"("})"},
        {"HeroesSetIsNewCommand", R"({"HeroKey":")" + hero + R"("})"},
        {"HeroesSkinsSelectCommand", R"({"HeroKey":")" + hero + R"(","HeroSkinKey":")" + hero + R"(_default"})"},
        {"SquadTryMoveBattlefieldSquadCommand", R"({"SquadId":1,"ToCellIndex":)" + cell + "}"},
        {"SquadDragToInventoryCommand", R"({"SquadIdUnderMouse":0,"SquadIdDragged":2,"IsBattlefieldDragSource":true})"},
        {"SquadAddToFirstFreeCellFromInventoryCommand", R"({"SquadId":2})"},
        {"CardChestOpenCommand", R"({"CardChestKey":"card_chest_bronze"})"},
        {"SquadMergeAllCommand", "{}"},
        {"OfferPayoutForCurrencyCommand",
         R"({"CurrencyChangeInfo":{"Category":"bank","ItemId":"bank_gold_pack"},"OfferConfigKey":"bank_gold_pack"})"},
        {"VipMarkVisitedCommand", R"({"SubscriptionKeys":["vip"]})"},
        {"VipGetDailyBonusCommand", R"({"SubscriptionKey":"vip"})"},
    };
    if (luckyChest) {
        steps.push_back({"LuckyChestOpenCommand", "{}"});
        steps.push_back({"LuckyChestPickCommand", R"({"Option":0,"LuckyCardMeat":{"FactionKey":null}})"});
        steps.push_back({"SquadMergeAllCommand", "{}"});
    }
    if (i < 4) steps.push_back({"HeroesUpgradeLevelCommand", R"({"HeroKey":")" + hero + R"("})"});
    return steps;
}

struct Journal {
    std::vector<JournalRecordExtended> Records;
    int32_t StartHash = 0;
    std::string Error;
};

// Recorded once on a device state: every command must run, and each record keeps the hash the
// device reached.
const Journal& Recorded() {
    static const Journal journal = [] {
        Journal j;
        std::unique_ptr<Player> state;
        try {
            state = std::make_unique<Player>();
        } catch (...) {
            j.Error = "setting up the player: " + Message(std::current_exception());
            return j;
        }
        Player& device = *state;
        j.StartHash = device.Hash();
        int64_t id = 0;
        for (int i = 0; j.Records.size() < kCommands && j.Error.empty(); ++i) {
            // Lucky points are capped, so the player opens a lucky chest when the card chests have
            // given enough for one.
            auto& wallet = device.Section<Meta::Managers::SaveData::PlayerData>().Wallet.WalletDictionary;
            const bool lucky = wallet.ContainsKey("lucky_points") && wallet.Item("lucky_points") >= kLuckyPrice;
            for (const auto& step : Cycle(i, lucky)) {
                ++id;
                const JournalRecord record(id, kNow + id * 60, step.Type, step.Data);
                if (const auto error = device.Run(record)) {
                    j.Error = "record " + std::to_string(id) + " " + step.Type + ": " + Message(error);
                    break;
                }
                j.Records.emplace_back(id, record.Timestamp, device.Hash(), step.Type, step.Data);
            }
        }
        return j;
    }();
    return journal;
}

void BM_ReplayJournal(benchmark::State& state) {
    const Journal& journal = Recorded();
    if (!journal.Error.empty()) {
        state.SkipWithError(journal.Error.c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto server = std::make_unique<Player>();
        if (server->Hash() != journal.StartHash) {
            state.SkipWithError("a fresh state starts on another hash");
            break;
        }
        state.ResumeTiming();
        std::string failure;
        for (const auto& record : journal.Records) {
            if (const auto error = server->Run(record)) {
                failure = "replay " + std::to_string(record.Id) + ": " + Message(error);
                break;
            }
        }
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            break;
        }
        state.PauseTiming();
        server.reset();
        state.ResumeTiming();
    }
    state.counters["commands"] = static_cast<double>(journal.Records.size());
    state.counters["commands/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(journal.Records.size()),
        benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ReplayJournal)->Unit(benchmark::kMillisecond);

}  // namespace
