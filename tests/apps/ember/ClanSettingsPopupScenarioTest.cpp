// The program's client run of the clan settings popup: the clan's owner opens the clan info from
// the chat page's header and its settings, which show the clan's name and only the free save;
// once the name is changed the paid save, with its caption over its price, takes that place.

#include <gtest/gtest.h>

#include <string>

#include "ScenarioRun.h"
#include "platform/ui/UiDump.h"

namespace Ember::ClanSettingsPopupScenario {
namespace {

using Testing::TraceFrame;
using Testing::UiLine;

const std::string kForm = "LobbyCanvas/Popups/UIPopupClanSettings(Clone)/ClanSettings/";

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The rect a dump line gives its node ("rect=x,y,w,h"), or "".
std::string RectOf(const std::string& line) {
    const size_t at = line.find(" rect=");
    if (at == std::string::npos)
        return {};
    const size_t from = at + 6;
    return line.substr(from, line.find(' ', from) - from);
}

TEST(ClanSettingsPopupScenarioTest, TheOwnersSettingsShowOneSaveButtonAndAChangedNameSwitchesItToThePaidOne) {
    std::string beforeEdit;
    const auto run = Testing::RunScenario("clan_settings_popup", "clans_tab", 300, true, [&](int32_t frame) {
        if (frame == 230)
            beforeEdit = Platform::UiDump::Text();
    });
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    EXPECT_EQ(TraceFrame(run.Printed, "] ui: open UIPopupClanInfo"), 162) << run.Printed;
    EXPECT_EQ(TraceFrame(run.Printed, "] ui: open UIPopupClanSettings"), 202) << run.Printed;

    // Settings mode: the settings caption over the clan's own name, and of the three buttons
    // that share the place under the form only the free save.
    ASSERT_FALSE(beforeEdit.empty());
    EXPECT_NE(UiLine(beforeEdit, kForm + "CaptionSettings"), "") << beforeEdit;
    EXPECT_EQ(UiLine(beforeEdit, kForm + "CaptionCreation"), "");
    EXPECT_TRUE(Has(UiLine(beforeEdit, kForm + "Name"), "text=\"Ashen Watch\"")) << UiLine(beforeEdit, kForm + "Name");
    const std::string freeSave = UiLine(beforeEdit, kForm + "SaveFree");
    ASSERT_NE(freeSave, "") << beforeEdit;
    EXPECT_EQ(UiLine(beforeEdit, kForm + "Save"), "");
    EXPECT_EQ(UiLine(beforeEdit, kForm + "Create"), "");

    // The changed name costs a save: the paid button stands where the free one stood, which is gone.
    EXPECT_TRUE(Has(UiLine(run.Ui, kForm + "Name"), "text=\"Ashen Watch II\"")) << UiLine(run.Ui, kForm + "Name");
    const std::string paidSave = UiLine(run.Ui, kForm + "Save");
    ASSERT_NE(paidSave, "") << run.Ui;
    EXPECT_EQ(RectOf(paidSave), RectOf(freeSave));
    EXPECT_EQ(UiLine(run.Ui, kForm + "SaveFree"), "");
    EXPECT_TRUE(Has(UiLine(run.Ui, kForm + "Save/Price"), "text=100 ")) << UiLine(run.Ui, kForm + "Save/Price");
    EXPECT_TRUE(Has(UiLine(run.Ui, kForm + "Save/Icon"), "sprite=gems ")) << UiLine(run.Ui, kForm + "Save/Icon");
}

}  // namespace
}  // namespace Ember::ClanSettingsPopupScenario
