/*
 * Drives a family of buttons and toggles from clicks, wallet changes and serialized settings. A
 * toggle click flips its state, redraws its two views and then notifies listeners. A price button
 * stores its currency and amount, and both new content and a currency event lead to the same
 * availability check, which sets the click flag and the style. Overlay buttons resolve their names
 * once at creation and reuse the result for each click. The multi-graphic button derives one state
 * from pointer and selection flags and tints its graphics to match. Linked parts are held weakly
 * or by handle and skipped when absent.
 */
#include "client/ui/framework/UIButtons.h"

#include <array>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/config/settings/ClientContentSettings.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/IConfigManager.h"
#include "meta/economy/EventCurrencyChanged.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Client {

namespace {

// A handle that gives no node is skipped, so a toggle can work with only one of its two views.
void SetNodeActive(const Platform::NodeHandle& handle, bool active) {
    if (auto* node = handle.Get()) {
        Platform::Engine::Current()->SetActive(*node, active);
    }
}

}  // namespace

// ---- captioned button

UIButtonText::UIButtonText() = default;
UIButtonText::~UIButtonText() = default;

void UIButtonText::SetContent(const std::string& text) {
    if (auto label = richText_.lock()) {
        label->SetText(text);
    }
}

// Reads the label itself, as no copy of the text is kept. An empty result can mean an empty
// caption or a label that is gone.
std::string UIButtonText::GetContent() const {
    const auto label = richText_.lock();
    return label ? label->Text() : std::string();
}

void UIButtonText::SetTextVisibility(bool isVisible) {
    // Acts on the object that carries the label and leaves the text alone. If that object were
    // also the button's own, the whole button would go inactive.
    if (auto label = richText_.lock(); label && label->Node() != nullptr) {
        Platform::Engine::Current()->SetActive(*label->Node(), isVisible);
    }
}

const Platform::SerializedMembers<UIButtonText>& UIButtonText::Serialized() {
    using M = Platform::SerializedMembers<UIButtonText>;
    static const M members{M::Member<&UIButtonText::receiveClicks_>("ReceiveClicks"),
                           M::Member<&UIButtonText::disableScale_>("_disableScale"),
                           M::Member<&UIButtonText::richText_>("_richText")};
    return members;
}

// ---- toggles

UIButtonToggle::UIButtonToggle() = default;
UIButtonToggle::~UIButtonToggle() = default;

void UIButtonToggle::Initialize() {
    UIButton::Initialize();
    // The stored isOn_ is drawn here because SetIsOn returns early for an unchanged value; without
    // this the views would keep whatever state they had.
    ShowState();
}

void UIButtonToggle::SetIsOn(bool value) {
    if (value == isOn_) {
        return;
    }
    isOn_ = value;
    ShowState();
}

void UIButtonToggle::ShowState() {
    SetNodeActive(onView_, isOn_);
    SetNodeActive(offView_, !isOn_);
}

const Platform::SerializedMembers<UIButtonToggle>& UIButtonToggle::Serialized() {
    using M = Platform::SerializedMembers<UIButtonToggle>;
    static const M members{M::Member<&UIButtonToggle::receiveClicks_>("ReceiveClicks"),
                           M::Member<&UIButtonToggle::disableScale_>("_disableScale"),
                           M::Member<&UIButtonToggle::onView_>("_onView"),
                           M::Member<&UIButtonToggle::offView_>("_offView"),
                           M::Member<&UIButtonToggle::isOn_>("_isOn")};
    return members;
}

UIToggle::UIToggle() = default;
UIToggle::~UIToggle() = default;

void UIToggle::Initialize() {
    UIComponentBase::Initialize();
    // Draws the stored state without raising Changed, so listeners hear of later changes only.
    ShowState();
}

void UIToggle::SetIsOn(bool value) {
    // Setting the current value again is ignored, which also lets a Changed handler write the same
    // value back without looping.
    if (value == isOn_) {
        return;
    }
    isOn_ = value;
    OnStateChanged();
}

// Redraws even when the value is the same and leaves Changed silent, so a caller can mirror
// outside state without triggering the listeners.
void UIToggle::SetStateWithoutNotify(bool isOn) {
    isOn_ = isOn;
    ShowState();
}

void UIToggle::OnStateChanged() {
    // The views are switched before the event, so a listener already finds the new state on
    // screen.
    ShowState();
    Changed.Raise();
}

// The negated value always differs from the current one, so each click gets past the early return
// in SetIsOn and raises Changed.
void UIToggle::PointerClicked() { SetIsOn(!isOn_); }

void UIToggle::ShowState() {
    SetNodeActive(onView_, isOn_);
    SetNodeActive(offView_, !isOn_);
}

const Platform::SerializedMembers<UIToggle>& UIToggle::Serialized() {
    using M = Platform::SerializedMembers<UIToggle>;
    static const M members{M::Member<&UIToggle::receiveClicks_>("ReceiveClicks"),
                           M::Member<&UIToggle::disableScale_>("_disableScale"),
                           M::Member<&UIToggle::onView_>("_onView"), M::Member<&UIToggle::offView_>("_offView"),
                           M::Member<&UIToggle::isOn_>("_isOn")};
    return members;
}

// ---- price

UICurrencyReward::UICurrencyReward() = default;
UICurrencyReward::~UICurrencyReward() = default;

void UICurrencyReward::SetContent(const Model::Configs::CurrencyConfig* currency, int32_t amount) {
    if (const auto products = Products::Instance()) SetSprite(products->GetEntry(currency).Icon);
    SetAmount(amount);
}

void UICurrencyReward::SetContent(const std::string& currencyId, int32_t amount) {
    const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    // Fails with the currency id in the message when the configs are not there yet, instead of
    // dereferencing a null table.
    if (configs == nullptr || configs->CurrencyTable() == nullptr) {
        throw Ember::KeyNotFoundException("The currency table is not loaded: " + currencyId);
    }
    SetContent(configs->CurrencyTable()->Item(currencyId), amount);
}

const Platform::SerializedMembers<UICurrencyReward>& UICurrencyReward::Serialized() {
    using M = Platform::SerializedMembers<UICurrencyReward>;
    // The cell's own names for the base view's parts.
    static const M members{M::Member<&UICurrencyReward::imageIcon_>("_imageIcon"),
                           M::Member<&UICurrencyReward::captionAmount_>("_amount"),
                           M::Member<&UICurrencyReward::amountForShort_>("_amountForShort")};
    return members;
}

UIButtonCurrencyPrice::UIButtonCurrencyPrice() = default;
UIButtonCurrencyPrice::~UIButtonCurrencyPrice() {
    // The bus was given a bare this, so a handler still registered at destruction would be called
    // on a dead object. The flag skips this when Unsubscribe has already run.
    if (subscribed_) {
        ServiceBus::Instance().Unsubscribe<Meta::BusEvents::EventCurrencyChanged>(
            this, &UIButtonCurrencyPrice::OnCurrencyChanged);
    }
}

void UIButtonCurrencyPrice::Initialize() {
    UIButton::Initialize();
    // Added in Initialize, which runs once per object. In Subscribe it would be added again at
    // each show, and one locked click would then run OnLocked several times.
    OnLockedClick.Subscribe([this] { OnLocked(); });
}

void UIButtonCurrencyPrice::Subscribe() {
    if (!subscribed_) {
        ServiceBus::Instance().Subscribe<Meta::BusEvents::EventCurrencyChanged>(
            this, &UIButtonCurrencyPrice::OnCurrencyChanged);
        subscribed_ = true;
    }
}

void UIButtonCurrencyPrice::Unsubscribe() {
    if (subscribed_) {
        ServiceBus::Instance().Unsubscribe<Meta::BusEvents::EventCurrencyChanged>(
            this, &UIButtonCurrencyPrice::OnCurrencyChanged);
        subscribed_ = false;
    }
}

void UIButtonCurrencyPrice::OnCurrencyChanged(Meta::BusEvents::EventCurrencyChanged& /*event*/) {
    // The event's content is not read: a change in any currency makes the button ask the wallet
    // again about its own.
    RefreshAvailability();
}

std::shared_ptr<UIButtonStyleSwitcher> UIButtonCurrencyPrice::UiButtonStyleSwitcher() {
    auto switcher = uiButtonStyleSwitcher_.lock();
    // Looked up on the button's own object and cached weakly. A failed lookup is not remembered,
    // so a switcher added later is still found.
    if (!switcher && Node() != nullptr) {
        switcher = Node()->GetComponent<UIButtonStyleSwitcher>();
        uiButtonStyleSwitcher_ = switcher;
    }
    return switcher;
}

void UIButtonCurrencyPrice::SetContent(const Model::Configs::CurrencyConfig* currency, int32_t amount,
                                       std::string analyticsSource,
                                       std::optional<std::vector<ButtonCurrencyPriceStyle>> overrideStyles) {
    // The fields are stored first because RefreshAvailability, called at the end, reads them from
    // the object and not from the arguments.
    currency_ = currency;
    amount_ = amount;
    overrideStyles_ = std::move(overrideStyles);
    analyticsSource_ = std::move(analyticsSource);
    if (auto reward = uiCurrencyReward_.lock()) {
        reward->SetContent(currency, amount);
    }
    if (overrideStyles_) {
        for (const auto& style : *overrideStyles_) {
            // Configs are compared by address, not by id, and the first match wins. With no match
            // the current pair of styles stays in use.
            if (style.CurrencyConfig == currency_) {
                canBuyStyle_ = style.CanBuyStyle;
                unableBuyStyle_ = style.UnableBuyStyle;
                break;
            }
        }
    }
    RefreshAvailability();
}

void UIButtonCurrencyPrice::RefreshAvailability() {
    // Starts as false, so a button with no currency set is shown as not affordable and the wallet
    // is not asked. For a price of 50, Has is asked for 50 of that currency; if it returns false,
    // the click flag is cleared and unableBuyStyle_ is shown.
    bool canBuy = false;
    if (currency_ != nullptr) {
        const auto wallet = ServiceLocator::Instance().GetInstance<Meta::Managers::IPlayerWalletManager>();
        canBuy = wallet->Has(*currency_, amount_);
    }
    SetClickFlag(canBuy);
    if (auto switcher = UiButtonStyleSwitcher()) {
        switcher->SetStyle(canBuy ? canBuyStyle_ : unableBuyStyle_);
    }
}

void UIButtonCurrencyPrice::OnLocked() {
    // A custom handler replaces the redirect completely, so notEnoughCurrencyMode_ has no effect
    // while one is set.
    if (nonDefaultOnLockedClick_) {
        nonDefaultOnLockedClick_();
        return;
    }
    ICurrencyRedirector::Current()->NotEnoughCurrencyAction(notEnoughCurrencyMode_, currency_, analyticsSource_);
}

const Platform::SerializedMembers<UIButtonCurrencyPrice>& UIButtonCurrencyPrice::Serialized() {
    using M = Platform::SerializedMembers<UIButtonCurrencyPrice>;
    static const M members{M::Member<&UIButtonCurrencyPrice::receiveClicks_>("ReceiveClicks"),
                           M::Member<&UIButtonCurrencyPrice::disableScale_>("_disableScale"),
                           M::Member<&UIButtonCurrencyPrice::uiCurrencyReward_>("_uiCurrencyReward"),
                           M::Member<&UIButtonCurrencyPrice::canBuyStyle_>("_canBuyStyle"),
                           M::Member<&UIButtonCurrencyPrice::unableBuyStyle_>("_unableBuyStyle"),
                           M::Member<&UIButtonCurrencyPrice::notEnoughCurrencyMode_>("_notEnoughCurrencyMode")};
    return members;
}

EnumNames<NotEnoughCurrencyMode> SerializedEnumNames(NotEnoughCurrencyMode) {
    static constexpr std::array<std::pair<std::string_view, NotEnoughCurrencyMode>, 3> names{
        {{"Nothing", NotEnoughCurrencyMode::Nothing},
         {"MoveToShop", NotEnoughCurrencyMode::MoveToShop},
         {"ShowHint", NotEnoughCurrencyMode::ShowHint}}};
    return names;
}

// ---- open overlay

EnumNames<OpenType> SerializedEnumNames(OpenType) {
    static constexpr std::array<std::pair<std::string_view, OpenType>, 2> names{
        {{"Window", OpenType::Window}, {"Popup", OpenType::Popup}}};
    return names;
}

UIButtonOpenOverlay::UIButtonOpenOverlay() = default;
UIButtonOpenOverlay::~UIButtonOpenOverlay() = default;

void UIButtonOpenOverlay::Initialize() {
    UIComponentBase::Initialize();
    OnClick.Subscribe([this] { Open(); });
    const auto setupFactory = UIManager::FindSetupClass(uiSetupName_);
    overlayClass_ = UIManager::FindOverlayClass(uiOverlayName_);
    if (setupFactory == nullptr || overlayClass_ == nullptr) {
        // Either unresolved name is reported here at creation, with the button's object name, and
        // not at the first click.
        throw Ember::ArgumentException(Ember::Format("Can't resolve setup [ {0} ] or overlay [ {1} ] of button {2}",
                                                     uiSetupName_, uiOverlayName_,
                                                     Node() != nullptr ? Node()->Name() : std::string()));
    }
    // One setup is created here and passed again at each opening.
    uiSetup_ = setupFactory();
}

void UIButtonOpenOverlay::Open() {
    // The click handler is added before the names are resolved, so a click could arrive after
    // Initialize threw; with no overlay class it is ignored.
    if (overlayClass_ == nullptr) {
        return;
    }
    auto& manager = *UIManager::Instance();
    if (openType_ == OpenType::Popup) {
        manager.ActivatePopup(*overlayClass_, uiSetup_, ActivationSettings::Default());
    } else {
        manager.ActivateWindow(*overlayClass_, uiSetup_, ActivationSettings::Default());
    }
}

const Platform::SerializedMembers<UIButtonOpenOverlay>& UIButtonOpenOverlay::Serialized() {
    using M = Platform::SerializedMembers<UIButtonOpenOverlay>;
    static const M members{M::Member<&UIButtonOpenOverlay::uiSetupName_>("_uiSetupName"),
                           M::Member<&UIButtonOpenOverlay::uiOverlayName_>("_uiOverlayName"),
                           M::Member<&UIButtonOpenOverlay::openType_>("_openType")};
    return members;
}

// ---- set active

UIButtonSetActive::UIButtonSetActive() = default;
UIButtonSetActive::~UIButtonSetActive() = default;

// Applies the fixed isActive_ and does not flip the target, so repeated clicks give the same
// result and showing and hiding it takes two buttons.
void UIButtonSetActive::PointerClicked() { SetNodeActive(target_, isActive_); }

const Platform::SerializedMembers<UIButtonSetActive>& UIButtonSetActive::Serialized() {
    using M = Platform::SerializedMembers<UIButtonSetActive>;
    static const M members{M::Member<&UIButtonSetActive::target_>("_target"),
                           M::Member<&UIButtonSetActive::isActive_>("_isActive")};
    return members;
}

// ---- availability

UIButtonAvailabilityController::UIButtonAvailabilityController() = default;
UIButtonAvailabilityController::~UIButtonAvailabilityController() = default;

// Each of the three parts is optional and handled on its own. The loading animation belongs to the
// unavailable state: (false, true) shows and plays it, while (true, true) and (false, false) hide
// it.
void UIButtonAvailabilityController::SetAvailable(bool isAvailable, bool useAnimation) {
    if (auto button = button_.lock()) {
        button->SetClickFlag(isAvailable);
    }
    if (auto switcher = buttonStyleSwitcher_.lock()) {
        switcher->SetStyle(isAvailable ? buttonStyleActive_ : buttonStyleInactive_);
    }
    if (auto animation = buttonLoadingAnimation_.lock()) {
        const bool show = useAnimation && !isAvailable;
        animation->SetVisibility(show);
        if (show) {
            animation->PlayAnimation();
        }
    }
}

const Platform::SerializedMembers<UIButtonAvailabilityController>& UIButtonAvailabilityController::Serialized() {
    using M = Platform::SerializedMembers<UIButtonAvailabilityController>;
    static const M members{M::Member<&UIButtonAvailabilityController::button_>("_button"),
                           M::Member<&UIButtonAvailabilityController::buttonStyleSwitcher_>("_buttonStyleSwitcher"),
                           M::Member<&UIButtonAvailabilityController::buttonLoadingAnimation_>("_buttonLoadingAnimation"),
                           M::Member<&UIButtonAvailabilityController::buttonStyleActive_>("_buttonStyleActive"),
                           M::Member<&UIButtonAvailabilityController::buttonStyleInactive_>("_buttonStyleInactive")};
    return members;
}

// ---- multi-graphic toolkit button

EnumNames<SelectionTransition> SerializedEnumNames(SelectionTransition) {
    static constexpr std::array<std::pair<std::string_view, SelectionTransition>, 4> names{
        {{"None", SelectionTransition::None},
         {"ColorTint", SelectionTransition::ColorTint},
         {"SpriteSwap", SelectionTransition::SpriteSwap},
         {"Animation", SelectionTransition::Animation}}};
    return names;
}

const Platform::SerializedMembers<ColorBlock>& ColorBlock::Serialized() {
    using M = Platform::SerializedMembers<ColorBlock>;
    static const M members{M::Member<&ColorBlock::NormalColor>("normalColor"),
                           M::Member<&ColorBlock::HighlightedColor>("highlightedColor"),
                           M::Member<&ColorBlock::PressedColor>("pressedColor"),
                           M::Member<&ColorBlock::SelectedColor>("selectedColor"),
                           M::Member<&ColorBlock::DisabledColor>("disabledColor"),
                           M::Member<&ColorBlock::FadeDuration>("fadeDuration")};
    return members;
}

ButtonMultiGraphics::ButtonMultiGraphics() = default;
ButtonMultiGraphics::~ButtonMultiGraphics() {
    // A running fade does not end just because its stored handle goes away, so each one is killed
    // explicitly.
    for (auto& fade : fades_) fade.Kill(false);
}

// Instant, so a button that appears takes its colour at once and does not fade from an old one.
void ButtonMultiGraphics::OnEnable() { Refresh(true); }

SelectionState ButtonMultiGraphics::CurrentSelectionState() const {
    // The order of the tests is the priority. A selected button under the pointer is drawn as
    // Selected, not Highlighted; pressing it gives Pressed, and turning interaction off overrides
    // all of these.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (IsSelected()) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void ButtonMultiGraphics::Refresh(bool instant) { DoStateTransition(CurrentSelectionState(), instant); }

void ButtonMultiGraphics::OnPointerEnter(Platform::PointerEventData& /*eventData*/) {
    pointerInside_ = true;
    Refresh();
}

void ButtonMultiGraphics::OnPointerExit(Platform::PointerEventData& /*eventData*/) {
    pointerInside_ = false;
    Refresh();
}

void ButtonMultiGraphics::OnPointerDown(Platform::PointerEventData& /*eventData*/) {
    pointerDown_ = true;
    Refresh();
}

void ButtonMultiGraphics::OnPointerUp(Platform::PointerEventData& /*eventData*/) {
    // The state after a release depends on the other flags: an interactable, unselected button
    // becomes Highlighted with the pointer still inside and Normal with it outside.
    pointerDown_ = false;
    Refresh();
}

void ButtonMultiGraphics::OnSelect() {
    // The base handler runs before Refresh, which reads IsSelected() to pick the state.
    Platform::Button::OnSelect();
    Refresh();
}

void ButtonMultiGraphics::OnDeselect() {
    Platform::Button::OnDeselect();
    Refresh();
}

void ButtonMultiGraphics::DoStateTransition(SelectionState state, bool instant) {
    if (transition_ != SelectionTransition::ColorTint) {
        return;
    }
    Platform::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    switch (state) {
        case SelectionState::Normal: color = colors_.NormalColor; break;
        case SelectionState::Highlighted: color = colors_.HighlightedColor; break;
        case SelectionState::Pressed: color = colors_.PressedColor; break;
        case SelectionState::Selected: color = colors_.SelectedColor; break;
        case SelectionState::Disabled: color = colors_.DisabledColor; break;
    }
    // Old fades go first, or two tweens would write to the same graphic and compete over its
    // colour.
    for (auto& fade : fades_) fade.Kill(false);
    fades_.clear();
    const float duration = instant ? 0.0f : colors_.FadeDuration;
    for (const auto& weak : multiGraphics_) {
        auto graphic = weak.lock();
        if (!graphic) continue;
        // Reached for an instant change and also for a configured FadeDuration of 0, so no tween
        // of zero length is created.
        if (duration <= 0.0f) {
            graphic->SetColor(color);
            continue;
        }
        auto* g = graphic.get();
        auto fade = Platform::Tween::To([g] { return g->GetColor(); }, [g](Platform::Color c) { g->SetColor(c); },
                                        color, duration);
        fade.SetEase(Platform::Ease::Linear).SetUpdate(true);
        if (graphic->Node() != nullptr) fade.SetLink(*graphic->Node());
        // Kept so the next state change can kill it midway; the new fade then starts from the
        // colour reached.
        fades_.push_back(fade);
    }
}

const Platform::SerializedMembers<ButtonMultiGraphics>& ButtonMultiGraphics::Serialized() {
    using M = Platform::SerializedMembers<ButtonMultiGraphics>;
    static const M members{M::Member<&ButtonMultiGraphics::interactable_>("interactable"),
                           M::Member<&ButtonMultiGraphics::multiGraphics_>("_multiGraphics"),
                           M::Member<&ButtonMultiGraphics::transition_>("transition"),
                           M::Member<&ButtonMultiGraphics::colors_>("colors")};
    return members;
}

ChangeWindowHeader::ChangeWindowHeader() = default;
ChangeWindowHeader::~ChangeWindowHeader() = default;

const Platform::SerializedMembers<ChangeWindowHeader>& ChangeWindowHeader::Serialized() {
    // The list is empty, so this type describes no fields to be read from serialized data.
    static const Platform::SerializedMembers<ChangeWindowHeader> members{};
    return members;
}

}  // namespace Client
