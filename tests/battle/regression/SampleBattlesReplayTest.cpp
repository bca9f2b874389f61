// Every sample battle of data/battles, replayed headless from its record and command log,
// must end as its committed golden says (winner, steps, battlefield hash): with 1 worker and
// with 16 (the hash compared after every step); eight at once on threads over data that was
// not prewarmed; and as the built-in catalogue, replayed through the batch runner eight at
// once, each on its own locator over the one prewarmed container, config manager and worker
// pool. The catalogue is the folder, byte for byte, and names every built-in auto-test scenario.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "RegressionKit.h"
#include "battle/content/AutoTestsSharedDataRegistry.h"
#include "battle/input/BattleInfoJsonSettings.h"
#include "battle/kit/ReplayKit.h"
#include "battle/regression/BattleAutoTestsContainer.h"
#include "battle/regression/BattleGoldens.h"
#include "battle/wiring/BattleRunner.h"

namespace Battle {
namespace {

namespace fs = std::filesystem;

// The program's default budget.
constexpr int32_t kMaxSteps = 12000;

const fs::path& BattlesFolder() {
    static const fs::path folder = fs::path(EMBER_SOURCE_DIR) / "data" / "battles";
    return folder;
}

std::string ReadText(const fs::path& file, const std::string& missing) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return missing;
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Sample {
    std::string Name;
    std::string Record;
    std::string Commands;
    bool HasCommands = false;
};

struct Outcome {
    bool Finished = false;
    bool PlayerWin = false;
    int32_t Steps = 0;
    int32_t Hash = 0;
    std::vector<int32_t> Hashes;

    bool operator==(const Outcome& other) const {
        return Finished == other.Finished && PlayerWin == other.PlayerWin && Steps == other.Steps &&
               Hash == other.Hash;
    }
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << (o.Finished ? (o.PlayerWin ? "winner Player" : "winner Enemy") : "not finished") << ", "
               << o.Steps << " steps, hash " << o.Hash;
}

// Records are "<name>.json" beside "<name>.commands.json" (absent: no commands), in name order.
const std::vector<Sample>& Samples() {
    static const std::vector<Sample> samples = [] {
        std::vector<Sample> list;
        for (const auto& entry : fs::directory_iterator(BattlesFolder())) {
            const std::string file = entry.path().filename().string();
            const std::string stem = entry.path().stem().string();
            if (entry.path().extension() != ".json" || file == "goldens.json" ||
                stem.find('.') != std::string::npos) {
                continue;
            }
            const fs::path commands = BattlesFolder() / (stem + ".commands.json");
            list.push_back({stem, ReadText(entry.path(), ""), ReadText(commands, "{}"), fs::exists(commands)});
        }
        std::sort(list.begin(), list.end(), [](const Sample& a, const Sample& b) { return a.Name < b.Name; });
        return list;
    }();
    return samples;
}

const BattleGoldens& Goldens() {
    static const BattleGoldens goldens = ParseBattleGoldens(ReadText(BattlesFolder() / "goldens.json", "{}"));
    return goldens;
}

Outcome Golden(const std::string& name) {
    const auto golden = Goldens().find(name);
    if (golden == Goldens().end()) {
        ADD_FAILURE() << "no golden for " << name;
        return {};
    }
    Outcome outcome;
    outcome.Finished = golden->second.Finished;
    outcome.PlayerWin = golden->second.PlayerWin;
    outcome.Steps = golden->second.Steps;
    outcome.Hash = golden->second.Hash;
    return outcome;
}

// Steps until the war ends or the budget is spent; the step in which the war ends counts.
Outcome PlayOn(IServiceLocator& locator, const Sample& sample) {
    BattleRunner runner;
    runner.Initialize(locator, sample.Record, sample.Commands);
    runner.StartWar();
    Outcome outcome;
    bool running = true;
    while (running && outcome.Steps < kMaxSteps) {
        running = runner.Step();
        ++outcome.Steps;
        outcome.Hashes.push_back(runner.BattlefieldHash());
    }
    outcome.Finished = runner.IsFinished();
    outcome.PlayerWin = runner.IsPlayerWin();
    outcome.Hash = runner.BattlefieldHash();
    runner.Finish();
    return outcome;
}

Outcome Play(const Sample& sample, int workers) {
    TestKit::ReplayKit kit(workers);
    return PlayOn(kit.Locator, sample);
}

// Eight battles at once, each on a thread of its own, every one against its golden.
void ExpectEightAtOnceMatchTheirGoldens(const std::function<Outcome(const Sample&)>& play) {
    std::vector<Outcome> goldens;
    for (const Sample& sample : Samples()) {
        goldens.push_back(Golden(sample.Name));
    }
    constexpr size_t kBattles = 8;
    std::vector<Outcome> outcomes(kBattles);
    std::vector<std::string> failures(kBattles);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < kBattles; ++i) {
        threads.emplace_back([i, &outcomes, &failures, &play] {
            try {
                outcomes[i] = play(Samples()[i % Samples().size()]);
            } catch (const std::exception& e) {
                failures[i] = e.what();
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (size_t i = 0; i < kBattles; ++i) {
        const size_t sample = i % Samples().size();
        EXPECT_EQ(failures[i], "") << Samples()[sample].Name;
        EXPECT_EQ(outcomes[i], goldens[sample]) << Samples()[sample].Name << " on thread " << i;
    }
}

TEST(SampleBattlesReplayTest, TheSampleFolderHoldsRecords) {
    EXPECT_FALSE(Samples().empty()) << "no sample records in " << BattlesFolder();
}

// One case per sample, so that the samples replay side by side.
class EverySample : public ::testing::TestWithParam<size_t> {};

TEST_P(EverySample, MatchesItsGoldenWithOneAndSixteenWorkers) {
    const Sample& sample = Samples()[GetParam()];
    const Outcome golden = Golden(sample.Name);
    const Outcome one = Play(sample, 1);
    EXPECT_EQ(one, golden);
    const Outcome sixteen = Play(sample, 16);
    EXPECT_EQ(sixteen, golden);
    ASSERT_EQ(sixteen.Hashes.size(), one.Hashes.size());
    for (size_t i = 0; i < one.Hashes.size(); ++i) {
        ASSERT_EQ(sixteen.Hashes[i], one.Hashes[i]) << "step " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(SampleBattlesReplayTest, EverySample, ::testing::Range<size_t>(0, Samples().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) { return Samples()[info.param].Name; });

// The forms bench battle (about 100 units a side that jump, devour, teleport, summon and take
// their forms) hashes alike after every step on 1 and on 16 workers, over the benched steps.
TEST(SampleBattlesReplayTest, TheFormsBenchBattleHashesAlikeOnOneAndSixteenWorkers) {
    const std::string record = ReadText(BattlesFolder() / "bench" / "bench_forms.json", "");
    ASSERT_FALSE(record.empty());
    auto hashes = [&record](int workers) {
        TestKit::ReplayKit kit(workers);
        BattleRunner runner;
        runner.Initialize(kit.Locator, record, "{}");
        runner.StartWar();
        std::vector<int32_t> list;
        for (int step = 0; step < 300 && runner.Step(); ++step) {
            list.push_back(runner.BattlefieldHash());
        }
        runner.Finish();
        return list;
    };
    const std::vector<int32_t> one = hashes(1);
    const std::vector<int32_t> sixteen = hashes(16);
    ASSERT_EQ(one.size(), 300u);
    ASSERT_EQ(sixteen.size(), one.size());
    for (size_t i = 0; i < one.size(); ++i) {
        ASSERT_EQ(sixteen[i], one[i]) << "step " << i + 1;
    }
}

// The samples that have a golden, in name order: what the built-in catalogue holds.
std::vector<Sample> SamplesWithGoldens() {
    std::vector<Sample> list;
    for (const Sample& sample : Samples()) {
        if (Goldens().contains(sample.Name)) {
            list.push_back(sample);
        }
    }
    return list;
}

TEST(SampleBattlesReplayTest, TheBuiltInCatalogueIsTheSampleFolderAsBuilt) {
    const std::vector<Sample> samples = SamplesWithGoldens();
    const auto& infos = BattleAutoTestsContainer::Infos();
    ASSERT_EQ(infos.size(), samples.size()) << "the build embeds data/battles as it was when built";
    for (size_t i = 0; i < infos.size(); ++i) {
        SCOPED_TRACE(samples[i].Name);
        const BattleGolden& golden = Goldens().at(samples[i].Name);
        EXPECT_EQ(infos[i].BattleInfo, samples[i].Record);
        EXPECT_EQ(infos[i].UserInput, samples[i].HasCommands ? samples[i].Commands : "{}");
        EXPECT_EQ(infos[i].MaxSteps, golden.Steps);
        EXPECT_EQ(infos[i].IsFinished, golden.Finished);
        EXPECT_EQ(infos[i].IsPlayerWin, golden.PlayerWin);
        EXPECT_EQ(infos[i].BattlefieldHash, golden.Hash);
    }
    // --write-goldens keeps this layout, so a rewrite touches only the entries it changes.
    EXPECT_EQ(FormatBattleGoldens(Goldens()), ReadText(BattlesFolder() / "goldens.json", ""));
}

TEST(SampleBattlesReplayTest, EveryBuiltInScenarioHasASampleRecord) {
    std::set<std::string> named;
    for (const auto& info : BattleAutoTestsContainer::Infos()) {
        const auto record =
            Utils::JsonConverters::BattleInfoJsonSettings::Serializer().Deserialize<Meta::Modes::BattleInfo>(
                info.BattleInfo);
        if (record.AutoTestKey) {
            named.insert(*record.AutoTestKey);
        }
    }
    for (const std::string& key : AutoTestsSharedDataRegistry::BuiltInKeys()) {
        EXPECT_TRUE(named.contains(key)) << "no sample record in data/battles names the scenario " << key;
    }
}

// Nothing is walked before the threads start: every row, lookup and document is first read
// by whichever battle needs it, as on a server that reads one row the walk missed.
TEST(SampleBattlesReplayTest, EightBattlesAtOnceOverDataNotPrewarmedMatchTheirGoldens) {
    ASSERT_FALSE(Samples().empty());
    const auto configs = TestKit::DataConfigManager();
    BattleConfigsContainer container(
        std::make_shared<BattleConfigManagerFileDataProvider>(EMBER_SOURCE_DIR "/data/battle/Configs"));
    const auto jobs = TestKit::JobsOf(16);
    ExpectEightAtOnceMatchTheirGoldens([&](const Sample& sample) {
        Meta::Core::ServiceLocation::ServiceLocatorCore locator;
        ServerDependencies::CreateBattle(locator, std::make_shared<TestKit::RecordingLogger>(), configs, container,
                                         jobs);
        return PlayOn(locator, sample);
    });
}

TEST(SampleBattlesReplayTest, TheBuiltInCatalogueReplaysEightAtOnceWithoutADifference) {
    // Everything shared is built before the batch starts: the prewarmed container and config
    // rows. No battle runs before it, so a row left unwarmed would race here.
    TestKit::ReplayShared& shared = TestKit::ReplayShared::Instance();
    const std::vector<Sample> samples = SamplesWithGoldens();
    std::ostringstream out;
    const std::vector<TestKit::TestInfo> records = TestKit::Runner::ValidateAllTests(
        shared.Configs, shared.Container, TestKit::PatientJobs(), TestKit::SharedLogger(), {}, nullptr, out, 8);
    ASSERT_EQ(records.size(), BattleAutoTestsContainer::Infos().size());
    for (size_t i = 0; i < records.size(); ++i) {
        const std::string name = i < samples.size() ? samples[i].Name : records[i].Key;
        EXPECT_EQ(records[i].Key, std::to_string(i));
        EXPECT_FALSE(records[i].Failed) << name << ": " << records[i].FailedReason;
    }
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace Battle
