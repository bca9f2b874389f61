#pragma once
// The battle modes that the battle and the meta rules both read (plain data).

#include <array>
#include <cstdint>
#include <string_view>

namespace Meta::Modes {

enum class BattleMode : int32_t {
    None = 0,
    Campaign = 1,
    Missions = 2,
    Arena = 3,
    HonorHunt = 4,
    EditorSimulation = 5,
    Replay = 6,
    TestBattle = 7,
    BrambleSiege = 8,
    AutoTest = 9,
    AutoTestBoss = 10,
    Library = 11,
    MissionsHard = 12,
    TournamentPvE = 13,
    TournamentPvP = 14,
};

// The mode predicates that battle set-up, battle systems and the client share.
namespace BattleModeExtensions {
constexpr bool IsMissions(BattleMode mode) { return mode == BattleMode::Missions || mode == BattleMode::MissionsHard; }
constexpr bool IsAutoTest(BattleMode mode) { return mode == BattleMode::AutoTest || mode == BattleMode::AutoTestBoss; }
// Boss battles: the boss fight and its auto-test.
constexpr bool IsBoss(BattleMode mode) { return mode == BattleMode::HonorHunt || mode == BattleMode::AutoTestBoss; }
// The PvE tournament counts too.
constexpr bool IsPvp(BattleMode mode) {
    return mode == BattleMode::Arena || mode == BattleMode::TournamentPvE || mode == BattleMode::TournamentPvP;
}
}  // namespace BattleModeExtensions

using BattleModeExtensions::IsBoss;

// The names in value order, from None (0), as records and messages write them.
inline constexpr std::array<std::string_view, 15> BattleModeNames = {
    "None",         "Campaign", "Missions",     "Arena",         "HonorHunt",
    "EditorSimulation", "Replay", "TestBattle", "BrambleSiege", "AutoTest",
    "AutoTestBoss", "Library",  "MissionsHard", "TournamentPvE", "TournamentPvP"};

// Empty for a value without a name.
constexpr std::string_view NameOfBattleMode(BattleMode mode) {
    const auto raw = static_cast<int32_t>(mode);
    return raw >= 0 && static_cast<size_t>(raw) < BattleModeNames.size() ? BattleModeNames[static_cast<size_t>(raw)]
                                                                         : std::string_view();
}

enum class ArenaBattleType : int32_t {
    NotApplicable = 0,
    RegularBattle = 1,
    ExtraBattle = 2,
    Revenge = 3,
    ClanRevenge = 4,
    Cheat = 5,
};

}  // namespace Meta::Modes
