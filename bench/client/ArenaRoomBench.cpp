// The bot room's catch-up as the arena page opens (a full run of the cycle limit on rooms of
// 100 and 1,000 players) and the list source's item reads over 1,000 rows: time per call,
// against a small share of a 16 ms frame.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "client/features/arena/PvpLeaderboard.h"
#include "client/features/arena/PvpRoomManager.h"
#include "config/economy/PvpRoomConfig.h"
#include "platform/Engine.h"
#include "platform/EngineRandom.h"
#include "platform/HeadlessEngine.h"
#include "platform/PlatformSettings.h"

namespace {

using Model::Configs::PvpRoomConfig;

// Times a bot room's simulated catch-up and the reading of leaderboard items, both on made-up
// data. BM_RoomCatchUp installs a headless engine, generates players from MakeRoom's config and
// then calls MakeSomeChanges repeatedly on one board; BM_DatasourceGetItem reads through a
// datasource laid over Rows. MaxCycles is both the limit in the config and the number requested,
// so a call asks for exactly as many cycles as the config allows.
constexpr int32_t MaxCycles = 24;

void AddRule(std::vector<Model::Configs::PvpRoomGenerationRuleConfig>& rules, int32_t weight, int32_t minPoints,
             int32_t maxPoints) {
    // The reference is valid only until the vector next grows, so the rule is filled in before
    // another is added.
    auto& rule = rules.emplace_back();
    rule.SetWeight(weight);
    rule.SetMinPoints(minPoints);
    rule.SetMaxPoints(maxPoints);
    rule.SetMinPower(100);
    rule.SetMaxPower(5000);
    rule.SetPowerDivider(10);
}

std::unique_ptr<PvpRoomConfig> MakeRoom(int32_t players) {
    auto room = std::make_unique<PvpRoomConfig>();
    room->SetKey("bench");
    room->SetMinPoints(0);
    room->SetMaxPoints(3000);
    room->SetTotalCount(players);
    AddRule(room->GenerationRules, 3, 0, 1500);
    AddRule(room->GenerationRules, 1, 1500, 3000);
    AddRule(room->SettleRules, 1, 0, 300);
    auto timing = std::make_unique<Model::Configs::PvpRoomSimulationTimingConfig>();
    // Integer division ties the work to the room size: 100 players give 5 to 10 per cycle, 1000
    // give 50 to 100. Under 20 players the minimum would be 0.
    timing->SetPlayersPerCycleMin(players / 20);
    timing->SetPlayersPerCycleMax(players / 10);
    timing->SetCycleDuration(3600);
    timing->SetMaxCycles(MaxCycles);
    room->SetSimulationTiming(std::move(timing));
    auto& rule = room->SimulationRules.emplace_back();
    // The filter spans the same 0 to 3000 points as the room.
    rule.SetFilterPointsMin(0);
    rule.SetFilterPointsMax(3000);
    rule.SetPointsChangeMin(-40);
    rule.SetPointsChangeMax(80);
    return room;
}

// Both installs are process-wide. BM_RoomCatchUp removes the engine when it ends; the settings
// stay.
void InstallEngine() {
    Platform::PlatformSettings::Install(std::make_shared<const Platform::PlatformSettings>());
    Platform::Engine::Install(std::make_shared<Platform::HeadlessEngine>());
}

void BM_RoomCatchUp(benchmark::State& state) {
    InstallEngine();
    const auto room = MakeRoom(static_cast<int32_t>(state.range(0)));
    std::vector<Client::PvpLeaderBoardItemDto> players;
    Client::Arena::PvpRoomLeaderboard board(players, nullptr);
    board.GeneratePlayers(*room);
    for (auto _ : state) {
        // The board is not regenerated, so each catch-up continues from where the last one left
        // the players.
        board.MakeSomeChanges(MaxCycles);
        benchmark::DoNotOptimize(players.data());
    }
    Platform::Engine::Install(nullptr);
}
BENCHMARK(BM_RoomCatchUp)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Rows in descending order of points: with 1000 rows, row 0 has 10000 and row 999 has 10. GetItem
// does no bounds check, so an index must lie between 0 and count - 1.
class Rows final : public Client::Arena::ILeaderboard {
public:
    explicit Rows(int32_t count) : rows_(static_cast<size_t>(count)) {
        for (int32_t i = 0; i < count; ++i) rows_[static_cast<size_t>(i)].Points = 10 * (count - i);
    }
    int32_t GetPlaceForRating(int32_t) override { return -1; }
    int32_t TotalCount() override { return static_cast<int32_t>(rows_.size()); }
    Client::PvpLeaderBoardItemDto& GetItem(int32_t rowIndex) override { return rows_[static_cast<size_t>(rowIndex)]; }
    void Prewarm(int32_t, int32_t) override {}

private:
    std::vector<Client::PvpLeaderBoardItemDto> rows_;
};

void BM_DatasourceGetItem(benchmark::State& state) {
    Rows rows(1000);
    Client::Arena::PvpLeaderBoardItem player;
    Client::PvpLeaderBoardItemDto own;
    own.Place = 500;
    own.IsPlayer = true;
    player.SetItem(own);
    // Takes the player and the rows declared above it, which therefore outlive it.
    Client::Arena::PvpLeaderboardDatasource source(player, rows);
    int32_t index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&source.GetItem(index));
        // Wraps at the source's own count, which may differ from the number of rows; the
        // TotalCount call is timed along with the read.
        index = index + 1 == source.TotalCount() ? 0 : index + 1;
    }
}
BENCHMARK(BM_DatasourceGetItem);

}  // namespace
