/*
 * Drives the fixture's location manager through mode switches and checks which instance is
 * current, whose terrain is shown, what is loaded or evicted, and how geometry queries answer. The
 * fixture's skins, templates, battle and missions objects are changed between calls, so a later
 * switch meets new answers, and the lists they record show which keys were asked for and in what
 * order. Raw pointers tell a reused instance from a new one, while node handles serve where the
 * node may be destroyed. RunFrames moves the clock and lets pending destruction finish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "client/battle/locations/BattleTypeLocations.h"
#include "client/battle/locations/LocationFixture.h"
#include "client/core/ServiceBus.h"

namespace Client::Tests {
namespace {

using Meta::Modes::BattleMode;
using Platform::Vector3;

bool TerrainShown(const BattleLocation& location) {
    return location.IsTerrainActive();
}

// Compares axis by axis with a tolerance, because positions that went through a rotated base carry
// rounding errors.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class LocationManagerTest : public LocationFixture {};

TEST_F(LocationManagerTest, AModeKeepsItsInstanceUntilItsSkinChanges) {
    bool calledBack = false;
    // The callback runs before SwitchLocation returns, with the location already current and
    // shown. An ASSERT inside the lambda leaves only the lambda, so the test body needs its own
    // null check below.
    manager_->SwitchLocation(BattleMode::Campaign, [&] {
        calledBack = true;
        ASSERT_NE(manager_->CurrentLocation(), nullptr);
        EXPECT_TRUE(TerrainShown(manager_->CurrentLocation()->GetBattleLocation()));
    });
    EXPECT_TRUE(calledBack);
    auto* first = manager_->CurrentLocation();
    ASSERT_NE(first, nullptr);
    // At the world origin whatever the template says.
    ExpectNear(first->Node()->GetTransform().Position(), Vector3{});

    // The skin key is still "loc_a", so the switch hands back the same instance and the list of
    // loads stays at one entry.
    manager_->SwitchLocation(BattleMode::Campaign);
    EXPECT_EQ(manager_->CurrentLocation(), first);
    EXPECT_TRUE(TerrainShown(first->GetBattleLocation()));
    EXPECT_EQ(templates_->Loads, (std::vector<std::string>{"loc_a"}));

    manager_->SwitchLocation(BattleMode::Arena);
    auto* arena = manager_->CurrentLocation();
    EXPECT_FALSE(TerrainShown(first->GetBattleLocation()));

    skins_->CampaignSkin = "skin_b";
    // The handle is taken before the switch because `first` must not be dereferenced once its node
    // is gone. The frame after the switch gives the destruction time to finish.
    auto oldNode = first->Node()->Handle();
    manager_->SwitchLocation(BattleMode::Campaign);
    RunFrames(1);
    EXPECT_FALSE(oldNode.IsAlive());
    // rfind with position 0 is a prefix test, so a suffix after "CampB" is accepted.
    EXPECT_EQ(manager_->CurrentLocation()->Node()->Name().rfind("CampB", 0), 0u);
    EXPECT_EQ(manager_->GetEntry(BattleMode::Campaign)->CurrentSkinKey, "loc_b");
    // A new skin replaces only the entry of its own mode: Arena keeps its instance and its node,
    // and stays hidden.
    EXPECT_EQ(manager_->GetEntry(BattleMode::Arena)->BattleTypeLocation.lock().get(), arena);
    EXPECT_FALSE(arena->Node()->IsDestroyed());
    EXPECT_FALSE(TerrainShown(arena->GetBattleLocation()));
    // Every choice reaches the model, reused instance or not.
    EXPECT_EQ(wrap_->Keys, (std::vector<std::string>{"loc_a", "loc_a", "loc_arena", "loc_b"}));
}

TEST_F(LocationManagerTest, CachedLocationsLoadWithoutShowing) {
    manager_->SwitchLocation(BattleMode::Campaign);
    auto* current = manager_->CurrentLocation();
    // Loading through the cache leaves both the current location and its terrain alone, and the
    // new instance starts hidden.
    auto& arena = manager_->GetCachedLocation(BattleMode::Arena);
    EXPECT_EQ(manager_->CurrentLocation(), current);
    EXPECT_FALSE(TerrainShown(arena.GetBattleLocation()));
    EXPECT_TRUE(TerrainShown(current->GetBattleLocation()));

    // Arena is already loaded, so a row with another key changes neither the instance nor the
    // stored key, and "loc_b" does not appear among the loads.
    manager_->LoadToCache(BattleMode::Arena, *skins_->Row("loc_b"));
    EXPECT_EQ(manager_->GetEntry(BattleMode::Arena)->BattleTypeLocation.lock().get(), &arena);
    EXPECT_EQ(manager_->GetEntry(BattleMode::Arena)->CurrentSkinKey, "loc_arena");
    EXPECT_EQ(templates_->Loads, (std::vector<std::string>{"loc_a", "loc_arena"}));
}

TEST_F(LocationManagerTest, MissionsShowTheTerrainOfTheDifficulty) {
    manager_->SwitchLocation(BattleMode::Missions);
    auto* missions = dynamic_cast<MissionsLocation*>(manager_->CurrentLocation());
    ASSERT_NE(missions, nullptr);
    EXPECT_TRUE(TerrainShown(missions->normal_));
    EXPECT_FALSE(TerrainShown(missions->hard_));

    missions_->Difficulty = Meta::Modes::MissionsDifficultyMode::Hard;
    // The mode is the same and the instance is reused, yet the switch activates it again, and that
    // activation picks the terrain by the difficulty set just before.
    manager_->SwitchLocation(BattleMode::Missions);
    EXPECT_FALSE(TerrainShown(missions->normal_));
    EXPECT_TRUE(TerrainShown(missions->hard_));
    // A zero offset yields the player base itself, so (0, 0, -20) shows that the hard side's base
    // is used.
    ExpectNear(missions->GetWorldPosition(Battle::CharacterGroup::Player, Vector3{}), Vector3{0, 0, -20});
    EXPECT_EQ(missions->GetBattleLocation().PlayerArmyBase(), missions->hard_.PlayerArmyBase());

    // Read again on every call, without a new activation.
    missions_->Difficulty = Meta::Modes::MissionsDifficultyMode::Normal;
    EXPECT_EQ(missions->GetBattleLocation().PlayerArmyBase(), missions->normal_.PlayerArmyBase());
    // Only the getter follows the difficulty at once. The terrain shown is the one chosen by the
    // last activation, so the two can differ until the next switch.
    EXPECT_TRUE(TerrainShown(missions->hard_));
}

TEST_F(LocationManagerTest, BossLocationSwitchesBetweenLobbyAndBattleForms) {
    battle_->Mode = BattleMode::HonorHunt;
    manager_->SwitchLocation(BattleMode::HonorHunt);
    auto* boss = dynamic_cast<BossLocation*>(manager_->CurrentLocation());
    ASSERT_NE(boss, nullptr);
    auto* lobby = boss->lobbyLocation_.Get();
    EXPECT_TRUE(lobby->ActiveSelf());
    EXPECT_FALSE(TerrainShown(boss->dragonBoss_));
    EXPECT_EQ(skins_->BossIds, (std::vector<std::string>{"boss_season"}));

    // The battle form set through SwitchType has to survive another activation of the same
    // instance: the boss terrain is shown and the lobby node is off afterwards.
    boss->SwitchType(true);
    manager_->SwitchLocation(BattleMode::HonorHunt);
    EXPECT_TRUE(TerrainShown(boss->dragonBoss_));
    EXPECT_FALSE(lobby->ActiveSelf());

    // Already in battle form: nothing changes, even what someone else changed since.
    Platform::Engine::Current()->SetActive(*lobby, true);
    boss->SwitchType(true);
    EXPECT_TRUE(lobby->ActiveSelf());

    // Deactivation does not return the location to its lobby form, and the areas can still be
    // read. The sizes are asserted before indexing, since an empty list would make [0] undefined.
    boss->DeactivateBattleLocation();
    EXPECT_TRUE(boss->IsBattle());
    ASSERT_EQ(boss->PullAreas().size(), 1u);
    EXPECT_FLOAT_EQ(boss->PullAreas()[0].lock()->RadiusLength, 4.0f);
    EXPECT_FLOAT_EQ(boss->AwayArea()->RadiusStart, 8.0f);
    ASSERT_EQ(boss->ArmyAreas().size(), 1u);
    EXPECT_EQ(boss->ArmyAreas()[0].first, "Melee");
    EXPECT_EQ(boss->PuddlePositions().size(), 1u);
}

TEST_F(LocationManagerTest, AnAutoTestBossBattleEntersTheBattleFormOnActivation) {
    battle_->Mode = BattleMode::AutoTestBoss;
    // In this mode the boss id comes from the battle info, and the battle form is entered by the
    // switch alone, without a SwitchType call.
    battle_->Info.BossId = "boss_recorded";
    manager_->SwitchLocation(BattleMode::AutoTestBoss);
    auto* boss = dynamic_cast<BossLocation*>(manager_->CurrentLocation());
    ASSERT_NE(boss, nullptr);
    EXPECT_TRUE(boss->IsBattle());
    EXPECT_TRUE(TerrainShown(boss->dragonBoss_));
    EXPECT_FALSE(boss->lobbyLocation_.Get()->ActiveSelf());
    EXPECT_EQ(skins_->BossIds, (std::vector<std::string>{"boss_recorded"}));
}

TEST_F(LocationManagerTest, TheMenuScreenHidesTheCurrentLocation) {
    manager_->SwitchLocation(BattleMode::Arena);
    auto* arena = manager_->CurrentLocation();
    // Publish runs the handlers before it returns, so the effect is checked without a frame. The
    // Game screen leaves the current location as it is.
    EventScreenSwitched game(ScreenIdentifier::Game);
    ServiceBus::Instance().Publish(game);
    EXPECT_EQ(manager_->CurrentLocation(), arena);

    EventScreenSwitched menu(ScreenIdentifier::Menu);
    ServiceBus::Instance().Publish(menu);
    // The menu clears the current location and hides its terrain but keeps the cached instance,
    // which is why the next switch to Arena finds the same pointer.
    EXPECT_EQ(manager_->CurrentLocation(), nullptr);
    EXPECT_FALSE(TerrainShown(arena->GetBattleLocation()));

    manager_->SwitchLocation(BattleMode::Arena);
    EXPECT_EQ(manager_->CurrentLocation(), arena);
    EXPECT_TRUE(TerrainShown(arena->GetBattleLocation()));
}

TEST_F(LocationManagerTest, EvictionUnloadsOnlyLongUnusedEntriesThatAreNotCurrent) {
    manager_->SwitchLocation(BattleMode::Arena);  // used at 0 s
    RunFrames(1, 1.0);
    manager_->SwitchLocation(BattleMode::Missions);  // used at 1 s
    manager_->SwitchLocation(BattleMode::Campaign);  // used at 1 s, current
    auto arenaNode = manager_->GetEntry(BattleMode::Arena)->BattleTypeLocation.lock()->Node()->Handle();
    // The clock now stands at 61 s. Arena has been idle for 61 s and is evicted, while Missions
    // with exactly 60 s stays.
    RunFrames(60, 1.0);

    manager_->UpdateCacheLifetime();
    EXPECT_EQ(manager_->GetEntry(BattleMode::Arena), nullptr);
    // A frame of zero length completes the node's destruction without moving the clock.
    RunFrames(1, 0.0);
    EXPECT_FALSE(arenaNode.IsAlive());
    ASSERT_NE(manager_->GetEntry(BattleMode::Missions), nullptr);
    EXPECT_TRUE(manager_->GetEntry(BattleMode::Missions)->IsLoaded());
    ASSERT_NE(manager_->GetEntry(BattleMode::Campaign), nullptr);
    // The current location was last switched to at 1 s, but the update stamps it with the present
    // time, so its idle time counts from 61 s.
    EXPECT_FLOAT_EQ(manager_->GetEntry(BattleMode::Campaign)->LastAccessTs, 61.0f);

    // At 161 s Missions has been idle for 160 s and goes. Campaign's stamp is 100 s old, yet it
    // stays because it is current.
    RunFrames(100, 1.0);
    manager_->UpdateCacheLifetime();
    EXPECT_EQ(manager_->GetEntry(BattleMode::Missions), nullptr);
    EXPECT_NE(manager_->GetEntry(BattleMode::Campaign), nullptr);
}

TEST_F(LocationManagerTest, GeometryOfTheCurrentLocation) {
    manager_->SwitchLocation(BattleMode::Campaign);
    auto& location = *manager_->CurrentLocation();
    // The player's offsets use the player base, every other group the enemy's (turned round).
    ExpectNear(location.GetWorldPosition(Battle::CharacterGroup::Player, Vector3{1, 0, 2}),
               Vector3{1, 0, -10});
    // The enemy base is at (0, 0, 12) and turned by half a circle: the offset (1, 0, 2) becomes
    // (-1, 0, -2), and adding the base gives (-1, 0, 10). The player base at (0, 0, -12) is not
    // turned.
    ExpectNear(location.GetWorldPosition(Battle::CharacterGroup::Enemy, Vector3{1, 0, 2}),
               Vector3{-1, 0, 10});
    ExpectNear(location.GetWorldPosition(static_cast<Battle::CharacterGroup>(2), Vector3{1, 0, 2}),
               Vector3{-1, 0, 10});
    // GetOffset must undo GetWorldPosition for both bases, the turned one included.
    for (auto group : {Battle::CharacterGroup::Player, Battle::CharacterGroup::Enemy}) {
        const Vector3 offset{3.5f, 0.0f, -7.25f};
        ExpectNear(location.GetOffset(group, location.GetWorldPosition(group, offset)), offset);
    }

    // The flag box is 10 x 2 x 6 around (0, 0, -5).
    ExpectNear(manager_->GetClosestPointToFlagBounds(Vector3{20, 0, -5}), Vector3{5, 0, -5});
    // A point inside the box comes back unchanged. The box spans x from -5 to 5, y from -1 to 1
    // and z from -8 to -2, so below z = -3 is inside and z = -1 is not.
    ExpectNear(manager_->GetClosestPointToFlagBounds(Vector3{1, 0.5f, -4}), Vector3{1, 0.5f, -4});
    EXPECT_TRUE(manager_->IsPointWithinBounds(Vector3{4, 0, -3}));
    EXPECT_FALSE(manager_->IsPointWithinBounds(Vector3{4, 0, -1}));

    EXPECT_EQ(manager_->GetNavMeshSurface(Battle::NavMeshType::Normal).Node().Name(), "SurfaceNormal");
    EXPECT_EQ(location.GetObjectByKey("Gate").Name(), "Gate");
    // This location has no new-unit effect and no areas, and these queries answer with null, the
    // zero vector or false instead of throwing.
    EXPECT_EQ(location.GetVfxNewUnit(), nullptr);
    EXPECT_EQ(location.GetRandomPositionMoveTo("melee", 2.0f), Vector3{});
    EXPECT_EQ(location.GetRandomPositionAwayMoveTo(), Vector3{});
    EXPECT_FALSE(location.IsPointInSomeArea(Vector3{}, "melee"));
}

TEST_F(LocationManagerTest, UnsupportedModesAndMissingKeysFail) {
    for (auto [mode, name] :
         std::vector<std::pair<BattleMode, std::string>>{{BattleMode::None, "none"},
                                                         {BattleMode::TournamentPvE, "tournamentPvE"},
                                                         {BattleMode::TournamentPvP, "tournamentPvP"}}) {
        SCOPED_TRACE(name);
        // Each round starts from a shown Campaign, so that the hiding done by the failing switch
        // can be seen.
        manager_->SwitchLocation(BattleMode::Campaign);
        auto* current = manager_->CurrentLocation();
        try {
            manager_->SwitchLocation(mode);
            // Without this line a switch that does not throw would pass unnoticed.
            ADD_FAILURE() << "no failure";
        } catch (const Ember::NotImplementedException& error) {
            EXPECT_EQ(std::string(error.what()), "Battle type " + name + " is unsupported");
        }
        // The old location is hidden before the mode is rejected, and the exception does not bring
        // it back.
        EXPECT_FALSE(TerrainShown(current->GetBattleLocation()));
    }
    try {
        // This mode is refused with a different exception type, which names the parameter instead
        // of the battle type.
        manager_->SwitchLocation(BattleMode::BrambleSiege);
        ADD_FAILURE() << "no failure";
    } catch (const Ember::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "battleMode");
    }

    manager_->SwitchLocation(BattleMode::Campaign);
    try {
        manager_->CurrentLocation()->GetObjectByKey("Tower");
        ADD_FAILURE() << "no failure";
    } catch (const Ember::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "Object 'Tower' not found");
    }
    // The fixture's Campaign location has no Fly surface. A missing surface raises
    // KeyNotFoundException, unlike a missing object key.
    EXPECT_THROW(manager_->GetNavMeshSurface(Battle::NavMeshType::Fly), Ember::KeyNotFoundException);
}

}  // namespace
}  // namespace Client::Tests
