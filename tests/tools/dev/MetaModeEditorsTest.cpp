// The library and head-hunt panels over the device's meta: the combat floors listed, the floor
// command and its caption, and the head-hunt counter changed through the journal.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "ArmyEditorsFixture.h"
#include "SquadCardMeta.h"
#include "base/Exceptions.h"
#include "client/ui/framework/UIButton.h"
#include "meta/modes/MissionsManager2.h"
#include "meta/state/ISaveDataProvider.h"
#include "platform/SceneNode.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"
#include "records/modes/MissionsManagerSaveData2.h"
#include "tools/dev/MetaModeEditors.h"

namespace DevTools::Tests {
namespace {

// Drives the library and head-hunt panels through their own controls and checks three things
// against each other: the text shown, the commands recorded as sent, and the value the missions
// manager holds. Tests show a panel, type or click, and then compare. Bad input must leave the
// sent list alone, while good input appears there with its exact arguments. The head-hunt counter
// is one value behind two rows, so a change made in one row reaches the other only when it is
// drawn again.
class MetaModeEditorsTest : public ArmyEditorsFixture {
protected:
    // Reads a label if the node has one and an input field otherwise, so the same helper serves
    // "Current" and the editable "Amount". The node must have one of the two.
    std::string Text(const char* panel, const char* path) {
        if (auto label = At(Panel(panel), path).GetComponent<Platform::Label>()) return label->Text();
        return At(Panel(panel), path).GetComponent<Platform::InputField>()->Text();
    }
    // Asks the manager and not the panel, so a row that shows an outdated amount cannot hide a
    // wrong counter.
    int32_t Counter() {
        return meta_->Locator().GetInstance<Meta::Managers::Missions2::MissionsManager2>()->GetCounter();
    }
    void PressSet() { At(Panel("HeadHunt"), "Set").GetComponent<Platform::Button>()->Press(); }
};

TEST_F(MetaModeEditorsTest, TheLibraryListsCombatFloorsOfAllSeasonsAndMovesToAnEnteredFloor) {
    Show<UICheatsEditorLibrary>("Library");
    const std::vector<std::string> floors = {
        "1. library_floor_1",  "1. library_floor_2",  "2. library_floor_1",  "3. library_floor_2",  "4. library_floor_2",
        "6. library_floor_2",  "8. library_floor_1",  "10. library_floor_2", "12. library_floor_1", "14. library_floor_2",
        "16. library_floor_1", "18. library_floor_2", "20. library_floor_1"};
    EXPECT_EQ(Drop("Library", "Floors").Options(), floors);
    EXPECT_EQ(Text("Library", "Current"), "current floor: 0");

    // Empty text, a word and a fraction are all refused as whole numbers, and none of them sends a
    // command.
    for (const char* bad : {"", "seven", "7.5"}) {
        Type("Library", "Floor", bad);
        Click("Library", "SetFloor");
    }
    EXPECT_TRUE(Sent().empty());
    // The list above has no entry numbered 7, yet the typed floor is accepted: the field is
    // independent of the dropdown.
    Type("Library", "Floor", "7");
    Click("Library", "SetFloor");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"CheatLibrarySetCurrentFloorCommand", R"({"Value":7})"}};
    EXPECT_EQ(Sent(), expected);
    // The caption is read only after a frame has run; the sent command can be checked right away.
    RunFrames(1);
    EXPECT_EQ(Text("Library", "Current"), "current floor: 7");

    // The exception passes through the click to the caller, and the count shows that no command
    // was sent before it.
    EXPECT_THROW(Click("Library", "StartBattle"), Ember::NotImplementedException);
    EXPECT_EQ(Sent().size(), 1U);

    // Closing hides the panel without resetting it, so the chosen index 3 is still there when it
    // is shown again.
    Drop("Library", "Floors").SetValue(3);
    Click("Library", "Close");
    EXPECT_FALSE(Panel("Library").ActiveSelf());
    Show<UICheatsEditorLibrary>("Library");
    EXPECT_EQ(Drop("Library", "Floors").Value(), 3);
}

TEST_F(MetaModeEditorsTest, HeadHuntRowsShowTheSharedCounterAndChangeItThroughTheJournal) {
    Show<UICheatsEditorHeadHunt>("HeadHunt");
    EXPECT_EQ(Text("HeadHunt", "Normal/Caption"), "Normal");
    EXPECT_EQ(Text("HeadHunt", "Hard/Caption"), "Hard");
    EXPECT_EQ(Text("HeadHunt", "Normal/Amount"), "0");

    // The row decides the Mode in the command, 1 for the hard one. Its own amount is updated at
    // once.
    Click("HeadHunt", "Hard/Add100");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"CheatHeadHuntAddCounterCommand", R"({"Mode":1,"Amount":100})"}};
    EXPECT_EQ(Sent(), expected);
    EXPECT_EQ(Text("HeadHunt", "Hard/Amount"), "100");
    // Showing the panel again redraws both rows from the shared counter, which brings the normal
    // row to 100 as well.
    Hide("HeadHunt");
    Show<UICheatsEditorHeadHunt>("HeadHunt");
    EXPECT_EQ(Text("HeadHunt", "Normal/Amount"), "100");

    // Both rows show 100: Set adds it once per row.
    PressSet();
    // The 100 already held plus 100 from each row gives 300. Each row sends its own command, so
    // with the earlier click three have been sent.
    EXPECT_EQ(Counter(), 300);
    EXPECT_EQ(Sent().size(), 3U);

    Click("HeadHunt", "Normal/Zero");
    EXPECT_EQ(Counter(), 0);
    EXPECT_EQ(Text("HeadHunt", "Normal/Amount"), "0");

    // A row that is no number is logged and the next row goes on.
    Type("HeadHunt", "Normal/Amount", "lots");
    Type("HeadHunt", "Hard/Amount", "5");
    PressSet();
    // From the zeroed counter only the hard row's 5 is added; the text in the other row
    // contributes nothing.
    EXPECT_EQ(Counter(), 5);
    EXPECT_NE(std::find(Logged().begin(), Logged().end(), "Can't parse amount text: 'lots' as int"), Logged().end());
}

TEST_F(MetaModeEditorsTest, ACounterNearTheLimitStaysAtTheLimit) {
    auto provider = meta_->Locator().GetInstance<Meta::Managers::SaveData::ISaveDataProvider>();
    // Writes the counter directly into the saved record, before the panel is shown, because
    // reaching this value by clicks would take far too many. Adding 1000 to a value 50 below the
    // maximum would overflow 32 bits, and the result has to stop at the maximum.
    provider->GetRequired<Meta::Managers::SaveData::Missions2::MissionsManagerSaveData2>().Counter = INT32_MAX - 50;
    Show<UICheatsEditorHeadHunt>("HeadHunt");
    Click("HeadHunt", "Normal/Add1000");
    EXPECT_EQ(Counter(), INT32_MAX);
    EXPECT_EQ(Text("HeadHunt", "Normal/Amount"), std::to_string(INT32_MAX));
}

}  // namespace
}  // namespace DevTools::Tests
