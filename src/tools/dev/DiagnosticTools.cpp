/*
 * Puts diagnostic actions behind developer buttons: throwing from the frame update, asking a
 * service to simulate an ANR, restarting the chat confirmation, and scrolling a list by synthetic
 * events. The first three are short click handlers. The scroll tool works in stages: the find
 * button stores a handle to a scroll area, a click or a hold sets the direction, and UpdateMove
 * sends the event. A slider and a text field edit the same scroll step and keep each other in
 * line.
 */
#include "tools/dev/DiagnosticTools.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "client/core/IAnrSimulator.h"
#include "client/core/ServiceLocator.h"
#include "client/features/clans/chat/ChatListeningService.h"
#include "client/ui/framework/CustomScrollRect.h"
#include "client/ui/framework/UIButton.h"
#include "client/util/ValueExtensions.h"
#include "client/util/format/TimeUtils.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "tools/dev/DevPanelKit.h"

namespace DevTools {

UICheatsFaultlineCrash::UICheatsFaultlineCrash() : Client::UIComponentBase(Platform::ComponentUpdates::Update) {}

UICheatsFaultlineCrash::~UICheatsFaultlineCrash() = default;

// Has to run once per component: a second subscription would flip running_ twice on one click and
// leave it as it was.
void UICheatsFaultlineCrash::Initialize() {
    UIComponentBase::Initialize();
    OnClick.Subscribe([this] { Click(); });
}

void UICheatsFaultlineCrash::Click() { running_ = !running_; }

// A click only arms this. The throw happens here, inside the frame update, and repeats on each
// frame that passes the IsFrame30 test until another click disarms it.
void UICheatsFaultlineCrash::Update() {
    if (running_ && Client::FrameCountHelper::IsFrame30()) throw Ember::Exception(Message);
}

const Platform::SerializedMembers<UICheatsFaultlineCrash>& UICheatsFaultlineCrash::Serialized() {
    using M = Platform::SerializedMembers<UICheatsFaultlineCrash>;
    static const M members{M::Member<&UICheatsFaultlineCrash::receiveClicks_>("ReceiveClicks")};
    return members;
}

UICheatsAnrSimulator::UICheatsAnrSimulator() : Client::UIComponentBase(Platform::ComponentUpdates::None) {}

UICheatsAnrSimulator::~UICheatsAnrSimulator() = default;

void UICheatsAnrSimulator::Initialize() {
    UIComponentBase::Initialize();
    OnClick.Subscribe([this] { Click(); });
}

// The service is looked up on each click and not stored, so one registered later is still found.
// With none registered the click does nothing.
void UICheatsAnrSimulator::Click() {
    if (auto simulator = Client::ServiceLocator::Instance().GetInstance<Client::IAnrSimulator>()) simulator->SimulateAnr();
}

const Platform::SerializedMembers<UICheatsAnrSimulator>& UICheatsAnrSimulator::Serialized() {
    using M = Platform::SerializedMembers<UICheatsAnrSimulator>;
    static const M members{M::Member<&UICheatsAnrSimulator::receiveClicks_>("ReceiveClicks")};
    return members;
}

UICheatsChatRestore::UICheatsChatRestore() : Platform::Component(Platform::ComponentUpdates::None) {}

UICheatsChatRestore::~UICheatsChatRestore() = default;

void UICheatsChatRestore::OnPointerClick(Platform::PointerEventData&) {
    if (auto chat = Client::ServiceLocator::Instance().GetInstance<Client::ChatListeningService>()) {
        chat->RestartConfirmation();
    }
}

const Platform::SerializedMembers<UICheatsChatRestore>& UICheatsChatRestore::Serialized() {
    using M = Platform::SerializedMembers<UICheatsChatRestore>;
    static const M members{};
    return members;
}

UIChestsEditorManualScroll::UIChestsEditorManualScroll() : Platform::Component(Platform::ComponentUpdates::Update) {}

UIChestsEditorManualScroll::~UIChestsEditorManualScroll() = default;

// Each widget is optional, and a missing one only loses its own wiring. On the up and down
// buttons, OnDown starts the continuous scroll, OnUp ends it and OnClick adds a single step.
void UIChestsEditorManualScroll::OnCreate() {
    if (auto caption = captionTarget_.lock()) caption->SetText("Not set");
    if (auto find = buttonFind_.lock()) find->OnClick.Subscribe([this] { ButtonFindTargetClicked(); });
    // A hold moves the other way than the click that ends it.
    if (auto up = buttonUp_.lock()) {
        up->OnDown.Subscribe([this] { ButtonScrollDown(); });
        up->OnUp.Subscribe([this] { ButtonDisableScroll(); });
        up->OnClick.Subscribe([this] { ButtonUpClicked(); });
    }
    if (auto down = buttonDown_.lock()) {
        down->OnDown.Subscribe([this] { ButtonScrollUp(); });
        down->OnUp.Subscribe([this] { ButtonDisableScroll(); });
        down->OnClick.Subscribe([this] { ButtonDownClicked(); });
    }
    if (auto slider = sliderScrollSpeed_.lock()) {
        slider->AddOnValueChanged([this](float value) { SliderScrollSpeedValuedChanged(value); });
        slider->SetValue(scrollDelta_);
    }
    if (auto input = inputFieldScrollSpeed_.lock()) {
        input->AddOnValueChanged([this](const std::string& text) { InputFieldScrollSpeedValueChanged(text); });
        // Filled without notifying, so the text handler does not parse the value back. Text with
        // no decimals would cost a step such as 12.6 its fraction.
        input->SetTextWithoutNotify(DevPanelKit::FormatFixed(scrollDelta_, 0));
    }
}

void UIChestsEditorManualScroll::Update() {
    if (isScrollEnabled_) UpdateMove();
}

// The handle is stored before the caption is looked at, so the search works without a caption. A
// failed search clears the earlier target, and later moves then do nothing.
void UIChestsEditorManualScroll::ButtonFindTargetClicked() {
    Platform::SceneNode* target = FindTarget();
    target_ = target != nullptr ? target->Handle() : Platform::NodeHandle();
    auto caption = captionTarget_.lock();
    if (!caption) return;
    if (target == nullptr) {
        caption->SetText("Not found");
        return;
    }
    const auto names = Client::TransformExtensions::GetHierarchyList(&target->GetTransform());
    std::string text;
    for (const auto& name : names) {
        // The separator goes before every name but the first, so A, B and C read "A/ B/ C".
        if (!text.empty()) text += "/ ";
        text += name;
    }
    caption->SetText(text);
}

// Picks the active scroll area whose top-level ancestor comes last among its siblings. The sort is
// ascending and the last entry is taken; being stable, it lets the later-found one win a tie.
// Indices 2, 5 and 5 give the second 5.
Platform::SceneNode* UIChestsEditorManualScroll::FindTarget() const {
    std::vector<std::pair<int32_t, std::shared_ptr<Client::CustomScrollRect>>> ordered;
    for (auto& scroll : Platform::FindComponentsOfType<Client::CustomScrollRect>(*Platform::Engine::Current())) {
        // std::move is only a cast at this point and the pointer is taken inside emplace_back, so
        // FindParentIndex can still read scroll in the same call.
        if (scroll->IsActiveAndEnabled()) ordered.emplace_back(FindParentIndex(*scroll), std::move(scroll));
    }
    if (ordered.empty()) {
        Platform::Engine::Current()->LogWarning("Not found!");
        return nullptr;
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return ordered.back().second->Node();
}

// Climbs until the parent is CoreCanvas or there is none, then returns that node's place among its
// siblings. For CoreCanvas > Window > Panel > Scroll, with Window at index 3, the result is 3.
int32_t UIChestsEditorManualScroll::FindParentIndex(const Platform::Component& component) {
    Platform::SceneNode* node = component.Node();
    if (node == nullptr) return 0;
    if (node->Parent() != nullptr) node = node->Parent();
    while (node->Parent() != nullptr && node->Parent()->Name() != "CoreCanvas") node = node->Parent();
    return node->SiblingIndex();
}

// Without a live target the old direction stays.
void UIChestsEditorManualScroll::SetupMovement(Platform::MoveDirection direction) {
    if (target_.Get() != nullptr) direction_ = direction;
}

// Sends one scroll event to every scroll handler on the target node. With a step of 20, Down gives
// a vertical delta of 20 and any other direction gives -20. During a hold this runs once per frame
// without time scaling, so scrollDelta_ is a step per frame.
void UIChestsEditorManualScroll::UpdateMove() {
    Platform::SceneNode* target = target_.Get();
    if (target == nullptr) return;
    Platform::PointerEventData data;
    data.ScrollDelta = {0.0f, direction_ == Platform::MoveDirection::Down ? scrollDelta_ : -scrollDelta_};
    const auto components = target->Components();
    for (const auto& component : components) {
        // A handler called earlier in this loop may have destroyed this component, so it is tested
        // right before use.
        if (component->IsDestroyed()) continue;
        if (auto* handler = dynamic_cast<Platform::IScrollHandler*>(component.get())) handler->OnScroll(data);
    }
}

void UIChestsEditorManualScroll::MoveOnce(Platform::MoveDirection direction) {
    SetupMovement(direction);
    UpdateMove();
}

// Switching off leaves direction_ alone, since the next press sets it again.
void UIChestsEditorManualScroll::MoveContinuous(Platform::MoveDirection direction, bool isEnabled) {
    if (isEnabled) SetupMovement(direction);
    isScrollEnabled_ = isEnabled;
}

void UIChestsEditorManualScroll::ButtonUpClicked() { MoveOnce(Platform::MoveDirection::Up); }

void UIChestsEditorManualScroll::ButtonDownClicked() { MoveOnce(Platform::MoveDirection::Down); }

void UIChestsEditorManualScroll::ButtonScrollDown() { MoveContinuous(Platform::MoveDirection::Down, true); }

void UIChestsEditorManualScroll::ButtonScrollUp() { MoveContinuous(Platform::MoveDirection::Up, true); }

void UIChestsEditorManualScroll::ButtonDisableScroll() { isScrollEnabled_ = false; }

// Writes the text without notifying; otherwise the two handlers would call each other.
void UIChestsEditorManualScroll::SliderScrollSpeedValuedChanged(float value) {
    scrollDelta_ = value;
    if (auto input = inputFieldScrollSpeed_.lock()) input->SetTextWithoutNotify(DevPanelKit::FormatFixed(value, 0));
}

// Text that is not a number, such as a half-typed entry, keeps the previous step. Numbers are
// clamped, so -5 becomes 0 on the slider while the field still shows what was typed.
void UIChestsEditorManualScroll::InputFieldScrollSpeedValueChanged(const std::string& text) {
    float value = 0.0f;
    if (!DevPanelKit::TryParseNumber(text, value)) return;
    scrollDelta_ = std::clamp(value, 0.0f, MaxScrollDelta);
    if (auto slider = sliderScrollSpeed_.lock()) slider->SetValueWithoutNotify(scrollDelta_);
}

const Platform::SerializedMembers<UIChestsEditorManualScroll>& UIChestsEditorManualScroll::Serialized() {
    using M = Platform::SerializedMembers<UIChestsEditorManualScroll>;
    // Only the widgets are listed; the target, direction and scroll step are run-time state.
    static const M members{M::Member<&UIChestsEditorManualScroll::buttonFind_>("_buttonFind"),
                           M::Member<&UIChestsEditorManualScroll::buttonUp_>("_buttonUp"),
                           M::Member<&UIChestsEditorManualScroll::buttonDown_>("_buttonDown"),
                           M::Member<&UIChestsEditorManualScroll::sliderScrollSpeed_>("_sliderScrollSpeed"),
                           M::Member<&UIChestsEditorManualScroll::inputFieldScrollSpeed_>("_inputFieldScrollSpeed"),
                           M::Member<&UIChestsEditorManualScroll::captionTarget_>("_captionTarget")};
    return members;
}

}  // namespace DevTools
