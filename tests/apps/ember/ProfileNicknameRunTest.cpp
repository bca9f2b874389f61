// The program's lobby with the player's own profile: the home page's menu opens the card, its
// edit menu the nickname field, and the typed name, trimmed, reaches the journal and the card.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "ScenarioRun.h"

namespace Ember {
namespace {

TEST(ProfileNicknameRunTest, TheOwnCardRenamesThePlayerThroughTheNicknameField) {
    const auto run = Testing::RunScenario("profile_nickname", 500);
    ASSERT_EQ(run.Status, 0) << run.Errors << run.Printed;
    const size_t opened = run.Printed.find("] ui: open UIPopupProfile");
    ASSERT_NE(opened, std::string::npos) << run.Printed;
    const size_t editing = run.Printed.find("] ui: open UIPopupEditNickname", opened);
    ASSERT_NE(editing, std::string::npos) << run.Printed;
    EXPECT_TRUE(std::regex_search(run.Printed.substr(editing),
                                  std::regex(R"(\] journal: \d+ SetNicknameCommand \{"Nickname":"Mira"\})")))
        << run.Printed;
    const std::string card = "LobbyCanvas/Popups/UIPopupProfile(Clone)/Content/Card/";
    EXPECT_NE(run.Ui.find(card + "Portrait/Name [Label] rect=370,1335,500,70 text=Mira "), std::string::npos) << run.Ui;
    // A fresh player's portrait is the default avatar's icon.
    EXPECT_NE(run.Ui.find(card + "Portrait/Image [Image] rect=150,1240,180,180 sprite=ironWarden_melee "),
              std::string::npos)
        << run.Ui;
    EXPECT_NE(run.Ui.find(card + "Power/Value [Label]"), std::string::npos) << "the own card shows the power";
    EXPECT_NE(run.Ui.find(card + "NoClan/Caption [Label]"), std::string::npos) << "a player in no clan";
    EXPECT_EQ(run.Ui.find("LobbyCanvas/Popups/UIPopupProfile(Clone)/Content/Actions "), std::string::npos);
}

}  // namespace
}  // namespace Ember
