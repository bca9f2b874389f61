/*
 * Drives the inventory panel through its own controls, pointer input and bus events, and checks
 * what comes out: rows and tiles, popups, journalled commands, reported events and saved flags. A
 * test usually stocks squads first and opens the panel afterwards, because activation is what
 * fills the content. Bulk actions go through a popup whose callback the test calls by hand, and
 * the journal size noted beforehand shows whether a command was issued. The sort order is checked
 * on a free function without opening the panel. The service bus is shared by all of this, so the
 * logs that listen to it unsubscribe when they go out of scope.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ArmySetupFixture.h"
#include "client/battle/camera/CameraLerp.h"
#include "client/battle/camera/CameraRegistration.h"
#include "client/battle/camera/MainCameraController.h"
#include "client/battle/locations/BattleTypeLocations.h"
#include "client/config/settings/CameraSettings.h"
#include "client/config/settings/SettingsAssetTypes.h"
#include "client/core/ZoomService.h"
#include "base/Exceptions.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/persistence/sections/SettingsData.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UIHintGradient.h"
#include "platform/ui/Label.h"
#include "client/ui/framework/UISquadInfo.h"
#include "meta/army/MergeService.h"
#include "meta/army/PlayerSquadsManager.h"
#include "meta/state/ISaveDataProvider.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "UiTestViews.h"
#include "config/economy/ContentConfig.h"
#include "meta/progression/ContentEvents.h"
#include "records/progression/ContentManagerSaveData.h"
#include <cstdio>

namespace ArmyTests {

namespace {

using Client::Localization;
using Client::SquadSortType;
using SquadPtr = std::shared_ptr<Meta::Army::SquadData>;

// Keeps the order of the squads, so comparing the result checks the sorting as well as the
// membership.
std::vector<int32_t> Ids(const std::vector<SquadPtr>& squads) {
    std::vector<int32_t> ids;
    for (const auto& squad : squads) ids.push_back(squad->Id);
    return ids;
}

// Publishes the inventory's visibility as the panel saw it.
struct VisibilityLog {
    // The bus is given this object's address, so a log has to stay where it was built. The
    // destructor must unsubscribe, or a later event would be delivered to a dead object.
    VisibilityLog() { Client::ServiceBus::Instance().Subscribe<Client::EventInventoryVisibility>(this, &VisibilityLog::On); }
    ~VisibilityLog() { Client::ServiceBus::Instance().Unsubscribe<Client::EventInventoryVisibility>(this, &VisibilityLog::On); }
    void On(const Client::EventInventoryVisibility& e) { seen.push_back(e.IsVisible()); }
    std::vector<bool> seen;
};

// Records the flag carried by the eye button's event, in press order. The same lifetime rule holds
// as for VisibilityLog.
struct EyeLog {
    EyeLog() { Client::ServiceBus::Instance().Subscribe<Client::EventButtonInventoryEyeClicked>(this, &EyeLog::On); }
    ~EyeLog() { Client::ServiceBus::Instance().Unsubscribe<Client::EventButtonInventoryEyeClicked>(this, &EyeLog::On); }
    void On(const Client::EventButtonInventoryEyeClicked& e) { seen.push_back(e.IsVisible()); }
    std::vector<bool> seen;
};

}  // namespace

class InventoryPanelTest : public ArmySetupFixture {
protected:
    // Gives a reference into the saved section, so a test can write the flag directly and the
    // panel meets it as stored state.
    Client::SettingsData& Settings() { return Section<Client::SettingsData>(); }
    // Calls the sort function directly with the fixture's configs; neither an open panel nor
    // squads in the inventory are needed.
    std::vector<SquadPtr> Sorted(const std::vector<SquadPtr>& squads, SquadSortType type) {
        return Client::SortInventorySquads(squads, type, Get<Model::Configs::IConfigManager>());
    }
};

// A row takes six tiles and the last one takes the remainder: 13 squads give 6, 6 and 1, while 12
// give two full rows and no empty third. An empty inventory gives no row at all.
TEST_F(InventoryPanelTest, RowsHoldSixTilesAndOnlyShownRowsAreFilled) {
    struct Case {
        int count;
        std::vector<size_t> tilesPerRow;
    };
    for (const Case& c : {Case{0, {}}, Case{7, {6, 1}}, Case{12, {6, 6}}, Case{13, {6, 6, 1}}}) {
        SCOPED_TRACE(c.count);
        // Every case starts hidden and with an emptied inventory. Otherwise the squads of the case
        // before would be counted too, and their ids, which start at 100 each time, would repeat.
        Hide();
        Squads().ReplaceInventory({});
        for (int i = 0; i < c.count; ++i) Barracks(100 + i, "footman", 1);
        Open();
        EXPECT_EQ(panel_->RowCount(), static_cast<int32_t>(c.tilesPerRow.size()));
        const auto rows = ShownTiles();
        // This has to be an ASSERT: the loop below indexes both lists by the same row number and
        // would run past the shorter one.
        ASSERT_EQ(rows.size(), c.tilesPerRow.size());
        for (size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(rows[r].size(), c.tilesPerRow[r]) << "row " << r;
    }
}

// The input is deliberately unsorted, with archer 9 ahead of archer 3. Those two are equal in all
// but their id, so they show the final tie rule: 3 comes before 9 under each sort.
TEST_F(InventoryPanelTest, EachSortOrdersByItsKeysAndTiesByIdAscending) {
    // footman: level power 400 per level from 400, common, order 1; archer: 300 from 300,
    // common, order 2; raider: 200 from 200, rare, order 3; wolf: 300 from 300, rare, order 4.
    const std::vector<SquadPtr> squads{
        std::make_shared<Meta::Army::SquadData>(9, "archer", 1, -1),
        std::make_shared<Meta::Army::SquadData>(3, "archer", 1, -1),
        std::make_shared<Meta::Army::SquadData>(5, "footman", 1, -1),
        std::make_shared<Meta::Army::SquadData>(6, "raider", 3, -1),
        std::make_shared<Meta::Army::SquadData>(7, "wolf", 1, -1),
        std::make_shared<Meta::Army::SquadData>(8, "footman", 2, -1),
    };
    // Powers: archer 300, footman L1 400, raider L3 300, wolf 300, footman L2 500.
    EXPECT_EQ(Ids(Sorted(squads, SquadSortType::Level)), (std::vector<int32_t>{6, 8, 5, 7, 3, 9}));
    // The four squads with power 300 are split by further keys: raider 6 leads with its level 3
    // and rarity, then the rare wolf 7, then the common archers 3 and 9.
    EXPECT_EQ(Ids(Sorted(squads, SquadSortType::Power)), (std::vector<int32_t>{8, 5, 6, 7, 3, 9}));
    // The rare raider and wolf pass both footmen despite the footmen's higher power. Among the
    // common squads, footman 8 at level 2 stays ahead of footman 5 at level 1.
    EXPECT_EQ(Ids(Sorted(squads, SquadSortType::Rare)), (std::vector<int32_t>{6, 7, 8, 5, 3, 9}));
}

TEST_F(InventoryPanelTest, BadSortTypesAndMissingTroopsFailTheSort) {
    // A single squad is enough on purpose. Sorting one element needs no comparison, so the errors
    // below must come from checks made outside a comparator.
    const std::vector<SquadPtr> squads{std::make_shared<Meta::Army::SquadData>(1, "archer", 1, -1)};
    try {
        // The value 7 matches none of the three sort types; the error has to name the offending
        // parameter, not merely be thrown.
        Sorted(squads, static_cast<SquadSortType>(7));
        FAIL() << "no error";
    } catch (const Ember::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "sortType");
    }
    EXPECT_THROW(Sorted({std::make_shared<Meta::Army::SquadData>(2, "no_such_troop", 1, -1)}, SquadSortType::Level),
                 Ember::Exception);
    // The troop exists here but has no row for level 11, and that fails even though the sort asked
    // for is by level.
    EXPECT_THROW(Sorted({std::make_shared<Meta::Army::SquadData>(3, "dawn_cleric", 11, -1)}, SquadSortType::Level),
                 Ember::Exception);
}

// Three presses go from Level to Power, Rare and back to Level, so the table below covers the wrap
// to the first entry too.
TEST_F(InventoryPanelTest, TheSortButtonCyclesTheEntriesAndReportsEachPress) {
    Barracks(1, "archer", 1);
    Barracks(2, "footman", 1);
    Open();
    EXPECT_EQ(panel_->CurrentSortIndex(), 0);
    EXPECT_EQ(Text("Inventory/Sort/Caption"), Localization::Get("caption_sort_level"));
    const std::vector<std::pair<const char*, const char*>> presses{
        {"caption_sort_power", "Power"}, {"caption_sort_rare", "Rare"}, {"caption_sort_level", "Level"}};
    for (const auto& [key, name] : presses) {
        // Counted afresh before each press, so that one press must report exactly one event.
        const size_t before = Reported().size();
        panel_->SortClick();
        EXPECT_EQ(Text("Inventory/Sort/Caption"), Localization::Get(key));
        const auto reported = Reported();
        ASSERT_EQ(reported.size(), before + 1);
        // rfind with position 0 tests for a prefix: it returns 0 only when the text starts with
        // the expected words. Further parameters after the sort type do not fail the test.
        EXPECT_EQ(reported.back().rfind(std::string("inventory_sort sortType=") + name, 0), 0u) << reported.back();
    }
    // The index belongs to the panel object: it survives closing and reopening.
    panel_->SortClick();
    Hide();
    Open();
    // Three presses came back to 0 and the fourth gave 1. A reset on closing or opening would show
    // 0 here.
    EXPECT_EQ(panel_->CurrentSortIndex(), 1);
}

// Two hidden phases are covered: before the first activation, when the content must stay empty,
// and after a close, when it must stay as it was.
TEST_F(InventoryPanelTest, ARefreshWhileHiddenDoesNothingUntilTheNextActivation) {
    Barracks(1, "archer", 1);
    panel_->RefreshContent();
    EXPECT_TRUE(panel_->Content().empty());
    Open();
    EXPECT_EQ(Ids(panel_->Content()), std::vector<int32_t>{1});
    Barracks(2, "footman", 1);
    Hide();
    // The inventory now holds two squads, but the content was built with one at the activation.
    // The size stays 1, so the refresh was ignored while hidden.
    panel_->RefreshContent();
    EXPECT_EQ(panel_->Content().size(), 1u);
}

TEST_F(InventoryPanelTest, ActivationAndTearDownFrameTheClassWideVisibility) {
    // Created before Open so that the activation's event is caught; the expected list is then
    // exactly one true and one false.
    VisibilityLog log;
    const size_t before = Reported().size();
    Open();
    // Visibility can be asked in three places: the class-wide flag, the panel object and the slot.
    // They have to agree after activation.
    EXPECT_TRUE(Client::UIInventoryPanel::IsPanelVisible());
    EXPECT_TRUE(panel_->IsActive());
    EXPECT_TRUE(Client::InventoryPanelSlot::Current()->IsVisible()) << "the hero points read it through the slot";
    const auto reported = Reported();
    ASSERT_GT(reported.size(), before);
    // The position noted before Open is the first event that Open reported. The ASSERT_GT above
    // keeps this index within the list.
    EXPECT_EQ(reported[before], "inventory_open");
    Hide();
    EXPECT_FALSE(Client::UIInventoryPanel::IsPanelVisible());
    EXPECT_FALSE(panel_->IsActive());
    EXPECT_EQ(log.seen, (std::vector<bool>{true, false}));
}

// Two squads of different troops are no pair, so the press ends in a message with a single button
// instead of a confirmation.
TEST_F(InventoryPanelTest, MergeAllWithoutAPairWarnsAndIssuesNothing) {
    Barracks(1, "archer", 1);
    Barracks(2, "footman", 1);
    Open();
    const size_t journal = JournalSize();
    panel_->MergeAllClick();
    const auto* message = LastPopup<Client::UISetupPopupMessage>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->WindowCaption, Localization::Get("MergeAllWarningTitle"));
    EXPECT_EQ(message->WindowDescription, Localization::Get("MergeAllWarningNoMergeTitle"));
    EXPECT_TRUE(message->ButtonOkCaption.empty());
    EXPECT_EQ(message->ButtonOkStyle, Client::UIButtonStyle::Gold);
    // An empty callback means that pressing OK has no further effect supplied by the panel.
    EXPECT_FALSE(message->ButtonOkCallback);
    EXPECT_EQ(JournalSize(), journal);
}

TEST_F(InventoryPanelTest, MergeAllAsksFirstThenMergesPlaysTheFlightsRefreshesAndReports) {
    Barracks(1, "archer", 1);
    Barracks(2, "archer", 1);
    Barracks(3, "footman", 1);
    Open();
    const size_t journal = JournalSize();
    panel_->MergeAllClick();
    const auto* confirmation = LastPopup<Client::UISetupPopupConfirmation>();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->Caption, Localization::Get("MergeAllWarningTitle"));
    EXPECT_EQ(confirmation->Message, Localization::Get("MergeAllWarningDesc"));
    // A popup may come without a decline callback, so it is tested before the call. The same setup
    // is confirmed afterwards, which works because declining changed nothing.
    if (confirmation->DeclineCallback) confirmation->DeclineCallback();
    EXPECT_EQ(JournalSize(), journal) << "declining issues nothing";

    // Taken after the decline, so the single extra event can come only from the confirmed merge.
    const size_t reportedBefore = Reported().size();
    confirmation->ConfirmationCallback();
    EXPECT_EQ(JournalNames(journal), std::vector<std::string>{"SquadMergeAllCommand"});
    // One pair of archers was merged, hence one flight, and it must carry the placement that the
    // merge service holds.
    ASSERT_EQ(flyIn_->Calls.size(), 1u);
    EXPECT_EQ(flyIn_->Calls[0].Placement, Get<Meta::Managers::MergeService>().Placement());
    // Three squads went in and two archers became one, which leaves two tiles' worth of content.
    EXPECT_EQ(panel_->Content().size(), 2u) << "the refresh sees the merged inventory";
    const auto reported = Reported();
    ASSERT_EQ(reported.size(), reportedBefore + 1);
    EXPECT_EQ(reported.back(), "inventory_merge_all");
}

TEST_F(InventoryPanelTest, WithdrawAllAsksFirstAndTheRedrawFollowsTheInventoryEvent) {
    // The squads stand in cells 9 and 10 and not in the inventory, so the panel has nothing of
    // theirs to show until they are withdrawn.
    Field(1, "archer", 1, 9);
    Field(2, "footman", 1, 10);
    Open();
    const size_t journal = JournalSize();
    panel_->WithdrawAllClick();
    const auto* confirmation = LastPopup<Client::UISetupPopupConfirmation>();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->Caption, Localization::Get("WithdrawAllWarningTitle"));
    EXPECT_EQ(confirmation->Message, Localization::Get("WithdrawAllWarningDesc"));
    EXPECT_EQ(JournalSize(), journal);
    confirmation->ConfirmationCallback();
    EXPECT_EQ(JournalNames(journal), std::vector<std::string>{"SquadWithdrawAllCommand"});
    // The test neither refreshes nor reopens the panel after confirming, so both squads appear
    // through the redraw that the inventory change sets off.
    EXPECT_EQ(panel_->Content().size(), 2u);
}

TEST_F(InventoryPanelTest, TheEyeFlipsTheSettingsFlagAndTellsTheCellDisplay) {
    EyeLog log;
    Open();
    // The starting value is read and not assumed, and the expectations are phrased relative to it.
    // The test holds whichever default the settings have.
    const bool start = Settings().IsInventoryEye;
    // Runs a few frames and then requires exactly one hint in the scene. A hint from the first
    // press that stayed beside the second one would make two, and the returned text would then
    // fail the comparison with a readable reason.
    const auto hintText = [this] {
        RunFrames(3);
        const auto hints = Platform::FindComponentsOfType<Client::UIHintGradient>(Engine());
        return hints.size() == 1u ? UiTests::NodeAt(*hints[0]->Node(), "Text").GetComponent<Platform::Label>()->Text()
                                  : std::string("no single hint");
    };
    const auto expected = [](bool visible) {
        return Localization::Get("caption_inventory_eye") + "\n" +
               Localization::Get(visible ? "caption_inventory_eye_show" : "caption_inventory_eye_hide");
    };
    panel_->EyeClick();
    EXPECT_EQ(Settings().IsInventoryEye, !start);
    EXPECT_EQ(hintText(), expected(!start));
    panel_->EyeClick();
    EXPECT_EQ(Settings().IsInventoryEye, start);
    EXPECT_EQ(hintText(), expected(start));
    EXPECT_EQ(log.seen, (std::vector<bool>{!start, start}));
}

TEST_F(InventoryPanelTest, TheEyeButtonLooksAsTheSavedFlagSaysAtTheNextStart) {
    // Both values are tried, since a button that ignored the flag would still match one of them.
    for (const bool saved : {false, true}) {
        Settings().IsInventoryEye = saved;
        // The flag is written before the controls are built again, so the button can only learn it
        // from the saved section and not from a press.
        Rebuild();
        Open();
        EXPECT_EQ(At("Inventory/Eye").GetComponent<Client::UIEffectToggle>()->IsOn(), saved);
    }
}

TEST_F(InventoryPanelTest, OnlyAFastPinchTogetherBeyondTheThresholdCloses) {
    Open();
    // None of these may close the panel: a positive value, zero, and two negative ones that are
    // not strong enough. Since -0.1 is still refused and -0.15 below is accepted, the limit lies
    // between them.
    for (const float value : {0.5f, 0.0f, -0.1f, -0.05f}) panel_->OnZoom(value);
    EXPECT_EQ(switch_->Switches, 0);
    panel_->OnZoom(-0.15f);
    EXPECT_EQ(switch_->Switches, 1);
}

TEST_F(InventoryPanelTest, TheDeleteZoneGrowsOnADragBeginAndTakesHitsOnlyOnceShown) {
    Open();
    // Lets the animation started by the activation finish, so the scale is settled before the drag
    // begins.
    RunFrames(20);
    auto& zone = At("Inventory/Frame/DeleteZone");
    auto image = zone.GetComponent<Platform::Graphic>();
    EXPECT_NEAR(zone.GetTransform().LocalScale().x, 0.0f, 1e-4f) << "hidden at activation";
    Client::ServiceBus::Instance().Publish(Client::EventArmyDrag(true, {1, "archer", 1, -1}, Client::DragSource::Inventory));
    // The zone starts to grow with the event but must not take hits yet; two frames later it is
    // still growing and still ignored.
    EXPECT_FALSE(image->RaycastTarget());
    RunFrames(2);
    EXPECT_FALSE(image->RaycastTarget()) << "not before the growth ends";
    RunFrames(20);
    EXPECT_NEAR(zone.GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_TRUE(image->RaycastTarget());
    Client::ServiceBus::Instance().Publish(Client::EventArmyDrag(false, {1, "archer", 1, -1}, Client::DragSource::Inventory));
    // Hits stop with the end of the drag at once, while the scale needs further frames to get back
    // to 0. The two directions are therefore not symmetrical: on late, off early.
    EXPECT_FALSE(image->RaycastTarget());
    RunFrames(20);
    EXPECT_NEAR(zone.GetTransform().LocalScale().x, 0.0f, 1e-4f);
}

TEST_F(InventoryPanelTest, TheTileUnderThePointerSkipsTheExcludedOne) {
    Barracks(1, "archer", 1);
    Barracks(2, "footman", 1);
    Open();
    const auto at = ScreenCentre("Inventory/Frame/List/Content/Row0/Tile0");
    // The lookup takes no position and works from the last pointer event, so the pointer is moved
    // before asking.
    Pointer(Platform::InputEvent::Kind::PointerMove, at);
    auto* tile = panel_->GetSquadInfoUIUnderMouse();
    ASSERT_NE(tile, nullptr);
    ASSERT_TRUE(tile->ContentSquad());
    EXPECT_EQ(tile->ContentSquad()->Id, panel_->Content()[0]->Id);
    // Excluding the tile gives null and not a neighbour, which lets a dragged tile ask what else
    // lies under the pointer without finding itself.
    EXPECT_EQ(panel_->GetSquadInfoUIUnderMouse(tile), nullptr);
    Pointer(Platform::InputEvent::Kind::PointerMove, {5.0f, 1900.0f});
    EXPECT_EQ(panel_->GetSquadInfoUIUnderMouse(), nullptr);
}

}  // namespace ArmyTests

namespace ArmyTests {

TEST_F(InventoryPanelTest, TheBulkAndFormationControlsFollowTheirContentUnlocks) {
    Open();
    // With nothing unlocked all four controls are hidden, which makes this the baseline for the
    // changes below.
    for (const char* path : {"Inventory/MergeAll", "Inventory/WithdrawAll", "Inventory/Formations", "Inventory/FormationCaption"})
        EXPECT_FALSE(At(path).ActiveSelf()) << path;
    auto& content = Section<Meta::Managers::SaveData::ContentManagerSaveData>();
    // The unlocks are written straight into the save section, which on its own tells the panel
    // nothing; the event further down does that.
    content.AddUnlocked("merge_all_button");
    content.AddUnlocked("player_formation");
    Model::Configs::ContentConfig* row = nullptr;
    Get<Model::Configs::IConfigManager>().ContentTable()->TryGetValue("merge_all_button", row);
    // The event names one unlock only, yet the formation controls must appear as well. The panel
    // has to look up the state of all its controls again and not just that of the row in the
    // event.
    Client::ServiceBus::Instance().Publish(Meta::BusEvents::EventContentUnlocked(row));
    EXPECT_TRUE(At("Inventory/MergeAll").ActiveSelf());
    // Its unlock was not added, so it has to stay hidden: one unlock must not bring in the other
    // bulk button.
    EXPECT_FALSE(At("Inventory/WithdrawAll").ActiveSelf());
    EXPECT_TRUE(At("Inventory/Formations").ActiveSelf());
    EXPECT_TRUE(At("Inventory/FormationCaption").ActiveSelf());
}

}  // namespace ArmyTests

namespace ArmyTests {

TEST_F(InventoryPanelTest, ATapOnATilePlacesItsSquadAndThePanelRedrawsFromTheEvent) {
    Barracks(1, "archer", 1);
    Barracks(2, "footman", 1);
    Open();
    // Read before the tap, because the redraw replaces the content and the id at this place
    // changes.
    const int32_t first = panel_->Content()[0]->Id;
    const size_t journal = JournalSize();
    const auto at = ScreenCentre("Inventory/Frame/List/Content/Row0/Tile0");
    Pointer(Platform::InputEvent::Kind::PointerDown, at);
    // Press and lift happen at the same point with no move between them, which makes this a tap
    // and not a drag.
    Pointer(Platform::InputEvent::Kind::PointerUp, at);
    EXPECT_EQ(JournalNames(journal), std::vector<std::string>{"SquadAddToFirstFreeCellFromInventoryCommand"});
    ASSERT_EQ(panel_->Content().size(), 1u);
    EXPECT_NE(panel_->Content()[0]->Id, first);
    // Compares the tiles on screen with the content, so a redraw that updated the list but left
    // the old tile shown would fail.
    EXPECT_EQ(ShownTiles(), (std::vector<std::vector<int32_t>>{{panel_->Content()[0]->Id}}));
}

}  // namespace ArmyTests

namespace ArmyTests {

namespace {

// The camera moves the rig announces, in order.
struct CameraMoves {
    CameraMoves() { Client::ServiceBus::Instance().Subscribe<Client::EventCameraLerp>(this, &CameraMoves::On); }
    ~CameraMoves() { Client::ServiceBus::Instance().Unsubscribe<Client::EventCameraLerp>(this, &CameraMoves::On); }
    void On(Client::EventCameraLerp& e) { seen.emplace_back(e.IsInProgress(), e.Target()); }
    std::vector<std::pair<bool, Client::CameraTarget>> seen;
};

}  // namespace

TEST_F(InventoryPanelTest, TheCameraGoesToTheInventoryTargetWhileThePanelIsShownAndBackToSetUpAfter) {
    // The panel starts hidden so that the first step below is a real change from hidden to shown.
    Hide();
    // The types are registered before the rig is loaded from its resource and instantiated.
    Client::RegisterSettingsAssetTypes();
    Client::RegisterCameraTypes();
    Client::RegisterLocationTypes();
    meta_->Register<Client::ICameraSettings>(Client::CameraSettings::Create());
    meta_->Register<Client::ZoomService>(std::make_shared<Client::ZoomService>());
    const auto rig = std::dynamic_pointer_cast<const Platform::NodeTemplate>(Engine().LoadResource("Battle/CameraRig"));
    ASSERT_NE(rig, nullptr);
    auto& rigNode = Engine().Instantiate(*rig);
    RunFrames(1);
    auto camera = Client::MainCameraController::Instance();
    camera->SetCameraTargets(std::dynamic_pointer_cast<const Client::CameraSettingsKey>(
        Engine().LoadResource("Configuration/CameraKeys/Campaign")));
    // Sixty frames let the camera settle after its targets are set. The log is created after that,
    // so it holds the moves of the steps alone.
    RunFrames(60);
    CameraMoves moves;
    // A lambda and not a stored value, because the pivot moves and each check needs its current
    // position.
    const auto pivot = [&] { return camera->Lerp()->cameraTransform_.Get()->GetTransform().Position(); };

    using Client::CameraTarget;
    struct Step {
        bool show;
        CameraTarget target;
        Platform::Vector3 at;  // the campaign settings' target of that name
    };
    for (const Step& step : {Step{true, CameraTarget::Inventory, {0, 43, -54}},
                             Step{false, CameraTarget::BattleSetup, {0, 53, -63}}}) {
        SCOPED_TRACE(step.show);
        // The log is emptied per step, so each step must produce its own start and end.
        moves.seen.clear();
        if (step.show) Open(); else Hide();
        RunFrames(60);
        // One move consists of a start and an end with the same target. Going to a wrong target
        // first, or starting the move twice, would add entries.
        EXPECT_EQ(moves.seen, (std::vector<std::pair<bool, CameraTarget>>{{true, step.target}, {false, step.target}}));
        EXPECT_NEAR(pivot().x, step.at.x, 1e-3f);
        EXPECT_NEAR(pivot().y, step.at.y, 1e-3f);
        EXPECT_NEAR(pivot().z, step.at.z, 1e-3f);
    }
    // The rig was created by this test and not by the fixture, so it is destroyed here, with a
    // frame run afterwards while the fixture is still up.
    Engine().Destroy(rigNode);
    RunFrames(1);
}

}  // namespace ArmyTests
