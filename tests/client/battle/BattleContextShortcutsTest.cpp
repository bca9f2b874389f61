// Each mode shortcut asks the record builder for its mode's record (start time 0, the mode's
// token, the enemy squad or boss id where the mode has one) and wires the context from it.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/kit/ReplayKit.h"
#include "client/battle/BattleContextShortcuts.h"
#include "client/battle/IBattleInfoBuilder.h"

namespace Client {
namespace {

using Meta::Modes::BattleMode;
using Meta::Modes::PvpFormationSquad;

// Stands in for the real builder. It logs the arguments of each Create call and answers with a
// record from the test kit, so a test can check both what a shortcut asked for and what context
// came out of the answer.
class RecordingBuilder final : public IBattleInfoBuilder {
public:
    struct Call {
        // These defaults never show up in a logged call, because Create fills all six fields.
        int64_t TimeStamp = -1;
        std::optional<std::string> Token;
        BattleMode Mode = BattleMode::None;
        std::optional<PvpFormationSquad> EnemySquad;
        std::optional<std::string> BossId;
        std::optional<std::string> AutotestKey;
    };

    std::shared_ptr<Meta::Modes::BattleInfo> Create(int64_t timeStamp, std::optional<std::string> battleToken,
                                                    BattleMode mode, Meta::Core::ServiceLocation::IServiceLocator&,
                                                    std::optional<PvpFormationSquad> enemySquad,
                                                    std::optional<std::string> bossId,
                                                    std::optional<std::string> autotestKey) override {
        // Logged before the moves below, which would leave the token, boss id and squad with
        // unspecified contents.
        Calls.push_back({timeStamp, battleToken, mode, enemySquad, bossId, autotestKey});
        auto info = Battle::TestKit::Record(mode);
        // Token and boss id are overwritten even when empty, so the record handed back carries
        // exactly what the shortcut passed.
        info->BattleToken = std::move(battleToken);
        info->BossId = std::move(bossId);
        if (mode == BattleMode::Library) {
            info->LibraryFloorKey = "library_floor_2";
        }
        // Without an enemy the record keeps whatever the kit put here.
        if (enemySquad) {
            info->ArenaEnemySquad = std::move(enemySquad);
        }
        return info;
    }

    std::vector<Call> Calls;
};

struct ShortcutsKit : Battle::TestKit::ReplayKit {
    ShortcutsKit() {
        // Builder is declared further down, yet it already exists here: default member
        // initialisers run before the constructor body.
        Locator.Register<IBattleInfoBuilder>(Builder);
        Record<Battle::CampaignArmyFactory>();
        Record<Battle::MissionsArmyFactory>();
        Record<Battle::ArenaArmyFactory>();
        Record<Battle::BossArmyFactory>();
        Record<Battle::LibraryArmyFactory>();
        Record<Battle::PlayerArmyFactory>();
    }

    // The locator gets this same object, so the calls made through the interface can be read from
    // Calls here.
    std::shared_ptr<RecordingBuilder> Builder = std::make_shared<RecordingBuilder>();
};

// All shortcuts run while the table of cases is being built; the loop afterwards compares each row
// with the call of the same index and with the context returned.
TEST(BattleContextShortcutsTest, EachShortcutBuildsItsModesRecordWithItsToken) {
    ShortcutsKit kit;
    auto& l = kit.Locator;
    // An empty squad is enough, since only the presence of an enemy is compared, not its contents.
    PvpFormationSquad enemy({}, std::nullopt, std::nullopt, std::nullopt, PvpFormationSquad::ModifierMap{});
    auto arena = std::make_shared<Battle::ArenaContext>(Meta::Modes::ArenaBattleType::RegularBattle, "rival", "", 10, 3);
    // Context is the actual result; the other fields are what the logged call or the context must
    // show.
    struct Case {
        std::shared_ptr<Battle::BattleContext> Context;
        std::optional<std::string> Token;
        BattleMode Mode;
        std::optional<std::string> BossId;
        bool HasEnemy;
        std::shared_ptr<Battle::ArenaContext> Arena;
    };
    // A braced list is evaluated from left to right, so call i in the log belongs to row i. The
    // last row casts 7 to a difficulty and expects MissionsHard, just as Hard does: a value other
    // than Normal must not end up as plain Missions.
    const std::vector<Case> cases = {
        {BattleContextShortcuts::CreateForCampaign(l, nullptr, nullptr), "Local_Level", BattleMode::Campaign,
         std::nullopt, false, Battle::ArenaContext::Default()},
        {BattleContextShortcuts::CreateForLibrary(l, nullptr, nullptr), "Library", BattleMode::Library, std::nullopt,
         false, Battle::ArenaContext::Default()},
        {BattleContextShortcuts::CreateForBoss(l, nullptr, nullptr, "golem"), "Local_HonorHunt", BattleMode::HonorHunt,
         "golem", false, Battle::ArenaContext::Default()},
        {BattleContextShortcuts::CreateForArena(l, nullptr, nullptr, "server-token", enemy, arena), "server-token",
         BattleMode::Arena, std::nullopt, true, arena},
        {BattleContextShortcuts::CreateForMissions(l, nullptr, nullptr, Meta::Modes::MissionsDifficultyMode::Normal),
         "Local_Missions", BattleMode::Missions, std::nullopt, false, Battle::ArenaContext::Default()},
        {BattleContextShortcuts::CreateForMissions(l, nullptr, nullptr, Meta::Modes::MissionsDifficultyMode::Hard),
         "Local_Missions", BattleMode::MissionsHard, std::nullopt, false, Battle::ArenaContext::Default()},
        {BattleContextShortcuts::CreateForMissions(l, nullptr, nullptr,
                                                   static_cast<Meta::Modes::MissionsDifficultyMode>(7)),
         "Local_Missions", BattleMode::MissionsHard, std::nullopt, false, Battle::ArenaContext::Default()},
    };
    // Stops the test if a shortcut asked for no record or for more than one; otherwise the loop
    // could pair rows with the wrong calls or index past the end of the log.
    ASSERT_EQ(kit.Builder->Calls.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        // Adds the row index to a failure message, as the checks below are the same for each row.
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        const RecordingBuilder::Call& call = kit.Builder->Calls[i];
        EXPECT_EQ(call.TimeStamp, 0);
        EXPECT_EQ(call.Token, c.Token);
        EXPECT_EQ(call.Mode, c.Mode);
        EXPECT_EQ(call.BossId, c.BossId);
        EXPECT_EQ(call.EnemySquad.has_value(), c.HasEnemy);
        EXPECT_FALSE(call.AutotestKey.has_value());
        // From here on the context is checked rather than the call, which shows that the record's
        // values were carried over.
        EXPECT_EQ(c.Context->Mode, c.Mode);
        EXPECT_EQ(c.Context->BattleToken, c.Token);
        // Shared pointers compare by address, so the arena row must get back the very object it
        // passed in, and the other rows the one that Default() hands out.
        EXPECT_EQ(c.Context->ArenaContext, c.Arena);
    }
}

}  // namespace
}  // namespace Client
