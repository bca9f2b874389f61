/*
 * Turns one chest DTO into the look and click behaviour of a widget, and runs the claim.
 * SetContent and SetChest store the chest and call UpdateState, which picks a ChestButtonState;
 * OnButtonClick later acts on that state alone, so the drawing and the click stay in step. A claim
 * switches the widget to its loading look and leaves the next look to whoever hands in a new
 * chest. The popup class embeds the same widget in popup mode and adds a tooltip with the chest's
 * contents.
 */
#include "client/ui/clans/UIClanChest.h"

#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceLocator.h"
#include "client/core/TaskForget.h"
#include "client/features/clans/ClanChestService.h"
#include "client/persistence/handlers/ExceptionHandle.h"
#include "client/persistence/handlers/StandardExceptionHandler.h"
#include "client/ui/framework/ChestTooltipViewer.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UIGenericPopups.h"
#include "client/ui/framework/UILobbyElements.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIPopupSetups.h"
#include "client/ui/framework/UIRewardCells.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/RewardChestConfig.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"

namespace Client {
namespace {

std::shared_ptr<ILog> Logger() {
    static const auto logger = LogManager::GetLogger("Client.UIClanChest");
    return logger;
}

// Looks up a chest's config row by key and returns a reference into the table, not a copy. A
// missing config manager, a missing table and an unknown key all end in the same
// KeyNotFoundException, so callers need no null check.
const Model::Configs::RewardChestConfig& RewardChestOf(const std::string& key) {
    auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
    auto* table = configs != nullptr ? configs->RewardChestTable() : nullptr;
    Model::Configs::RewardChestConfig* row = nullptr;
    if (table == nullptr || !table->TryGetValue(key, row) || row == nullptr)
        throw Ember::KeyNotFoundException(Ember::Format("The reward chest {0} is not found", key));
    return *row;
}

}  // namespace

UIClanChest::UIClanChest() = default;
UIClanChest::~UIClanChest() {
    *alive_ = false;
}

// Records one material per entry of imageContents_, in the same order and also for a missing
// image, since ApplyLockState restores them by index. It must run before the first lock:
// afterwards the images carry the grayscale material, and that would be recorded as their own.
void UIClanChest::Initialize() {
    cloudTimeManager_ = ServiceLocator::Instance().GetInstance<CloudTimeManager>();
    defaultMaterials_.clear();
    for (const auto& weak : imageContents_) {
        auto image = weak.lock();
        defaultMaterials_.push_back(image != nullptr ? image->Material() : std::string());
    }
}

// Subscribes once, however often the widget is activated; a second subscription would handle each
// click twice. Without a button clickWired_ stays false, so a later activation tries again.
void UIClanChest::Activate() {
    if (clickWired_) return;
    auto button = buttonGetReward_.lock();
    if (button == nullptr) return;
    // The handler holds a weak reference, so the button's event does not keep the widget alive,
    // and it does nothing once the widget is gone.
    std::weak_ptr<Platform::Component> self = shared_from_this();
    clickToken_ = button->OnClick.Subscribe([self] {
        if (auto alive = self.lock(); Platform::IsAlive(alive.get())) static_cast<UIClanChest&>(*alive).OnButtonClick();
    });
    clickWired_ = true;
}

void UIClanChest::TearDown() {
    if (!clickWired_) return;
    if (auto button = buttonGetReward_.lock()) button->OnClick.Unsubscribe(clickToken_);
    clickWired_ = false;
}

void UIClanChest::SetContent(std::shared_ptr<const ClanChestDto> clanChest, bool popupMode) {
    chest_ = std::move(clanChest);
    popupMode_ = popupMode;
    UpdateState();
}

void UIClanChest::SetChest(std::shared_ptr<const ClanChestDto> clanChest) {
    chest_ = std::move(clanChest);
    popupMode_ = false;
    UpdateState();
}

// Works out the state in a fixed order: the cool-down comes first, whatever the points say, then
// the points decide between InProgress and Ready. Without a chest it returns and the widget keeps
// its look.
void UIClanChest::UpdateState() {
    if (chest_ == nullptr) return;
    const auto& chest = chest_->Chest;
    if (auto reward = uiReward_.lock()) reward->SetContent(RewardChestOf(chest.ConfigChestKey.value_or("")));
    if (chest_->ChestInCooldown) {
        ApplyLockState(true);
        currentState_ = ChestButtonState::Locked;
    } else {
        ApplyLockState(false);
        // Points is measured on the same scale as StartPoints and EndPoints, so the start is taken
        // off both sides. With start 100, end 300 and 150 points, gained is 50 and needed 200:
        // fill_ is 0.25 and caption_ is "50/200". At exactly 300 points the chest is Ready.
        if (chest_->Points < chest.EndPoints) {
            currentState_ = ChestButtonState::InProgress;
            const int64_t gained = chest_->Points - chest.StartPoints;
            const int64_t needed = chest.EndPoints - chest.StartPoints;
            fill_ = static_cast<float>(gained) / static_cast<float>(needed);
            caption_ = Ember::Format("{0}/{1}", gained, needed);
        } else {
            fill_ = 1.0f;
            // This has to follow ApplyLockState, which switches the shine off in both of its
            // cases.
            NodeActivation::SetActive(backgroundShine_, true);
            currentState_ = ChestButtonState::Ready;
        }
        if (auto slider = slider_.lock()) slider->SetValueWithoutNotify(fill_);
    }
    auto sliderCaption = sliderCaption_.lock();
    // Popup mode shows the points themselves, such as 50/200, where the page shows 25.00 %.
    // Setting Disabled overrides the state chosen above, and that is what makes this widget's
    // button do nothing in the popup.
    if (popupMode_) {
        if (sliderCaption != nullptr) sliderCaption->SetText(caption_);
        currentState_ = ChestButtonState::Disabled;
    } else if (sliderCaption != nullptr) {
        sliderCaption->SetText(fill_ < 1.0f ? PercentText(fill_) : Localization::Get("caption_battlepass_claim"));
    }
}

std::string UIClanChest::PercentText(float fill) {
    // The invariant culture's percent: two decimals, a space, then the sign.
    return Ember::Format("{0:F2} %", static_cast<double>(fill) * 100.0);
}

// Starts by hiding the throbber and the shine, which also ends the loading look of
// ApplyLoadingState. The lock and the timer are then shown exactly when the glow and the bar are
// hidden.
void UIClanChest::ApplyLockState(bool isLocked) {
    NodeActivation::SetActive(throbber_, false);
    NodeActivation::SetActive(backgroundShine_, false);
    NodeActivation::SetActive(objectLocked_, isLocked);
    NodeActivation::SetActive(uiCloudTimer_, isLocked);
    NodeActivation::SetActive(backgroundGlow_, !isLocked);
    NodeActivation::SetActive(slider_, !isLocked);
    if (isLocked && chest_ != nullptr) {
        // The timer is given the end of the cool-down, not its length: a last claim at 1,000,000
        // gives 1,086,400.
        if (auto timer = uiCloudTimer_.lock()) timer->SetContent(Localization::Get("caption_refresh_in"), chest_->LastClaimedTimestamp + CooldownSeconds);
    }
    for (size_t i = 0; i < imageContents_.size(); ++i) {
        auto image = imageContents_[i].lock();
        if (image == nullptr) continue;
        image->SetMaterial(isLocked ? grayscaleMaterial_ : (i < defaultMaterials_.size() ? defaultMaterials_[i] : std::string()));
    }
}

// Disabled is what stops a second claim: further clicks still reach OnButtonClick but fall into
// its empty case until UpdateState chooses a new state.
void UIClanChest::ApplyLoadingState() {
    currentState_ = ChestButtonState::Disabled;
    NodeActivation::SetActive(backgroundShine_, false);
    NodeActivation::SetActive(objectLocked_, false);
    NodeActivation::SetActive(backgroundGlow_, false);
    NodeActivation::SetActive(slider_, false);
    NodeActivation::SetActive(uiCloudTimer_, false);
    if (auto throbber = throbber_.lock()) {
        NodeActivation::SetActive(throbber_, true);
        throbber->PlayAnimation();
    }
}

void UIClanChest::OnButtonClick() {
    switch (currentState_) {
        case ChestButtonState::Locked:
            if (auto ui = UIManager::Instance()) ui->ShowHint(Localization::Get("lock_clan_chest"));
            break;
        case ChestButtonState::InProgress:
            UIManager::Instance()->ActivatePopup<UIPopupClanChest>(std::make_shared<UISetupPopupClanChest>(chest_));
            break;
        case ChestButtonState::Ready:
            ApplyLoadingState();
            Tasks::Forget(ClaimChest(), Logger(), "The clan chest claim");
            break;
        case ChestButtonState::Disabled:
            break;
    }
}

// Sends the claim and reports only failures; success draws nothing here. The code after the await
// may run when the widget is already destroyed, so the flag and the token are taken into locals
// first, and members are used only behind the check of *alive.
Tasks::Task<void> UIClanChest::ClaimChest() {
    const auto alive = alive_;
    auto chests = ServiceLocator::Instance().GetInstance<ClanChestService>();
    // The token is a credential: it goes to the service and nowhere else.
    std::string token = chest_ != nullptr ? chest_->Chest.ClaimToken.value_or("") : std::string();
    std::exception_ptr failure;
    try {
        co_await chests->ClaimChest(std::move(token));
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure == nullptr) co_return;
    if (*alive) {
        StandardExceptionHandler handler(
            [this](const std::exception_ptr& exception, const std::string& description,
                   const std::vector<std::string>& codes) { ShowErrorPopup(exception, description, codes); },
            true);
        ExceptionExtensionHandle::Handle(failure, handler);
    }
    // Thrown again whether or not a popup was shown, so the task ends as failed and Tasks::Forget
    // gets to see it.
    std::rethrow_exception(failure);
}

void UIClanChest::ShowErrorPopup(const std::exception_ptr& exception, const std::string& description,
                                 const std::vector<std::string>& codes) {
    UIManager::Instance()->ActivatePopup<UIPopupException>(std::make_shared<UISetupPopupException>(
        Localization::Get("caption_internal_error"), description, exception, codes, nullptr, std::string()));
}

void UIClanChest::DumpValues(Platform::DumpedValues& values) const {
    // Indexed by the value of currentState_, so the order has to match ChestButtonState, 0 to 3.
    static constexpr const char* names[]{"Disabled", "Locked", "InProgress", "Ready"};
    values.emplace_back("state", names[static_cast<int32_t>(currentState_)]);
    values.emplace_back("fill", Ember::Format("{0:F4}", static_cast<double>(fill_)));
    auto caption = sliderCaption_.lock();
    values.emplace_back("caption", caption != nullptr ? caption->Text() : std::string());
    values.emplace_back("chest", chest_ != nullptr ? std::to_string(chest_->Chest.ChestId) : std::string());
}

// The strings are independent of the C++ names, so a member can be renamed without changing its
// string.
const Platform::SerializedMembers<UIClanChest>& UIClanChest::Serialized() {
    using T = UIClanChest;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::uiReward_>("_uiReward"),
                           M::Member<&T::imageContents_>("_imageContents"),
                           M::Member<&T::objectLocked_>("_objectLocked"),
                           M::Member<&T::backgroundGlow_>("_backgroundGlow"),
                           M::Member<&T::backgroundShine_>("_backgroundShine"),
                           M::Member<&T::grayscaleMaterial_>("_grayscaleMaterial"),
                           M::Member<&T::buttonGetReward_>("_buttonGetReward"),
                           M::Member<&T::uiCloudTimer_>("_uiCloudTimer"),
                           M::Member<&T::slider_>("_slider"),
                           M::Member<&T::sliderCaption_>("_sliderCaption"),
                           M::Member<&T::throbber_>("_throbber")};
    return members;
}

UISetupPopupClanChest::UISetupPopupClanChest(std::shared_ptr<const ClanChestDto> clanChest)
    : ClanChest(std::move(clanChest)) {}
UISetupPopupClanChest::~UISetupPopupClanChest() = default;

UIPopupClanChest::UIPopupClanChest() = default;
UIPopupClanChest::~UIPopupClanChest() = default;

void UIPopupClanChest::Initialize() {
    UIPopupBase<UISetupPopupClanChest>::Initialize();
    NodeActivation::SetActive(uiChestTooltip_, false);
}

// tokens_ doubles as the wired flag: a second activation with subscriptions in place adds none.
// Missing buttons are skipped, and each token is stored with its button so that TearDown can match
// them.
void UIPopupClanChest::Activate() {
    UIPopupBase<UISetupPopupClanChest>::Activate();
    if (!tokens_.empty()) return;
    std::weak_ptr<Platform::Component> self = shared_from_this();
    const auto wire = [&](const std::weak_ptr<UIButton>& part, bool close) {
        auto button = part.lock();
        if (button == nullptr) return;
        tokens_.emplace_back(part, button->OnClick.Subscribe([self, close] {
            auto alive = self.lock();
            if (!Platform::IsAlive(alive.get())) return;
            auto& popup = static_cast<UIPopupClanChest&>(*alive);
            if (close)
                popup.Close();
            else
                popup.ShowTooltip();
        }));
    };
    wire(okButton_, true);
    wire(infoButton_, false);
    wire(chestButton_, false);
}

void UIPopupClanChest::TearDown() {
    for (const auto& [part, token] : tokens_) {
        if (auto button = part.lock()) button->OnClick.Unsubscribe(token);
    }
    tokens_.clear();
    UIPopupBase<UISetupPopupClanChest>::TearDown();
}

bool UIPopupClanChest::SetContent(UISetupPopupClanChest& setup) {
    content_ = setup.ClanChest;
    if (auto chest = uiClanChest_.lock()) chest->SetContent(content_, true);
    return true;
}

bool UIPopupClanChest::IsTooltipShown() const {
    auto* node = uiChestTooltip_.Get();
    return node != nullptr && node->ActiveSelf();
}

// Runs for the info button and the chest button. It needs both the tooltip node and content_, so a
// click before SetContent does nothing.
void UIPopupClanChest::ShowTooltip() {
    auto* node = uiChestTooltip_.Get();
    if (node == nullptr || content_ == nullptr) return;
    NodeActivation::SetActive(uiChestTooltip_, true);
    ChestTooltipViewer::Fill(*node, RewardChestOf(content_->Chest.ConfigChestKey.value_or("")));
}

const Platform::SerializedMembers<UIPopupClanChest>& UIPopupClanChest::Serialized() {
    using T = UIPopupClanChest;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::uiClanChest_>("_uiClanChest"),
                           M::Member<&T::uiChestTooltip_>("_uiChestTooltip"),
                           M::Member<&T::okButton_>("_okButton"),
                           M::Member<&T::infoButton_>("_infoButton"),
                           M::Member<&T::chestButton_>("_chestButton")};
    return members;
}

}  // namespace Client
