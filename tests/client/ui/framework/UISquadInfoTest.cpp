// The inventory's squad card over the device's meta (bundled game data, an in-memory save and
// the client command processor): a tap places the squad, a hold or a sideways move drags it,
// an upright move scrolls its list; the drag controller and the inventory panel are the
// recording stand-ins.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScrollListFixture.h"
#include "SquadCardMeta.h"
#include "client/config/settings/GachaInfo.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/SquadDragServices.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "client/ui/framework/UISquadInfo.h"
#include "meta/army/PlayerSquadsManager.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/physics/Collider.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

namespace UiTests {
namespace {

using Kind = Platform::InputEvent::Kind;
using Platform::Vector2;
using State = Client::UISquadInfo::DragState;
using View = Client::UISquadInfo::ViewState;

// A camera ray straight down through the screen point onto the ground at y 0.
class DownRay final : public Client::IBattleCameraRay {
public:
    // Maps 100 screen units to one world unit and starts at a height of 50: the point (560, 960)
    // looks down on x 5.6, z 9.6. It always yields a ray, so the tests using it do not cover a
    // camera without one.
    std::optional<Platform::Ray> GetRay(Platform::Vector3 p) const override {
        return Platform::Ray({p.x / 100.0f, 50.0f, p.y / 100.0f}, {0, -1, 0});
    }
};

// Pointer events go through the fixture's event system to a card inside a scrolling list, and the
// outcome is read from three places: the card's drag and view state, the calls noted by the drag
// recorder, and the journal of commands run on the meta. The two recorders and the ray are
// installed in shared slots, whose earlier contents are kept for TearDown.
class UISquadInfoTest : public ScrollListFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    Meta::Managers::PlayerSquadsManager& Squads() { return meta_->Squads(); }
    std::vector<std::string> JournalNames() const { return meta_->JournalNames(); }
    void FillBattlefield() { meta_->FillBattlefield(); }
    // The card sits at the screen centre.
    void Press() { Pointer(Kind::PointerDown, Centre); }
    // Past the event system's drag threshold (its begin-drag), then on to the point (the
    // card's first drag event).
    void MoveTo(Vector2 move) {
        // Two events are needed, since the first one is used up by the start of the drag. For a
        // move of 20 it lands 12 units out, which must already be past the threshold.
        Pointer(Kind::PointerMove, Centre + move * 0.6f);
        Pointer(Kind::PointerMove, Centre + move);
    }

    // Held by pointer so that TearDown can drop it at a chosen moment, before the base fixture
    // goes.
    std::unique_ptr<SquadCardMeta> meta_;
    std::shared_ptr<Client::RecordingSquadDrag> drag_ = std::make_shared<Client::RecordingSquadDrag>();
    std::shared_ptr<Client::RecordingInventoryPanel> panel_ =
        std::make_shared<Client::RecordingInventoryPanel>();
    std::shared_ptr<Client::IUISquadDrag> previousDrag_;
    std::shared_ptr<Client::IInventoryPanelState> previousPanel_;
    std::shared_ptr<Client::IBattleCameraRay> previousRay_;
    std::shared_ptr<Client::InfinityScrollRect> list_;
    std::shared_ptr<Platform::RectTransform> content_;
    std::shared_ptr<Client::UISquadInfo> card_;
    std::shared_ptr<Platform::Image> rarityImage_;
    std::shared_ptr<Platform::Image> star_;
    std::shared_ptr<Platform::Label> level_;
    Platform::SceneNode* preview_ = nullptr;
    Platform::SceneNode* dragContent_ = nullptr;
    // Squad 77 at level 3; the tests look it up by that id and expect the level in the label and
    // on the battlefield.
    Meta::Army::SquadData squad_{77, "footman", 3, -1};
};

void UISquadInfoTest::SetUp() {
    ScrollListFixture::SetUp();
    // The meta comes before the card, as the card's content is looked up in it.
    meta_ = std::make_unique<SquadCardMeta>(squad_);

    // Install hands back what the slot held. All three are filled before the card exists, so it
    // cannot meet the earlier services.
    previousDrag_ = Client::SquadDragSlot::Install(drag_);
    previousPanel_ = Client::InventoryPanelSlot::Install(panel_);
    previousRay_ = Client::BattleCameraRay::Install(std::make_shared<DownRay>());

    // The view shows 400 of a content 2000 high, which leaves 1600 to scroll, and vertically only.
    // The card fills the visible part, so a press at the screen centre lands on it.
    auto& view = MakeView({400, 400});
    list_ = Add<Client::InfinityScrollRect>(view);
    list_->SetHorizontal(false);
    content_ = Platform::RectTransform::Of(MakeTopLeft(view, "Content", {400, 2000}));
    list_->SetContent(content_);
    auto& card = MakeTopLeft(*content_->Node(), "Card", {400, 400});
    Add<Platform::Image>(card);
    auto& icon = MakeTopLeft(card, "Icon", {10, 10});
    auto& level = MakeTopLeft(card, "Level", {10, 10});
    auto& rarity = MakeTopLeft(card, "Rarity", {10, 10});
    auto& star = MakeTopLeft(card, "Star", {10, 10});
    rarityImage_ = Add<Platform::Image>(rarity);
    star_ = Add<Platform::Image>(star);
    level_ = Add<Platform::Label>(level);
    dragContent_ = &MakeTopLeft(card, "DragContent", {10, 10});
    // Created outside the card's hierarchy, because the card moves it through the world and
    // switches it on and off separately from its own parts.
    preview_ = &Engine().CreateNode("Preview");
    card_ = Add<Client::UISquadInfo>(card);
    card_->SetParts(Add<Platform::Image>(icon), level_, rarityImage_, star_);
    card_->SetContentSquadView(preview_);
    card_->SetContent(squad_, false);
    // Lets the new components start and the layout settle before the first pointer event.
    RunFrames(1);
}

// The slots outlast the test, so their earlier contents go back before anything is torn down;
// otherwise the next test would find this one's recorders. The meta then goes while the engine of
// the base fixture still exists.
void UISquadInfoTest::TearDown() {
    Client::BattleCameraRay::Install(previousRay_);
    Client::InventoryPanelSlot::Install(previousPanel_);
    Client::SquadDragSlot::Install(previousDrag_);
    meta_.reset();
    ScrollListFixture::TearDown();
}

TEST_F(UISquadInfoTest, ContentShowsTheLevelAndTheRarityLook) {
    EXPECT_EQ(level_->Text(), "3");
    EXPECT_EQ(meta_->Sprites().Loads, 1) << "the unit's icon comes from the bundle sprites";
    ASSERT_NE(star_->GetSprite(), nullptr);
    EXPECT_EQ(star_->GetSprite()->Name, "Star_common");
    // The rarity background is a gradient over the plain Pixel sprite, the pair that
    // SetGradientToImage puts on an image.
    ASSERT_NE(rarityImage_->Node()->GetComponent<Client::SimpleGradient>(), nullptr);
    EXPECT_EQ(rarityImage_->GetSprite()->Name, "Pixel");
    EXPECT_EQ(card_->CurrentViewState(), View::UI);
    EXPECT_TRUE(card_->IsDragFromPanel);
}

TEST_F(UISquadInfoTest, ATapWithAFreeCellPlacesTheSquad) {
    Press();
    Pointer(Kind::PointerUp, Centre);
    // The tap runs a command, and it is the last one in the journal.
    EXPECT_EQ(JournalNames().back(), "SquadAddToFirstFreeCellFromInventoryCommand");
    EXPECT_EQ(Squads().FindInBattlefield(77)->Level, 3);
    // The squad was moved, not copied: with it on the battlefield, the inventory is empty.
    EXPECT_TRUE(Squads().InventorySquads().empty());
    // EndDrag without a BeginUIDrag before it: a tap ends the drag state but never starts a real
    // drag.
    EXPECT_EQ(drag_->Calls(), std::vector<std::string>{"EndDrag"});
    EXPECT_EQ(card_->CurrentDragState(), State::None);
}

TEST_F(UISquadInfoTest, ATapWithoutAFreeCellDoesNothing) {
    FillBattlefield();
    // Counted after the battlefield is filled, so that filling it cannot be mistaken for the tap's
    // doing.
    const auto before = JournalNames().size();
    Press();
    Pointer(Kind::PointerUp, Centre);
    EXPECT_EQ(JournalNames().size(), before);
    EXPECT_TRUE(drag_->Calls().empty()) << "no cell: it returns without ending the drag";
    EXPECT_NE(Squads().FindInInventory(77), nullptr);
}

TEST_F(UISquadInfoTest, HoldingStillStartsTheDragAndReleasingEndsItWithoutATap) {
    const auto before = JournalNames().size();
    Press();
    RunFrames(12);  // 0.24 s of real time
    EXPECT_EQ(card_->CurrentDragState(), State::Hold);
    // At 0.02 s a frame this is the 13th, 0.26 s: the hold turns into a drag somewhere above 0.24
    // s and no later than here. The pointer has not moved at all.
    RunFrames(1);
    EXPECT_EQ(card_->CurrentDragState(), State::Drag);
    EXPECT_EQ(drag_->Calls(), std::vector<std::string>{"BeginUIDrag 77"});
    Pointer(Kind::PointerUp, Centre);
    EXPECT_EQ(card_->CurrentDragState(), State::None);
    EXPECT_EQ(drag_->Calls().back(), "EndDrag");
    // The release after a hold must not also count as a tap, which would have placed the squad and
    // added a command.
    EXPECT_EQ(JournalNames().size(), before);
}

TEST_F(UISquadInfoTest, TheMovesAngleChoosesBetweenDragAndScroll) {
    struct Case {
        Vector2 move;
        State state;
    };
    // Past the event system's threshold, measured from straight up.
    for (const auto& c :
         {Case{{20, 0}, State::Drag}, Case{{-20, 1}, State::Drag}, Case{{20, 20}, State::Scrolling},
          Case{{0, 20}, State::Scrolling}, Case{{20, -20}, State::Drag}, Case{{12, -16}, State::Drag},
          Case{{10, -20}, State::Scrolling}, Case{{0, -20}, State::Scrolling}}) {
        Press();
        MoveTo(c.move);
        EXPECT_EQ(card_->CurrentDragState(), c.state) << c.move.x << "," << c.move.y;
        Pointer(Kind::PointerUp, Centre + c.move);
        EXPECT_EQ(card_->CurrentDragState(), State::None);
        // The next case presses at the centre again, so the list gets time to come to rest after a
        // scroll.
        RunFrames(30);
    }
}

TEST_F(UISquadInfoTest, ExactlyTheUpperLimitDoesNotDrag) {
    // The direction at 145 degrees from straight up, as single precision gives it.
    for (const auto& [move, state] : {std::pair{Vector2{11.471529f, -16.3830414f}, State::Scrolling},
                                      std::pair{Vector2{11.6f, -16.3830414f}, State::Drag}}) {
        // The events go straight to the card, so the exact floats reach it and no drag threshold
        // comes between.
        Platform::PointerEventData data;
        // The same id is used from press to end, because the card ignores an end from a different
        // pointer.
        data.PointerId = 3;
        card_->OnPointerDown(data);
        card_->OnInitializePotentialDrag(data);
        // The press was at the origin, so the position is also the move. The first one lies on 145
        // degrees and scrolls, as the limit itself is excluded; 11.6 across instead of 11.47 makes
        // it about 144.7, and that drags.
        data.Position = move;
        card_->OnDrag(data);
        EXPECT_EQ(card_->CurrentDragState(), state) << move.x;
        card_->OnEndDrag(data);
    }
}

TEST_F(UISquadInfoTest, AScrollMovesTheParentListAndEndsThroughIt) {
    Press();
    MoveTo({0, 40});
    EXPECT_EQ(card_->CurrentDragState(), State::Scrolling);
    // The choice made on the first move holds: later moves of this pointer go on to the list.
    Pointer(Kind::PointerMove, Centre + Vector2{0, 80});
    EXPECT_GT(content_->AnchoredPosition().y, 0) << "the list scrolls with the pointer";
    Pointer(Kind::PointerUp, Centre + Vector2{0, 80});
    EXPECT_EQ(card_->CurrentDragState(), State::None);
    // Looks for this one call instead of an empty record, because ending the gesture may be noted
    // as well.
    EXPECT_TRUE(std::find(drag_->Calls().begin(), drag_->Calls().end(), "BeginUIDrag 77") ==
                drag_->Calls().end());
}

TEST_F(UISquadInfoTest, AnEndDragOfAnotherPointerIsIgnored) {
    Press();
    MoveTo({20, 0});
    ASSERT_EQ(card_->CurrentDragState(), State::Drag);
    Platform::PointerEventData other;
    // Any id other than the one that began the drag will do; a second finger lifting must not end
    // the first one's drag.
    other.PointerId = 5;
    card_->OnEndDrag(other);
    EXPECT_EQ(card_->CurrentDragState(), State::Drag);
    Platform::PointerEventData mine;
    // The card keeps the id of the pointer that began the drag, and an end with that id is
    // accepted.
    mine.PointerId = card_->DragPointerId;
    card_->OnEndDrag(mine);
    EXPECT_EQ(card_->CurrentDragState(), State::None);
}

TEST_F(UISquadInfoTest, TheDraggedViewFollowsThePointerOverTheFrameOrTheGround) {
    auto& ground = Engine().CreateNode("Ground");
    auto box = std::make_shared<Platform::BoxCollider>();
    Engine().AddComponent(ground, box);
    // Wide enough for the ray to hit it at x 5.6, z 9.6, which lies within 50 of the centre on
    // both axes.
    box->SetSize({100, 1, 100});
    panel_->SetDragSquadUI(card_.get());
    panel_->SetVisible(true);
    // The frame covers the screen up to y 600. The press at the centre, y 960, is above it, so the
    // squad shows in the world; (560, 300) is inside, so it shows as a card again.
    panel_->SetFrame(Platform::Rect(0, 0, 1080, 600));
    Press();
    MoveTo({20, 0});
    ASSERT_EQ(card_->CurrentDragState(), State::Drag);
    EXPECT_EQ(card_->CurrentViewState(), View::NonUIDrag);
    EXPECT_TRUE(preview_->ActiveSelf());
    // The pointer is at (540 + 20, 960), which the ray turns into x 5.6 and z 9.6.
    const auto at = preview_->GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 5.6f);
    EXPECT_FLOAT_EQ(at.y, 2.0f);
    EXPECT_FLOAT_EQ(at.z, 9.6f);
    EXPECT_FALSE(panel_->IsReturnToPanel());

    Pointer(Kind::PointerMove, {560, 300});
    // The view follows the pointer during the frame, so one has to run after the move, and again
    // after the release.
    RunFrames(1);
    EXPECT_EQ(card_->CurrentViewState(), View::UIDrag);
    EXPECT_TRUE(panel_->IsReturnToPanel());
    EXPECT_FALSE(preview_->ActiveSelf());
    Pointer(Kind::PointerUp, {560, 300});
    RunFrames(1);
    EXPECT_EQ(card_->CurrentViewState(), View::UI);
}

TEST_F(UISquadInfoTest, TheBundledCardTemplateBindsItsParts) {
    // The types have to be known before the resource is loaded, or the template's components could
    // not be made. LayoutElement is registered separately.
    Client::RegisterFrameworkComponentTypes();
    Platform::ResourceTypes::Register<Platform::LayoutElement>();
    const auto resource = Engine().LoadResource("UI/Parts/UISquadInfo");
    // A plain pointer into the resource, valid while the shared pointer above it is held.
    const auto* original = dynamic_cast<const Platform::NodeTemplate*>(resource.get());
    ASSERT_NE(original, nullptr);
    auto& node = Engine().Instantiate(*original, content_->Node());
    auto card = node.GetComponent<Client::UISquadInfo>();
    ASSERT_NE(card, nullptr);
    card->SetContent(Meta::Army::SquadData(78, "footman", 4, -1), true);
    // The parts are reached by child index, so reordering the template's nodes breaks these lines:
    // child 0 is the normal card, child 2 the look used while dragging. Both have a level label,
    // and one SetContent fills the two.
    const auto* level = node.Children()[0]->Children()[2].get();
    EXPECT_EQ(level->GetComponent<Platform::Label>()->Text(), "4");
    const auto* drag = node.Children()[2].get();
    EXPECT_EQ(drag->Children()[0]->GetComponent<Platform::Label>()->Text(), "4");
    EXPECT_FALSE(drag->ActiveSelf());
    // The two looks trade places: the drag part comes on and the normal card goes off.
    card->SetViewMode(View::NonUIDrag);
    EXPECT_TRUE(drag->ActiveSelf());
    EXPECT_FALSE(node.Children()[0]->ActiveSelf());
    card->SetRelease(true);
    // A released card gives up its place in the layout, so its neighbours close the gap.
    EXPECT_TRUE(node.GetComponent<Platform::LayoutElement>()->IgnoreLayout());
}

TEST_F(UISquadInfoTest, AReleasedCardParksOutOfTheLayout) {
    card_->SetRelease(true);
    EXPECT_FALSE(card_->Node()->ActiveSelf());
    // Besides being inactive, the card is moved far from its 400 x 400 view.
    EXPECT_EQ(Platform::RectTransform::Of(*card_->Node())->AnchoredPosition(), Vector2(2000, 2000));
    card_->SetRelease(false);
    EXPECT_TRUE(card_->Node()->ActiveSelf());
}

}  // namespace
}  // namespace UiTests
