/*
 * Plays squad drags from the battlefield and from the inventory, and checks which command each
 * drop issues. A drag begins with a press on an occupied cell, a sideways move on a tile, or a
 * direct BeginUIDrag call. It ends with a lift or EndDrag, and the place under the pointer then
 * decides between a field move, an inventory drop and a deletion. Tests note the journal size
 * before the drag and read the commands added after it, while the begin and end events show that a
 * drag is framed once. The drag object is a single shared instance that also follows battle
 * events.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "ArmySetupFixture.h"
#include "base/Exceptions.h"
#include "battle/kernel/WarManagerEvents.h"
#include "battle/world/BattleEvents.h"
#include "client/core/ServiceBus.h"
#include "client/features/audio/AudioManager.h"
#include "platform/render/Audio.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "client/ui/framework/UIRaycastBlocker.h"
#include "client/util/Localization.h"
#include "meta/army/PlayerSquadsManager.h"
#include "meta/army/SquadEvents.h"
#include "platform/Engine.h"
#include "platform/ui/Label.h"
#include "UiTestViews.h"

namespace ArmyTests {

namespace {

using Client::Localization;
using Kind = Platform::InputEvent::Kind;

struct RemovedLog {
    RemovedLog() { Client::ServiceBus::Instance().Subscribe<Meta::Managers::EventSquadRemoved>(this, &RemovedLog::On); }
    ~RemovedLog() { Client::ServiceBus::Instance().Unsubscribe<Meta::Managers::EventSquadRemoved>(this, &RemovedLog::On); }
    // A removal event without a squad is logged as -1, so it shows up in the comparison instead of
    // crashing the log.
    void On(const Meta::Managers::EventSquadRemoved& e) { ids.push_back(e.Squad ? e.Squad->Id : -1); }
    std::vector<int32_t> ids;
};

}  // namespace

class SquadDragTest : public ArmySetupFixture {
protected:
    // Journalled commands from the mark on, each as "name data".
    std::vector<std::string> Commands(size_t from) const {
        std::vector<std::string> out;
        for (const auto& name : JournalNames(from)) out.push_back(name);
        return out;
    }
    // Parses the data of the first command with this name. Empty or malformed text makes parse
    // throw, so a test that expected a command which was not issued fails here and not on a
    // missing field.
    boost::json::object Data(const std::string& command) const {
        return boost::json::parse(FirstCommandData(command)).as_object();
    }
    // The number is a place in the first row and not a squad id; tests take the id from the
    // panel's content at the same index.
    Platform::Vector2 TileCentre(int tile) {
        return ScreenCentre("Inventory/Frame/List/Content/Row0/Tile" + std::to_string(tile));
    }
    // An inventory drag through a tile of the first row: a sideways move makes it a drag, then the
    // pointer goes to the target and lifts.
    void DragFromTile(int tile, Platform::Vector2 to) {
        const auto from = TileCentre(tile);
        Pointer(Kind::PointerDown, from);
        // The event system's drag begins on the first move past its threshold; the tile's
        // first drag move comes after it.
        Pointer(Kind::PointerMove, from + Platform::Vector2{30.0f, 0.0f});
        Pointer(Kind::PointerMove, from + Platform::Vector2{50.0f, 0.0f});
        Pointer(Kind::PointerMove, to);
        Pointer(Kind::PointerUp, to);
    }
};

// Pressing a squad begins the drag at once, still marked as potential. Lifting on the same cell
// ends it, so both events are sent although nothing moved.
TEST_F(SquadDragTest, ATapOnABattlefieldSquadFramesOneDragAndIssuesNothing) {
    Field(1, "archer", 1, 10);
    Open();
    const size_t journal = JournalSize();
    Pointer(Kind::PointerDown, CellPoint(10));
    EXPECT_TRUE(drag_->IsDragging());
    EXPECT_TRUE(drag_->IsPotentialDrag());
    Pointer(Kind::PointerUp, CellPoint(10));
    EXPECT_FALSE(drag_->IsDragging());
    EXPECT_EQ(DragEvents(), (std::vector<std::string>{"begin 1 Battlefield", "end 1 Battlefield"}));
    EXPECT_EQ(JournalSize(), journal);
}

TEST_F(SquadDragTest, APressOnAnEmptyCellOrOffTheGroundStartsNothing) {
    Field(1, "archer", 1, 10);
    Pointer(Kind::PointerDown, CellPoint(11));
    Pointer(Kind::PointerUp, CellPoint(11));
    // Far outside the ground collider: the ray hits nothing.
    Pointer(Kind::PointerDown, {-4000.0f, 1800.0f});
    // A ray that misses the ground gives this constant, apart from the -1 expected in the next
    // test for ground that lies outside the grid.
    EXPECT_EQ(drag_->CellUnderPointer(), Client::UISquadDrag::NoHitCell);
    Pointer(Kind::PointerUp, {-4000.0f, 1800.0f});
    EXPECT_TRUE(DragEvents().empty());
}

TEST_F(SquadDragTest, TheCellUnderThePointerUsesTheBattleGrid) {
    for (const int32_t cell : {0, 10, 24, 48}) {
        Pointer(Kind::PointerMove, CellPoint(cell));
        EXPECT_EQ(drag_->CellUnderPointer(), cell);
    }
    // A ground point beyond the grid's last column.
    Pointer(Kind::PointerMove, CellPoint(24) + Platform::Vector2{50.0f * 12.0f, 0.0f});
    // The pointer is 600 pixels to the right of cell 24: the ground is hit there, but no cell is.
    EXPECT_EQ(drag_->CellUnderPointer(), -1);
}

TEST_F(SquadDragTest, ABattlefieldSquadDroppedOnItsOwnCellIssuesNothingAndOnAnotherMoves) {
    Field(1, "archer", 1, 10);
    const size_t journal = JournalSize();
    // Dropping a squad where it already stands must not reach the journal, even though the drag
    // itself runs in full.
    DragTo(CellPoint(10), CellPoint(10));
    EXPECT_EQ(JournalSize(), journal);
    DragTo(CellPoint(10), CellPoint(16));
    EXPECT_EQ(Commands(journal), std::vector<std::string>{"SquadTryMoveBattlefieldSquadCommand"});
    const auto data = Data("SquadTryMoveBattlefieldSquadCommand");
    EXPECT_EQ(data.at("SquadId").as_int64(), 1);
    EXPECT_EQ(data.at("ToCellIndex").as_int64(), 16);
    EXPECT_EQ(Squads().GetSquadInCell(16)->Id, 1);
    // Two drags with a begin and an end each make four events, including the drag that issued no
    // command.
    EXPECT_EQ(DragEvents().size(), 4u);
}

TEST_F(SquadDragTest, AnInventorySquadDroppedOnTheFieldMovesWithLogicAndMerging) {
    Barracks(1, "archer", 1);
    Barracks(2, "footman", 1);
    Open();
    // The panel's sorting decides which squad is in the first tile, so the id is read and not
    // assumed.
    const int32_t first = panel_->Content()[0]->Id;
    const size_t journal = JournalSize();
    DragFromTile(0, CellPoint(11));
    EXPECT_EQ(Commands(journal), std::vector<std::string>{"SquadMoveFromInventoryWithLogicCommand"});
    const auto data = Data("SquadMoveFromInventoryWithLogicCommand");
    EXPECT_EQ(data.at("SquadId").as_int64(), first);
    // The cell under the pointer travels as a preference, and the command also carries the
    // permission to merge.
    EXPECT_EQ(data.at("PriorityCell").as_int64(), 11);
    EXPECT_TRUE(data.at("AllowMerge").as_bool());
    EXPECT_EQ(DragEvents(), (std::vector<std::string>{"begin " + std::to_string(first) + " Inventory",
                                                      "end " + std::to_string(first) + " Inventory"}));
}

TEST_F(SquadDragTest, AnInventoryDropOnAnotherTileNamesThatTile) {
    Barracks(1, "archer", 1);
    Barracks(2, "footman", 1);
    Open();
    // These are copies of the squads and not pointers, because the drop may change the content
    // they were read from.
    const auto first = *panel_->Content()[0];
    const auto second = *panel_->Content()[1];
    DragFromTile(1, TileCentre(0));
    const auto data = Data("SquadDragToInventoryCommand");
    // Tile 1 was dragged onto tile 0, so the first squad is the one under the pointer and the
    // second the one dragged.
    EXPECT_EQ(data.at("SquadIdUnderMouse").as_int64(), first.Id);
    EXPECT_EQ(data.at("SquadIdDragged").as_int64(), second.Id);
    EXPECT_FALSE(data.at("IsBattlefieldDragSource").as_bool());
}

TEST_F(SquadDragTest, AnInventoryDropOnAnEmptySpotOfTheFrameNamesNoTile) {
    Barracks(1, "archer", 1);
    Barracks(2, "footman", 1);
    Open();
    const auto first = *panel_->Content()[0];
    const size_t journal = JournalSize();
    // The second row is empty.
    DragFromTile(0, TileCentre(0) + Platform::Vector2{0.0f, -300.0f});
    ASSERT_EQ(Commands(journal), std::vector<std::string>{"SquadDragToInventoryCommand"});
    const auto data = Data("SquadDragToInventoryCommand");
    // The drop still counts as an inventory drop, with -1 standing for no squad under the pointer.
    EXPECT_EQ(data.at("SquadIdUnderMouse").as_int64(), -1);
    EXPECT_EQ(data.at("SquadIdDragged").as_int64(), first.Id);
    EXPECT_FALSE(data.at("IsBattlefieldDragSource").as_bool());
}

TEST_F(SquadDragTest, TheLastSquadCannotBeDeletedAndOthersAskFirst) {
    RemovedLog removed;
    auto only = Barracks(1, "archer", 1);
    Open();
    RunFrames(20);  // the delete zone has grown once the drag begins
    const size_t journal = JournalSize();
    drag_->BeginUIDrag(*only);
    // The delete zone takes hits only after it has finished growing, so the frames must run
    // between the beginning of the drag and the drop.
    RunFrames(20);
    Pointer(Kind::PointerMove, ScreenCentre("Inventory/Frame/DeleteZone"));
    // Confirms that the pointer really is over the zone; without this the unchanged journal below
    // could come from an ordinary drop.
    ASSERT_TRUE(panel_->IsDeletingSquad());
    drag_->EndDrag();
    const auto* message = LastPopup<Client::UISetupPopupMessage>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->WindowCaption, Localization::Get("caption_warning_description"));
    EXPECT_EQ(message->WindowDescription, Localization::Get("description_delete_last_squad"));
    EXPECT_EQ(message->ButtonOkCaption, Localization::Get("OK_Button_Name"));
    EXPECT_EQ(message->ButtonOkStyle, Client::UIButtonStyle::Green);
    EXPECT_EQ(JournalSize(), journal);

    // The count takes the battlefield squads too.
    Field(2, "footman", 1, 10);
    // There are now two squads, one in the inventory and one on the field. The same archer is no
    // longer the last, so the drop asks instead of refusing.
    drag_->BeginUIDrag(*only);
    Pointer(Kind::PointerMove, ScreenCentre("Inventory/Frame/DeleteZone"));
    drag_->EndDrag();
    const auto* confirmation = LastPopup<Client::UISetupPopupConfirmation>();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->Caption, Localization::Get("DeleteSquadWarningTitle"));
    if (confirmation->DeclineCallback) confirmation->DeclineCallback();
    EXPECT_EQ(JournalSize(), journal);
    // The command is issued by this callback and not by the drop, as the unchanged journal after
    // declining shows.
    confirmation->ConfirmationCallback();
    EXPECT_EQ(Commands(journal), std::vector<std::string>{"SquadDeleteFromInventoryCommand"});
    EXPECT_EQ(removed.ids, std::vector<int32_t>{1});
}

TEST_F(SquadDragTest, ADropOverTheZoneOutsideTheFrameIsABattlefieldDrop) {
    auto squad = Barracks(1, "archer", 1);
    Barracks(2, "footman", 1);
    // Hidden panel: the pointer is never over the inventory, the zone's place included.
    const size_t journal = JournalSize();
    // The panel was never opened in this test. The same pointer position that would delete with
    // the panel shown is therefore taken as a point on the field.
    drag_->BeginUIDrag(*squad);
    Pointer(Kind::PointerMove, ScreenCentre("Inventory/Frame/DeleteZone"));
    drag_->EndDrag();
    EXPECT_EQ(Commands(journal), std::vector<std::string>{"SquadMoveFromInventoryWithLogicCommand"});
}

TEST_F(SquadDragTest, LiftingTheFingerAnywhereEndsTheDragWithinAFrame) {
    auto squad = Barracks(1, "archer", 1);
    Barracks(2, "footman", 1);
    Open();
    // The pointer is pressed before the drag is begun by hand, so there is a finger to lift later.
    Pointer(Kind::PointerDown, ScreenCentre("Inventory/Frame/List/Content/Row0/Tile0"));
    drag_->BeginUIDrag(*squad);
    drag_->BeginUIDrag(*squad);
    EXPECT_EQ(DragEvents().size(), 1u) << "a second begin while dragging is ignored";
    Pointer(Kind::PointerUp, {-4000.0f, -4000.0f});
    // The lift lands far outside the screen, where no tile or cell can receive it. The drag has to
    // notice it by itself within this frame.
    RunFrames(1);
    EXPECT_FALSE(drag_->IsDragging());
    ASSERT_EQ(DragEvents().size(), 2u);
    drag_->EndDrag();
    EXPECT_EQ(DragEvents().size(), 2u) << "ending while idle does nothing";
}

TEST_F(SquadDragTest, OnlyTheInventoryBadgeShowsOverTheFrameAndTheRootFloatsElsewhere) {
    auto squad = Barracks(1, "archer", 1);
    Barracks(2, "footman", 1);
    Open();
    Pointer(Kind::PointerDown, ScreenCentre("Inventory/Frame/List/Content/Row0/Tile0"));
    drag_->BeginUIDrag(*squad);
    // The badges are switched when Drag runs, so it is called after the start and again after the
    // pointer has moved.
    drag_->Drag();
    EXPECT_TRUE(drag_->InventoryBadge()->Node()->ActiveSelf());
    EXPECT_FALSE(drag_->BattlefieldBadge()->Node()->ActiveSelf());
    EXPECT_FALSE(drag_->DragRoot()->ActiveSelf());
    Pointer(Kind::PointerMove, CellPoint(24));
    drag_->Drag();
    EXPECT_FALSE(drag_->InventoryBadge()->Node()->ActiveSelf());
    EXPECT_TRUE(drag_->BattlefieldBadge()->Node()->ActiveSelf());
    EXPECT_TRUE(drag_->DragRoot()->ActiveSelf());
    const auto root = drag_->DragRoot()->GetTransform().Position();
    // The root floats at the drag height above the cell under the pointer. Cell 24 has its centre
    // at the world's origin, hence x and z of 0.
    EXPECT_NEAR(root.y, drag_->DraggedSquadHeight(), 1e-5f);
    EXPECT_NEAR(root.x, 0.0f, 1e-4f);
    EXPECT_NEAR(root.z, 0.0f, 1e-4f);
    drag_->EndDrag();
    EXPECT_FALSE(drag_->DragRoot()->ActiveSelf());
    EXPECT_FALSE(drag_->BattlefieldBadge()->Node()->ActiveSelf());
}

TEST_F(SquadDragTest, DragsAreRefusedFromTheWarStartUntilTheNextSetUp) {
    auto squad = Barracks(1, "archer", 1);
    Field(2, "footman", 1, 10);
    Client::ServiceBus::Instance().Publish(Battle::EventWarManagerWarStarted());
    // The blocker stops taking hits when the war starts, so presses no longer reach the drag
    // through it.
    EXPECT_FALSE(At("Drag").GetComponent<Client::UIRaycastBlocker>()->RaycastTarget());
    // Begins the drag directly, which shows that the refusal does not depend on the blocker alone.
    drag_->BeginUIDrag(*squad);
    EXPECT_FALSE(drag_->IsDragging());
    Client::ServiceBus::Instance().Publish(Battle::EventBattleSetup(nullptr));
    EXPECT_TRUE(At("Drag").GetComponent<Client::UIRaycastBlocker>()->RaycastTarget());
    Pointer(Kind::PointerDown, CellPoint(10));
    EXPECT_TRUE(drag_->IsDragging());
    Pointer(Kind::PointerUp, CellPoint(10));
}

TEST_F(SquadDragTest, ThereIsOneDragInstance) {
    // Constructing a second object does not take over the instance; only SetInstance can, and it
    // refuses while another one is set.
    Client::UISquadDrag other;
    EXPECT_EQ(Client::UISquadDrag::Instance(), drag_);
    try {
        Client::UISquadDrag::SetInstance(&other);
        FAIL() << "no error";
    } catch (const Ember::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "UISquadDrag instance could not be set changed");
    }
    // Clearing is allowed, also when nothing is set. The fixture's own object is put back at the
    // end, because the instance outlives this test.
    Client::UISquadDrag::SetInstance(nullptr);
    Client::UISquadDrag::SetInstance(nullptr);
    Client::UISquadDrag::SetInstance(drag_);
}

}  // namespace ArmyTests

namespace ArmyTests {

TEST_F(SquadDragTest, ASquadWithoutATroopLevelRowDragsBareAndDropsAsUsual) {
    // The dawn cleric has level rows up to 10 only.
    auto squad = Barracks(1, "dawn_cleric", 11);
    Barracks(2, "footman", 1);
    const size_t journal = JournalSize();
    drag_->BeginUIDrag(*squad);
    EXPECT_TRUE(drag_->IsDragging());
    // Without a level row there is no model to float and no level to print, yet the drag itself
    // has begun.
    EXPECT_EQ(drag_->FloatingViewCount(), 0u);
    EXPECT_EQ(UiTests::NodeAt(*drag_->BattlefieldBadge()->Node(), "Level").GetComponent<Platform::Label>()->Text(), "");
    Pointer(Kind::PointerMove, CellPoint(10));
    try {
        drag_->EndDrag();
    } catch (const std::exception&) {
        // The command's own rules may refuse the squad; the drag has ended all the same.
    }
    EXPECT_FALSE(drag_->IsDragging());
    EXPECT_EQ(DragEvents(), (std::vector<std::string>{"begin 1 Inventory", "end 1 Inventory"}));
    // Both sides must agree: either the command was refused and the journal did not grow, or it
    // was issued and its data can be read. The test accepts both outcomes but not a mixture.
    EXPECT_EQ(FirstCommandData("SquadMoveFromInventoryWithLogicCommand").empty(), JournalSize() == journal);
}

}  // namespace ArmyTests

namespace ArmyTests {

TEST_F(SquadDragTest, TheTakeClipPlaysOncePerDragBegin) {
    // The audio manager is registered before the first drag, since the clip is played through it
    // when a drag begins.
    meta_->Register<Client::AudioManager>(std::make_shared<Client::AudioManager>());
    auto& audio = Get<Client::AudioManager>();
    // Counts just the one-shot plays of this clip, so other sounds on the shared source do not
    // disturb the result.
    const auto takes = [&audio] {
        size_t count = 0;
        for (const auto& call : audio.SharedSfxSource()->Calls()) {
            if (call.Kind == Platform::AudioCallKind::PlayOneShot && call.Clip == "TakeSquad") ++count;
        }
        return count;
    };
    auto squad = Barracks(1, "archer", 1);
    Barracks(2, "footman", 1);
    drag_->BeginUIDrag(*squad);
    // The second begin is ignored while a drag is running, so it must not play the clip again; the
    // drop at the end adds none either.
    drag_->BeginUIDrag(*squad);
    EXPECT_EQ(takes(), 1u);
    Pointer(Kind::PointerMove, CellPoint(9));
    drag_->EndDrag();
    EXPECT_EQ(takes(), 1u);
}

}  // namespace ArmyTests
