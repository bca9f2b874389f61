/*
 * Shows what the idle chest has gathered, lets the player claim it, and explains the income tiers
 * in a tooltip. SetContent fixes the hourly incomes for the opening, and RefreshContent then
 * rereads the growing amounts from the manager every few frames. Services are looked up anew at
 * each use and may be missing, in which case values fall back to zero and their views are hidden.
 * The tooltip picks its tier through ChooseIdleRewardsRange, and a small camera component adapts
 * the field of view to the screen shape.
 */
#include "client/ui/shop/passive/UIPopupPassiveReward.h"

#include <algorithm>
#include <mutex>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/FindService.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/Localization.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/IConfigManager.h"
#include "config/economy/IdleChestConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "meta/economy/PassiveRewardManager.h"
#include "meta/progression/LevelService.h"
#include "platform/camera/Camera.h"
#include "platform/render/Screen.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Label.h"
#include "records/economy/EconomyCommands.h"

namespace Client {
namespace {

// Can be null, so callers check it before use.
std::shared_ptr<Meta::Managers::PassiveRewardManager> Manager() {
    return FindService<Meta::Managers::PassiveRewardManager>(ServiceLocator::Instance());
}

std::shared_ptr<Meta::Managers::CurrencyAlias> Aliases() {
    return FindService<Meta::Managers::CurrencyAlias>(ServiceLocator::Instance());
}

int64_t ServerNow() {
    auto clock = FindService<CloudTimeManager>(ServiceLocator::Instance());
    // Without a clock the time is 0, and amounts are then asked for at timestamp 0.
    return clock ? clock->Timestamp() : 0;
}

// A tier's levels end below the next tier's first level, or at that level when it is 1 or less.
int32_t RangeEnd(const Model::Configs::IdleChestConfig& next) {
    // A next tier starting at 21 ends this one at 20; one starting at 1 gives 1, so the end does
    // not drop to 0.
    return next.CampaignLevel() <= 1 ? next.CampaignLevel() : next.CampaignLevel() - 1;
}

}  // namespace

IdleRewardsRange ChooseIdleRewardsRange(const std::vector<const Model::Configs::IdleChestConfig*>& rows,
                                        const Model::Configs::IdleChestConfig* current) {
    std::vector<const Model::Configs::IdleChestConfig*> ordered;
    for (const auto* row : rows) {
        if (row != nullptr) ordered.push_back(row);
    }
    // Neighbours in this order are the neighbouring tiers, so the lookups below rely on it. Tiers
    // with the same level keep their table order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto* a, const auto* b) { return a->CampaignLevel() < b->CampaignLevel(); });
    // Compares pointers, not contents: current has to be the very row object from the table. A
    // null or foreign row is not found, and index becomes the size, which leaves next null.
    const auto at = std::find(ordered.begin(), ordered.end(), current);
    const auto index = at == ordered.end() ? ordered.size() : static_cast<size_t>(at - ordered.begin());
    const auto* next = index + 1 < ordered.size() ? ordered[index + 1] : nullptr;
    const auto* after = index + 2 < ordered.size() ? ordered[index + 2] : nullptr;
    // The last tier has no end to show, so standing in it is an error. The table therefore needs a
    // final tier that players do not reach.
    if (next == nullptr || current == nullptr) {
        throw Ember::GameDesignException(
            "Game logic of this window does not accept this branch. Unreachable level is required.");
    }
    // With tiers from 1, 10 and 20, a player in the first sees the next tier as 10 - 19. A player
    // in the second gets the current tier, also 10 - 19, because the last tier has no end of its
    // own.
    if (after != nullptr) return {next->CampaignLevel(), RangeEnd(*after), next, true};
    return {current->CampaignLevel(), RangeEnd(*next), current, false};
}

// ---- the tooltip

UIIdleRewardsTooltip::UIIdleRewardsTooltip() = default;
UIIdleRewardsTooltip::~UIIdleRewardsTooltip() = default;

void UIIdleRewardsTooltip::Activate() {
    UISimplePopup::Activate();
    auto manager = Manager();
    auto configs = FindService<Model::Configs::IConfigManager>(ServiceLocator::Instance());
    // Without these services the tooltip still opens, with its texts and containers left as they
    // were.
    if (manager == nullptr || configs == nullptr || configs->IdleChestTable() == nullptr) return;
    std::vector<const Model::Configs::IdleChestConfig*> rows;
    for (auto&& entry : *configs->IdleChestTable()) rows.push_back(entry.second);
    const auto range = ChooseIdleRewardsRange(rows, manager->CurrentConfig());
    NodeActivation::SetActive(objectNextRange_, range.IsNext);
    if (auto caption = captionLevelsRange_.lock()) {
        caption->SetText(Ember::Format("{0} {1} - {2}", Localization::Get("level"), range.From, range.To));
    }
    // Row is non-null here, since ChooseIdleRewardsRange throws before it could return an empty
    // one.
    SetIncome(*manager, *range.Row);
}

void UIIdleRewardsTooltip::SetIncome(const Meta::Managers::PassiveRewardManager& manager,
                                     const Model::Configs::IdleChestConfig& config) {
    auto aliases = Aliases();
    const auto show = [&](const Model::Configs::CurrencyConfig* currency, const Platform::NodeHandle& container,
                          const std::weak_ptr<Platform::Label>& caption) {
        // Passing the tier's row asks for that tier's rate, which may differ from what the player
        // earns now. The popup asks by player level instead.
        const int32_t income = currency != nullptr ? manager.GetIncomePerHour(*currency, &config) : 0;
        // A currency the tier does not yield disappears with its container, so no zero rate is
        // shown.
        NodeActivation::SetActive(container, income > 0);
        if (auto label = caption.lock(); label != nullptr && income > 0) {
            label->SetText(NumFormatExtensions::ToStringCondition(income, 999) + "/" + Localization::Get("hour_short"));
        }
    };
    show(aliases ? aliases->Soft() : nullptr, softIncomeContainer_, captionSoftIncome_);
    show(aliases ? aliases->Hard() : nullptr, hardIncomeContainer_, captionHardIncome_);
}

const Platform::SerializedMembers<UIIdleRewardsTooltip>& UIIdleRewardsTooltip::Serialized() {
    using T = UIIdleRewardsTooltip;
    using M = Platform::SerializedMembers<T>;
    // Built once on the first call and shared afterwards. The first two members are inherited from
    // the popup base; the strings are the serialized names, so renaming a C++ member must leave
    // them unchanged.
    static const M members{M::Member<&T::target_>("_target"),
                           M::Member<&T::isHideOnMissClick_>("_isHideOnMissClick"),
                           M::Member<&T::objectNextRange_>("_objectNextRange"),
                           M::Member<&T::captionLevelsRange_>("_captionLevelsRange"),
                           M::Member<&T::softIncomeContainer_>("_softIncomeContainer"),
                           M::Member<&T::captionSoftIncome_>("_captionSoftIncome"),
                           M::Member<&T::hardIncomeContainer_>("_hardIncomeContainer"),
                           M::Member<&T::captionHardIncome_>("_captionHardIncome")};
    return members;
}

// ---- the popup

UISetupPopupPassiveReward::UISetupPopupPassiveReward() = default;
UISetupPopupPassiveReward::~UISetupPopupPassiveReward() = default;

UIPopupPassiveReward::UIPopupPassiveReward() = default;
UIPopupPassiveReward::~UIPopupPassiveReward() = default;

void UIPopupPassiveReward::Initialize() {
    UIPopupBase::Initialize();
    // The handlers capture this and are added without a matching removal here, so Initialize must
    // run once per popup; a second run would make one click claim twice.
    if (auto button = buttonGetReward_.lock()) button->OnClick.Subscribe([this] { ButtonGetRewardClicked(); });
    if (auto button = buttonInfo_.lock()) {
        button->OnClick.Subscribe([this] { ButtonInfoClicked(); });
        // Done inside the button check because the tooltip needs the live button; with either of
        // them missing, the link is skipped.
        if (auto tooltip = uiIdleRewardsTooltip_.lock()) tooltip->SetOpenButton(button);
    }
}

bool UIPopupPassiveReward::SetContent(UISetupPopupPassiveReward&) {
    auto manager = Manager();
    auto aliases = Aliases();
    auto levels = FindService<Meta::Managers::LevelService>(ServiceLocator::Instance());
    // Level 0 stands in when there is no level service, and the incomes are then those of level 0.
    const int32_t level = levels ? levels->CurrentLevel() : 0;
    const auto income = [&](const Model::Configs::CurrencyConfig* currency) {
        return manager != nullptr && currency != nullptr ? manager->GetIncomePerHour(*currency, level) : 0;
    };
    // Stored before RefreshContent runs, because it decides from these two values which currencies
    // to show. They are not recomputed while the popup stays open; a new SetContent reads them
    // again.
    softIncome_ = income(aliases ? aliases->Soft() : nullptr);
    hardIncome_ = income(aliases ? aliases->Hard() : nullptr);
    if (auto tooltip = uiIdleRewardsTooltip_.lock()) tooltip->SetVisibility(false);
    // Restarts the count, so the next periodic refresh comes a full interval after the one below.
    frames_ = 0;
    RefreshContent();
    return true;
}

void UIPopupPassiveReward::RefreshContent() {
    auto manager = Manager();
    auto aliases = Aliases();
    // One reading of the time for both currencies, so the two amounts belong to the same moment.
    const int64_t now = ServerNow();
    const auto show = [&](const Model::Configs::CurrencyConfig* currency, int32_t income,
                          const std::weak_ptr<UICurrencyReward>& cell, const std::weak_ptr<Platform::Label>& caption) {
        // Visibility follows the hourly income, not the gathered amount: a currency with income
        // but nothing gathered yet is shown, while one without income is hidden.
        const bool shown = income > 0;
        NodeActivation::SetActive(cell, shown);
        NodeActivation::SetActive(caption, shown);
        if (!shown) return;
        if (auto label = caption.lock()) {
            label->SetText(NumFormatExtensions::ToStringLeadingSpaces(income) + "/" + Localization::Get("hour_short"));
        }
        if (auto view = cell.lock(); view != nullptr && manager != nullptr && currency != nullptr) {
            view->SetContent(currency, manager->GetAmount(*currency, now));
        }
    };
    show(aliases ? aliases->Soft() : nullptr, softIncome_, currentSoftView_, captionIncomeSoft_);
    show(aliases ? aliases->Hard() : nullptr, hardIncome_, currentHardView_, captionIncomeHard_);
}

void UIPopupPassiveReward::Update() {
    UIPopupBase::Update();
    // Counts first, then tests: with RefreshFrames at 30 the refresh falls on frames 30, 60 and so
    // on, not on the first one, which SetContent has already covered.
    if (++frames_ % RefreshFrames == 0) RefreshContent();
}

// Closes the popup on both paths. The claim command carries no amounts, so what this view last
// displayed has no part in it.
void UIPopupPassiveReward::ButtonGetRewardClicked() {
    auto manager = Manager();
    // An empty chest pays nothing: the claim would only fill the journal.
    auto aliases = Aliases();
    const int64_t now = ServerNow();
    const auto amount = [&](const Model::Configs::CurrencyConfig* currency) {
        return manager != nullptr && currency != nullptr ? manager->GetAmount(*currency, now) : 0;
    };
    // Both amounts must be zero to skip the claim; with 0 soft and 5 hard it is sent. When the
    // manager or the aliases are missing, emptiness cannot be judged and the claim is sent as
    // well.
    if (manager != nullptr && aliases != nullptr && amount(aliases->Soft()) == 0 && amount(aliases->Hard()) == 0) {
        Close();
        return;
    }
    ServiceLocatorExtensions::ProcessCommand(ServiceLocator::Instance(),
                                             Meta::CommandProcessor::Commands::ClaimPassiveRewardCommand());
    auto source = rewardEmitSource_.lock();
    // The flight is decoration on top of the claim: without a manager, an emit source or a current
    // fly-in display it is left out, and the claim stands.
    if (manager != nullptr && source != nullptr && ICurrencyFlyIn::Current()) {
        ICurrencyFlyIn::Current()->TryPlayAnimationEvent(manager->Placement(), *source);
    }
    Close();
}

void UIPopupPassiveReward::ButtonInfoClicked() {
    if (auto tooltip = uiIdleRewardsTooltip_.lock()) tooltip->SetVisibility(true);
    // Reported for each click, even when the tooltip no longer exists.
    MetricsWrapper::Instance().ReportEvent("passive_reward_info_click");
}

const Platform::SerializedMembers<UIPopupPassiveReward>& UIPopupPassiveReward::Serialized() {
    using T = UIPopupPassiveReward;
    using M = Platform::SerializedMembers<T>;
    // As in the tooltip, the first two members come from the popup base and the strings are the
    // serialized names.
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::targetTransform_>("_targetTransform"),
                           M::Member<&T::currentSoftView_>("_currentSoftView"),
                           M::Member<&T::currentHardView_>("_currentHardView"),
                           M::Member<&T::captionIncomeSoft_>("_captionIncomeSoft"),
                           M::Member<&T::captionIncomeHard_>("_captionIncomeHard"),
                           M::Member<&T::buttonGetReward_>("_buttonGetReward"),
                           M::Member<&T::buttonInfo_>("_buttonInfo"),
                           M::Member<&T::uiIdleRewardsTooltip_>("_uiIdleRewardsTooltip"),
                           M::Member<&T::rewardEmitSource_>("_rewardEmitSource")};
    return members;
}

// ---- the chest camera

PassiveRewardCamera::PassiveRewardCamera() = default;
PassiveRewardCamera::~PassiveRewardCamera() = default;

float PassiveRewardCamera::FieldOfViewFor(float heightOverWidth, float defaultFov, float tabletFov, float toggleValue) {
    // With the default values, a 1536 x 2048 screen has ratio 1.33 and gets 50, while 1080 x 1920
    // has 1.78 and gets 60. A ratio equal to the toggle value keeps the default.
    return heightOverWidth < toggleValue ? tabletFov : defaultFov;
}

// The ratio is read when the component is enabled, so a later change of screen size takes effect
// at the next enabling.
void PassiveRewardCamera::OnEnable() {
    auto* node = Node();
    auto camera = node != nullptr ? node->GetComponent<Platform::Camera>() : nullptr;
    const int32_t width = Platform::Screen::Width();
    // The width check also guards the division below. On either failure the camera keeps its
    // current field of view.
    if (camera == nullptr || width <= 0) return;
    const float ratio = static_cast<float>(Platform::Screen::Height()) / static_cast<float>(width);
    camera->SetFieldOfView(FieldOfViewFor(ratio, defaultFov_, tabletFov_, fovToggleValue_));
}

const Platform::SerializedMembers<PassiveRewardCamera>& PassiveRewardCamera::Serialized() {
    using T = PassiveRewardCamera;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::defaultFov_>("_defaultFov"), M::Member<&T::tabletFov_>("_tabletFov"),
                           M::Member<&T::fovToggleValue_>("_fovToggleValue")};
    return members;
}

void RegisterPassiveRewardTypes() {
    // Makes repeated calls harmless: the registrations run once even when several threads call
    // this.
    static std::once_flag once;
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<UIIdleRewardsTooltip>();
        ResourceTypes::Register<UIPopupPassiveReward>();
        ResourceTypes::Register<PassiveRewardCamera>();
        // The popup and its setup are registered with UIManager in addition to the resource types;
        // the tooltip and camera are plain resource types.
        UIManager::RegisterOverlayClass<UIPopupPassiveReward>();
        UIManager::RegisterSetupClass<UISetupPopupPassiveReward>();
    });
}

}  // namespace Client
