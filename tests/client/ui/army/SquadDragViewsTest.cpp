// The squad drag over real unit views: the battle's services and the bundled unit templates,
// the player's squads in the meta layer, a battlefield filled by hand and a ground seen from
// straight above.

#include <gtest/gtest.h>

#include <algorithm>

#include "../../battle/views/ViewsFixture.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/setup/BattlefieldService.h"
#include "battle/setup/CellManager.h"
#include "battle/setup/IMetaCellManager.h"
#include "battle/world/Battlefield.h"
#include "client/battle/views/UnitView.h"
#include "client/battle/views/ViewService.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/army/UISquadDrag.h"
#include "client/ui/framework/SquadDragServices.h"
#include "client/ui/framework/UIManager.h"
#include "meta/army/PlayerSquadsManager.h"
#include "meta/composition/Dependencies.h"
#include "meta/core/DummyBusPublisher.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"

namespace Client::Tests {
namespace {

// Every cell index is reported available, even one outside the field, and the current and the
// largest size are equal, so nothing here depends on the player's progress.
class FullGrid final : public Battle::IMetaCellManager {
public:
    bool IsCellAvailable(int32_t) override { return true; }
    Meta::Managers::BattlefieldSize GetCurrentBattlefieldSize() override { return {{0, 0}, {7, 7}}; }
    Meta::Managers::BattlefieldSize GetMaxBattlefieldSize() override { return {{0, 0}, {7, 7}}; }
};

// The current battlefield is one the test fills.
class HandBattlefields final : public Battle::BattlefieldService {
public:
    Battle::Battlefield* CurrentBattlefield() const override { return &battlefield_; }
    // Mutable because CurrentBattlefield is const yet hands out a non-const pointer; without it
    // the override would not compile.
    mutable Battle::Battlefield battlefield_;
};

// Replaces what a drag depends on with objects the test controls, and keeps what was installed
// before in the three previous members so that TearDown can put it back. The units belong to the
// battle side and the squads to the meta layer, so a battlefield test has to fill both.
class SquadDragViewsTest : public ViewsFixture {
protected:
    void SetUp() override {
        ViewsFixture::SetUp();
        auto& locator = ServiceLocator::Instance();
        locator.Register<Battle::IMetaCellManager>(std::make_shared<FullGrid>());
        AddMetaLayer(commands_);
        // The factory hands out the fixture's own object instead of making one, so units that
        // Stand pushes into battlefields_ are in the battlefield the locator's users get.
        locator.Wrap<Battle::BattlefieldService>(std::function<std::shared_ptr<Battle::BattlefieldService>()>(
            [this] { return std::static_pointer_cast<Battle::BattlefieldService>(battlefields_); }));
        // Each Install returns the previous object. The drag slot starts empty, so no drag from
        // another test is found in it.
        previousRay_ = BattleCameraRay::Install(std::make_shared<TopDownRay>());
        previousDrag_ = SquadDragSlot::Install(nullptr);
        previousUi_ = UIManager::Install(std::make_shared<UIManager>());
        locator.GetInstance<Battle::LocationWrap>()->LoadLocationData("location_ember_valley");
        cells_ = locator.GetInstance<Gameplay::Army::CellManager>();

        auto& ground = Engine().CreateNode("Ground");
        auto box = std::make_shared<Platform::BoxCollider>();
        box->SetSize({200.0f, 0.2f, 200.0f});
        Engine().AddComponent(ground, box);
        auto& node = Engine().CreateNode("Drag");
        drag_ = std::make_shared<UISquadDrag>();
        // The component is added last, once the ray, the slot, the UI manager and the cells are
        // ready, so whatever it looks up on being added is already the test's.
        Engine().AddComponent(node, drag_);
    }
    void TearDown() override {
        // The drag's node goes while the test's services are still installed, and a frame runs
        // before the last reference is dropped. The earlier objects then return in the reverse
        // order of SetUp.
        Engine().Destroy(*drag_->Node());
        RunFrames(1);
        drag_.reset();
        UIManager::Install(previousUi_);
        SquadDragSlot::Install(previousDrag_);
        BattleCameraRay::Install(previousRay_);
        ViewsFixture::TearDown();
    }

    // The cell's centre on the player's side, turned from fixed point to floats so that it can be
    // passed to Pointer.
    Platform::Vector3 Centre(int32_t cell) const {
        const auto centre = cells_->GetCellCenterPosition(Battle::CharacterGroup::Player, cell);
        return {centre.X().Float(), centre.Y().Float(), centre.Z().Float()};
    }
    // The pointer over a ground point.
    void Pointer(Platform::InputEvent::Kind kind, Platform::Vector3 world) {
        Platform::InputEvent event;
        event.EventKind = kind;
        // One world unit is 100 screen units, world z becomes screen y and the height is dropped:
        // (1.5, 0, 2) gives (150, 200). This has to agree with the way TopDownRay turns a screen
        // point back into the ground.
        event.Position = {world.x * 100.0f, world.z * 100.0f};
        Platform::Input::Current()->Inject(event);
        // A frame runs so that the event is taken up before the test calls the drag.
        RunFrames(1);
    }
    // A unit of the troop on the battlefield, beside the cell's centre, with its view.
    Battle::Unit& Stand(int32_t cell, float dx) {
        const auto centre = cells_->GetCellCenterPosition(Battle::CharacterGroup::Player, cell);
        auto& unit = AddUnit("footman", Battle::CharacterGroup::Player,
                             centre + FixMath::F64Vec3(FixMath::F64::FromFloat(dx), FixMath::F64::Zero, FixMath::F64::Zero));
        // The result is not needed; the call is made so that the unit has a view the drag can hide
        // and copy.
        ViewOf(unit);
        // Only the address is kept, so the unit must outlive its entry in the list.
        battlefields_->battlefield_.Units.push_back(&unit);
        return unit;
    }
    Meta::Managers::PlayerSquadsManager& Squads() {
        return *ServiceLocator::Instance().GetInstance<Meta::Managers::PlayerSquadsManager>();
    }

    std::shared_ptr<RecordingCommands> commands_ = std::make_shared<RecordingCommands>();
    std::shared_ptr<HandBattlefields> battlefields_ = std::make_shared<HandBattlefields>();
    std::shared_ptr<Gameplay::Army::CellManager> cells_;
    std::shared_ptr<UISquadDrag> drag_;
    std::shared_ptr<IBattleCameraRay> previousRay_;
    std::shared_ptr<IUISquadDrag> previousDrag_;
    std::shared_ptr<UIManager> previousUi_;
};

TEST_F(SquadDragViewsTest, ABattlefieldDragFloatsCopiesOfTheCellsUnitsAndShowsTheirOwnViewsAgainAtTheDrop) {
    // The squad's own cell and the cell it is added to must agree, and the units below stand in
    // that same cell 10.
    Squads().AddToBattlefield(std::make_shared<Meta::Army::SquadData>(1, "footman", 1, 10), 10, false);
    auto& left = Stand(10, -0.5f);
    auto& right = Stand(10, 0.5f);
    // The unit in cell 12 is the control: its view must stay visible while cell 10 is dragged.
    auto& elsewhere = Stand(12, 0.0f);
    auto views = ServiceLocator::Instance().GetInstance<ViewService>();

    // No canvas here: the hit area's notifications are handed over as the event system would.
    Pointer(Platform::InputEvent::Kind::PointerDown, Centre(10));
    // The press data is left at its defaults, so the position over cell 10 reaches the drag
    // through Input alone.
    Platform::PointerEventData press;
    drag_->OnPointerDown(press);
    ASSERT_TRUE(drag_->IsDragging());
    EXPECT_EQ(drag_->FloatingViewCount(), 2u);
    EXPECT_FALSE(views->GetView(left).Node()->ActiveSelf());
    EXPECT_FALSE(views->GetView(right).Node()->ActiveSelf());
    EXPECT_TRUE(views->GetView(elsewhere).Node()->ActiveSelf());
    // The copies keep the group's shape around the drag root, which floats over the ground.
    const auto& copies = drag_->DragRoot()->Children();
    // Asserted, not expected, because the next lines index both copies. Their local x is the
    // offset given to Stand, in the order the units were added.
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NEAR(copies[0]->GetTransform().LocalPosition().x, -0.5f, 1e-4f);
    EXPECT_NEAR(copies[1]->GetTransform().LocalPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(drag_->DragRoot()->GetTransform().Position().y, drag_->DraggedSquadHeight(), 1e-4f);

    // The release is over the cell of the press, so the squad ends where it began.
    Pointer(Platform::InputEvent::Kind::PointerUp, Centre(10));
    drag_->OnPointerUp(press);
    EXPECT_FALSE(drag_->IsDragging());
    EXPECT_EQ(drag_->FloatingViewCount(), 0u);
    EXPECT_TRUE(views->GetView(left).Node()->ActiveSelf());
    EXPECT_TRUE(views->GetView(right).Node()->ActiveSelf());
    EXPECT_TRUE(commands_->Sent.empty()) << "a tap issues nothing";
}

TEST_F(SquadDragViewsTest, AnInventoryDragFloatsDisplayUnitsThatNeverReachTheBattle) {
    const auto before = battlefields_->battlefield_.Units.size();
    const auto registered = ServiceLocator::Instance().GetInstance<ViewService>()->Count();
    // Cell -1 means the squad stands nowhere. The inventory gets its own copy, so the drag must
    // work from an equal squad with the same id, not from the same object.
    const Meta::Army::SquadData squad{1, "footman", 1, -1};
    Squads().AddToInventory(std::make_shared<Meta::Army::SquadData>(squad));
    Pointer(Platform::InputEvent::Kind::PointerDown, Centre(24));
    // An inventory drag is begun with the squad's data and needs no press on the hit area; the
    // pointer already lies over cell 24.
    drag_->BeginUIDrag(squad);
    ASSERT_TRUE(drag_->IsDragging());
    // The footman's level row places four units.
    EXPECT_EQ(drag_->FloatingViewCount(), 4u);
    // Both counts were taken before the drag, so a display unit added to the battlefield or to the
    // view service would show up here.
    EXPECT_EQ(battlefields_->battlefield_.Units.size(), before);
    EXPECT_EQ(ServiceLocator::Instance().GetInstance<ViewService>()->Count(), registered);
    drag_->EndDrag();
    EXPECT_EQ(drag_->FloatingViewCount(), 0u);
    EXPECT_TRUE(drag_->DragRoot()->Children().empty());
    ASSERT_EQ(commands_->Sent.size(), 1u);
    // A result of 0 from rfind with start 0 means the text begins with the name. The trailing
    // space keeps a longer command name from matching; the data after it is not checked.
    EXPECT_EQ(commands_->Sent[0].rfind("SquadMoveFromInventoryWithLogicCommand ", 0), 0u) << commands_->Sent[0];
}

}  // namespace
}  // namespace Client::Tests
