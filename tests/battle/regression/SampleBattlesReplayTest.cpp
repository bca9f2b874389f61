// Every sample battle of data/battles, replayed headless from its record and command log,
// must end as its committed golden says (winner, steps, battlefield hash): with 1 worker,
// with 16 (the hash compared after every step), and eight at once on threads, each on its
// own locator over one container, config manager and worker pool, prewarmed or not.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "battle/kit/ReplayKit.h"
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
            list.push_back({stem, ReadText(entry.path(), ""),
                            ReadText(BattlesFolder() / (stem + ".commands.json"), "{}")});
        }
        std::sort(list.begin(), list.end(), [](const Sample& a, const Sample& b) { return a.Name < b.Name; });
        return list;
    }();
    return samples;
}

// goldens.json: name to {"Winner": "Player" | "Enemy" | null, "PlayerWin", "Steps", "Hash"}.
Outcome Golden(const std::string& name) {
    static const boost::json::object goldens =
        boost::json::parse(ReadText(BattlesFolder() / "goldens.json", "{}")).as_object();
    const boost::json::value* entry = goldens.if_contains(name);
    if (entry == nullptr) {
        ADD_FAILURE() << "no golden for " << name;
        return {};
    }
    const boost::json::object& golden = entry->as_object();
    Outcome outcome;
    outcome.Finished = !golden.at("Winner").is_null();
    outcome.PlayerWin = golden.at("PlayerWin").as_bool();
    outcome.Steps = static_cast<int32_t>(golden.at("Steps").to_number<int64_t>());
    outcome.Hash = static_cast<int32_t>(golden.at("Hash").to_number<int64_t>());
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

TEST(SampleBattlesReplayTest, EverySampleMatchesItsGoldenWithOneAndSixteenWorkers) {
    ASSERT_FALSE(Samples().empty()) << "no sample records in " << BattlesFolder();
    for (const Sample& sample : Samples()) {
        SCOPED_TRACE(sample.Name);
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
}

TEST(SampleBattlesReplayTest, EightBattlesAtOnceOnThreadsMatchTheirGoldens) {
    ASSERT_FALSE(Samples().empty());
    // The prewarmed container and config rows, as the program plays them.
    TestKit::ReplayShared::Instance();
    ExpectEightAtOnceMatchTheirGoldens([](const Sample& sample) { return Play(sample, 16); });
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

}  // namespace
}  // namespace Battle
