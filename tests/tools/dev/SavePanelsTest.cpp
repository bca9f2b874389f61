// The save editor's filtered dump list and its confirmed loads, and the save sender's section
// types and upload.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SaveToolsFixture.h"
#include "base/TypeName.h"
#include "client/persistence/saves/SaveDataProvider.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "platform/Application.h"
#include "platform/Color.h"
#include "platform/SceneNode.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "records/MetaSaveDataList.h"
#include "tools/dev/SavePanels.h"

namespace DevTools::Tests {
namespace {

namespace fs = std::filesystem;

fs::path Saves() { return Client::SaveDataProvider::SaveDataPath(); }

class SavePanelsTest : public SaveToolsFixture {
protected:
    // Returns the panel's node already active. The editor reads the dump folders when its panel
    // becomes active, so a test must write its files before this call or switch the panel off and
    // on again. The returned reference belongs to the menu's scene tree.
    Platform::SceneNode& OpenPanel(const std::string& name) {
        auto& root = OpenMenu(8);
        RunFrames(1);
        auto& panel = At(root, "Content/Panels/" + name);
        Engine().SetActive(panel, true);
        return panel;
    }
    // Presses through the button component itself, with no pointer input involved. The node must
    // carry a UIButton, as the look-up result is used unchecked.
    static void Click(Platform::SceneNode& node) { node.GetComponent<Client::UIButton>()->PerformNormalClick(); }
};

// The expected order is one plain byte-wise sort over folders and files together: "Dump_" comes
// before "Users/" because D precedes U, and "Gamma" before "alpha2" because capitals precede small
// letters. Case is ignored for filtering only, not for sorting.
TEST_F(SavePanelsTest, TheEditorFiltersInAnyCaseAndListsBothFormsInOneOrder) {
    // Created in the reverse of the expected order, so a list that merely kept creation order
    // would fail.
    for (const char* folder : {"Dump_L2 beta", "Dump_L1 Alpha"}) fs::create_directories(Saves() / folder);
    WriteText(Saves() / "Users/alpha2.json", "{}");
    WriteText(Saves() / "Users/Gamma.json", "{}");
    auto& panel = OpenPanel("SaveEditor");
    auto editor = panel.GetComponent<UICheatsEditorSave>();
    EXPECT_EQ(editor->Content(), (std::vector<std::string>{"Dump_L1 Alpha", "Dump_L2 beta", "Users/Gamma.json",
                                                           "Users/alpha2.json"}));
    auto filter = At(panel, "Filter").GetComponent<Platform::InputField>();
    struct Case {
        const char* text;
        std::vector<std::string> kept;
    };
    // "ALPHA" has to find both "Alpha" and "alpha2", so neither side's case may count. "gamma"
    // matches nothing that "ALPHA" kept, which shows that each filter starts from the full list
    // and not from the previous result.
    const Case cases[]{
        {"ALPHA", {"Dump_L1 Alpha", "Users/alpha2.json"}},
        {"gamma", {"Users/Gamma.json"}},
        {"zzz", {}},
    };
    for (const auto& c : cases) {
        filter->SetText(c.text);
        EXPECT_EQ(editor->Content(), c.kept) << c.text;
    }

    // Tints follow the position in the filtered list, the first row counting as even.
    filter->SetText("alpha");
    auto& first = At(panel, "List/Content/Row0");
    auto& second = At(panel, "List/Content/Row1");
    EXPECT_EQ(At(first, "Title").GetComponent<Platform::Label>()->Text(), "Dump_L1 Alpha");
    EXPECT_EQ(At(first, "Title").GetComponent<Platform::Label>()->GetColor(), (Platform::Color{1, 1, 1, 1}));
    EXPECT_EQ(At(second, "Title").GetComponent<Platform::Label>()->Text(), "Users/alpha2.json");
    EXPECT_EQ(At(second, "Title").GetComponent<Platform::Label>()->GetColor(), (Platform::Color{0, 0, 0, 1}));

    // Hidden, the filter no longer rebuilds the list; shown again, the list is read anew.
    Engine().SetActive(panel, false);
    // The count stays at the two "alpha" rows although the text is now empty. The five entries
    // after reopening are the four from the start plus "Dump_L3 new", which has no "alpha" in it,
    // so the emptied filter is the one applied when the panel is shown.
    filter->SetText("");
    EXPECT_EQ(editor->Content().size(), 2U);
    fs::create_directories(Saves() / "Dump_L3 new");
    Engine().SetActive(panel, true);
    EXPECT_EQ(editor->Content().size(), 5U);
}

// Both ways of loading are asked for and left unanswered first, then just the row's confirmation
// is accepted. The single rewrite at the end therefore also shows that the unanswered request for
// the pasted document sent nothing.
TEST_F(SavePanelsTest, ARowOrThePastedDocumentLoadsOnlyAfterTheConfirmation) {
    MakeSaveService();
    fs::create_directories(Saves() / "Dump_L1 a");
    auto& panel = OpenPanel("SaveEditor");
    Click(At(panel, "List/Content/Row0"));
    ASSERT_EQ(Confirmations().size(), 1U);
    EXPECT_EQ(Confirmations()[0]->Caption, "Подтверждение");
    EXPECT_EQ(Confirmations()[0]->Message, "Сохранение будет заменено на Dump_L1 a. Игра будет закрыта.");
    // Sent() sees only what has already reached the server, so a few frames pass first to let an
    // upload started too early show itself.
    RunFrames(3);
    EXPECT_TRUE(Sent("UserRewrite").empty());

    Click(At(panel, "Expand"));
    ASSERT_TRUE(At(panel, "Expanded").ActiveSelf());
    At(panel, "Expanded/Document").GetComponent<Platform::InputField>()->SetText("{}");
    Click(At(panel, "Expanded/Load"));
    // Confirmations() keeps the earlier request too, so the count grows to two and index 0 is
    // still the row's popup.
    ASSERT_EQ(Confirmations().size(), 2U);
    EXPECT_EQ(Confirmations()[1]->Message, "Сохранение будет заменено на вставленный документ. Игра будет закрыта.");
    RunFrames(3);
    EXPECT_TRUE(Sent("UserRewrite").empty());

    Confirmations()[0]->ConfirmationCallback();
    // Waiting for the quit and only then counting the requests checks the order as well: the
    // rewrite must have arrived by the time the application is told to close.
    RunUntil([&] { return Platform::Application::QuitCalls() == 1; });
    EXPECT_EQ(Sent("UserRewrite").size(), 1U);
}

TEST_F(SavePanelsTest, TheSenderListsEachSectionTypeByShortNameAndSendsTheChosenOne) {
    MakeSaveService();
    auto& panel = OpenPanel("SaveSender");
    auto dropdown = At(panel, "Type").GetComponent<Platform::Dropdown>();
    const auto& options = dropdown->Options();
    const auto& types = Meta::Managers::SaveData::MetaSaveDataList::RegisteredMetaSaveDataTypes();
    ASSERT_EQ(options.size(), types.size());
    EXPECT_TRUE(std::is_sorted(options.begin(), options.end()));
    // adjacent_find sees only equal neighbours, so this proves that names are unique just because
    // the options were found sorted one line earlier.
    EXPECT_EQ(std::adjacent_find(options.begin(), options.end()), options.end());
    // Types registered as local are not offered for sending, so none of their short names may
    // appear among the options.
    for (const auto& local : Client::SaveDataProvider::LocalRegistrations()) {
        EXPECT_EQ(std::count(options.begin(), options.end(), local.ShortName), 0) << local.ShortName;
    }

    // The registry's first type need not be the first option, since the options are sorted by
    // short name. Its position is therefore searched for, and the distance from begin() becomes
    // the dropdown value.
    const auto& type = types.front();
    const auto chosen = std::find(options.begin(), options.end(), Ember::ShortTypeName(type.FullName));
    ASSERT_NE(chosen, options.end());
    const std::string name(type.Entry.SavablePath);
    // A freshly created section written by the type's own writer gives a document of the right
    // form without spelling out its fields. The section's path serves twice: as the file name here
    // and as the key expected in the uploaded "UserData".
    WriteText(Saves() / "Dump_L1 a" / (name + ".json"), type.Write(*type.Create()));
    dropdown->SetValue(static_cast<int32_t>(chosen - options.begin()));
    At(panel, "Path").GetComponent<Platform::InputField>()->SetText("Dump_L1 a/" + name + ".json");
    // The upload goes through the matchmaking client, whose address is "/pvp", so the reply is set
    // on that path and before the click.
    server_.Route("POST", "/pvp", {.Body = Replying(R"({"SaveUserDataResult":{}})")});
    Click(At(panel, "Send"));
    RunUntil([&] { return Sent("SaveUserData").size() == 1; });
    EXPECT_TRUE(Sent("SaveUserData")[0].at("UserData").as_object().contains(name));

    // A failed send is logged and shows nothing.
    At(panel, "Path").GetComponent<Platform::InputField>()->SetText("../outside.json");
    Click(At(panel, "Send"));
    RunUntil([&] { return LinesContaining("The save upload failed") == 1; });
}

}  // namespace
}  // namespace DevTools::Tests
