/*
 * Runs the glory road window, a scrolling reward track listed from the highest level down, so a
 * level sits at data index levelsCount_ minus level. Initialize finds the service, fixes the level
 * count and gives the row views to the scroll list, whose callbacks then fill the rows as they
 * come into use. Each row reads its progress and reward from the service and claims through a
 * command. The gathered event refreshes the matching row and makes the window scroll to the next
 * target. LateUpdate keeps the marker and the two shortcut widgets in step with the scroll
 * position. SetContent relies on Initialize having run and returns false without a service.
 */
#include "client/ui/shop/battle_pass/UIWindowGloryRoad.h"

#include <algorithm>
#include <mutex>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/FindService.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/player/ContentManagerClient.h"
#include "client/ui/framework/AbstractSimplePopup.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/InfinityScrollRectScroller.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIRewardCells.h"
#include "client/ui/shop/battle_pass/TrackElements.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/GloryRoadConfig.h"
#include "config/economy/IRewardGloryRoad.h"
#include "meta/progression/GloryRoadEvents.h"
#include "meta/progression/GloryRoadService.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "records/progression/DelayedRewardEvents.h"
#include "records/progression/ProgressionCommands.h"

namespace Client {
namespace {

std::shared_ptr<Meta::Managers::GloryRoadService> FindGloryRoad() {
    return FindService<Meta::Managers::GloryRoadService>(ServiceLocator::Instance());
}

bool IsStyle(const std::optional<std::string>& value, std::string_view style) {
    return value.has_value() && *value == style;
}

// A step of zero or less counts as complete and gives 1, which also avoids the division. The casts
// keep the quotient fractional: 30 of 40 gives 0.75, where integer division would give 0.
float Fraction(int32_t experience, int32_t step) {
    return step > 0 ? static_cast<float>(experience) / static_cast<float>(step) : 1.0f;
}

}  // namespace

UISetupWindowGloryRoad::UISetupWindowGloryRoad() = default;
UISetupWindowGloryRoad::~UISetupWindowGloryRoad() = default;
UISetupWindowTrophyRoad::UISetupWindowTrophyRoad() = default;
UISetupWindowTrophyRoad::~UISetupWindowTrophyRoad() = default;

// A level's own mark lies in the middle of its bar, so one step of experience is spread over two
// rows. With a step of 100 and 20 gained, the current row shows 0.2 + 0.5 = 0.7 and holds the
// handle. With 70 gained, the current row is full and the next one shows 0.7 - 0.5 = 0.2 and holds
// the handle.
TrackBarValue GloryRoadTrackBar(int32_t level, int32_t currentLevel, int32_t experienceInLevel, int32_t currentStep,
                                int32_t previousStep) {
    float value = 0.0f;
    bool handle = false;
    if (level < currentLevel) {
        value = 1.0f;
    } else if (level == currentLevel) {
        // Without a step the current level is complete rather than divided by zero.
        value = currentStep > 0 ? Fraction(experienceInLevel, currentStep) + 0.5f : 1.0f;
        // Tested before the clamp on purpose of the handover: at 70 of 100 the raw value is 1.2,
        // so this row gives up the handle. At exactly 50 the value is 1.0 and the handle stays
        // here, while the next row still computes 0.
        handle = value <= 1.0f;
    } else if (level == currentLevel + 1) {
        const float fraction = Fraction(experienceInLevel, previousStep);
        // The check on previousStep is needed because Fraction returns 1 for a missing step, which
        // would otherwise fill half of this bar.
        value = previousStep > 0 && fraction > 0.5f ? fraction - 0.5f : 0.0f;
        handle = value > 0.0f;
    }
    return {std::clamp(value, 0.0f, 1.0f), handle};
}

// The threshold itself already uses the short form: with shortFrom at 10000, 9999 is written in
// full and 10000 is shortened.
std::string GloryRoadPower(int32_t value, int32_t shortFrom) {
    return value < shortFrom ? NumFormatExtensions::ToStringLeadingSpaces(value) : NumFormatExtensions::ToStringKilos(value, 4);
}

// A reward below the current level wins, otherwise the current level is the target. With current
// level 7, reward 3 gives 3, while reward 9 or -1 gives 7.
int32_t GloryRoadTarget(int32_t rewardLevel, int32_t currentLevel, int32_t levels) {
    const int32_t target = rewardLevel > 0 && rewardLevel < currentLevel ? rewardLevel : currentLevel;
    // The inner max keeps the upper bound from dropping below the lower one, since std::clamp is
    // undefined for reversed bounds.
    return std::clamp(target, 0, std::max(levels, 0));
}

// ----- element

UIWindowGloryRoadElement::UIWindowGloryRoadElement() = default;
// The bus was given a pointer to this row, so the row must leave the bus before it is destroyed.
UIWindowGloryRoadElement::~UIWindowGloryRoadElement() {
    if (subscribed_) Unsubscribe();
}

// Looks the service up on first use and keeps it, so later refreshes of the row skip the lookup.
Meta::Managers::GloryRoadService& UIWindowGloryRoadElement::Service() {
    if (!service_) service_ = FindGloryRoad();
    return *service_;
}

void UIWindowGloryRoadElement::Initialize() {
    if (auto button = buttonClaim_.lock()) button->OnClick.Subscribe([this] { ButtonRewardClicked(); });
}

void UIWindowGloryRoadElement::SetContent(int32_t contentLevel) {
    // Stored before the refresh because the refresh, the claim button and both event handlers take
    // the level from this field. A row view is reused for different levels as the list scrolls.
    contentLevel_ = contentLevel;
    RefreshContent();
}

// Draws two bars with the same formula and the same step lengths, one for the current progress and
// one for the best ever reached. Only the first one decides whether the handle shows. The reward
// comes last, so if SetReward throws, the amount and the bars have already been updated.
void UIWindowGloryRoadElement::RefreshContent() {
    auto& service = Service();
    SetAmount();
    const int32_t level = contentLevel_;
    // The service gives thresholds as running totals, so a step is their difference: a level that
    // starts at 300 with the next at 450 has a step of 150.
    auto stepOf = [&service](int32_t at) { return service.GetExperienceForNextLevel(at) - service.GetExperienceForLevel(at); };
    const int32_t current = service.GetCurrentLevel();
    const auto bar = GloryRoadTrackBar(level, current, service.GetCurrentLevelExperience(), stepOf(level), stepOf(level - 1));
    if (auto slider = slider_.lock()) slider->SetValue(bar.Value);
    NodeActivation::SetActive(sliderHandle_, bar.Handle);
    const int32_t best = service.GetMaxReachedLevel();
    const auto previous =
        GloryRoadTrackBar(level, best, service.GetCurrentLevelMaxReachedExperience(), stepOf(level), stepOf(level - 1));
    if (auto slider = sliderPreviousBest_.lock()) slider->SetValue(previous.Value);
    SetReward();
}

// Shows the experience at which this level starts, not what the player has. The cut-off for the
// short form is a serialized field of the row.
void UIWindowGloryRoadElement::SetAmount() {
    if (auto caption = captionAmount_.lock()) {
        caption->SetText(GloryRoadPower(Service().GetExperienceForLevel(contentLevel_), numberToShort_));
    }
}

void UIWindowGloryRoadElement::SetReward() {
    auto& service = Service();
    const auto* config = service.GetLevelReward(contentLevel_);
    // Each level shown must have a reward. A missing config and a config without a reward are
    // treated alike, and the exception names the level.
    if (config == nullptr || config->RewardIdRef() == nullptr) {
        throw Ember::ArgumentException(
            Ember::Format("Level config of {0} doesn't have any rewards, this is not allowed", contentLevel_));
    }
    if (auto view = reward_.lock()) {
        config->RewardIdRef()->SetupView(*view);
        view->SetPlacementStyle(IsStyle(config->PlacementStyle(), PlacementBig));
    }
    const bool gathered = service.IsRewardGathered(contentLevel_);
    const int32_t best = service.GetMaxReachedLevel();
    // Compares with the best level reached rather than the current one, so a reward stays
    // claimable after progress drops. With best 8 and current 6, level 7 still shows the button
    // until it is gathered.
    if (auto button = buttonClaim_.lock()) button->SetVisibility(!gathered && best >= contentLevel_);
    NodeActivation::SetActive(claimed_, gathered);
    // A config without an effect style counts as no shine, and the shine ends once the reward is
    // gathered.
    NodeActivation::SetActive(effects_, IsStyle(config->EffectStyle(), EffectShine) && !gathered);
}

// Turning on enables each animation before restarting it, and turning off disables and stops it.
// Entries whose component is gone are skipped.
void UIWindowGloryRoadElement::SetEffect(bool isOn) {
    for (const auto& part : appearAnimations_) {
        auto animation = part.lock();
        if (!animation) continue;
        animation->SetEnabled(isOn);
        if (isOn) {
            animation->Restart();
        } else {
            animation->Stop();
        }
    }
}

// Gives the handle's transform only if it is really on screen as a node: the row must be active
// along with all its parents, and the handle's own flag, set by RefreshContent, must be on.
// UpdateHandle treats null as "not this row".
std::shared_ptr<Platform::RectTransform> UIWindowGloryRoadElement::GetHandle() const {
    const Platform::SceneNode* handle = sliderHandle_.Get();
    if (Node() == nullptr || !Node()->ActiveInHierarchy() || handle == nullptr || !handle->ActiveSelf()) return nullptr;
    return Platform::RectTransform::Of(*handle);
}

void UIWindowGloryRoadElement::ButtonRewardClicked() {
    ServiceLocatorExtensions::ProcessCommand(ServiceLocator::Instance(),
                                             Meta::CommandProcessor::Commands::GloryRoad::GloryRoadGatherRewardCommand(contentLevel_));
    // Reads the state back from the service instead of assuming the claim worked, so the button
    // disappears only when the service reports the reward as gathered.
    RefreshContent();
}

void UIWindowGloryRoadElement::OnDelayedReward(Meta::BusEvents::EventGloryRoadDelayedReward& event) {
    // All subscribed rows receive the event, so the level check leaves the animation to the row
    // that shows this level.
    if (event.Level != contentLevel_) return;
    auto source = emitSource_.lock();
    auto flyIn = ICurrencyFlyIn::Current();
    // The animation needs both a start point and a running fly-in service; if either is missing,
    // it is skipped.
    if (source && flyIn) flyIn->TryPlayAnimationEvent(event.Token, *source);
}

void UIWindowGloryRoadElement::OnRewardGathered(Meta::BusEvents::EventGloryRoadRewardGathered& event) {
    if (event.Level == contentLevel_) RefreshContent();
}

// The flag makes repeated calls harmless, so a row is not registered twice for one event.
// Unsubscribe must name the same two handlers.
void UIWindowGloryRoadElement::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Meta::BusEvents::EventGloryRoadDelayedReward>(this, &UIWindowGloryRoadElement::OnDelayedReward);
    bus.Subscribe<Meta::BusEvents::EventGloryRoadRewardGathered>(this, &UIWindowGloryRoadElement::OnRewardGathered);
}

void UIWindowGloryRoadElement::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Meta::BusEvents::EventGloryRoadDelayedReward>(this, &UIWindowGloryRoadElement::OnDelayedReward);
    bus.Unsubscribe<Meta::BusEvents::EventGloryRoadRewardGathered>(this, &UIWindowGloryRoadElement::OnRewardGathered);
}

// The table is built once, on the first call. The strings are the names the fields are bound
// under, so renaming a C++ member must leave its string as it is.
const Platform::SerializedMembers<UIWindowGloryRoadElement>& UIWindowGloryRoadElement::Serialized() {
    using T = UIWindowGloryRoadElement;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::captionAmount_>("_captionAmount"),
                           M::Member<&T::numberToShort_>("_numberToShort"),
                           M::Member<&T::reward_>("_reward"),
                           M::Member<&T::effects_>("_effects"),
                           M::Member<&T::claimed_>("_claimed"),
                           M::Member<&T::buttonClaim_>("_buttonClaim"),
                           M::Member<&T::slider_>("_slider"),
                           M::Member<&T::sliderHandle_>("_sliderHandle"),
                           M::Member<&T::sliderPreviousBest_>("_sliderPreviousBest"),
                           M::Member<&T::emitSource_>("_emitSource"),
                           M::Member<&T::appearAnimations_>("_appearAnimations")};
    return members;
}

// ----- window

UIWindowGloryRoad::UIWindowGloryRoad() : UIWindowBase(Platform::ComponentUpdates::LateUpdate) {}
UIWindowGloryRoad::~UIWindowGloryRoad() {
    if (subscribed_) Unsubscribe();
}

// The base is set up first, then the click handlers, then the list. Without a service the method
// stops before the list is filled, and both SetContent and LateUpdate check for that case.
void UIWindowGloryRoad::Initialize() {
    UIWindowBase::Initialize();
    if (auto button = buttonShowPopup_.lock()) button->OnClick.Subscribe([this] { ButtonShowPopupClicked(); });
    if (auto widget = widgetLvl_.lock()) widget->SetClickCallback([this] { MoveToCurrentLevel(); });
    if (auto widget = widgetReward_.lock()) widget->SetClickCallback([this] { MoveWidgetReward(); });
    service_ = FindGloryRoad();
    if (!service_) return;
    // Must be set before the list receives its content, because the row callbacks turn a data
    // index into a level with this count.
    levelsCount_ = service_->CurrentMaxLevel();
    if (auto scroll = scroll_.lock()) {
        std::vector<std::shared_ptr<Platform::Component>> views;
        for (const auto& part : elements_) {
            if (auto element = part.lock()) views.push_back(element);
        }
        scroll->SetContent(
            views, levelsCount_, 0, [this](int32_t index, int32_t dataIndex) { OnElementEnabled(index, dataIndex); },
            [this](int32_t index) { OnElementDisabled(index); });
        if (auto scroller = scroller_.lock()) scroller->SetList(scroll);
    }
    UpdateContentForWidget();
}

// Runs for each opening: it marks the configured content as visited, jumps to the target level
// without scrolling, hides the info popup left from earlier use and writes the player's current
// total.
bool UIWindowGloryRoad::SetContent(UISetupWindowGloryRoad&) {
    if (!service_) return false;
    const auto configs = FindService<Model::Configs::IConfigManager>(ServiceLocator::Instance());
    const auto* alias = configs != nullptr ? configs->Alias() : nullptr;
    if (alias != nullptr && alias->ContentGloryRoadIdRef() != nullptr) ContentManagerClient::Visit(*alias->ContentGloryRoadIdRef());
    // The -1 says that no reward has just been claimed, so the search starts from the service's
    // first eligible reward.
    ReachTarget(GetTargetLevel(-1), true);
    if (auto popup = infoPopup_.lock()) popup->SetVisibility(false);
    if (auto caption = captionTotal_.lock()) caption->SetText(GloryRoadPower(service_->GetCurrentExperience(), numberToShortTotal_));
    return true;
}

// After a claim it looks for the nearest ungathered reward, first downwards from the claimed
// level, then upwards to the best level. If 5 was claimed and 4 is open, 4 is found; if 1 to 5 are
// all gathered and best is 8, it goes on to 6. GloryRoadTarget then replaces a reward at or above
// the current level with the current level.
int32_t UIWindowGloryRoad::GetTargetLevel(int32_t previousLevel) {
    auto& service = *service_;
    int32_t reward = -1;
    if (previousLevel < 0) {
        reward = service.GetFirstEligibleRewardLevel();
    } else {
        for (int32_t level = std::min(previousLevel, levelsCount_); level >= 1 && reward == -1; --level) {
            if (!service.IsRewardGathered(level)) reward = level;
        }
        const int32_t best = service.GetMaxReachedLevel();
        for (int32_t level = previousLevel; level <= best && reward == -1; ++level) {
            if (level >= 1 && !service.IsRewardGathered(level)) reward = level;
        }
        if (reward == -1) reward = service.GetFirstEligibleRewardLevel();
    }
    return GloryRoadTarget(reward, service.GetCurrentLevel(), levelsCount_);
}

void UIWindowGloryRoad::ReachTarget(int32_t targetLevel, bool isInstantly) {
    // The list runs from the top level down, so the index is the distance from the top: with 50
    // levels, level 12 is at index 38.
    const int32_t index = levelsCount_ - targetLevel;
    if (isInstantly) {
        if (auto scroll = scroll_.lock()) scroll->SetIndex(index, false, true, 0.0f);
    } else if (auto scroller = scroller_.lock()) {
        scroller->ScrollTo(index);
    }
}

void UIWindowGloryRoad::LateUpdate() {
    // The three updates below use the service without checking it, so this test has to come first.
    if (!service_) return;
    UpdateHandle();
    UpdateWidgetReward();
    UpdateWidgetLvl();
}

// Places the shared marker on the first row that reports a visible handle and hides it if none
// does, for example when the player's position is scrolled out of the rows in use. The position is
// set before the marker is activated, so it does not appear at its old place.
void UIWindowGloryRoad::UpdateHandle() {
    Platform::SceneNode* marker = handle_.Get();
    if (marker == nullptr) return;
    for (const auto& part : elements_) {
        auto element = part.lock();
        const auto handle = element ? element->GetHandle() : nullptr;
        if (!handle || handle->Node() == nullptr) continue;
        const Platform::Vector3 at = handle->Node()->GetTransform().Position();
        marker->GetTransform().SetPosition(
            Platform::Vector3{at.x + handleOffset_.x, at.y + handleOffset_.y, at.z + handleOffset_.z});
        NodeActivation::SetActive(marker, true);
        return;
    }
    NodeActivation::SetActive(marker, false);
}

// Tells whether a level's row comes before the first visible index, which means a higher level.
// With 50 levels, level 40 has index 10 and lies before a view starting at 15. Levels below 1,
// including the -1 for "no reward", are never before the view.
bool UIWindowGloryRoad::LiesBeforeView(int32_t level) const {
    auto scroll = scroll_.lock();
    if (!scroll || level < 1) return false;
    return std::clamp(levelsCount_ - level, 0, levelsCount_) < scroll->StartIndex();
}

// The target index is stored next to the reward shown, so a later click scrolls to what the widget
// displays. A level without a config passes a null reward to the widget.
void UIWindowGloryRoad::ShowWidgetReward(int32_t level, int32_t target) {
    auto widget = widgetReward_.lock();
    if (!widget) return;
    const auto* config = service_->GetLevelReward(level);
    widget->SetVisibility(true);
    widget->SetReward(config != nullptr ? config->RewardIdRef() : nullptr);
    widgetRewardTarget_ = target;
}

// A claimable reward before the view takes precedence over the special ones, and among those the
// first in list order wins.
void UIWindowGloryRoad::UpdateWidgetReward() {
    auto widget = widgetReward_.lock();
    if (!widget) return;
    const int32_t reward = service_->GetFirstEligibleRewardLevel();
    if (LiesBeforeView(reward)) {
        // Aims one index before the reward's own row: with 50 levels and reward 40 the target is
        // 9, while a special reward at 40 uses 10.
        ShowWidgetReward(reward, levelsCount_ - reward - 1);
        return;
    }
    for (const int32_t special : specialRewards_) {
        if (LiesBeforeView(special)) {
            ShowWidgetReward(special, levelsCount_ - special);
            return;
        }
    }
    // Clears the target together with hiding the widget, so MoveWidgetReward has nothing stale to
    // scroll to.
    widgetRewardTarget_ = -1;
    widget->SetVisibility(false);
}

void UIWindowGloryRoad::UpdateWidgetLvl() {
    auto widget = widgetLvl_.lock();
    auto scroll = scroll_.lock();
    if (!widget || !scroll) return;
    const int32_t current = service_->GetCurrentLevel();
    // The widget shows only while the current level lies beyond the end of the view. With 50
    // levels and current level 12 the index is 38: a view ending at 30 shows it, one ending at 38
    // hides it. Having scrolled past the level hides it too.
    if (current < 1 || scroll->EndIndex() >= levelsCount_ - current) {
        widget->SetVisibility(false);
        return;
    }
    widget->SetVisibility(true);
    widget->SetLevel(current);
}

// Keeps the special rewards in a field because UpdateWidgetReward reads them every frame. The copy
// is renewed at start and after each gathered reward.
void UIWindowGloryRoad::UpdateContentForWidget() {
    specialRewards_ = service_ ? service_->GetSpecialRewards() : std::vector<int32_t>();
}

void UIWindowGloryRoad::MoveToCurrentLevel() {
    const int32_t index = levelsCount_ - service_->GetCurrentLevel();
    if (index == -1) return;
    if (auto scroller = scroller_.lock()) scroller->ScrollTo(index);
}

void UIWindowGloryRoad::MoveWidgetReward() {
    if (widgetRewardTarget_ < 0) return;
    if (auto scroller = scroller_.lock()) scroller->ScrollTo(widgetRewardTarget_);
}

void UIWindowGloryRoad::ButtonShowPopupClicked() {
    if (auto popup = infoPopup_.lock()) popup->SetVisibility(true);
}

void UIWindowGloryRoad::OnElementEnabled(int32_t index, int32_t dataIndex) {
    // The two indices differ: index picks the reused row view, dataIndex the place in the list.
    // The level is the reverse of the ReachTarget formula, so data index 38 of 50 gives level 12.
    ShowTrackElement(elements_, playedEffects_, index, dataIndex,
                     [&](auto& element) { element.SetContent(levelsCount_ - dataIndex); });
}

void UIWindowGloryRoad::OnElementDisabled(int32_t index) { HideTrackElement(elements_, index); }

// Renews the special rewards first, so the widget works with the new state, then scrolls on from
// the level just claimed instead of jumping.
void UIWindowGloryRoad::OnRewardGathered(Meta::BusEvents::EventGloryRoadRewardGathered& event) {
    UpdateContentForWidget();
    ReachTarget(GetTargetLevel(event.Level), false);
}

void UIWindowGloryRoad::TearDown() {
    // Forgets which effects have played, so the record starts empty after a teardown.
    playedEffects_.clear();
    UIWindowBase::TearDown();
}

void UIWindowGloryRoad::Subscribe() {
    // The base is called on every pass, and the flag guards only this class's own registration.
    // Unsubscribe follows the same pattern.
    UIWindowBase::Subscribe();
    if (subscribed_) return;
    subscribed_ = true;
    ServiceBus::Instance().Subscribe<Meta::BusEvents::EventGloryRoadRewardGathered>(this, &UIWindowGloryRoad::OnRewardGathered);
}

void UIWindowGloryRoad::Unsubscribe() {
    UIWindowBase::Unsubscribe();
    if (!subscribed_) return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<Meta::BusEvents::EventGloryRoadRewardGathered>(this,
                                                                                      &UIWindowGloryRoad::OnRewardGathered);
}

const Platform::SerializedMembers<UIWindowGloryRoad>& UIWindowGloryRoad::Serialized() {
    using T = UIWindowGloryRoad;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::buttonClose_>("_buttonClose"),
                           M::Member<&T::scroll_>("_scroll"),
                           M::Member<&T::elements_>("_elements"),
                           M::Member<&T::scroller_>("_scroller"),
                           M::Member<&T::captionTotal_>("_captionTotal"),
                           M::Member<&T::numberToShortTotal_>("_numberToShortTotal"),
                           M::Member<&T::handle_>("_handle"),
                           M::Member<&T::handleOffset_>("_handleOffset"),
                           M::Member<&T::widgetReward_>("_widgetReward"),
                           M::Member<&T::widgetLvl_>("_widgetLvl"),
                           M::Member<&T::buttonShowPopup_>("_buttonShowPopup"),
                           M::Member<&T::infoPopup_>("_infoPopup")};
    return members;
}

// May be called repeatedly and from several threads: call_once lets the body complete a single
// time, and if it throws, a later call tries again. Both setup classes are registered next to the
// one window class.
void RegisterGloryRoadWindowTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        using Platform::ResourceTypes;
        ResourceTypes::Register<UIWidgetBattlePass>();
        // The list scroller of the layout; registering it again elsewhere changes nothing.
        ResourceTypes::Register<InfinityScrollRectScroller>();
        ResourceTypes::Register<UIWindowGloryRoadElement>();
        ResourceTypes::Register<UIWindowGloryRoad>();
        UIManager::RegisterOverlayClass<UIWindowGloryRoad>();
        UIManager::RegisterSetupClass<UISetupWindowGloryRoad>();
        UIManager::RegisterSetupClass<UISetupWindowTrophyRoad>();
    });
}

}  // namespace Client
