/*
 * Pins the analytics name of each battle mode to exact text. One table test runs the named modes
 * through GetAnalyticsValue, and a second test covers the numbers that must raise an exception
 * instead of returning a name.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/Exceptions.h"
#include "records/modes/AnalyticsBattleTypes.h"

namespace {

using Meta::Modes::AnalyticsBattleTypes;
using Meta::Modes::BattleMode;

TEST(AnalyticsBattleTypes, NamesEveryModeButTowerCapture) {
    const std::pair<BattleMode, std::string> cases[] = {
        {BattleMode::None, "none"},
        {BattleMode::Campaign, "campaign"},
        {BattleMode::Missions, "head_hunt"},
        {BattleMode::Arena, "arena"},
        {BattleMode::HonorHunt, "boss"},
        {BattleMode::EditorSimulation, "editorsimulation"},
        {BattleMode::Replay, "replay"},
        {BattleMode::TestBattle, "testBattle"},
        {BattleMode::AutoTest, "autoTest"},
        {BattleMode::AutoTestBoss, "autoTestBoss"},
        {BattleMode::Library, "library"},
        {BattleMode::MissionsHard, "head_hunt"},
        {BattleMode::TournamentPvE, "tournamentPvE"},
        {BattleMode::TournamentPvP, "tournamentPvP"},
    };
    // Missions and MissionsHard both give "head_hunt", so a name can't be turned back into one
    // mode.
    for (const auto& [mode, name] : cases)
        EXPECT_EQ(AnalyticsBattleTypes::GetAnalyticsValue(mode), name);
}

TEST(AnalyticsBattleTypes, TowerCaptureAndUnknownValuesAreOutOfRange) {
    // The cast lets through numbers that name no mode, such as -1.
    for (const int32_t raw : {8, -1, 15}) {
        try {
            AnalyticsBattleTypes::GetAnalyticsValue(static_cast<BattleMode>(raw));
            // Reached only when nothing was thrown; for 8, the exception must report "8" as text.
            ADD_FAILURE() << raw;
        } catch (const Ember::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "battleMode");
            EXPECT_EQ(e.ActualValue(), std::to_string(raw));
        }
    }
}

}  // namespace
