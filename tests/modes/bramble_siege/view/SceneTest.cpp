// A shipped level with its tower views, labels and touch input, played from an input file.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "config/battle/FixtureConfigManager.h"
#include "modes/bramble_siege/model/BrambleSiegeUnit.h"
#include "modes/bramble_siege/model/Tower.h"
#include "modes/bramble_siege/view/TowerPlacement.h"
#include "modes/bramble_siege/view/TowerUI.h"
#include "modes/bramble_siege/view/TowersUIController.h"
#include "modes/bramble_siege/view/UIBrambleSiegeSelectionController.h"
#include "modes/bramble_siege/view/UnitPlacement.h"
#include "platform/SceneNode.h"
#include "platform/camera/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiDump.h"

namespace BrambleSiege::Testing {
namespace {

using Gameplay::Data::BrambleGraphReader;
using Gameplay::Data::BrambleSiegeUnit;

// Plays a short session on a real level: a scripted drag sends units, a scripted double tap
// upgrades a tower, and the label must show the new level. The test builds the battlefield, then
// the views, labels and input controller on top of it, and last hooks the battlefield's update
// into the engine's frame. From then on, running frames is all that moves time, so the frame
// counts have to stay in step with the input file. Config and localization are read from the data
// directory.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SceneTest : public ViewFixture {
protected:
    // Replaces the fixture's small tables with the shipped ones.
    std::shared_ptr<Model::Configs::IConfigManager> MakeConfigs() override {
        shipped_ = std::make_unique<Model::Configs::Testing::FixtureConfigManager>(EMBER_SOURCE_DIR "/data/configs", "en");
        shipped_->SetFile("/localization/en.json", ReadText(EMBER_SOURCE_DIR "/data/localization/en.json"));
        // The shared pointer has an empty owner: it points at the manager but does not keep it
        // alive. shipped_ is the real owner and must outlive every user of this pointer.
        return std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), shipped_->Manager());
    }
    // The order matters. The frame hook goes first because it uses the battlefield, then the unit
    // placements, then the base fixture. The configs go last, since the pointer handed out by
    // MakeConfigs does not own them.
    void TearDown() override {
        frameHook_.Remove();
        unitPlacements_.clear();
        ViewFixture::TearDown();
        shipped_.reset();
    }

    // What the battlefield view does with unit groups: a placement each, a death or a quiet exit.
    void FollowUnits() {
        battlefield_->UnitAdded().Subscribe([this](const std::shared_ptr<BrambleSiegeUnit>& unit) {
            auto placement = InstantiateWith<UnitPlacement>("BrambleSiege/UnitPlacement");
            placement->SetUnit(unit);
            unitPlacements_.emplace_back(unit.get(), placement);
            if (unit->TargetTowerId() == 1) ++groupsToTheNeutral_;
        });
        battlefield_->UnitRemoved().Subscribe([this](const std::shared_ptr<BrambleSiegeUnit>& unit) {
            for (auto it = unitPlacements_.begin(); it != unitPlacements_.end(); ++it) {
                if (it->first != unit.get()) continue;
                // A unit without health left gets its death animation, so its node must stay for
                // now. A unit removed with health left simply disappears.
                if (unit->Hp() <= 0.0f) it->second->PlayDeathAnimation();
                else Engine().Destroy(*it->second->Node());
                // Erasing makes the iterator invalid, so the loop has to end here.
                unitPlacements_.erase(it);
                return;
            }
        });
    }

    std::unique_ptr<Model::Configs::Testing::FixtureConfigManager> shipped_;
    std::vector<std::pair<const BrambleSiegeUnit*, std::shared_ptr<UnitPlacement>>> unitPlacements_;
    Platform::HookHandle frameHook_;
    int groupsToTheNeutral_ = 0;
};

TEST_F(SceneTest, ADragSendsAndADoubleTapUpgradesTheShippedLevel) {
    RegisterAnimationService();
    battlefield_ = std::make_unique<Battlefield>(
        BrambleGraphReader::ReadFile(EMBER_SOURCE_DIR "/data/bramble_siege/levels/fork.json"));
    battlefield_->Subscribe();
    // The input file holds screen points, so this camera pose is part of the test data: moving it
    // would make the touches miss the towers.
    camera_->Node()->GetTransform().SetPosition({7.0f, 40.0f, 0.0f});
    camera_->Node()->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});

    std::vector<std::shared_ptr<TowerPlacement>> placements;
    for (Tower* tower : battlefield_->TowerList()) placements.push_back(PlaceTower(tower->Id()));
    FollowUnits();
    auto& hud = Instantiate("BrambleSiege/TowersHud");
    auto labels = hud.Children().front()->GetComponent<TowersUIController>();
    labels->SetBattlefield(battlefield_.get());
    auto input = InstantiateWith<UIBrambleSiegeSelectionController>("BrambleSiege/SelectionController");
    input->SetBattlefield(battlefield_.get());
    frameHook_ = Engine().AddFrameHook(Platform::FrameStep::Tasks,
                                       [this] { battlefield_->Update(Platform::Time::DeltaTime()); });

    // The file's points lie on the two towers.
    EXPECT_EQ(input->TowerUnder({238, 960}), placements[0]);
    EXPECT_EQ(input->TowerUnder({540, 1176}), placements[1]);

    std::ifstream script(EMBER_SOURCE_DIR "/tests/modes/bramble_siege/view/bramble_siege_touch.jsonl");
    Platform::Input::Current()->Schedule(Platform::Input::ParseScript(script));

    Tower& own = TowerAt(0);
    Tower& neutral = TowerAt(1);
    // Nine frames stop the script in mid-drag, with the arrow out and the target tower
    // highlighted; the tenth frame holds the release.
    RunFrames(9, 0.05);
    EXPECT_EQ(input->Arrows().Count(), 1);
    EXPECT_EQ(input->Highlighted(), placements[1].get());
    // Read directly before the release frame, so units gained earlier in the drag do not disturb
    // the difference of 6.
    const float before = own.UnitsCount();
    RunFrames(1, 0.05);  // the release
    EXPECT_EQ(input->Arrows().Count(), 0);
    EXPECT_FLOAT_EQ(own.UnitsCount(), before - 6.0f);  // half of 12
    ASSERT_FALSE(battlefield_->SpawnSystem().ActiveQueues().empty());
    EXPECT_EQ(battlefield_->SpawnSystem().ActiveQueues().front().IDFrom, 0);
    EXPECT_EQ(battlefield_->SpawnSystem().ActiveQueues().front().IDTo, 1);

    // 9 + 1 + 150 frames of 0.05 make 8 seconds.
    RunFrames(150, 0.05);  // frame 160: the groups are on their way, and the own tower refilled
    EXPECT_GE(groupsToTheNeutral_, 2);
    EXPECT_NE(neutral.UnitsCount(), 5.0f);
    EXPECT_TRUE(own.CanUpgrade());
    RunFrames(15, 0.05);  // the double tap
    EXPECT_TRUE(own.Upgrading());
    // Up to 7 more seconds for the upgrade to finish.
    RunFrames(140, 0.05);
    EXPECT_EQ(own.Level(), 2);

    std::shared_ptr<TowerUI> label;
    // The label is matched by the tower's address, not by its place in the list.
    for (const auto& candidate : labels->Labels()) {
        if (candidate->Tower() == &own) label = candidate;
    }
    ASSERT_TRUE(label);
    bool shown = false;
    // The text could also stand on another tower's label, so each match is followed up through its
    // parents until the own tower's label is found among them.
    for (Platform::SceneNode* node : Platform::UiDump::FindByText("LV.2")) {
        for (Platform::SceneNode* up = node; up != nullptr; up = up->Parent()) shown = shown || up == label->Node();
    }
    EXPECT_TRUE(shown) << Platform::UiDump::Text();
}

}  // namespace
}  // namespace BrambleSiege::Testing
