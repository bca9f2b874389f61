// The seeded explorer (Explorer.h) over the shipped program: a fixed set of seeds, each its own
// case so they spread over the cores, from a new player, a mid-game player with an army and a
// player with every mode unlocked, on the 1080 x 1920 screen and a taller one with a safe area.
// EMBER_EXPLORER_SEEDS=N plays N more seeds from every start in the soak case and prints what it
// met (EMBER_EXPLORER_FIRST_SEED: the first of them, EMBER_EXPLORER_START: one start only);
// EMBER_EXPLORER_VERBOSE prints each run's steps and script.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Explorer.h"

namespace Ember::ExplorerTests {
namespace {

using Testing::ExplorerStart;

const std::vector<ExplorerStart>& Starts() {
    static const std::vector<ExplorerStart> starts = {
        {"new_player", "", 1080, 1920, std::nullopt},
        {"new_player_tall", "", 1080, 2400, Testing::ScreenRect{0, 90, 1080, 2190}},
        {"army", "army_setup", 1080, 1920, std::nullopt},
        {"army_tall", "army_setup", 1080, 2400, Testing::ScreenRect{0, 90, 1080, 2190}},
        {"every_mode", "explorer_every_mode", 1080, 1920, std::nullopt},
        {"every_mode_tall", "explorer_every_mode", 1080, 2400, Testing::ScreenRect{0, 90, 1080, 2190}},
    };
    return starts;
}

constexpr int32_t StepsPerRun = 120;

struct Case {
    size_t Start;
    uint64_t Seed;
};

std::vector<Case> FixedCases() {
    std::vector<Case> cases;
    const std::vector<uint64_t> seeds = {1, 2};
    for (size_t start = 0; start < Starts().size(); ++start) {
        for (const uint64_t seed : seeds) cases.push_back({start, seed + 100 * start});
    }
    return cases;
}

// The fault, the steps and the script; the stand-in game server keeps its player only over a
// device folder, so the replay names a fresh one.
std::string Report(const Testing::ExplorerStart& start, const Testing::ExplorerRun& run) {
    return run.Fault + "\nthe steps:\n" + run.Log +
           "the input script that replays it: ember client --stand-in-servers --persistent <fresh folder> --frames " +
           std::to_string(run.Frames) + " --settings <data/scenarios/" + (start.Settings.empty() ? "(none)" : start.Settings) +
           ".settings.json with screenWidth " + std::to_string(start.ScreenWidth) + ", screenHeight " +
           std::to_string(start.ScreenHeight) + (start.Safe ? " and the safe area" : "") + "> --input <these lines>\n" +
           run.Script;
}

class ExplorerSeed : public testing::TestWithParam<Case> {};

TEST_P(ExplorerSeed, EveryStepKeepsThePlayersRules) {
    const auto& start = Starts()[GetParam().Start];
    const auto run = Testing::Explore(start, GetParam().Seed, StepsPerRun);
    if (std::getenv("EMBER_EXPLORER_VERBOSE") != nullptr) {
        std::cout << Report(start, run) << run.States.size() << " states, the way home tried from " << run.WaysHome << "\n";
    }
    EXPECT_EQ(run.Fault, "") << Report(start, run);
    EXPECT_EQ(run.Steps, StepsPerRun) << run.Fault;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    return Starts()[info.param.Start].Name + "_seed_" + std::to_string(info.param.Seed);
}

INSTANTIATE_TEST_SUITE_P(Explorer, ExplorerSeed, testing::ValuesIn(FixedCases()), CaseName);

// The same seed plays the same run: the same input, step for step.
TEST(ExplorerTest, ASeedGivesTheSameRunTwice) {
    const auto& start = Starts()[4];
    const auto first = Testing::Explore(start, 7, 15);
    const auto second = Testing::Explore(start, 7, 15);
    EXPECT_EQ(first.Script, second.Script);
    EXPECT_EQ(first.Log, second.Log);
    EXPECT_FALSE(first.Script.empty());
}

// The way home is tried on copies of the run: what they do (their journal, the stand-ins' kept
// player, the device's files) must leave the run itself as it would have gone without them.
TEST(ExplorerTest, TheWaysHomeTriedOnCopiesLeaveTheRunAsItWas) {
    const auto& start = Starts()[2];
    const auto tried = Testing::Explore(start, 11, 40);
    const auto plain = Testing::Explore(start, 11, 40, false);
    EXPECT_EQ(tried.Fault, "");
    EXPECT_EQ(tried.Script, plain.Script);
    EXPECT_EQ(tried.Log, plain.Log);
    EXPECT_EQ(tried.KeptPlayer, plain.KeptPlayer);
    EXPECT_EQ(plain.WaysHome, 0);
    if (Testing::TriesWaysHomeOnCopies()) {
        EXPECT_GT(tried.WaysHome, 0);
    }
}

TEST(ExplorerTest, SoakOverMoreSeeds) {
    const char* count = std::getenv("EMBER_EXPLORER_SEEDS");
    if (count == nullptr) GTEST_SKIP() << "EMBER_EXPLORER_SEEDS=N plays N seeds from every start";
    const int seeds = std::atoi(count);
    const char* first = std::getenv("EMBER_EXPLORER_FIRST_SEED");
    const uint64_t from = first != nullptr ? std::strtoull(first, nullptr, 10) : 1000;
    std::set<std::string> screens;
    size_t states = 0;
    int64_t waysHome = 0;
    std::vector<std::string> faults;
    // Each finding with the first run and step that met it.
    std::map<std::string, std::string> screenFaults;
    int runs = 0;
    const char* only = std::getenv("EMBER_EXPLORER_START");
    for (const auto& start : Starts()) {
        if (only != nullptr && start.Name != only) continue;
        for (int i = 0; i < seeds; ++i) {
            const auto run = Testing::Explore(start, from + static_cast<uint64_t>(i), StepsPerRun);
            ++runs;
            screens.insert(run.Screens.begin(), run.Screens.end());
            states += run.States.size();
            waysHome += run.WaysHome;
            for (const auto& [fault, where] : run.ScreenFaults) {
                screenFaults.emplace(fault, "seed " + std::to_string(from + static_cast<uint64_t>(i)) + ", " + start.Name + ", " + where);
            }
            if (!run.Fault.empty()) faults.push_back(run.Fault);
            if (!run.Fault.empty() || std::getenv("EMBER_EXPLORER_VERBOSE") != nullptr) std::cout << Report(start, run) << "\n";
        }
    }
    std::cout << "explorer soak: " << runs << " runs, " << states << " states visited, " << screens.size()
              << " distinct screens, " << waysHome
              << " states the way home was tried from, " << faults.size() << " faults\n";
    for (const auto& screen : screens) std::cout << "  screen: " << screen << "\n";
    for (const auto& fault : faults) std::cout << "  fault: " << fault << "\n";
    std::cout << screenFaults.size() << " screen check findings\n";
    for (const auto& [fault, where] : screenFaults) std::cout << "  screen: " << fault << " [" << where << "]\n";
    EXPECT_TRUE(faults.empty());
}

}  // namespace
}  // namespace Ember::ExplorerTests
