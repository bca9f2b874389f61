// The troop popup of a troop with an ability, through the program: a player with every mode
// unlocked scrolls the troops tab to the spark thrower and opens its card. The ability's two-line
// description must stand between its name and its effect lines, and the view grow to hold them.

#include <gtest/gtest.h>

#include <string>

#include "ScenarioRun.h"
#include "ScreenCheck.h"

namespace Ember {
namespace {

TEST(TroopInfoScenarioTest, AnAbilitysDescriptionStandsBetweenItsNameAndItsEffectLines) {
    const auto run = Testing::RunScenario("troop_info_ability", "explorer_every_mode", 390);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    ASSERT_NE(run.Printed.find("] ui: open UIPopupTroopInfo"), std::string::npos) << run.Printed;

    const std::string view = "LobbyCanvas/Popups/UIPopupTroopInfo(Clone)/Scroll/Content/Abilities/UITroopAbilityAoeDamage";
    ASSERT_NE(Testing::UiLine(run.Ui, view + "/Description").find("text=\"Every third shot bursts"), std::string::npos)
        << run.Ui;
    const auto whole = Testing::RectOf(run.Ui, view, 0);
    const auto name = Testing::RectOf(run.Ui, view + "/Name", 0);
    const auto description = Testing::RectOf(run.Ui, view + "/Description", 0);
    const auto effects = Testing::RectOf(run.Ui, view + "/Effects", 0);
    const auto attack = Testing::RectOf(run.Ui, view + "/Effects/attackEffect/Inner/Value", 0);
    ASSERT_TRUE(whole && name && description && effects && attack) << run.Ui;
    // Rects from the bottom: name over description over effects, all inside the view.
    EXPECT_GE(name->Y, description->Y + description->Height);
    EXPECT_GE(description->Y, effects->Y + effects->Height);
    EXPECT_GE(description->Y, attack->Y + attack->Height);
    EXPECT_GE(effects->Y, whole->Y);
    EXPECT_LE(name->Y + name->Height, whole->Y + whole->Height);

    for (const auto& fault : Testing::CheckScreen(run.Ui)) {
        EXPECT_EQ(fault.find("UIPopupTroopInfo"), std::string::npos) << fault;
    }
}

}  // namespace
}  // namespace Ember
