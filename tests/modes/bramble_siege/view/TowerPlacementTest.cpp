// Tower placements: the model of the level row and side, the effects, and the sounds.

#include "modes/bramble_siege/view/TowerPlacement.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ViewFixture.h"
#include "client/features/audio/AudioManager.h"
#include "config/battle/BsUnitConfig.h"
#include "modes/bramble_siege/model/BrambleSiegeUnit.h"
#include "modes/bramble_siege/model/Tower.h"
#include "modes/bramble_siege/view/TowerView.h"
#include "platform/render/Particles.h"

namespace BrambleSiege::Testing {
namespace {

using Gameplay::Data::BrambleSiegeUnit;
using Gameplay::Data::UnitPositionOffset;

// Looks at direct children only and passes over destroyed ones, which stay in the child list until
// the frame ends. Without that test a lookup could return the node that was just replaced. Gives
// null if nothing matches.
Platform::SceneNode* Child(const Platform::SceneNode& node, const std::string& name) {
    for (const auto& child : node.Children()) {
        if (child->Name() == name && !child->IsDestroyed()) return child.get();
    }
    return nullptr;
}

class TowerPlacementTest : public ViewFixture {
protected:
    // Copies of model templates made under the placement since the last frame ended.
    static int Builds(const TowerPlacement& placement) {
        // Destroyed copies are counted on purpose: until a frame has run, a rebuild shows up as 2,
        // the old model and the new one. After the frame the count is back to 1.
        int count = 0;
        for (const auto& child : placement.Node()->Children()) {
            if (child->Name().ends_with("(Clone)")) ++count;
        }
        return count;
    }
    // A missing effect counts as hidden, and only the node's own active flag is read.
    static bool Shown(const TowerPlacement& placement, const std::string& effect) {
        const Platform::SceneNode* node = Child(*placement.Node(), effect);
        return node != nullptr && node->ActiveSelf();
    }
    // A running total, to be compared with an earlier reading. The effect and its "Particles"
    // child must both exist, as neither lookup is checked for null.
    static int Restarts(const TowerPlacement& placement, const std::string& effect) {
        const Platform::SceneNode* particles = Child(*Child(*placement.Node(), effect), "Particles");
        return particles->GetComponent<Platform::ParticleSystem>()->PlayCalls();
    }
    // Moves the model and the engine forward together in steps of 0.1 s. The loop ends once the
    // summed steps reach `seconds`, so float rounding can add a step but not drop one.
    void Step(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.1f) {
            battlefield_->Update(0.1f);
            RunFrames(1, 0.1);
        }
    }
};

TEST_F(TowerPlacementTest, TheModelFollowsTheLevelRowAndOnlyTheSideChildFollowsTheFaction) {
    // The last value in the enemy's row is its starting level, 2. The others leave it out and
    // start at level 1.
    MakeBattlefield({{"Barracks", Faction::Self, 8, {0, 0, 0}},
                     {"Barracks", Faction::Enemy, 3, {10, 0, 0}, 2},
                     {"Barracks", Faction::Neutral, 2, {0, 0, 10}}},
                    {{0, 1}, {0, 2}});
    auto enemy = PlaceTower(1);
    auto neutral = PlaceTower(2);
    EXPECT_EQ(enemy->Node()->GetTransform().Position(), (Platform::Vector3{10, 0, 0}));
    ASSERT_TRUE(enemy->View());
    EXPECT_EQ(enemy->View()->CurrentFactionView()->Name(), "Enemy");
    EXPECT_EQ(Builds(*enemy), 1);
    EXPECT_EQ(Builds(*neutral), 1);

    // A neutral level-1 tower taken by the player keeps its model and shows the player's child.
    const auto neutralView = neutral->View();
    // Five units against two are enough to take the tower.
    Arrive(2, Faction::Self, 5);
    // The same view object, not merely an equal one: a level-1 tower is still on the same level
    // row after the capture, so only the side's child is switched.
    EXPECT_EQ(neutral->View(), neutralView);
    EXPECT_EQ(Builds(*neutral), 1);
    EXPECT_EQ(neutral->View()->CurrentFactionView()->Name(), "Self");
    EXPECT_FALSE(Child(*neutralView->Node(), "Neutral")->ActiveSelf());

    // A capture above level 1 brings back level 1: a new model, the old one goes.
    const auto enemyView = enemy->View();
    Arrive(1, Faction::Self, 5);
    EXPECT_NE(enemy->View(), enemyView);
    // The old model is already replaced but still hangs under the placement until the frame ends,
    // so both are counted.
    EXPECT_EQ(Builds(*enemy), 2);
    EXPECT_EQ(enemy->View()->CurrentFactionView()->Name(), "Self");

    // Changes that keep the row rebuild nothing.
    Arrive(1, Faction::Self, 1);
    // Calls the handler directly although nothing has changed. An unconditional rebuild would show
    // up in the count.
    enemy->CallTowerChanged();
    EXPECT_EQ(Builds(*enemy), 2);
    // The frame's end removes the destroyed copy.
    RunFrames(1);
    EXPECT_EQ(Builds(*enemy), 1);
    // Shows that the level-2 model came from its own bundle. The exact number of loads is left
    // open.
    EXPECT_GT(BundleLoads("barrackstwo"), 0);
}

TEST_F(TowerPlacementTest, AnUpgradeCompletionRebuildsTheModelAndRestartsTheCompletionEffectForThePlayer) {
    MakeBattlefield({{"Barracks", Faction::Self, 9, {0, 0, 0}}, {"Barracks", Faction::Enemy, 9, {10, 0, 0}}}, {{0, 1}});
    auto own = PlaceTower(0);
    auto enemy = PlaceTower(1);
    // Both towers have nine units and both can upgrade, as the calls below show, but the hint is
    // given only for the player's.
    EXPECT_TRUE(Shown(*own, "UpgradePossibleFX"));
    EXPECT_FALSE(Shown(*enemy, "UpgradePossibleFX"));
    const auto before = own->View();
    // Read from the player's placement but used for both below, which works because neither effect
    // has been restarted differently so far.
    const int restarts = Restarts(*own, "UpgradeCompletedFX");

    TowerAt(0).Upgrade();
    TowerAt(1).Upgrade();
    RunFrames(2);  // the audio manager starts loops on its next timer tick
    for (const auto& placement : {own, enemy}) {
        EXPECT_TRUE(Shown(*placement, "UpgradeFX"));
        // The side's model child is hidden while the upgrade effect runs and comes back when the
        // upgrade ends.
        EXPECT_FALSE(placement->View()->CurrentFactionView()->ActiveSelf());
        EXPECT_TRUE(Audio().IsLoopPlaying(placement->TowerAudioKey()));
    }
    // The key ends in the tower id, so each placement starts and stops a loop of its own.
    EXPECT_EQ(enemy->TowerAudioKey(), "TowerPlacement_1");
    EXPECT_FALSE(Shown(*enemy, "UpgradePossibleFX"));

    // Long enough for the upgrade to finish, with model and frames advancing together.
    Step(2.5f);
    EXPECT_EQ(TowerAt(0).Level(), 2);
    // Level 2 is another row, so the placement has built a new view.
    EXPECT_NE(own->View(), before);
    EXPECT_TRUE(own->View()->CurrentFactionView()->ActiveSelf());
    EXPECT_FALSE(Shown(*own, "UpgradeFX"));
    EXPECT_FALSE(Audio().IsLoopPlaying(own->TowerAudioKey()));
    // The completion effect restarts exactly once, and only for the player. The enemy's upgrade
    // was started at the same time but leaves its count where it was.
    EXPECT_EQ(Restarts(*own, "UpgradeCompletedFX"), restarts + 1);
    EXPECT_EQ(Restarts(*enemy, "UpgradeCompletedFX"), restarts);
}

TEST_F(TowerPlacementTest, DisablingAPlacementDuringAnUpgradeStopsItsLoop) {
    MakeBattlefield({{"Barracks", Faction::Enemy, 9, {0, 0, 0}}, {"Barracks", Faction::Self, 9, {10, 0, 0}}}, {{0, 1}});
    auto placement = PlaceTower(0);
    TowerAt(0).Upgrade();
    // Two frames, because a loop starts only on the audio manager's next timer tick.
    RunFrames(2);
    ASSERT_TRUE(Audio().IsLoopPlaying("TowerPlacement_0"));
    // No frame runs before the check, so the loop has to stop as part of the disabling itself and
    // not on a later tick.
    Engine().SetActive(*placement->Node(), false);
    EXPECT_FALSE(Audio().IsLoopPlaying("TowerPlacement_0"));
    // Disabled, it no longer follows the bus.
    const auto view = placement->View();
    Arrive(0, Faction::Self, 20);
    EXPECT_EQ(placement->View(), view);
}

TEST_F(TowerPlacementTest, ACaptureByThePlayerPlaysTheCapturedSoundOnceAndNoArrivalSound) {
    MakeBattlefield({{"Barracks", Faction::Self, 9, {0, 0, 0}}, {"Barracks", Faction::Enemy, 2, {10, 0, 0}}}, {{0, 1}});
    auto own = PlaceTower(0);
    auto enemy = PlaceTower(1);
    // Four units beat the two defenders, so this group captures. The capture has its own sound,
    // and the same group must not also count as an attack.
    Arrive(1, Faction::Self, 4);
    EXPECT_EQ(TowerAt(1).Faction(), Faction::Self);
    EXPECT_EQ(PlayedOnce("TowerCaptured"), 1);
    EXPECT_EQ(PlayedOnce("UnitAdded"), 0);
    // Lost to the enemy: no captured sound, and the enemy's capturing group is no attack either.
    Arrive(1, Faction::Enemy, 20);
    // Still 1 from the first capture, since PlayedOnce counts from the start of the test.
    EXPECT_EQ(PlayedOnce("TowerCaptured"), 1);
    EXPECT_EQ(PlayedOnce("UnitAdded"), 0);
}

// Single units against a garrison of nine never change the side, so no capture sound or rebuild
// gets mixed in.
TEST_F(TowerPlacementTest, AttacksOnOneTowerWithinOneClipLengthGiveOneArrivalSound) {
    MakeBattlefield({{"Barracks", Faction::Self, 9, {0, 0, 0}}, {"Barracks", Faction::Enemy, 9, {10, 0, 0}}}, {{0, 1}});
    auto own = PlaceTower(0);
    auto other = PlaceTower(1);
    RunFrames(1, 0.1);
    // Two attacks in the same frame share one sound.
    Arrive(0, Faction::Enemy, 1);
    Arrive(0, Faction::Enemy, 1);
    Arrive(0, Faction::Self, 1);  // a reinforcement is no attack
    EXPECT_EQ(PlayedOnce("UnitAdded"), 1);
    // Three frames make 0.3 s, so the attack that follows is still silent.
    RunFrames(3, 0.1);  // within the clip's 0.5 s
    Arrive(0, Faction::Enemy, 1);
    EXPECT_EQ(PlayedOnce("UnitAdded"), 1);
    // Now 0.6 s have passed since the sound, but only 0.3 s since the silent attack. That the next
    // attack is heard shows the window runs from the last sound played, not from the last attack.
    RunFrames(3, 0.1);
    Arrive(0, Faction::Enemy, 1);
    EXPECT_EQ(PlayedOnce("UnitAdded"), 2);
}

TEST_F(TowerPlacementTest, SelectionShowsOnlyOnThePlayersTowersAndTheHighlightOnlyOnOthers) {
    MakeBattlefield({{"Barracks", Faction::Self, 9, {0, 0, 0}},
                     {"Barracks", Faction::Neutral, 2, {10, 0, 0}},
                     {"Barracks", Faction::Enemy, 2, {0, 0, 10}}},
                    {{0, 1}, {0, 2}});
    // What must be visible when both switches are turned on for a tower of a given side.
    struct Case {
        int id;
        bool selection;
        bool highlight;
    };
    for (const Case c : {Case{0, true, false}, Case{1, false, true}, Case{2, false, true}}) {
        // Adds the tower id to the message of a failure inside the loop.
        SCOPED_TRACE(c.id);
        auto placement = PlaceTower(c.id);
        // Both are requested for every tower. The placement itself decides by the side which one
        // becomes visible.
        placement->SetSelected(true);
        placement->SetHighlight(true);
        EXPECT_EQ(Shown(*placement, "SelectionFX"), c.selection);
        EXPECT_EQ(Shown(*placement, "HighlightFX"), c.highlight);
        // Switching off must also work for the effect that was never shown.
        placement->SetSelected(false);
        placement->SetHighlight(false);
        EXPECT_FALSE(Shown(*placement, "SelectionFX"));
        EXPECT_FALSE(Shown(*placement, "HighlightFX"));
    }
}

TEST_F(TowerPlacementTest, EventsOfOtherTowersAreIgnored) {
    MakeBattlefield({{"Barracks", Faction::Self, 9, {0, 0, 0}}, {"Barracks", Faction::Enemy, 2, {10, 0, 0}}}, {{0, 1}});
    auto own = PlaceTower(0);
    const auto view = own->View();
    // Captures tower 1, which has no placement here. Only tower 0's placement listens, so a
    // missing id check would show up as a new view or a sound.
    Arrive(1, Faction::Self, 4);
    EXPECT_EQ(own->View(), view);
    EXPECT_EQ(own->View()->CurrentFactionView()->Name(), "Self");
    EXPECT_EQ(PlayedOnce("UnitAdded"), 0);
}

}  // namespace
}  // namespace BrambleSiege::Testing
