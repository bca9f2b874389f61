/*
 * Fills squad cards from unit and rarity configuration and runs the pointer gestures of the
 * inventory card. A press arms a hold timer; from there OnDrag or Update turns the hold into a
 * battlefield drag, or OnDrag hands the gesture to the parent scroll list. A release while still
 * holding counts as a tap and asks for the squad to be added to a free cell. Later events are
 * routed by the current drag state, which EndDrag sets back to None. While the inventory panel
 * names this card as the dragged one, Update also picks its view mode and places the battlefield
 * preview.
 */
#include "client/ui/framework/UISquadInfo.h"

#include <cmath>
#include <string>

#include "client/config/settings/GachaInfo.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/SquadDragServices.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "config/LocalizationConfig.h"
#include "config/battle/IUnit.h"
#include "meta/army/CardsHelper.h"
#include "meta/army/PlayerSquadsManager.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "records/army/ArmyCommands.h"

namespace Client {

using Platform::Vector2;

namespace {

// Degrees between two directions, in single precision; 0 when either is near zero.
float Angle(Vector2 from, Vector2 to) {
    // Multiplying the squared lengths first needs a single square root. For (0, 1) and (10, 10)
    // this is sqrt(1 * 200) = 14.14, the dot product is 10, the cosine 0.707 and the result 45
    // degrees. The angle has no sign, so left and right give the same value.
    const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    // Guards the division below. OnDrag gets 0 for a pointer that has not moved, which lies
    // outside its default drag range of 45 to 145 degrees.
    if (denominator < 1e-15f)
        return 0.0f;
    // Rounding can push the quotient slightly past 1 or -1, where acos would return NaN, so it is
    // clamped first.
    const float cosine = std::fmax(-1.0f, std::fmin(1.0f, Vector2::Dot(from, to) / denominator));
    return std::acos(cosine) * 57.29578f;
}

void SetActive(const Platform::NodeHandle& handle, bool active) {
    if (auto* node = handle.Get())
        Platform::Engine::Current()->SetActive(*node, active);
}

template <typename P>
void SetActive(const std::weak_ptr<P>& part, bool active) {
    // The locked pointer keeps the component alive during the call. A part that was not set or is
    // already gone is skipped, so a layout may leave parts out.
    if (auto locked = part.lock(); locked && locked->Node() != nullptr) {
        Platform::Engine::Current()->SetActive(*locked->Node(), active);
    }
}

}  // namespace

UISquadInfoBase::UISquadInfoBase() = default;
UISquadInfoBase::UISquadInfoBase(Platform::ComponentUpdates updates) : UIBase(updates) {}
UISquadInfoBase::~UISquadInfoBase() = default;

// The parts are stored as weak pointers, so something else must own them. A null argument is
// allowed: it fails to lock later and that part is skipped.
void UISquadInfoBase::SetParts(const std::shared_ptr<Platform::Image>& icon,
                               const std::shared_ptr<Platform::Label>& level,
                               const std::shared_ptr<Platform::Image>& rarityImage,
                               const std::shared_ptr<Platform::Image>& rarityStar) {
    imageIcon_ = icon;
    captionLevel_ = level;
    rarityImage_ = rarityImage;
    rarityStar_ = rarityStar;
}

void UISquadInfoBase::SetContent(const Meta::Army::SquadData& squad) {
    // Stored before the lookup because tap and drag work from this squad, whatever the unit
    // configuration yields.
    contentSquad_ = squad;
    auto cards = ServiceLocator::Instance().GetInstance<Meta::Managers::CardsHelper>();
    if (const auto* unit = cards->GetUnitConfig(squad.Name))
        SetContent(*unit, squad.Level);
}

void UISquadInfoBase::SetContent(const Model::Configs::IUnit& unit, int32_t level) {
    // Keeps the address and not a copy, so the configuration object must stay alive for as long as
    // ShownUnit can be called on this card.
    unit_ = &unit;
    // A unit without an icon reference leaves the image untouched.
    if (const auto* icon = unit.IconRef(); icon != nullptr) {
        if (auto image = imageIcon_.lock()) {
            image->SetSprite(IBundleSprites::Current()->LoadSprite(icon));
        }
    }
    if (auto caption = captionLevel_.lock())
        caption->SetText(std::to_string(level));
    // A rarity missing from the table shows no star and no gradient.
    rarity_ = RarityInfo::Instance()->GetRarity(unit.RarityIdRef());
    if (auto star = rarityStar_.lock()) {
        star->SetSprite(rarity_ != nullptr ? rarity_->Star : nullptr);
        SetActive(rarityStar_, rarity_ != nullptr);
    }
    if (rarity_ != nullptr) {
        // The temporary from lock() lives until the end of the statement, so the raw pointer stays
        // valid during the call; it is null if the image is gone.
        SimpleGradient::SetGradientToImage(rarityImage_.lock().get(), rarity_->GradientBackgroundColor);
    }
}

template <typename T>
const Platform::SerializedMembers<T>& UISquadInfoBase::Members() {
    using M = Platform::SerializedMembers<T>;
    // One table per T, built on the first call and shared afterwards.
    static const M members{M::template Member<&T::imageIcon_>("_imageIcon"),
                           M::template Member<&T::captionLevel_>("_captionLevel"),
                           M::template Member<&T::rarityImage_>("_rarityImage"),
                           M::template Member<&T::rarityStar_>("_rarityStar")};
    return members;
}

const Platform::SerializedMembers<UISquadInfoBase>& UISquadInfoBase::Serialized() {
    return Members<UISquadInfoBase>();
}

// Asks for per-frame updates because a hold can run out while the pointer rests, when no drag
// event would arrive to notice it.
UISquadInfo::UISquadInfo() : UISquadInfoBase(Platform::ComponentUpdates::Update) {}
UISquadInfo::~UISquadInfo() = default;

void UISquadInfo::Initialize() {
    squadsManager_ = ServiceLocator::Instance().GetInstance<Meta::Managers::PlayerSquadsManager>();
    // Takes the nearest ancestor that has a scroll list. Without one parentList_ stays empty, and
    // a scrolling gesture then moves nothing. The search runs only here, so moving the card under
    // another list later does not change its target.
    for (auto* node = Node()->Parent(); node != nullptr; node = node->Parent()) {
        if (auto list = node->GetComponent<InfinityScrollRect>()) {
            parentList_ = list;
            break;
        }
    }
}

void UISquadInfo::SetContent(const Meta::Army::SquadData& squad, bool isUpgradeAvailable) {
    // Must come first: ShownUnit and ShownRarity, read below for the name and the drag star, are
    // set by the base call.
    UISquadInfoBase::SetContent(squad);
    if (auto caption = captionLevelDrag_.lock())
        caption->SetText(std::to_string(squad.Level));
    if (auto name = captionSquadName_.lock()) {
        const auto* unit = ShownUnit();
        name->SetText(unit != nullptr && unit->NameRef() != nullptr ? unit->NameRef()->Value()
                                                                    : std::string());
    }
    if (auto star = rarityStarDrag_.lock())
        star->SetSprite(ShownRarity() != nullptr ? ShownRarity()->Star : nullptr);
    SetViewMode(ViewState::UI);
    SetUpgradeVisibility(isUpgradeAvailable);
    // Clears a tint that an earlier drag may have left on a reused card.
    SetDragTintVisibility(false);
    IsDragFromPanel = true;
}

// UI shows the default content with its star, UIDrag the default content without the star plus the
// drag content, and NonUIDrag the drag content alone. Asking for the current mode again does
// nothing, so Update can call this each frame without toggling nodes.
void UISquadInfo::SetViewMode(ViewState state) {
    if (state == currentViewState_)
        return;
    currentViewState_ = state;
    SetActive(defaultContent_, state == ViewState::UI || state == ViewState::UIDrag);
    SetActive(defaultStar_, state == ViewState::UI);
    SetActive(dragContent_, state == ViewState::UIDrag || state == ViewState::NonUIDrag);
}

void UISquadInfo::SetUpgradeVisibility(bool isVisible) {
    SetActive(upgradeFlag_, isVisible);
    SetActive(upgradeFlagDrag_, isVisible);
}

void UISquadInfo::SetDragTintVisibility(bool isVisible) {
    // White multiplies to no change, so it serves as the untinted colour.
    const Platform::Color color = isVisible ? colorTint_ : Platform::Color{1.0f, 1.0f, 1.0f, 1.0f};
    for (const auto& part : {imageIcon_, rarityStar_, upgradeFlag_}) {
        if (auto image = part.lock())
            image->SetColor(color);
    }
}

// Parks the card away from the layout and switches it off, or brings it back. The parked position
// is written in both cases, so a card that returns starts there and relies on the layout, which
// counts it again, to place it.
void UISquadInfo::SetRelease(bool released) {
    if (auto element = layoutElement_.lock())
        element->SetIgnoreLayout(released);
    // A rect transform drives the local position, so the park goes through it as well.
    if (auto rect = Platform::RectTransform::Of(*Node()))
        rect->SetAnchoredPosition({ReleasedPosition.x, ReleasedPosition.y});
    Node()->GetTransform().SetLocalPosition(ReleasedPosition);
    Platform::Engine::Current()->SetActive(*Node(), !released);
}

void UISquadInfo::OnPointerDown(Platform::PointerEventData& data) {
    UISquadInfoBase::OnPointerDown(data);
    // The press position is the origin for the drag angle; the distance check in OnDrag uses
    // pointStartDrag_ instead.
    pointDown_ = data.Position;
}

void UISquadInfo::OnInitializePotentialDrag(Platform::PointerEventData& data) {
    DragPointerId = data.PointerId;
    currentDragState_ = DragState::Hold;
    // Stores the end of the hold and not its start. With the default delay, a press at 100.0 s
    // gives 100.25. Double precision keeps fractions of a second exact enough after a long run.
    startHoldTs_ = Platform::Time::RealtimeSinceStartupAsDouble() + static_cast<double>(dragDelay_);
    pointStartDrag_ = data.Position;
}

// Starts the drag once the hold has run out, then refreshes the view, so the drag look appears in
// the same frame. A Scrolling gesture has left Hold and can no longer turn into a drag here.
void UISquadInfo::Update() {
    if (currentDragState_ == DragState::Hold &&
        Platform::Time::RealtimeSinceStartupAsDouble() >= startHoldTs_) {
        BeginDrag();
    }
    UpdateDraggedView();
}

// Nothing to do yet: at this point the gesture is still a hold, and OnDrag or Update decides what
// it becomes.
void UISquadInfo::OnBeginDrag(Platform::PointerEventData&) {}

void UISquadInfo::OnDrag(Platform::PointerEventData& data) {
    switch (currentDragState_) {
        case DragState::None:
            return;
        case DragState::Hold: {
            // Measured from straight up. With the default limits, a move from (100, 100) to (130,
            // 100) gives 90 degrees and starts a drag at once. A move to (100, 112) gives 0, and
            // being 12 units long, past the limit of 10, it becomes a scroll if the hold has not
            // run out.
            const float angle = Angle({0.0f, 1.0f}, data.Position - pointDown_);
            if (Platform::Time::RealtimeSinceStartupAsDouble() >= startHoldTs_ ||
                (angle > angleForDrag1_ && angle < angleForDrag2_)) {
                BeginDrag();
            } else if (Vector2::Distance(data.Position, pointStartDrag_) > maxHoldDistance_) {
                currentDragState_ = DragState::Scrolling;
                // The list has seen nothing of this gesture so far, so it gets its begin event
                // now, before the OnDrag calls that follow.
                if (auto list = parentList_.lock())
                    list->OnBeginDrag(data);
            }
            return;
        }
        case DragState::Drag:
            SquadDragSlot::Current()->Drag();
            return;
        case DragState::Scrolling:
            if (auto list = parentList_.lock())
                list->OnDrag(data);
            return;
    }
}

void UISquadInfo::BeginDrag() {
    // Both Update and OnDrag can lead here, and BeginUIDrag must run once per drag.
    if (currentDragState_ == DragState::Drag)
        return;
    currentDragState_ = DragState::Drag;
    SetDragTintVisibility(true);
    if (contentSquad_)
        SquadDragSlot::Current()->BeginUIDrag(*contentSquad_);
}

void UISquadInfo::OnPointerUp(Platform::PointerEventData& data) {
    // Still None or Hold means the pointer neither scrolled nor dragged, so the release is a tap.
    // Without a free cell the tap ends here and sends no command.
    if (currentDragState_ == DragState::None || currentDragState_ == DragState::Hold) {
        currentDragState_ = DragState::None;
        if (!squadsManager_ || !squadsManager_->IsFreeCellAvailable())
            return;
        if (contentSquad_) {
            ServiceLocatorExtensions::ProcessCommand(
                ServiceLocator::Instance(),
                Meta::CommandProcessor::Commands::Squads::SquadAddToFirstFreeCellFromInventoryCommand(
                    contentSquad_->Id));
        }
    }
    EndDrag(&data);
}

void UISquadInfo::OnEndDrag(Platform::PointerEventData& data) {
    // Ignores the end event of a pointer other than the one that armed the hold, so a second
    // finger cannot finish the drag.
    if (!IsEventValid(data))
        return;
    EndDrag(&data);
}

void UISquadInfo::EndDrag(Platform::PointerEventData* data) {
    // Has to be tested before the state is reset below. Once it is None, a further EndDrag for the
    // same gesture does not send the list a second end event.
    if (currentDragState_ == DragState::Scrolling && data != nullptr) {
        if (auto list = parentList_.lock())
            list->OnEndDrag(*data);
    }
    SetDragTintVisibility(false);
    currentDragState_ = DragState::None;
    Node()->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    SquadDragSlot::Current()->EndDrag();
}

void UISquadInfo::ShowPreview(bool visible) {
    SetActive(contentSquadView_, visible);
}

void UISquadInfo::UpdateDraggedView() {
    const auto panel = InventoryPanelSlot::Current();
    // The panel names one dragged card; the others leave their view mode alone.
    if (panel->DragSquadUI() != this)
        return;
    ViewState state = ViewState::UI;
    if (currentDragState_ == DragState::Drag) {
        const Vector2 pointer = Platform::Input::Current()->PointerPosition();
        // Over the inventory the card keeps its panel look, hides the preview and marks the drag
        // as returning. The early return keeps the mode from being overwritten below.
        if (panel->IsVisible() && panel->SquadsInventoryFrame().Contains(pointer)) {
            panel->SetIsReturnToPanel(true);
            SetViewMode(ViewState::UIDrag);
            ShowPreview(false);
            return;
        }
        panel->SetIsReturnToPanel(false);
        const auto ray = BattleCameraRay::Current()->GetRay({pointer.x, pointer.y, 0.0f});
        const auto hit = ray ? Platform::Physics::Raycast(*ray) : std::nullopt;
        if (!hit) {
            // A ray that hits nothing hides the preview, but the card still takes the NonUIDrag
            // look.
            ShowPreview(false);
        } else if (auto* view = contentSquadView_.Get()) {
            ShowPreview(true);
            // Follows the hit point on the ground plane at a fixed height: a hit at (3.5, 0.4, -7)
            // places the preview at (3.5, 2, -7).
            view->GetTransform().SetPosition({hit->Point.x, 2.0f, hit->Point.z});
        }
        state = ViewState::NonUIDrag;
    }
    SetViewMode(state);
}

const Platform::SerializedMembers<UISquadInfo>& UISquadInfo::Serialized() {
    using T = UISquadInfo;
    using M = Platform::SerializedMembers<T>;
    // The base class's four parts are listed again because this table is typed on UISquadInfo. The
    // strings are the stored names and must match the saved data; note that ContentSquadView has
    // no leading underscore. Gesture state is left out, as it exists only at run time.
    static const M members{
        M::Member<&T::imageIcon_>("_imageIcon"),
        M::Member<&T::captionLevel_>("_captionLevel"),
        M::Member<&T::rarityImage_>("_rarityImage"),
        M::Member<&T::rarityStar_>("_rarityStar"),
        M::Member<&T::defaultContent_>("_defaultContent"),
        M::Member<&T::defaultStar_>("_defaultStar"),
        M::Member<&T::dragContent_>("_dragContent"),
        M::Member<&T::layoutElement_>("_layoutElement"),
        M::Member<&T::upgradeFlag_>("_upgradeFlag"),
        M::Member<&T::colorTint_>("_colorTint"),
        M::Member<&T::captionLevelDrag_>("_captionLevelDrag"),
        M::Member<&T::rarityStarDrag_>("_rarityStarDrag"),
        M::Member<&T::upgradeFlagDrag_>("_upgradeFlagDrag"),
        M::Member<&T::captionSquadName_>("_captionSquadName"),
        M::Member<&T::dragDelay_>("_dragDelay"),
        M::Member<&T::maxHoldDistance_>("_maxHoldDistance"),
        M::Member<&T::angleForDrag1_>("_angleForDrag1"),
        M::Member<&T::angleForDrag2_>("_angleForDrag2"),
        M::Member<&T::contentSquadView_>("ContentSquadView"),
    };
    return members;
}

}  // namespace Client
