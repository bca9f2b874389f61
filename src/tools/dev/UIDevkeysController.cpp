/*
 * Runs a developer menu whose content is shown only if an auth flag, read at creation, allows it.
 * Creation wires the buttons and listens for screen switches; enabling reads position and small
 * mode from a JSON record in the preferences, and disabling writes them back. The click handlers
 * change the visibility, mode and scale fields or the grid's cell count, and pass the result to
 * the scene. Three small components follow: one flips a node on a click, one asks for an app
 * rating, and one keeps its rectangle over another area. Wired references are tested before use,
 * so a missing one just skips its step.
 */
#include "tools/dev/UIDevkeysController.h"

#include <algorithm>
#include <cmath>

#include <boost/json.hpp>

#include "battle/world/IBattleService.h"
#include "client/core/AuthFlagsService.h"
#include "client/core/IRateManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIEffects.h"
#include "platform/Engine.h"
#include "platform/Transform.h"
#include "platform/math/Rect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/DevicePreferences.h"

namespace DevTools {

namespace {

void SetNodeActive(Platform::SceneNode& node, bool active) { Platform::Engine::Current()->SetActive(node, active); }

// The lock ends with the call, so the plain pointer is meant for use at once and not for keeping.
// An expired component gives null.
template <class C>
Platform::SceneNode* NodeOf(const std::weak_ptr<C>& component) {
    auto locked = component.lock();
    return locked ? locked->Node() : nullptr;
}

// Leaves the parent's own state and deeper levels alone. A null parent does nothing, so callers
// can pass the result of NodeOf straight in.
void SetDirectChildrenActive(Platform::SceneNode* parent, bool active) {
    if (parent == nullptr) return;
    // The children are copied out first because switching a node runs component hooks, which may
    // change the parent's child list in the middle of the loop.
    std::vector<Platform::SceneNode*> children;
    for (const auto& child : parent->Children()) children.push_back(child.get());
    for (auto* child : children) SetNodeActive(*child, active);
}

}  // namespace

// Writes the shape FromJson reads: an object with a nested Position of x and y, and the
// IsSmallMode flag beside it. The key names must stay equal in both methods, or the reader would
// silently fall back to defaults.
std::string UIDevkeysController::DevkeysControllerButtonSettings::ToJson() const {
    boost::json::object position;
    position["x"] = static_cast<double>(Position.x);
    position["y"] = static_cast<double>(Position.y);
    boost::json::object record;
    record["Position"] = std::move(position);
    record["IsSmallMode"] = IsSmallMode;
    return boost::json::serialize(record);
}

// Lenient about what is absent, strict about types. {"Position":{"x":3}} gives x = 3 and leaves y
// and the mode at their defaults, while {"IsSmallMode":1} gives no settings at all, because 1 is
// not a boolean. A null Position counts as absent, but a null IsSmallMode is rejected.
std::optional<UIDevkeysController::DevkeysControllerButtonSettings>
UIDevkeysController::DevkeysControllerButtonSettings::FromJson(std::string_view text) {
    // With an error code passed in, malformed text is reported through it instead of by an
    // exception.
    boost::system::error_code error;
    const boost::json::value parsed = boost::json::parse(text, error);
    if (error || !parsed.is_object()) return std::nullopt;
    const auto& object = parsed.as_object();
    DevkeysControllerButtonSettings settings;
    const auto* position = object.if_contains("Position");
    if (position != nullptr && !position->is_null()) {
        if (!position->is_object()) return std::nullopt;
        // Pairs each key with the float it fills, so x and y share the same checks. If y is
        // rejected after x was stored, the early return drops the half-filled local settings.
        for (const auto& [name, target] : {std::pair{"x", &settings.Position.x}, std::pair{"y", &settings.Position.y}}) {
            const auto* value = position->as_object().if_contains(name);
            if (value == nullptr) continue;
            // Accepts integers as well as fractions, so 3 and 3.0 read alike.
            if (!value->is_number()) return std::nullopt;
            *target = static_cast<float>(value->to_number<double>());
        }
    }
    if (const auto* small = object.if_contains("IsSmallMode"); small != nullptr) {
        if (!small->is_bool()) return std::nullopt;
        settings.IsSmallMode = small->as_bool();
    }
    return settings;
}

UIDevkeysController::UIDevkeysController() : Platform::Component(Platform::ComponentUpdates::None) {}

UIDevkeysController::~UIDevkeysController() = default;

void UIDevkeysController::OnCreate() {
    // The buttons and the visible state are set up before the first screen event can arrive. The
    // subscription follows even when the menu is unavailable.
    Initialize();
    Client::ServiceBus::Instance().Subscribe<Client::EventScreenSwitched>(this,
                                                                          &UIDevkeysController::OnEventScreenSwitched);
    subscribed_ = true;
}

void UIDevkeysController::OnDestroy() {
    // The flag makes this harmless for a controller that never subscribed and for a repeated call.
    if (!subscribed_) return;
    subscribed_ = false;
    Client::ServiceBus::Instance().Unsubscribe<Client::EventScreenSwitched>(this,
                                                                            &UIDevkeysController::OnEventScreenSwitched);
}

// Enabling reads the record and disabling writes it, so a drag or mode change reaches the
// preferences only when this component is disabled.
void UIDevkeysController::OnEnable() { Restore(); }

void UIDevkeysController::OnDisable() { Store(); }

// Meant to run once. A second run would subscribe the buttons again, and a single click would then
// call ToggleVisible twice and end where it began.
void UIDevkeysController::Initialize() {
    available_ = CheckAvailability();
    // Without permission no panel is warmed up and no button is bound, and a flag that changes
    // later is not noticed here.
    if (!available_) return;
    // Each listed panel runs its creation, show and hide steps now, wired before it first opens.
    for (const auto& handle : sceneNodes_) {
        if (auto* node = handle.Get()) {
            SetNodeActive(*node, true);
            // Whatever state the panel was in before, it ends up closed.
            SetNodeActive(*node, false);
        }
    }
    // Captures the controller and a member function, so one helper serves all the buttons. A
    // button that is not wired only leaves its function without a control.
    auto bind = [this](const std::weak_ptr<Client::UIButton>& button, void (UIDevkeysController::*handler)()) {
        if (auto locked = button.lock()) locked->OnClick.Subscribe([this, handler] { (this->*handler)(); });
    };
    bind(buttonShowOrHide_, &UIDevkeysController::ToggleVisible);
    bind(buttonCellPlus_, &UIDevkeysController::ButtonCellPlusClicked);
    bind(buttonCellMinus_, &UIDevkeysController::ButtonCellMinusClicked);
    bind(buttonSmallMode_, &UIDevkeysController::ButtonSmallModeClicked);
    bind(buttonScaleMinus_, &UIDevkeysController::ButtonScaleMinusClicked);
    bind(buttonScalePlus_, &UIDevkeysController::ButtonScalePlusClicked);
    isVisible_ = true;
    ChangeVisible(false);
    SetCaption(captionButtonShow_, showCaption_);
    SetDirectChildrenActive(NodeOf(rootPanels_), false);
}

// A missing flags service counts as not available. The check also switches the content node to
// match, so it is more than a query.
bool UIDevkeysController::CheckAvailability() {
    auto flags = Client::ServiceLocator::Instance().GetInstance<Client::AuthFlagsService>();
    const bool available = flags != nullptr && flags->IsDevkeysAvailable();
    if (auto* content = NodeOf(content_)) SetNodeActive(*content, available);
    return available;
}

// Applies the state even if it is unchanged. Only the buttons are affected: a panel already open
// under rootPanels_ stays open. The caption names what the next click will do, so a visible menu
// shows the hide caption.
void UIDevkeysController::ChangeVisible(bool isVisible) {
    isVisible_ = isVisible;
    SetDirectChildrenActive(NodeOf(rootButtons_), isVisible);
    SetCaption(captionButtonShow_, isVisible ? hideCaption_ : showCaption_);
}

void UIDevkeysController::ToggleVisible() { ChangeVisible(!isVisible_); }

// Changes the cell width and keeps the height. The caption names the mode in force, not the one a
// click would bring. isSmallMode_ is left to the callers, which have to set it for Store to save
// the right mode.
void UIDevkeysController::SwitchSmallMode(bool isSmallMode) {
    if (auto grid = gridButtons_.lock()) {
        const Platform::Vector2 size = grid->CellSize();
        grid->SetCellSize({isSmallMode ? SizeModeSmall : SizeModeNormal, size.y});
    }
    SetCaption(captionButtonMode_, isSmallMode ? smallModeCaption_ : normalModeCaption_);
}

void UIDevkeysController::ButtonSmallModeClicked() {
    isSmallMode_ = !isSmallMode_;
    SwitchSmallMode(isSmallMode_);
}

// Hands the grid its own constraint kind back and raises only the count, for example from 3 to 4.
// The count lives in the grid and is not part of the saved record.
void UIDevkeysController::ButtonCellPlusClicked() {
    if (auto grid = gridButtons_.lock()) grid->SetConstraint(grid->GetConstraint(), grid->ConstraintCount() + 1);
}

void UIDevkeysController::ButtonCellMinusClicked() {
    if (auto grid = gridButtons_.lock()) grid->SetConstraint(grid->GetConstraint(), grid->ConstraintCount() - 1);
}

// defaultScale_ is the running scale, not a fixed default. It may leave the range for a moment,
// until ClampScale brings it back and applies it.
void UIDevkeysController::ButtonScalePlusClicked() {
    defaultScale_ += ScaleStep;
    ClampScale();
}

void UIDevkeysController::ButtonScaleMinusClicked() {
    defaultScale_ -= ScaleStep;
    ClampScale();
}

// Because the clamped value is stored back, clicks beyond a limit do not add up: after several
// plus clicks at MaxScale, the first minus click already shrinks the menu. The scale goes to this
// component's own node, equally on all axes, and is not saved.
void UIDevkeysController::ClampScale() {
    defaultScale_ = std::clamp(defaultScale_, MinScale, MaxScale);
    if (auto* node = Node()) node->GetTransform().SetLocalScale({defaultScale_, defaultScale_, defaultScale_});
}

void UIDevkeysController::Restore() {
    const std::string stored = Platform::Preferences::Current()->GetString(SettingsKey);
    if (!stored.empty()) {
        if (const auto settings = DevkeysControllerButtonSettings::FromJson(stored)) {
            if (auto content = content_.lock()) content->SetAnchoredPosition(settings->Position);
            isSmallMode_ = settings->IsSmallMode;
            SwitchSmallMode(isSmallMode_);
            // Leaving here keeps the default placement below from overwriting the restored
            // position. That fallback serves both a missing record and one FromJson rejects, and
            // it leaves the mode as it was.
            return;
        }
    }
    if (auto draggable = mainDraggable_.lock()) {
        draggable->RefreshScale();
        draggable->SetToDefaultPosition();
    }
}

// Writes the record anew instead of merging it with the old one, so a setting added to the struct
// also has to be filled here.
void UIDevkeysController::Store() {
    DevkeysControllerButtonSettings settings;
    if (auto content = content_.lock()) settings.Position = content->AnchoredPosition();
    settings.IsSmallMode = isSmallMode_;
    Platform::Preferences::Current()->SetString(SettingsKey, settings.ToJson());
}

// Folds the buttons away when the game screen opens for a test battle. Other screens and battle
// modes leave the menu as it is, and so does a missing battle service.
void UIDevkeysController::OnEventScreenSwitched(Client::EventScreenSwitched& event) {
    if (event.ScreenIdentifier() != Client::ScreenIdentifier::Game) return;
    // The battle client, as the composition root registers it.
    const auto battle = Client::ServiceLocator::Instance().GetInstance<Battle::IBattleService>();
    if (battle && battle->CurrentBattleMode() == Meta::Modes::BattleMode::TestBattle) ChangeVisible(false);
}

void UIDevkeysController::SetCaption(const std::weak_ptr<Platform::Label>& label, const std::string& text) {
    if (auto locked = label.lock()) locked->SetText(text);
}

const Platform::SerializedMembers<UIDevkeysController>& UIDevkeysController::Serialized() {
    using M = Platform::SerializedMembers<UIDevkeysController>;
    // Built on the first call and shared by later ones. Running state such as isVisible_,
    // isSmallMode_ and defaultScale_ is not listed, since it is not wired from outside.
    static const M members{M::Member<&UIDevkeysController::content_>("_content"),
                           M::Member<&UIDevkeysController::rootButtons_>("_rootButtons"),
                           M::Member<&UIDevkeysController::gridButtons_>("_gridButtons"),
                           M::Member<&UIDevkeysController::rootPanels_>("_rootPanels"),
                           M::Member<&UIDevkeysController::mainDraggable_>("_mainDraggable"),
                           M::Member<&UIDevkeysController::captionButtonShow_>("_captionButtonShow"),
                           M::Member<&UIDevkeysController::captionButtonMode_>("_captionButtonMode"),
                           M::Member<&UIDevkeysController::buttonShowOrHide_>("_buttonShowOrHide"),
                           M::Member<&UIDevkeysController::buttonCellPlus_>("_buttonCellPlus"),
                           M::Member<&UIDevkeysController::buttonCellMinus_>("_buttonCellMinus"),
                           M::Member<&UIDevkeysController::buttonScaleMinus_>("_buttonScaleMinus"),
                           M::Member<&UIDevkeysController::buttonScalePlus_>("_buttonScalePlus"),
                           M::Member<&UIDevkeysController::buttonSmallMode_>("_buttonSmallMode"),
                           M::Member<&UIDevkeysController::showCaption_>("_showCaption"),
                           M::Member<&UIDevkeysController::hideCaption_>("_hideCaption"),
                           M::Member<&UIDevkeysController::smallModeCaption_>("_smallModeCaption"),
                           M::Member<&UIDevkeysController::normalModeCaption_>("_normalModeCaption"),
                           M::Member<&UIDevkeysController::sceneNodes_>("_sceneNodes")};
    return members;
}

ObjectToggler::ObjectToggler() : Platform::Component(Platform::ComponentUpdates::None) {}

ObjectToggler::~ObjectToggler() = default;

// Reads the target's own flag at each click and keeps no copy, so a change made elsewhere is
// respected and two clicks restore the state. Without a target the click does nothing.
void ObjectToggler::OnPointerClick(Platform::PointerEventData&) {
    if (auto* target = target_.Get()) SetNodeActive(*target, !target->ActiveSelf());
}

const Platform::SerializedMembers<ObjectToggler>& ObjectToggler::Serialized() {
    using M = Platform::SerializedMembers<ObjectToggler>;
    static const M members{M::Member<&ObjectToggler::target_>("_target")};
    return members;
}

DevkeyButtonRate::DevkeyButtonRate() : Platform::Component(Platform::ComponentUpdates::None) {}

DevkeyButtonRate::~DevkeyButtonRate() = default;

void DevkeyButtonRate::OnPointerClick(Platform::PointerEventData&) {
    // Without a registered rate manager the click has no effect.
    if (auto rate = Client::ServiceLocator::Instance().GetInstance<Client::IRateManager>()) rate->RateApp();
}

const Platform::SerializedMembers<DevkeyButtonRate>& DevkeyButtonRate::Serialized() {
    using M = Platform::SerializedMembers<DevkeyButtonRate>;
    // Empty because this component has no references to wire.
    static const M members{};
    return members;
}

CoverMenuArea::CoverMenuArea() : Platform::Component(Platform::ComponentUpdates::None) {}

CoverMenuArea::~CoverMenuArea() = default;

void CoverMenuArea::OnEnable() {
    // After the frame's layout pass, so a panel moved by the column or a drag is followed at once.
    hook_ = Platform::Canvas::AddBeforeRenderHook([this] { Apply(); });
    // Fits the rectangle right away as well, instead of waiting for the next render.
    Apply();
}

// Replacing the hook with an empty one ends the registration. The callback captures this object,
// so it must not stay registered beyond it.
void CoverMenuArea::OnDisable() { hook_ = {}; }

// Stretches the node's anchors over the whole parent and expresses the area as offsets from the
// parent's edges. This way the node can cover an area that sits elsewhere in the hierarchy.
// Without a parent, an area or either rectangle, nothing changes.
void CoverMenuArea::Apply() {
    auto* node = Node();
    const auto area = area_.lock();
    if (node == nullptr || node->Parent() == nullptr || !area) return;
    const auto own = Platform::RectTransform::Of(*node);
    const auto parent = Platform::RectTransform::Of(*node->Parent());
    if (!own || !parent) return;
    // The area's corners in the parent's own units, against the parent's rect.
    const auto corners = area->GetWorldCorners();
    const Platform::Transform& space = node->Parent()->GetTransform();
    // Two opposite corners describe the rectangle as long as the area is not rotated against the
    // parent.
    const Platform::Vector3 min = space.InverseTransformPoint(corners[0]);
    const Platform::Vector3 max = space.InverseTransformPoint(corners[2]);
    const Platform::Rect rect = parent->GetRect();
    // Offsets count from the matching parent edge. With a parent from (-400, -300) to (400, 300)
    // and an area from (-350, -100) to (100, 300), offsetMin is (50, 200) and offsetMax is (-300,
    // 0).
    const Platform::Vector2 offsetMin{min.x - rect.XMin(), min.y - rect.YMin()};
    const Platform::Vector2 offsetMax{max.x - rect.XMax(), max.y - rect.YMax()};
    // Going through world space leaves small rounding differences, so an exact comparison could
    // report a change on each render. With this tolerance 50.004 still matches 50. The anchors are
    // compared exactly, as they are set to plain 0 and 1.
    const auto near = [](Platform::Vector2 a, Platform::Vector2 b) {
        return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
    };
    // Unchanged, it is left alone: a change would lay the menu out again.
    if (own->AnchorMin() == Platform::Vector2{0.0f, 0.0f} && own->AnchorMax() == Platform::Vector2{1.0f, 1.0f} &&
        near(own->OffsetMin(), offsetMin) && near(own->OffsetMax(), offsetMax))
        return;
    // Anchors go first because offsets are measured from them; the offsets written last then
    // settle the final rectangle.
    own->SetAnchorMin({0.0f, 0.0f});
    own->SetAnchorMax({1.0f, 1.0f});
    own->SetOffsetMin(offsetMin);
    own->SetOffsetMax(offsetMax);
}

const Platform::SerializedMembers<CoverMenuArea>& CoverMenuArea::Serialized() {
    using M = Platform::SerializedMembers<CoverMenuArea>;
    static const M members{M::Member<&CoverMenuArea::area_>("_area")};
    return members;
}

}  // namespace DevTools
