// The tower-capture touch input in the shipped lobby's battle by input alone: the territory tile,
// the chapter map's first flag and Play start mission 1 (the bramble_siege save); a drag from
// the player's tower to the neutral one above it sends half its units there, and a double tap
// on the player's tower, once it can upgrade again, upgrades it to level 2 under its "LV.2" label.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "ScenarioRun.h"
#include "modes/bramble_siege/model/Battlefield.h"
#include "modes/bramble_siege/model/BattlefieldSystems.h"
#include "modes/bramble_siege/model/Tower.h"
#include "modes/bramble_siege/view/TowerPlacement.h"
#include "modes/bramble_siege/view/TowerUI.h"
#include "modes/bramble_siege/view/TowersUIController.h"
#include "modes/bramble_siege/view/UIBrambleSiegeSelectionController.h"
#include "platform/Engine.h"
#include "platform/ui/UiDump.h"

namespace Ember {
namespace {

constexpr int32_t kOwnTower = 0;
constexpr int32_t kNeutralTower = 1;
constexpr int32_t kTouchFrames = 1000;

// What one frame showed of the two towers, the selection and the sends.
struct SiegeAt {
    int32_t arrows = -1;
    int32_t highlighted = -1;
    bool sending = false;  // a send from the player's tower to the neutral one runs
    float own = -1.0f;
    float neutral = -1.0f;
    bool canUpgrade = false;
    bool upgrading = false;
    int32_t level = 0;
    bool ownLabelLevel2 = false;
};

SiegeAt LookAtTheSiege() {
    SiegeAt at;
    auto& engine = *Platform::Engine::Current();
    BrambleSiege::Gameplay::Data::Battlefield* battlefield = nullptr;
    std::map<int32_t, BrambleSiege::TowerPlacement*> placements;
    for (const auto& placement : Platform::FindComponentsOfType<BrambleSiege::TowerPlacement>(engine)) {
        if (placement->Tower() == nullptr) continue;
        placements[placement->Tower()->Id()] = placement.get();
        battlefield = placement->Battlefield();
    }
    if (placements.count(kOwnTower) == 0 || placements.count(kNeutralTower) == 0) return at;
    const auto* own = placements[kOwnTower]->Tower();
    at.own = own->UnitsCount();
    at.neutral = placements[kNeutralTower]->Tower()->UnitsCount();
    at.canUpgrade = own->CanUpgrade();
    at.upgrading = own->Upgrading();
    at.level = own->Level();
    for (const auto& input : Platform::FindComponentsOfType<BrambleSiege::UIBrambleSiegeSelectionController>(engine)) {
        at.arrows = static_cast<int32_t>(input->Arrows().Count());
        for (const auto& [id, placement] : placements) {
            if (placement == input->Highlighted()) at.highlighted = id;
        }
    }
    if (battlefield != nullptr) {
        for (const auto& send : battlefield->SpawnSystem().ActiveQueues()) {
            at.sending = at.sending || (send.IDFrom == kOwnTower && send.IDTo == kNeutralTower);
        }
    }
    for (const auto& labels : Platform::FindComponentsOfType<BrambleSiege::TowersUIController>(engine)) {
        for (const auto& label : labels->Labels()) {
            if (label->Tower() != own) continue;
            for (Platform::SceneNode* node : Platform::UiDump::FindByText("LV.2")) {
                for (Platform::SceneNode* up = node; up != nullptr; up = up->Parent()) {
                    at.ownLabelLevel2 = at.ownLabelLevel2 || up == label->Node();
                }
            }
        }
    }
    return at;
}

TEST(BrambleSiegeTouchRunTest, ADragSendsAndADoubleTapUpgradesInTheLobbysTowerCapture) {
    std::map<int32_t, SiegeAt> seen;
    const auto run = Testing::RunScenario("bramble_siege_touch", "bramble_siege", kTouchFrames, true, [&seen](int32_t frame) {
        if (frame == 219 || frame == 224 || frame == 225 || frame == 226 || frame == 500 || frame == 545 ||
            frame == 559 || frame == 600 || frame == kTouchFrames) {
            seen[frame] = LookAtTheSiege();
        }
    });
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const std::string& printed = run.Printed;
    const int32_t battle = Testing::TraceFrame(printed, "] ui: screen BrambleSiege");
    ASSERT_GT(battle, Testing::GameLoadedFrame(printed)) << printed;
    EXPECT_LT(battle, 219);
    EXPECT_NE(Testing::FindJournalLine(printed, R"(BattleStartedCommand {"Mode":8})"), std::string::npos) << printed;

    // The drag (220 to 225): one arrow onto the highlighted neutral tower while held; the
    // release sends half the player's units from its tower to the neutral one.
    EXPECT_EQ(seen[224].arrows, 1);
    EXPECT_EQ(seen[224].highlighted, kNeutralTower);
    EXPECT_EQ(seen[226].arrows, 0);
    EXPECT_FLOAT_EQ(seen[219].own, 12.0f);
    EXPECT_FLOAT_EQ(seen[225].own, 6.0f);
    EXPECT_FALSE(seen[224].sending);
    EXPECT_TRUE(seen[226].sending);
    // The groups reach the neutral tower and wear it down.
    EXPECT_LT(seen[545].neutral, seen[500].neutral);

    // The double tap (560 to 574) once the tower can upgrade: the upgrade runs, then level 2.
    EXPECT_TRUE(seen[559].canUpgrade);
    EXPECT_EQ(seen[559].level, 1);
    EXPECT_TRUE(seen[600].upgrading);
    EXPECT_EQ(seen[kTouchFrames].level, 2);
    EXPECT_FALSE(seen[kTouchFrames].upgrading);
    EXPECT_TRUE(seen[kTouchFrames].ownLabelLevel2) << run.Ui;

    // Each tower's label stands over its own tower in the dump too: the placement keeps the
    // point it was given, so no two labels share a rect.
    std::set<std::string> rects;
    size_t labels = 0;
    std::istringstream lines(run.Ui);
    for (std::string line; std::getline(lines, line);) {
        if (line.find("/Towers/TowerUI(Clone) [") == std::string::npos) continue;
        ++labels;
        rects.insert(line.substr(line.find(" rect="), line.find(' ', line.find(" rect=") + 1) - line.find(" rect=")));
    }
    EXPECT_GT(labels, 1u) << run.Ui;
    EXPECT_EQ(rects.size(), labels) << run.Ui;
}

}  // namespace
}  // namespace Ember
