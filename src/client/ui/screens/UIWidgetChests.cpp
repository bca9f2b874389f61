/*
 * Shows a button that opens the chest list and reflects the player's chest balance. Currency
 * events from the service bus start a scale shake, while the grey look and late appearance come
 * from a periodic check in Update. Initialize must run first, since availability is read from the
 * widget it finds. The running shake is kept in one handle, so at most one plays at a time and
 * TearDown can end it.
 */
#include "client/ui/screens/UIWidgetChests.h"

#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/reminders/LobbyReminderSources.h"
#include "client/features/widgets/Widget.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "client/ui/framework/UIReminder.h"
#include "client/util/format/TimeUtils.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/EventCurrencyChanged.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/ui/Graphic.h"
#include "services/economy/IPlayerWalletManager.h"

namespace Client {

// Asks the base for frame updates, which the periodic check in Update relies on.
UIWidgetChests::UIWidgetChests() : UIWidget(Platform::ComponentUpdates::Update) {}
UIWidgetChests::~UIWidgetChests() = default;

std::string UIWidgetChests::WidgetTypeName() const { return DeclaredName<UIWidgetChests>(); }

const Platform::SerializedMembers<UIWidgetChests>& UIWidgetChests::Serialized() {
    using T = UIWidgetChests;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::button_>("_button"),
                           M::Member<&T::buttonGo_>("_buttonGo"),
                           M::Member<&T::chestImage_>("_chestImage"),
                           M::Member<&T::grayscaleMaterial_>("_grayscaleMaterial"),
                           M::Member<&T::currencyChangeAnimationTarget_>("_currencyChangeAnimationTarget"),
                           M::Member<&T::shakeAnimationDuration_>("_shakeAnimationDuration"),
                           M::Member<&T::shakeAnimationVector3_>("_shakeAnimationVector3"),
                           M::Member<&T::reminder_>("_reminder")};
    return members;
}

void UIWidgetChests::Initialize() {
    if (auto widgets = ServiceLocator::Instance().GetInstance<WidgetsService>()) {
        // Without the service no widget is set, and IsAvailable then answers false, so Activate
        // hides the button.
        SetWidget(widgets->GetWidget<WidgetChests>());
    }
    if (auto button = button_.lock()) button->OnClick.Subscribe([this] { Open(); });
    reminderSource_ = std::make_shared<CampaignChestReminderSource>();
    if (auto reminder = reminder_.lock()) reminder->SetContent(reminderSource_);
}

bool UIWidgetChests::IsAvailable() const {
    auto* widget = GetWidget();
    return widget != nullptr && widget->IsAvailable();
}

void UIWidgetChests::Activate() {
    // Sets the node both on and off; the check in Update only switches it on.
    if (auto* node = buttonGo_.Get()) Platform::Engine::Current()->SetActive(*node, IsAvailable());
}

void UIWidgetChests::Open() {
    UIManager::Instance()->ActivatePopupByName(UIPopupBoxListTypeName, std::make_shared<UISetupPopupBoxList>());
}

void UIWidgetChests::Subscribe() {
    ServiceBus::Instance().Subscribe<Meta::BusEvents::EventCurrencyChanged>(this, &UIWidgetChests::OnCurrencyChanged);
}

void UIWidgetChests::Unsubscribe() {
    ServiceBus::Instance().Unsubscribe<Meta::BusEvents::EventCurrencyChanged>(this,
                                                                            &UIWidgetChests::OnCurrencyChanged);
}

void UIWidgetChests::TearDown() {
    // The kill completes the tween instead of dropping it midway, so the target is not left at a
    // shaken scale. The reset then makes IsShaking answer false.
    if (shake_) shake_->Kill(true);
    shake_.reset();
}

void UIWidgetChests::OnCurrencyChanged(const Meta::BusEvents::EventCurrencyChanged& event) {
    auto alias = ServiceLocator::Instance().GetInstance<Meta::Managers::CurrencyAlias>();
    // A chest alias may itself be null, so without this test an event with no currency would match
    // it and start a shake.
    if (!alias || event.CurrencyType == nullptr) return;
    // Either chest currency will do, and a change in either direction counts: spending a chest
    // shakes the button as well as gaining one.
    if (event.CurrencyType != alias->TroopsChest() && event.CurrencyType != alias->HeroChest()) return;
    Shake();
}

void UIWidgetChests::Shake() {
    auto* target = currencyChangeAnimationTarget_.Get();
    if (target == nullptr) return;
    // Completing the running shake puts the scale back before the next one starts.
    if (shake_) shake_->Kill(true);
    Platform::Transform& transform = target->GetTransform();
    // The callback captures this handle and not the view or the raw node, so it touches neither
    // after they are gone; Get is checked for null when the tween completes.
    Platform::NodeHandle handle = currencyChangeAnimationTarget_;
    shake_ = Platform::Tween::ShakeScale(transform, shakeAnimationDuration_, shakeAnimationVector3_, 10, 90.0f, true)
                 .OnComplete([handle] {
                     if (auto* node = handle.Get()) node->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
                 });
}

// A finished shake leaves its handle in place until the next shake or TearDown, so holding one is
// not enough: the tween must also be active.
bool UIWidgetChests::IsShaking() const { return shake_.has_value() && shake_->IsActive(); }

void UIWidgetChests::Update() {
    if (!FrameCountHelper::IsFrame30()) return;
    // Catches a widget that became available after Activate had hidden the button. ActiveSelf is
    // tested first to avoid setting a node that is already on.
    if (auto* node = buttonGo_.Get(); node != nullptr && !node->ActiveSelf() && IsAvailable()) {
        Platform::Engine::Current()->SetActive(*node, true);
    }
    auto wallet = ServiceLocator::Instance().GetInstance<Meta::Managers::IPlayerWalletManager>();
    auto alias = ServiceLocator::Instance().GetInstance<Meta::Managers::CurrencyAlias>();
    auto image = chestImage_.lock();
    // If a service or the image is missing, the material stays as it was.
    if (!wallet || !alias || !image) return;
    int32_t chests = 0;
    if (const auto* hero = alias->HeroChest()) chests += wallet->Get(*hero);
    if (const auto* troops = alias->TroopsChest()) chests += wallet->Get(*troops);
    // The two balances are added: 0 hero and 0 troop chests make 0 and set the grey material,
    // while 0 and 1 make 1 and pass an empty material name.
    image->SetMaterial(chests < 1 ? grayscaleMaterial_ : std::string());
}

}  // namespace Client
