#pragma once
// The battle modes that the battle and the meta rules both read (plain data).

#include <cstdint>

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

enum class ArenaBattleType : int32_t {
    NotApplicable = 0,
    RegularBattle = 1,
    ExtraBattle = 2,
    Revenge = 3,
    ClanRevenge = 4,
    Cheat = 5,
};

}  // namespace Meta::Modes
