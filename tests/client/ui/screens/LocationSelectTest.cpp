// The location choice and the location-unlocked popup over the real location skin service of
// a fresh player and a three-skin table: rows in table order, locked rows, the new marks
// cleared on opening, and the selection saved through commands when the popup closes.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/screens/UIPopupLocationSelect.h"
#include "config/IConfigManager.h"
#include "config/battle/CampaignLocationSkinConfig.h"
#include "meta/army/LocationSkinService.h"
#include "platform/ui/Label.h"

namespace ScreenTests {
namespace {

using Client::UIPopupLocationSelect;
using Client::UIPopupLocationSelectElement;

// The rows share their art, templates and name, so only the key and the unlock reason tell them
// apart. Their order matters: sorted by key, skin_ember_valley would come before skin_locked, so a
// list in table order can be told from a sorted one.
constexpr const char* SkinTable = R"({
  "location_default": {"Key": "location_default", "LocationArtId": "art_ember_valley", "LocationTemplateId": "location_ember_valley", "LobbyTemplateId": "lobby_ember_valley", "LocationName": "skin_ember_valley_name", "LocationUnlockReason": ""},
  "skin_locked": {"Key": "skin_locked", "LocationArtId": "art_ember_valley", "LocationTemplateId": "location_ember_valley", "LobbyTemplateId": "lobby_ember_valley", "LocationName": "skin_ember_valley_name", "LocationUnlockReason": "skin_ember_valley_unlock"},
  "skin_ember_valley": {"Key": "skin_ember_valley", "LocationArtId": "art_ember_valley", "LocationTemplateId": "location_ember_valley", "LobbyTemplateId": "lobby_ember_valley", "LocationName": "skin_ember_valley_name", "LocationUnlockReason": "skin_ember_valley_unlock"}
})";

class LocationSelectTest : public ScreensFixture {
protected:
    // The constructor runs before SetUp, so both files are in place when ScreensFixture::SetUp
    // starts. The texts come from the real English localization, so the strings expected below
    // must change along with en.json.
    LocationSelectTest() : ScreensFixture("en") {
        config_.SetFile("/common/campaignLocationSkin.json", SkinTable);
        std::ifstream in(EMBER_SOURCE_DIR "/data/localization/en.json");
        std::stringstream text;
        text << in.rdbuf();
        config_.SetFile("/localization/en.json", text.str());
    }

    void SetUp() override {
        ScreensFixture::SetUp();
        // Unlocking marks a skin as new, so the clear has to come second. Each test then starts
        // with the default skin unlocked and no new marks, and a clear command seen later belongs
        // to what the test itself unlocked.
        Skins().UnlockSkin(Skin("location_default"));
        Skins().ClearNew();
    }
    Meta::Managers::LocationSkinService& Skins() { return Get<Meta::Managers::LocationSkinService>(); }
    // The row stays null when the key is not in the table, and the throw then names the key
    // instead of letting a null reference through.
    const Model::Configs::CampaignLocationSkinConfig& Skin(const std::string& key) {
        Model::Configs::CampaignLocationSkinConfig* row = nullptr;
        Get<Model::Configs::IConfigManager>().CampaignLocationSkinTable()->TryGetValue(key, row);
        if (row == nullptr) throw std::runtime_error("no skin " + key);
        return *row;
    }
    // Returns null when the popup did not come up within the three frames, which is why callers
    // assert on the result before using it.
    std::shared_ptr<UIPopupLocationSelect> Open() {
        Client::UIManager::Instance()->ActivatePopup<UIPopupLocationSelect>(
            std::make_shared<Client::UISetupPopupLocationSelect>());
        RunFrames(3);
        return Client::UIManager::Instance()->FindPopup<UIPopupLocationSelect>();
    }
    // Counts from a journal index: take JournalSize() before the action, and commands sent earlier
    // are left out.
    size_t Count(const std::string& command, size_t from) const {
        size_t count = 0;
        for (const auto& name : JournalNames(from)) count += name == command ? 1 : 0;
        return count;
    }
    // Follows child names down from the node, one path part per pass. For "Locked/Reason" the
    // slash is at 6, so the first pass finds "Locked" and moves start to 7; the second finds no
    // slash, takes "Reason" and stops. Among children of the same name the last one wins. A
    // missing part throws with the whole path, and the final node must carry a Label.
    static std::string Text(const Platform::SceneNode& node, const std::string& path) {
        const Platform::SceneNode* at = &node;
        size_t start = 0;
        while (start <= path.size()) {
            const size_t slash = path.find('/', start);
            const std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
            const Platform::SceneNode* next = nullptr;
            for (const auto& child : at->Children()) {
                if (child->Name() == name) next = child.get();
            }
            if (next == nullptr) throw std::runtime_error("no node " + path);
            at = next;
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return at->GetComponent<Platform::Label>()->Text();
    }
    // Reads the child's own flag, whatever its ancestors are, and looks at direct children only. A
    // name that is not there reads as inactive.
    static bool Active(const Platform::SceneNode& node, const std::string& name) {
        for (const auto& child : node.Children()) {
            if (child->Name() == name) return child->ActiveSelf();
        }
        return false;
    }
};

TEST_F(LocationSelectTest, OpeningClearsTheNewMarksOnceAndListsTheRowsInTableOrder) {
    Skins().UnlockSkin(Skin("skin_ember_valley"));
    ASSERT_TRUE(Skins().IsAnyNew());
    // Marked after the unlock, so the count covers only what opening the popup sends.
    const size_t before = JournalSize();
    auto popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Count("LocationSkinsClearNewCommand", before), 1u);
    EXPECT_FALSE(Skins().IsAnyNew());

    const auto elements = popup->Elements();
    ASSERT_EQ(elements.size(), 3u);
    const std::vector<std::string> keys{"location_default", "skin_locked", "skin_ember_valley"};
    // The key is compared because the caption would be the same for all three rows.
    for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(elements[i]->Location()->Key(), keys[i]);

    const auto& locked = *elements[1];
    EXPECT_FALSE(locked.IsUnlocked());
    EXPECT_FALSE(locked.IsSelectedShown());
    // Caption and Locked are alternatives: a locked row shows the reason in place of the name, an
    // unlocked one the reverse, as checked on row 0 below.
    EXPECT_FALSE(Active(*locked.Node(), "Caption"));
    EXPECT_TRUE(Active(*locked.Node(), "Locked"));
    EXPECT_EQ(Text(*locked.Node(), "Locked/Reason"), "Win the campaign to open it");

    // The test never selects this skin; unlocking it was enough to move the selection away from
    // the default.
    EXPECT_TRUE(elements[2]->IsSelectedShown()) << "the unlocked skin was selected";
    EXPECT_FALSE(elements[0]->IsSelectedShown());
    EXPECT_EQ(Text(*elements[0]->Node(), "Caption/Text"), "Ember Valley");
    EXPECT_TRUE(Active(*elements[0]->Node(), "Caption"));
    EXPECT_FALSE(Active(*elements[0]->Node(), "Locked"));

    // With nothing new, opening again sends no clear.
    popup->Close();
    RunFrames(2);
    // A fresh mark, so that the clear sent by the first opening is not counted again.
    const size_t again = JournalSize();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Count("LocationSkinsClearNewCommand", again), 0u);
}

TEST_F(LocationSelectTest, ALockedOrTheSelectedSkinKeepsThePopupOpenAndAnotherClosesAndSavesIt) {
    Skins().UnlockSkin(Skin("skin_ember_valley"));
    auto popup = Open();
    ASSERT_NE(popup, nullptr);
    const auto elements = popup->Elements();
    // Marked after opening, because the opening itself sends a clear command for the skin unlocked
    // above.
    const size_t before = JournalSize();

    // Row 1 is locked and row 2 is already selected. Neither tap may close the popup, change the
    // selection or write to the journal.
    elements[1]->ButtonClicked();
    RunFrames(3);
    EXPECT_NE(Client::UIManager::Instance()->FindPopup<UIPopupLocationSelect>(), nullptr);
    EXPECT_EQ(popup->SelectedSkin()->Key(), "skin_ember_valley");
    elements[2]->ButtonClicked();
    RunFrames(1);
    EXPECT_NE(Client::UIManager::Instance()->FindPopup<UIPopupLocationSelect>(), nullptr);
    EXPECT_EQ(JournalSize(), before);

    // Row 0 is unlocked and not selected, so this tap changes the selection and closes the popup.
    // The whole list of names is compared, so a second save or any other command would fail the
    // test.
    elements[0]->ButtonClicked();
    RunFrames(1);
    EXPECT_EQ(Client::UIManager::Instance()->FindPopup<UIPopupLocationSelect>(), nullptr);
    EXPECT_EQ(JournalNames(before), std::vector<std::string>{"LocationSkinsSelectCommand"});
    EXPECT_EQ(FirstCommandData("LocationSkinsSelectCommand"), R"({"LocationSkinConfigKey":"location_default"})");
    EXPECT_EQ(Skins().GetSelectedCampaignSkin()->Key(), "location_default");
}

TEST_F(LocationSelectTest, TappingALockedSkinShowsItsReasonAsAHint) {
    auto popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->Elements()[1]->ButtonClicked();
    RunFrames(3);
    bool shown = false;
    const auto roots = Engine().SceneRoots();
    // A depth-first walk of the whole scene with an explicit stack, so the test does not depend on
    // where the hint is placed.
    std::vector<const Platform::SceneNode*> stack(roots.begin(), roots.end());
    while (!stack.empty()) {
        const auto* node = stack.back();
        stack.pop_back();
        // Children are pushed only after this check, so an inactive node takes its whole subtree
        // out of the search.
        if (!node->ActiveInHierarchy()) continue;
        // The locked row already shows the same sentence in its own label under "Locked". Only a
        // label under some other parent proves that the tap brought up a hint.
        if (auto label = node->GetComponent<Platform::Label>(); label && label->Text() == "Win the campaign to open it" &&
                                                                  node->Parent() != nullptr &&
                                                                  node->Parent()->Name() != "Locked") {
            shown = true;
        }
        for (const auto& child : node->Children()) stack.push_back(child.get());
    }
    EXPECT_TRUE(shown);
}

TEST_F(LocationSelectTest, ClosingWithoutAChangeStillSavesTheSelection) {
    auto popup = Open();
    ASSERT_NE(popup, nullptr);
    const size_t before = JournalSize();
    // The back press closes the popup with the default skin still selected, and the select command
    // goes out all the same with the unchanged key.
    PressBack();
    RunFrames(2);
    EXPECT_EQ(Client::UIManager::Instance()->FindPopup<UIPopupLocationSelect>(), nullptr);
    EXPECT_EQ(JournalNames(before), std::vector<std::string>{"LocationSkinsSelectCommand"});
    EXPECT_EQ(FirstCommandData("LocationSkinsSelectCommand"), R"({"LocationSkinConfigKey":"location_default"})");
}

TEST_F(LocationSelectTest, TheUnlockedPopupNamesTheSkinAndShowsItUnlockedAndNotSelected) {
    // This skin is never unlocked in the service, yet the element must show it as unlocked: the
    // state comes from the popup and not from the player's progress. The name in the description
    // is the localized text of the row's LocationName.
    Client::UIManager::Instance()->ActivatePopup<Client::UIPopupLocationUnlocked>(
        std::make_shared<Client::UISetupPopupLocationUnlocked>(&Skin("skin_locked")));
    RunFrames(3);
    auto popup = Client::UIManager::Instance()->FindPopup<Client::UIPopupLocationUnlocked>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Text(*popup->Node(), "Description"), "A new location is open: Ember Valley");
    const Platform::SceneNode* element = nullptr;
    for (const auto& child : popup->Node()->Children()) {
        if (child->Name() == "Element") element = child.get();
    }
    ASSERT_NE(element, nullptr);
    const auto view = element->GetComponent<UIPopupLocationSelectElement>();
    EXPECT_TRUE(view->IsUnlocked());
    EXPECT_FALSE(view->IsSelectedShown());
    EXPECT_TRUE(Active(*element, "Caption"));
    EXPECT_FALSE(Active(*element, "Locked"));
}

}  // namespace
}  // namespace ScreenTests
