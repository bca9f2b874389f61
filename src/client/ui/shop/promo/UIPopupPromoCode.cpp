/*
 * Runs the promo code entry popup and the popup that lists what a code granted. Typed text enables
 * the send button; a click locks the popup and starts a coroutine that waits for
 * PromoCodesServiceClient, then closes the popup or shows an error message, and finally unlocks it
 * if it is still alive. Rewards take a separate path: EventPromoCodeActivated arrives over
 * ServiceBus and opens the second popup, which turns the event's result into pooled elements for
 * currencies, heroes and grouped troops. RegisterPromoCodeTypes makes the classes known to
 * ResourceTypes and UIManager.
 */
#include "client/ui/shop/promo/UIPopupPromoCode.h"

#include <algorithm>
#include <exception>
#include <map>
#include <mutex>
#include <utility>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/TaskForget.h"
#include "client/core/logging/ILog.h"
#include "client/features/promo_codes/PromoCodesServiceClient.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UIInputFieldRestricted.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "client/ui/framework/UIRewardCells.h"
#include "client/ui/framework/UIStyleSwitchers.h"
#include "client/util/Localization.h"
#include "client/util/ScenePools.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/army/CardsHelper.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/Resource.h"
#include "platform/resources/ResourceTypes.h"

namespace Client {
namespace {

// The logger is fetched on the first call and kept, so LogManager is not needed during static
// initialisation.
std::shared_ptr<ILog> Logger() {
    static const auto logger = LogManager::GetLogger("Client.UIPopupPromoCode");
    return logger;
}

}  // namespace

UISetupPopupPromoCode::UISetupPopupPromoCode() = default;
UISetupPopupPromoCode::~UISetupPopupPromoCode() = default;

UISetupPopupPromoCodeRewards::UISetupPopupPromoCodeRewards() = default;
UISetupPopupPromoCodeRewards::UISetupPopupPromoCodeRewards(PromoCodesResult result) : Result(std::move(result)) {}
UISetupPopupPromoCodeRewards::~UISetupPopupPromoCodeRewards() = default;

// ---- the code entry

UIPopupPromoCode::UIPopupPromoCode() = default;

// Covers a popup destroyed while still subscribed: the bus was given a raw this, which must not
// outlive the object. The flag avoids repeating an earlier Unsubscribe().
UIPopupPromoCode::~UIPopupPromoCode() {
    if (subscribed_) {
        ServiceBus::Instance().Unsubscribe<EventPromoCodeActivated>(this, &UIPopupPromoCode::OnEventPromoCodeSuccess);
    }
}

void UIPopupPromoCode::Initialize() {
    UIPopupBase::Initialize();
    // The handlers capture a weak pointer instead of this, so a click or text change that arrives
    // after the popup is gone does nothing. IsAlive is asked as well, because a component can
    // still have owners when it no longer counts as alive.
    std::weak_ptr<Platform::Component> self = shared_from_this();
    const auto alive = [self]() -> UIPopupPromoCode* {
        auto component = self.lock();
        return Platform::IsAlive(component.get()) ? static_cast<UIPopupPromoCode*>(component.get()) : nullptr;
    };
    if (auto input = inputFieldPromoCode_.lock()) {
        input->OnValueChanged.Subscribe([alive](const std::string& text) {
            if (auto* popup = alive()) popup->OnValueChanged(text);
        });
    }
    if (auto button = buttonCallPromoCode_.lock()) {
        button->OnClick.Subscribe([alive] {
            if (auto* popup = alive()) popup->ButtonCallPromoCodeClicked();
        });
        button->OnLockedClick.Subscribe([alive] {
            if (auto* popup = alive()) popup->ButtonCallPromoCodeLockedClick();
        });
    }
    NodeActivation::SetActive(uiEffectLoadingAnimation_, false);
}

void UIPopupPromoCode::Subscribe() {
    // The flag holds the popup to one bus registration even if Subscribe() is called twice, so one
    // activation does not open the rewards popup twice.
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<EventPromoCodeActivated>(this, &UIPopupPromoCode::OnEventPromoCodeSuccess);
}

void UIPopupPromoCode::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<EventPromoCodeActivated>(this, &UIPopupPromoCode::OnEventPromoCodeSuccess);
}

bool UIPopupPromoCode::SetContent(UISetupPopupPromoCode&) {
    // The button starts gray and unclickable; OnValueChanged enables it once there is text.
    SetButtonAvailability(false);
    EventPromoCodePopup opened;
    ServiceBus::Instance().Publish(opened);
    return true;
}

void UIPopupPromoCode::SetButtonAvailability(bool isValid) {
    if (auto button = buttonCallPromoCode_.lock()) button->SetClickFlag(isValid);
    if (auto style = buttonCallPromoCodeStyle_.lock()) style->SetStyle(isValid ? UIButtonStyle::Gold : UIButtonStyle::Gray);
}

// Emptiness is the sole test here: a single character enables the button, and clearing the field
// disables it again.
void UIPopupPromoCode::OnValueChanged(const std::string& text) { SetButtonAvailability(!text.empty()); }

void UIPopupPromoCode::ButtonCallPromoCodeLockedClick() {
    UIManager::Instance()->ShowHint(Localization::Get("caption_update_data_from_server"));
}

// Called in pairs around a send: true from the click handler, false at the end of
// CallPromoCodeAsync. Unlocking turns the button gold without looking at the text again, and
// ButtonCallPromoCodeClicked still turns away an empty code.
void UIPopupPromoCode::SetLockInterface(bool isLock) {
    locked_ = isLock;
    if (auto loading = uiEffectLoadingAnimation_.lock()) {
        NodeActivation::SetActive(loading->Node(), isLock);
        if (isLock) loading->PlayAnimation();
    }
    if (auto input = inputFieldPromoCode_.lock()) input->SetInteractable(!isLock);
    if (auto button = buttonCallPromoCode_.lock()) {
        button->SetClickFlag(!isLock);
        button->SetTextVisibility(!isLock);
    }
    if (auto style = buttonCallPromoCodeStyle_.lock()) {
        style->SetStyle(isLock ? UIButtonStyle::GrayRedText : UIButtonStyle::Gold);
    }
    // The two calls take opposite flags: the first says whether closing is allowed, the second
    // whether closing by a missclick is disabled. Both must change together, or a locked popup
    // could still be dismissed one way.
    SetButtonCloseAvailability(!isLock);
    SetDisableCloseMissclick(isLock);
}

void UIPopupPromoCode::ButtonCallPromoCodeClicked() {
    auto input = inputFieldPromoCode_.lock();
    if (input == nullptr) return;
    std::string code = input->Text();
    // This has to return before the lock is taken, since nothing would release it without a send.
    if (code.empty()) return;
    // Lock first, then send: if the send ended at once, its unlock would come before a later lock
    // and the popup would stay locked.
    SetLockInterface(true);
    Tasks::Forget(CallPromoCodeAsync(shared_from_this(), std::move(code)), Logger(), "The promo code send");
}

// Static, with its arguments taken by value, because the coroutine can outlast both the click
// handler and the popup. The weak pointer keeps a pending request from holding the popup in
// memory.
Tasks::Task<void> UIPopupPromoCode::CallPromoCodeAsync(std::weak_ptr<Platform::Component> self, std::string code) {
    const auto popup = [&self]() -> UIPopupPromoCode* {
        auto component = self.lock();
        return Platform::IsAlive(component.get()) ? static_cast<UIPopupPromoCode*>(component.get()) : nullptr;
    };
    std::exception_ptr failure;
    try {
        // The lookup sits inside the try so that an unregistered client ends like a failed call:
        // logged, reported to the player, and the popup unlocked.
        auto client = ServiceLocator::Instance().GetInstance<PromoCodesServiceClient>();
        if (client == nullptr) throw Ember::InvalidOperationException("PromoCodesServiceClient is not registered");
        co_await client->CallPromoCode(code);
    } catch (...) {
        failure = std::current_exception();
    }
    // The popup may have gone while the server answered.
    auto* shown = popup();
    if (failure == nullptr) {
        if (shown != nullptr) shown->Close();
    } else {
        Logger()->Error(Ember::Format("UIPopupPromoCode error: {0}", Ember::ExceptionText(failure)));
        // The message does not depend on the popup, so the player sees it even if the entry has
        // gone. One text serves all failures; the log line above holds the actual cause.
        UIManager::Instance()->ActivatePopup<UIPopupMessage>(std::make_shared<UISetupPopupMessage>(
            Localization::Get("caption_warning_description"), Localization::Get("description_promocode_is_invalid"),
            Localization::Get("OK_Button_Name"), UIButtonStyle::Gold, nullptr, false));
    }
    // The popup is looked up afresh because Close() or the message popup may have ended it since
    // shown was read.
    if (auto* still = popup()) still->SetLockInterface(false);
}

// The send coroutine uses no return value from its call; the rewards come solely with this event.
void UIPopupPromoCode::OnEventPromoCodeSuccess(const EventPromoCodeActivated& event) {
    UIManager::Instance()->ActivatePopup<UIPopupPromoCodeRewards>(
        std::make_shared<UISetupPopupPromoCodeRewards>(event.Result()));
}

const Platform::SerializedMembers<UIPopupPromoCode>& UIPopupPromoCode::Serialized() {
    using T = UIPopupPromoCode;
    using M = Platform::SerializedMembers<T>;
    // The strings are registered names, separate from the C++ identifiers, so renaming a member
    // must leave its string alone. The close button and target transform are inherited from the
    // popup base.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::inputFieldPromoCode_>("_inputFieldPromoCode"),
                           M::Member<&T::buttonCallPromoCode_>("_buttonCallPromoCode"),
                           M::Member<&T::buttonCallPromoCodeStyle_>("_buttonCallPromoCodeStyle"),
                           M::Member<&T::uiEffectLoadingAnimation_>("_uiEffectLoadingAnimation")};
    return members;
}

// ---- one granted reward

UIPopupPromoCodeRewardsElement::UIPopupPromoCodeRewardsElement() = default;
UIPopupPromoCodeRewardsElement::~UIPopupPromoCodeRewardsElement() = default;

// In all three overloads the text is set before the widget is looked up, so Shown() is right even
// when uiReward_ has expired.
void UIPopupPromoCodeRewardsElement::SetContent(const Model::Configs::CurrencyConfig& currency, int32_t amount) {
    shown_ = Ember::Format("{0} {1}", currency.Key(), amount);
    if (auto reward = uiReward_.lock()) reward->SetContentCurrency(&currency, amount);
}

void UIPopupPromoCodeRewardsElement::SetContent(const Model::Configs::HeroConfig& hero, int32_t amount) {
    shown_ = Ember::Format("{0} level {1} x{2}", hero.Key(), 1, amount);
    if (auto reward = uiReward_.lock()) reward->SetContentSquad(&hero, 1, amount);
}

// A troop with key "archer", level 3 and count 2 gives "archer level 3 x2".
void UIPopupPromoCodeRewardsElement::SetContent(const Model::Configs::TroopsConfig& troop, int32_t level,
                                                int32_t count) {
    shown_ = Ember::Format("{0} level {1} x{2}", troop.Key(), level, count);
    if (auto reward = uiReward_.lock()) reward->SetContentSquad(&troop, level, count);
}

const Platform::SerializedMembers<UIPopupPromoCodeRewardsElement>& UIPopupPromoCodeRewardsElement::Serialized() {
    using T = UIPopupPromoCodeRewardsElement;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::uiReward_>("_uiReward")};
    return members;
}

// ---- the granted rewards

UIPopupPromoCodeRewards::UIPopupPromoCodeRewards() = default;
// Defined here because pool_ owns a type the header only forward-declares, and unique_ptr needs
// the full type to delete it.
UIPopupPromoCodeRewards::~UIPopupPromoCodeRewards() = default;

void UIPopupPromoCodeRewards::Initialize() {
    UIPopupBase::Initialize();
    if (auto button = buttonClose2_.lock()) button->OnClick.Subscribe([this] { Close(); });
    // Without a template no pool is made; NextElement() then returns null and the popup opens with
    // no rewards listed.
    if (template_ != nullptr) {
        pool_ = std::make_unique<ComponentObjectPoolSceneNode<UIPopupPromoCodeRewardsElement>>(template_, root_.Get());
    }
}

std::shared_ptr<UIPopupPromoCodeRewardsElement> UIPopupPromoCodeRewards::NextElement() {
    if (pool_ == nullptr) return nullptr;
    auto element = pool_->Get();
    // Reused elements keep their old place: put each after the ones already shown.
    if (auto* node = element != nullptr ? element->Node() : nullptr) {
        // The size is read before the element is added, so the first gets index 0, the second 1,
        // and so on.
        Platform::Engine::Current()->SetSiblingIndex(*node, static_cast<int32_t>(shown_.size()));
    }
    if (element != nullptr) shown_.push_back(element);
    return element;
}

// Lists currencies first, then heroes, then troops by rising level. Null entries are skipped
// without taking a place, and an empty result still opens the popup.
bool UIPopupPromoCodeRewards::SetContent(UISetupPopupPromoCodeRewards& setup) {
    // Old elements go back to the pool and shown_ is emptied before any new one is taken, since
    // its size sets the next sibling index.
    if (pool_ != nullptr) pool_->ReleaseAll();
    shown_.clear();
    const auto& result = setup.Result;
    for (const auto& [currency, amount] : result.Currency) {
        if (currency == nullptr) continue;
        if (auto element = NextElement()) element->SetContent(*currency, amount);
    }
    for (const auto& [hero, amount] : result.Heroes) {
        if (hero == nullptr) continue;
        if (auto element = NextElement()) element->SetContent(*hero, amount);
    }
    // Troops grouped by name and level; equal levels keep the order they first came in.
    struct Group {
        std::string Name;
        int32_t Level = 0;
        int32_t Count = 0;
    };
    std::vector<Group> groups;
    // Maps "name_level" to an index in groups. The indices hold only until the sort below, after
    // which the map is not used.
    std::map<std::string, size_t> byKey;
    for (const auto& squad : result.Troops) {
        if (squad == nullptr) continue;
        const auto key = Ember::Format("{0}_{1}", squad->Name, squad->Level);
        // emplace leaves an existing key alone, so at->second is the group's index either way.
        // Squads A level 2, B level 1, A level 2 give A with count 2 and B with count 1; the sort
        // then puts B first.
        const auto [at, added] = byKey.emplace(key, groups.size());
        if (added) groups.push_back({squad->Name, squad->Level, 0});
        ++groups[at->second].Count;
    }
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) { return a.Level < b.Level; });
    const auto cards = ServiceLocator::Instance().GetInstance<Meta::Managers::CardsHelper>();
    for (const auto& group : groups) {
        // A missing CardsHelper is handled like an unknown name: the group is logged and left out,
        // and the rest carry on.
        const auto* troop = cards != nullptr ? cards->GetTroopConfig(group.Name) : nullptr;
        if (troop == nullptr) {
            Logger()->Error(Ember::Format("Unknown troop in promo code rewards: {0}", group.Name));
            continue;
        }
        if (auto element = NextElement()) element->SetContent(*troop, group.Level, group.Count);
    }
    return true;
}

const Platform::SerializedMembers<UIPopupPromoCodeRewards>& UIPopupPromoCodeRewards::Serialized() {
    using T = UIPopupPromoCodeRewards;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::root_>("_root"),
                           M::Member<&T::template_>("_template"),
                           M::Member<&T::buttonClose2_>("_buttonClose2")};
    return members;
}

void RegisterPromoCodeTypes() {
    // Repeated calls are harmless, even from several threads: the registrations run once.
    static std::once_flag once;
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<UIPopupPromoCode>();
        ResourceTypes::Register<UIPopupPromoCodeRewardsElement>();
        ResourceTypes::Register<UIPopupPromoCodeRewards>();
        UIManager::RegisterOverlayClass<UIPopupPromoCode>();
        UIManager::RegisterOverlayClass<UIPopupPromoCodeRewards>();
        UIManager::RegisterSetupClass<UISetupPopupPromoCode>();
        UIManager::RegisterSetupClass<UISetupPopupPromoCodeRewards>();
    });
}

}  // namespace Client
