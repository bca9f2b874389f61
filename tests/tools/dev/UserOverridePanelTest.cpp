// The user override panel: its names, the confirmed change and clear, the history and its
// rows, what it stores, and the save folder the next start uses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaveToolsFixture.h"
#include "client/core/ServiceLocator.h"
#include "client/net/AuthManager.h"
#include "client/persistence/saves/SaveDataProvider.h"
#include "client/persistence/saveservice/SaveService.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "platform/Application.h"
#include "platform/DevicePreferences.h"
#include "platform/SceneNode.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "tools/dev/UserOverridePanel.h"

namespace DevTools::Tests {
namespace {

using Client::Net::AuthManager;
using Names = std::vector<std::string>;

// Holds the name of the player to act as. After a clear the key is gone altogether, so tests check
// for its presence and not for an empty value.
constexpr const char* OverrideKey = "AuthPlayerOverride";

// Opens the whole menu and works on the panel inside it, so the panel is created, shown and hidden
// by the same engine steps as in use. panel_ is a plain pointer into that menu and is valid only
// while the menu stays open, which it does for the length of a test.
class UserOverridePanelTest : public SaveToolsFixture {
protected:
    void SetUp() override {
        SaveToolsFixture::SetUp();
        auto& root = OpenMenu(8);
        RunFrames(1);
        panel_ = &At(root, "Content/Panels/UserOverride");
        // Panels start closed, and the content is read when the panel is shown, so it must be
        // active before a test touches it.
        Engine().SetActive(*panel_, true);
        override_ = panel_->GetComponent<UICheatsEditorUserOverride>();
    }
    void Add(const std::string& name) {
        At(*panel_, "NewName").GetComponent<Platform::InputField>()->SetText(name);
        Click("Add");
    }
    void Click(const std::string& button) { At(*panel_, button).GetComponent<Client::UIButton>()->PerformNormalClick(); }
    void Select(int32_t index) { At(*panel_, "Users").GetComponent<Platform::Dropdown>()->SetValue(index); }
    std::string Current() { return At(*panel_, "Current").GetComponent<Platform::Label>()->Text(); }
    // Asks the panel again on each call instead of keeping the content, because every show reads
    // it anew.
    const Names& Users() { return override_->Content().Users; }
    const Names& History() { return override_->Content().History; }
    // Confirms the last confirmation asked for.
    void Confirm() {
        // A failed assert leaves only this helper. The calling test is marked as failed but
        // carries on with its next line.
        ASSERT_FALSE(Confirmations().empty());
        Confirmations().back()->ConfirmationCallback();
    }
    std::vector<std::shared_ptr<UICheatsEditorUserOverrideElement>> Rows() {
        std::vector<std::shared_ptr<UICheatsEditorUserOverrideElement>> rows;
        for (const auto& child : At(*panel_, "History").Children()) {
            // Inactive children of History are not rows on show and must not be counted.
            if (!child->ActiveSelf()) continue;
            if (auto row = child->GetComponent<UICheatsEditorUserOverrideElement>()) rows.push_back(row);
        }
        return rows;
    }

    Platform::SceneNode* panel_ = nullptr;
    std::shared_ptr<UICheatsEditorUserOverride> override_;
};

TEST_F(UserOverridePanelTest, NamesAreAddedOnceRemovedByTheSelectionAndChecked) {
    EXPECT_EQ(Current(), "Current: [ None ]");
    Add("alice");
    Add("bob");
    Add("carol");
    Select(0);
    Add("alice");
    EXPECT_EQ(Users(), (Names{"alice", "bob", "carol"}));
    // Adding alice a second time changes no name, yet it moves the selection from 0 to the last
    // entry, 2, which is carol and not the repeated name.
    EXPECT_EQ(override_->Content().SelectedValue, 2);
    EXPECT_EQ(At(*panel_, "Users").GetComponent<Platform::Dropdown>()->Value(), 2);

    // The name becomes a save folder: anything but a plain name is refused, the empty one too.
    for (const std::string bad : {"../x", "a/b", ""}) {
        Add(bad);
        RunFrames(1);
        EXPECT_EQ(HintText(), "Invalid name") << bad;
    }
    EXPECT_EQ(Users().size(), 3U);

    Select(0);
    Click("Remove");
    // The selection goes back to 0 after each removal. Removing carol at index 1 leaves just bob,
    // so a selection kept at 1 would point past the end.
    EXPECT_EQ(Users(), (Names{"bob", "carol"}));
    EXPECT_EQ(override_->Content().SelectedValue, 0);
    Select(1);
    Click("Remove");
    EXPECT_EQ(override_->Content().SelectedValue, 0);
    Click("Remove");
    EXPECT_TRUE(Users().empty());

    // With nothing to select, remove and change log an index failure and change nothing.
    const size_t failures = LinesContaining("Index was out of range");
    Click("Remove");
    Click("Change");
    // One line for each of the two clicks. Change fails on the missing name before it asks
    // anything, so no confirmation appears either.
    EXPECT_EQ(LinesContaining("Index was out of range"), failures + 2);
    EXPECT_TRUE(Confirmations().empty());
}

TEST_F(UserOverridePanelTest, AChangeAsksThenWritesTheOverrideEmptiesTheTokenAndQuits) {
    // A token must exist beforehand, or finding it empty after the change would prove nothing.
    AuthManager::WriteAccessToken("token-1");
    Add("bob");
    Click("Change");
    ASSERT_EQ(Confirmations().size(), 1U);
    EXPECT_EQ(Confirmations()[0]->Caption, "Подтверждение");
    // The Russian text says that the player will be changed to bob and that the game must be
    // restarted. The caption above means "Confirmation".
    EXPECT_EQ(Confirmations()[0]->Message, "Игрок будет изменен на bob. Игра должна быть перезапущена.");
    // Asking alone must have no effect; the quit comes only from the confirmation's callback.
    EXPECT_EQ(Platform::Application::QuitCalls(), 0);
    Confirm();
    EXPECT_EQ(AuthManager::ReadAccessToken(), "");
    EXPECT_EQ(Preferences().GetString(OverrideKey), "bob");
    EXPECT_EQ(History(), (Names{"bob"}));
    EXPECT_EQ(Platform::Application::QuitCalls(), 1);
    // Stored before the quit.
    EXPECT_EQ(Preferences().GetString(UICheatsEditorUserOverride::PlayerPrefsKey),
              R"({"SelectedValue":0,"Users":["bob"],"History":["bob"]})");

    // The next start keeps the local sections in the override's folder.
    auto next = std::make_shared<Client::SaveService>();
    // A second service set up from the same locator takes the part of the next start. It picks up
    // the stored override and puts the player's name below the common save folder.
    next->Initialize(Client::ServiceLocator::Instance());
    EXPECT_EQ(next->DataProvider()->GetCurrentSaveDataPath(), Client::SaveDataProvider::SaveDataPath() / "bob");

    // Eleven changes keep the last ten, repeats allowed: bob, then ann, bob, ann, ...
    Add("ann");
    for (int i = 0; i < 10; ++i) {
        // The users are bob at 0 and ann at 1, so even passes choose ann and odd ones bob.
        // Together with the confirmed change that makes eleven entries, and the oldest bob drops
        // out. The newest entry stands last.
        Select(1 - i % 2);
        override_->WriteUserOverride();
    }
    EXPECT_EQ(History(), (Names{"ann", "bob", "ann", "bob", "ann", "bob", "ann", "bob", "ann", "bob"}));
}

TEST_F(UserOverridePanelTest, TheClearGoesBackToTheOwnAccountAndAHistoryRowDoesNotQuit) {
    Add("bob");
    Click("Change");
    Confirm();
    // The caption and the history rows are brought up to date by showing the panel again.
    Engine().SetActive(*panel_, false);
    Engine().SetActive(*panel_, true);
    EXPECT_EQ(Current(), "Current: [ bob ]");
    auto rows = Rows();
    ASSERT_EQ(rows.size(), 1U);

    AuthManager::WriteAccessToken("token-2");
    Click("Clear");
    // A clear uses the same message with "Оригинал" ("Original") in place of a name.
    EXPECT_EQ(Confirmations().back()->Message, "Игрок будет изменен на Оригинал. Игра должна быть перезапущена.");
    Confirm();
    EXPECT_FALSE(Preferences().HasKey(OverrideKey));
    EXPECT_EQ(AuthManager::ReadAccessToken(), "");
    // Going back to the own account is not recorded: the history holds names only.
    EXPECT_EQ(History(), (Names{"bob"}));
    EXPECT_EQ(Platform::Application::QuitCalls(), 2);

    AuthManager::WriteAccessToken("token-3");
    // The row was fetched before the clear and is held by a shared pointer. Its click asks for the
    // same confirmation and empties the token too, but it neither adds to the history nor quits,
    // so both counts below stay where they were.
    rows.front()->PerformNormalClick();
    EXPECT_EQ(Confirmations().back()->Message, "Игрок будет изменен на bob. Игра должна быть перезапущена.");
    Confirm();
    EXPECT_EQ(Preferences().GetString(OverrideKey), "bob");
    EXPECT_EQ(AuthManager::ReadAccessToken(), "");
    EXPECT_EQ(History(), (Names{"bob"}));
    EXPECT_EQ(Platform::Application::QuitCalls(), 2);
}

TEST_F(UserOverridePanelTest, TheContentIsReadOnShowAndWrittenOnHide) {
    // The panel must be hidden before the text is planted. Hiding writes the current content, so
    // the other order would overwrite the planted text.
    Engine().SetActive(*panel_, false);
    Preferences().SetString(UICheatsEditorUserOverride::PlayerPrefsKey,
                            R"({"SelectedValue":1,"Users":["a","b"],"History":["a"]})");
    Engine().SetActive(*panel_, true);
    EXPECT_EQ(Users(), (Names{"a", "b"}));
    EXPECT_EQ(At(*panel_, "Users").GetComponent<Platform::Dropdown>()->Value(), 1);
    EXPECT_EQ(Rows().size(), 1U);
    Add("c");
    Engine().SetActive(*panel_, false);
    // The new name is at index 2 and has become the selection, while the history is untouched:
    // adding a name is not a change of player.
    EXPECT_EQ(Preferences().GetString(UICheatsEditorUserOverride::PlayerPrefsKey),
              R"({"SelectedValue":2,"Users":["a","b","c"],"History":["a"]})");

    // Unreadable stored text gives a new, empty content.
    Preferences().SetString(UICheatsEditorUserOverride::PlayerPrefsKey, "[");
    Engine().SetActive(*panel_, true);
    EXPECT_TRUE(Users().empty());
    EXPECT_TRUE(Rows().empty());
}

}  // namespace
}  // namespace DevTools::Tests
