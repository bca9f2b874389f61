// The tower labels: level, units, bars, the upgrade indicator and the side's colours.

#include "modes/bramble_siege/view/TowerUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "ViewFixture.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "config/battle/BsUnitConfig.h"
#include "modes/bramble_siege/model/BrambleSiegeUnit.h"
#include "modes/bramble_siege/model/Tower.h"
#include "modes/bramble_siege/view/TowersUIController.h"
#include "platform/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mesh.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDump.h"

namespace BrambleSiege::Testing {
namespace {

using Gameplay::Data::BrambleSiegeUnit;
using Gameplay::Data::UnitPositionOffset;

// Follows a path of child names separated by slashes, taking the first match at each level. For
// "LevelBackground/Level" the slash is at 15, so the first name is characters 0 to 14 and the
// search goes on from 16 with "Level". A level without a match gives null, which ends the loop.
Platform::SceneNode* Find(Platform::SceneNode& node, const std::string& path) {
    Platform::SceneNode* current = &node;
    size_t start = 0;
    while (current != nullptr && start <= path.size()) {
        const size_t slash = path.find('/', start);
        // Without a further slash the name runs to the end of the path.
        const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        Platform::SceneNode* next = nullptr;
        for (const auto& child : current->Children()) {
            if (child->Name() == name) {
                next = child.get();
                break;
            }
        }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return current;
}

// Loads the HUD and finds the controller but makes no battlefield. Each test builds its own towers
// and then hands them over, which is what creates the labels.
class TowerUITest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        hud_ = &Instantiate("BrambleSiege/TowersHud");
        controller_ = Find(*hud_, "Towers")->GetComponent<TowersUIController>();
    }
    // Matches by the tower's address and not by position in the list, so the order of the labels
    // doesn't matter. Gives null if the tower has no label. The helpers below use the result
    // unchecked, so they need a battlefield that has been handed over. They look the label up each
    // time, because a new hand-over replaces it.
    std::shared_ptr<TowerUI> Label(int id) {
        for (const auto& label : controller_->Labels()) {
            if (label->Tower() == &TowerAt(id)) return label;
        }
        return nullptr;
    }
    std::string Text(int id, const std::string& path) {
        return Find(*Label(id)->Node(), path)->GetComponent<Platform::Label>()->Text();
    }
    // The node's own flag only. The path must exist.
    bool Shown(int id, const std::string& path) { return Find(*Label(id)->Node(), path)->ActiveSelf(); }
    std::shared_ptr<Platform::Image> Image(int id, const std::string& path) {
        return Find(*Label(id)->Node(), path)->GetComponent<Platform::Image>();
    }

    // Not owned here, only a pointer to the node that Instantiate returned.
    Platform::SceneNode* hud_ = nullptr;
    std::shared_ptr<TowersUIController> controller_;
};

TEST_F(TowerUITest, TheLevelTextCountsUpToTheMaxCaptionOfTheType) {
    MakeBattlefield({{"Barracks", Faction::Self, 2, {0, 0, 0}},
                     {"Barracks", Faction::Self, 2, {10, 0, 0}, 2},
                     {"Barracks", Faction::Self, 2, {0, 0, 10}, 3},
                     {"Watch", Faction::Enemy, 2, {10, 0, 10}, 2}},
                    {{0, 1}, {0, 2}, {0, 3}});
    controller_->SetBattlefield(battlefield_.get());
    // ASSERT, because the helpers below would follow a null label if one were missing.
    ASSERT_EQ(controller_->Labels().size(), 4u);
    EXPECT_EQ(Text(0, "LevelBackground/Level"), "LV.1");
    EXPECT_EQ(Text(1, "LevelBackground/Level"), "LV.2");
    // Level 3 is the last for Barracks, so the caption replaces the number.
    EXPECT_EQ(Text(2, "LevelBackground/Level"), "MAX");
    EXPECT_EQ(Text(3, "LevelBackground/Level"), "LV.2");  // archers go up to 3
    EXPECT_EQ(TowerUI::MaxCaption(), "MAX");
    EXPECT_EQ(Label(2)->MaxLevel(), 3);
    // Children meant for debugging must be off in an ordinary label.
    for (const char* hidden : {"Id", "DebugCooldown", "DebugRadius"}) {
        EXPECT_FALSE(Shown(0, hidden)) << hidden;
    }
    RunFrames(1);
    // The level-2 Barracks and the Watch tower both read LV.2, and only the level-3 tower reads
    // MAX. This checks what the UI really shows, not just the text stored in the labels.
    EXPECT_EQ(Platform::UiDump::FindByText("LV.2").size(), 2u);
    EXPECT_EQ(Platform::UiDump::FindByText("MAX").size(), 1u);
}

TEST_F(TowerUITest, UnitsRoundUpAndTheCapacityBarMayOverflow) {
    MakeBattlefield({{"Barracks", Faction::Self, 2, {0, 0, 0}}, {"Barracks", Faction::Enemy, 2, {10, 0, 0}}}, {{0, 1}});
    controller_->SetBattlefield(battlefield_.get());
    struct Case {
        float units;
        std::string shown;
        // Units divided by a capacity of 10, before any limit: 7.01 gives 0.701, and 12.2 gives
        // 1.22, which the image reports as 1.
        float fill;
    };
    // The count is rounded up, so 7.01 reads 8 and 12.2 reads 13, while an exact 0 stays 0.
    for (const Case& c : {Case{7.01f, "8", 0.701f}, Case{12.2f, "13", 1.22f}, Case{0.0f, "0", 0.0f}}) {
        TowerAt(0).SetUnitsCount(c.units);
        // Refreshes the label directly, so the new count can be read without running a frame.
        Label(0)->CallTowerChanged();
        EXPECT_EQ(Text(0, "UnitsCount"), c.shown);
        // The value goes to the image as it is; the image shows more than 1 as a full bar.
        EXPECT_FLOAT_EQ(Image(0, "Capacity/Fill")->FillAmount(), std::min(c.fill, 1.0f));
    }
}

TEST_F(TowerUITest, TheUpgradeIndicatorIsThePlayersAndTheBarEmptiesDuringTheUpgrade) {
    MakeBattlefield({{"Barracks", Faction::Self, 9, {0, 0, 0}},
                     {"Barracks", Faction::Neutral, 9, {10, 0, 0}},
                     {"Barracks", Faction::Self, 2, {0, 0, 10}},
                     {"Barracks", Faction::Enemy, 2, {10, 0, 10}}},
                    {{0, 1}, {0, 2}, {0, 3}});
    controller_->SetBattlefield(battlefield_.get());
    // The neutral tower could upgrade. Only then does its hidden indicator prove that the side
    // decides, and not a lack of units.
    ASSERT_TRUE(TowerAt(1).CanUpgrade());
    EXPECT_TRUE(Shown(0, "Upgrade"));
    EXPECT_FALSE(Shown(1, "Upgrade"));
    // The player's own tower, but two units are too few for an upgrade.
    EXPECT_FALSE(Shown(2, "Upgrade"));
    EXPECT_FALSE(Shown(0, "UpgradeProgress"));

    TowerAt(0).Upgrade();
    RunFrames(1);
    EXPECT_FALSE(Shown(0, "Upgrade"));
    EXPECT_TRUE(Shown(0, "UpgradeProgress"));
    // The bar starts full and runs down as the upgrade proceeds.
    EXPECT_FLOAT_EQ(Image(0, "UpgradeProgress/Fill")->FillAmount(), 1.0f);
    float last = 1.0f;
    // The limit of 20 steps, 5 s of model time, keeps a stuck upgrade from looping forever.
    for (int step = 0; step < 20 && TowerAt(0).Upgrading(); ++step) {
        battlefield_->Update(0.25f);
        RunFrames(1);
        // The upgrade can end inside the update just made. The bar is then hidden and its value no
        // longer belongs to a running upgrade.
        if (!TowerAt(0).Upgrading()) break;
        const float fill = Image(0, "UpgradeProgress/Fill")->FillAmount();
        EXPECT_LT(fill, last);
        last = fill;
    }
    // The last value read before the end must be nearly empty. It also fails if the loop never
    // read a value, since `last` would still be 1.
    EXPECT_LT(last, 0.2f);
    EXPECT_FALSE(Shown(0, "UpgradeProgress"));
    EXPECT_EQ(Text(0, "LevelBackground/Level"), "LV.2");
}

TEST_F(TowerUITest, ATowerTakenFromTheEnemyTakesThePlayersColours) {
    MakeBattlefield({{"Barracks", Faction::Self, 9, {0, 0, 0}}, {"Barracks", Faction::Enemy, 1, {10, 0, 0}}}, {{0, 1}});
    controller_->SetBattlefield(battlefield_.get());
    const Platform::Color enemy = Image(1, "UpgradeProgress/Fill")->GetColor();
    const Platform::Color own = Image(0, "UpgradeProgress/Fill")->GetColor();
    // If the two sides had the same colour, the comparisons after the capture would prove nothing.
    ASSERT_NE(enemy, own);
    // Fetched before the capture and read again after it, so the test also shows that the label
    // recolours the component it has and does not replace it.
    const auto gradient = Find(*Label(1)->Node(), "Capacity/Fill")->GetComponent<Client::SimpleGradient>();
    const Platform::Color enemyStart = gradient->StartColor();
    Arrive(1, Faction::Self, 5);
    EXPECT_EQ(Image(1, "UpgradeProgress/Fill")->GetColor(), own);
    EXPECT_EQ(Image(1, "LevelBackground")->GetColor(), Image(0, "LevelBackground")->GetColor());
    EXPECT_NE(gradient->StartColor(), enemyStart);
    EXPECT_EQ(gradient->EndColor(),
              Find(*Label(0)->Node(), "Capacity/Fill")->GetComponent<Client::SimpleGradient>()->EndColor());
    const auto units = Find(*Label(1)->Node(), "UnitsCount")->GetComponent<Platform::Label>();
    // The outline is stored in 8 bits per channel, so the expected colour goes through the same
    // conversion: 0.25 is 63.75 of 255 and can't be kept exactly.
    EXPECT_EQ(units->OutlineColor(), Platform::Color32::From({0.1f, 0.25f, 0.5f, 1.0f}));
    // Events of other towers change nothing here.
    const std::string before = Text(0, "UnitsCount");
    // A reinforcement for tower 1 changes that tower's count, while the text of tower 0 must stay
    // as it was.
    Arrive(1, Faction::Self, 3);
    EXPECT_EQ(Text(0, "UnitsCount"), before);
}

TEST_F(TowerUITest, ASideWithoutSettingsPaintsTransparentBlack) {
    MakeBattlefield({{"Barracks", Faction::Neutral, 2, {0, 0, 0}}, {"Barracks", Faction::Self, 2, {10, 0, 0}}}, {{0, 1}});
    // This label has settings for the player's side only, and tower 0 is neutral, so the lookup of
    // its side finds nothing.
    auto& node = Instantiate("BrambleSiege/Tests/TowerUISelfOnly");
    Engine().SetParent(node, Find(*hud_, "Towers"), false);
    auto label = node.GetComponent<TowerUI>();
    // Set directly and not through the controller, which would create labels of its own kind.
    label->SetTower(&TowerAt(0));
    // All four channels are 0, alpha included, so the parts are invisible and not just black.
    const Platform::Color none{0, 0, 0, 0};
    EXPECT_EQ(Find(node, "UpgradeProgress/Fill")->GetComponent<Platform::Image>()->GetColor(), none);
    EXPECT_EQ(Find(node, "LevelBackground")->GetComponent<Platform::Image>()->GetColor(), none);
    EXPECT_EQ(Find(node, "UnitsCount")->GetComponent<Platform::Label>()->GetColor(), none);
    EXPECT_EQ(Find(node, "Capacity/Fill")->GetComponent<Client::SimpleGradient>()->StartColor(), none);
}

TEST_F(TowerUITest, AHandOverRebuildsEveryLabelAndNoneLeavesNone) {
    MakeBattlefield({{"Barracks", Faction::Self, 2, {0, 0, 0}}, {"Barracks", Faction::Enemy, 2, {10, 0, 0}}}, {{0, 1}});
    controller_->SetBattlefield(battlefield_.get());
    // A copy of the list, not a reference. It keeps the old labels alive so they can still be
    // compared and asked whether they are destroyed.
    const auto first = controller_->Labels();
    // The same battlefield again: the labels are rebuilt even though nothing is different.
    controller_->SetBattlefield(battlefield_.get());
    ASSERT_EQ(controller_->Labels().size(), 2u);
    for (const auto& label : controller_->Labels()) {
        for (const auto& old : first) EXPECT_NE(label, old);
    }
    // The old labels are destroyed by the end of this frame.
    RunFrames(1);
    for (const auto& old : first) EXPECT_TRUE(old->IsDestroyed());
    // Two texts and not four, so the old labels have left the UI as well as the controller's list.
    EXPECT_EQ(Platform::UiDump::FindByText("LV.1").size(), 2u);

    // Null is a valid hand-over. The list empties at once, and the texts are gone after the next
    // frame.
    controller_->SetBattlefield(nullptr);
    EXPECT_TRUE(controller_->Labels().empty());
    RunFrames(1);
    EXPECT_TRUE(Platform::UiDump::FindByText("LV.1").empty());
}

TEST_F(TowerUITest, ALabelSitsOverItsTowersScreenPoint) {
    // The towers differ in x and z, so a label that ignored either axis would miss its place.
    MakeBattlefield({{"Barracks", Faction::Self, 2, {10, 0, 0}}, {"Barracks", Faction::Enemy, 2, {14, 0, 6}}}, {{0, 1}});
    controller_->SetBattlefield(battlefield_.get());
    RunFrames(1);
    const auto parent = Platform::RectTransform::Of(*Find(*hud_, "Towers"));
    for (int id : {0, 1}) {
        Platform::Vector2 local;
        // Repeats the conversion from the tower's screen point to the parent's local space, so the
        // expected place does not depend on the screen size.
        ASSERT_TRUE(Platform::RectTransform::ScreenPointToLocalPoint(*parent, ScreenOf(TowerAt(id).Position()), nullptr,
                                                                     local));
        const Platform::Vector3 at = Label(id)->Node()->GetTransform().LocalPosition();
        EXPECT_FLOAT_EQ(at.x, local.x);
        EXPECT_FLOAT_EQ(at.y, local.y);
        EXPECT_EQ(at.z, 0.0f);
    }
    // The camera at (10, 30, -20) looks at x = 10 along the screen's middle.
    EXPECT_NEAR(Label(0)->Node()->GetTransform().LocalPosition().x, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace BrambleSiege::Testing
