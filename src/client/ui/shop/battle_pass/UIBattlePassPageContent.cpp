/*
 * Runs the reward track of a pass: a scrolling list of recycled level elements, two shortcut
 * widgets, and buttons that claim rewards or open offers. The page's SetContent stores the manager
 * and level count, gives the element views to the scroll list and moves it; the list calls back
 * with a slot and a data index, and that slot's element fills itself from the manager. Data
 * indexes run against the levels, as level count minus level, so the highest level comes first.
 * Bus events refresh what is shown, and LateUpdate keeps the shortcuts in step with scrolling.
 */
#include "client/ui/shop/battle_pass/UIBattlePassPageContent.h"

#include <algorithm>
#include <string>

#include "base/Format.h"
#include "client/core/FindService.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/features/arena/BattlePassClients.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/InfinityScrollRect.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIRewardCells.h"
#include "client/ui/shop/UIShopWindowSetups.h"
#include "client/ui/shop/battle_pass/TrackElements.h"
#include "client/ui/shop/services/OfferPlacementService.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/BattlepassLevelsConfig.h"
#include "config/economy/BattlepassTypeConfig.h"
#include "config/economy/IRewardBattlePass.h"
#include "config/economy/IRewardGloryRoad.h"
#include "config/economy/OfferBattlepassLevelsConfig.h"
#include "config/economy/PlacementOfferBattlepassLevelsConfig.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/BattlePassEvents.h"
#include "platform/Engine.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"
#include "records/progression/DelayedRewardEvents.h"

namespace Client {
namespace {

namespace PassEvents = Meta::BusEvents::BattlePass;

// The logger is fetched on first use and kept, which avoids depending on the order in which static
// objects of different source files are built.
const std::shared_ptr<ILog>& Logger() {
    static const auto logger = LogManager::GetLogger("Client.UIBattlePassPageContent");
    return logger;
}

// A row without a style matches no style, not even an empty one.
bool IsStyle(const std::optional<std::string>& value, std::string_view style) {
    return value.has_value() && *value == style;
}

// A button that is not set in the layout, or is already destroyed, is skipped.
void SetButtonVisible(const std::weak_ptr<UIButton>& button, bool isVisible) {
    if (auto target = button.lock()) target->SetVisibility(isVisible);
}

// The popups live in another part of the shop and are opened by name, with their setup.
void ActivateByName(std::string_view popupName, std::shared_ptr<AbstractUISetup> setup) {
    // An unknown name is only logged here; the request still goes on to the UI manager below.
    if (UIManager::FindOverlayClass(popupName) == nullptr) {
        Logger()->Error(Ember::Format("{0} is not registered", popupName));
    }
    UIManager::Instance()->ActivatePopupByName(popupName, std::move(setup));
}

// The offer popups keep the pass manager they show: the locator's shared instance behind the
// page's pointer.
std::shared_ptr<Meta::Managers::AbstractBattlePassManager> SharedManager(
    const Meta::Managers::AbstractBattlePassManager* manager) {
    // Each service is cast to the common base before the addresses are compared, because a base
    // part may lie at another address than the whole object. The shared pointer returned then
    // shares ownership with the locator's service, which the page's raw pointer does not.
    auto& locator = ServiceLocator::Instance();
    const auto normal = FindService<Meta::Managers::BattlePassManager>(locator);
    if (normal != nullptr && static_cast<const Meta::Managers::AbstractBattlePassManager*>(normal.get()) == manager) {
        return normal;
    }
    const auto arena = FindService<Meta::Managers::BattlePassArenaManager>(locator);
    if (arena != nullptr && static_cast<const Meta::Managers::AbstractBattlePassManager*>(arena.get()) == manager) {
        return arena;
    }
    // Reached when the pointer belongs to neither pass service. Both callers test for null and
    // open no popup.
    Logger()->Error("The battle pass manager is not a registered service");
    return nullptr;
}

}  // namespace

// Computes one element's piece of the continuous progress bar. A level's mark sits in the middle
// of its piece, so progress from level 5 to level 6 fills the second half of piece 5 and then the
// first half of piece 6. With 30 of 100 experience, piece 5 is at 0.3 + 0.5 = 0.8 and piece 6 at
// 0. With 70 of 100, piece 5 is full and piece 6 is at 0.7 - 0.5 = 0.2.
TrackBarValue PassTrackBar(int32_t level, int32_t currentLevel, int32_t experienceInLevel, int32_t levelStep) {
    // Without a step the current level counts as complete rather than dividing by zero.
    const float fraction = levelStep > 0 ? static_cast<float>(experienceInLevel) / static_cast<float>(levelStep) : 1.0f;
    float value = 0.0f;
    if (level < currentLevel) {
        value = 1.0f;
    } else if (level == currentLevel) {
        value = levelStep > 0 ? fraction + 0.5f : 1.0f;
    } else if (level == currentLevel + 1) {
        value = levelStep > 0 && fraction > 0.5f ? fraction - 0.5f : 0.0f;
    }
    // The handle is decided from the value before clamping. At 70 of 100 the current piece has
    // 1.2, so it is drawn full and without a handle, while the next piece shows the handle at 0.2.
    // Pieces that are full or empty have none.
    return {std::clamp(value, 0.0f, 1.0f), value > 0.0f && value < 1.0f};
}

// ----- floating widget

UIWidgetBattlePass::UIWidgetBattlePass() = default;
UIWidgetBattlePass::~UIWidgetBattlePass() = default;

// The reward view and the next-level part exclude each other; each setter below selects its mode
// first, so one widget can serve either use.
void UIWidgetBattlePass::SetMode(Mode mode) {
    mode_ = mode;
    if (auto view = reward_.lock()) view->SetVisibility(mode == Mode::Reward);
    NodeActivation::SetActive(nextLevel_, mode == Mode::NextLevel);
}

// The page calls this every frame while a reward shortcut shows, so the view is set up only when
// the reward pointer changes. The mode is set before that test, because the widget may come back
// from level mode with the same reward. Null changes the mode but leaves the view's content alone.
void UIWidgetBattlePass::SetReward(const Model::Configs::IRewardBattlePass* reward) {
    SetMode(Mode::Reward);
    if (reward == nullptr || reward == lastPassReward_) return;
    lastPassReward_ = reward;
    // Both overloads fill the same view, so each forgets the other's last reward. Otherwise going
    // from a pass reward to a glory road reward and back would skip the second setup and leave the
    // wrong picture.
    lastGloryRoadReward_ = nullptr;
    if (auto view = reward_.lock()) reward->SetupView(*view);
}

void UIWidgetBattlePass::SetReward(const Model::Configs::IRewardGloryRoad* reward) {
    SetMode(Mode::Reward);
    if (reward == nullptr || reward == lastGloryRoadReward_) return;
    lastGloryRoadReward_ = reward;
    lastPassReward_ = nullptr;
    if (auto view = reward_.lock()) reward->SetupView(*view);
}

// Like the reward setters, it is cheap to repeat: the caption is rewritten only when the number
// changes.
void UIWidgetBattlePass::SetLevel(int32_t level) {
    SetMode(Mode::NextLevel);
    if (level == lastLevel_) return;
    lastLevel_ = level;
    if (auto caption = nextLevelCaption_.lock()) caption->SetText(std::to_string(level));
}

void UIWidgetBattlePass::OnPointerClick(Platform::PointerEventData&) {
    if (callback_) callback_();
}

// Ties each field to its quoted serialized name. The table is built on the first call and shared
// by reference afterwards.
const Platform::SerializedMembers<UIWidgetBattlePass>& UIWidgetBattlePass::Serialized() {
    using T = UIWidgetBattlePass;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::reward_>("_reward"), M::Member<&T::nextLevel_>("_nextLevel"),
                           M::Member<&T::nextLevelCaption_>("_nextLevelCaption")};
    return members;
}

// ----- level element

UIWindowBattlePassElement::UIWindowBattlePassElement() = default;
UIWindowBattlePassElement::~UIWindowBattlePassElement() {
    // The bus was given a raw pointer to this element, so it must be taken off before the memory
    // goes.
    if (subscribed_) Unsubscribe();
}

void UIWindowBattlePassElement::Initialize() {
    // The buttons are part of the element and go with it.
    if (auto button = freeClaim_.lock()) button->OnClick.Subscribe([this] { Claim(false); });
    if (auto button = premiumClaim_.lock()) button->OnClick.Subscribe([this] { Claim(true); });
    if (auto button = buttonPlusLevel_.lock()) {
        button->OnClick.Subscribe([this] { UIBattlePassPageContentHelper::OpenBattlePassOfferLevels(manager_); });
    }
    if (auto button = buttonBuyPremium_.lock()) {
        button->OnClick.Subscribe([this] { UIBattlePassPageContentHelper::OpenBattlePassOffer(manager_); });
    }
}

// Called each time the list puts the element on a level. The manager is kept as a raw pointer
// without ownership, so it has to outlive the element's use of it.
void UIWindowBattlePassElement::SetContent(Meta::Managers::AbstractBattlePassManager* manager, int32_t contentLevel) {
    manager_ = manager;
    contentLevel_ = contentLevel;
    RefreshContent();
}

void UIWindowBattlePassElement::RefreshContent() {
    // This is the null check for all the setters called below, which use the manager without
    // testing it. A new caller of one of them needs its own check.
    if (manager_ == nullptr) return;
    SetLevel();
    SetSlider();
    SetReward(false);
    SetReward(true);
    SetButtonPlusLevel();
    SetButtonBuyPremium();
}

void UIWindowBattlePassElement::SetLevel() {
    const int32_t current = manager_->GetCurrentLevel();
    const std::string text = std::to_string(contentLevel_);
    if (auto caption = captionLevel_.lock()) caption->SetText(text);
    if (auto caption = captionLevel2_.lock()) caption->SetText(text);
    // The two parts overlap: with current level 7, element 5 shows both, element 7 only the
    // reached part, and element 9 only the not-current part.
    NodeActivation::SetActive(notCurrentLevel_, current != contentLevel_);
    NodeActivation::SetActive(levelReached_, current >= contentLevel_);
}

void UIWindowBattlePassElement::SetSlider() {
    const int32_t current = manager_->GetCurrentLevel();
    // The manager's thresholds are totals, so their difference is the length of the current level.
    // Thresholds of 200 and 300 give a step of 100, the scale on which the experience within the
    // level is measured. A step of zero or less makes the bar count the level as complete.
    const int32_t step = manager_->GetExperienceForNextLevel(current) - manager_->GetExperienceForLevel(current);
    const TrackBarValue bar = PassTrackBar(contentLevel_, current, manager_->GetCurrentLevelExperience(), step);
    if (auto slider = slider_.lock()) slider->SetValue(bar.Value);
    NodeActivation::SetActive(sliderHandle_, bar.Handle);
}

// Fills one side of the element, free or premium, by the same rules; the flag selects the parts
// and adds the upgrade condition for premium.
void UIWindowBattlePassElement::SetReward(bool isPremium) {
    const auto* row = manager_->GetLevelReward(contentLevel_, isPremium);
    auto view = (isPremium ? premiumReward_ : freeReward_).lock();
    if (row != nullptr && row->RewardIdRef() != nullptr && view) {
        row->RewardIdRef()->SetupView(*view);
        // Set on every fill, not only for big rewards, because the recycled view may still have
        // the placement of the level it showed before.
        view->SetPlacementStyle(IsStyle(row->PlacementStyle(), PlacementBig));
    }
    const bool gathered = manager_->IsRewardGathered(contentLevel_, isPremium);
    const bool upgraded = manager_->IsUpgraded();
    const bool reached = manager_->GetCurrentLevel() >= contentLevel_;
    // A reward can be claimed once its level is reached and it has not been gathered, and on the
    // premium side only after the upgrade. At current level 7 without the upgrade, element 5
    // offers its free reward, while its premium side shows the lock and no claim button.
    SetButtonVisible(isPremium ? premiumClaim_ : freeClaim_, !gathered && reached && (!isPremium || upgraded));
    NodeActivation::SetActive(isPremium ? premiumClaimed_ : freeClaimed_, gathered);
    if (isPremium) NodeActivation::SetActive(premiumLocked_, !upgraded);
    // The shine stops once the reward is gathered, though it does not wait for the level to be
    // reached.
    NodeActivation::SetActive(isPremium ? premiumEffects_ : freeEffects_, row != nullptr && IsStyle(row->EffectStyle(), EffectShine) && !gathered);
}

void UIWindowBattlePassElement::SetButtonPlusLevel() {
    const int32_t current = manager_->GetCurrentLevel();
    // At most the current level's element offers the purchase, and at the maximum level none does:
    // at 20 of 50 it is element 20, at 50 of 50 it is hidden.
    const bool isVisible = current == contentLevel_ && current != manager_->CurrentMaxLevel();
    SetButtonVisible(buttonPlusLevel_, isVisible);
    // Over its neighbours, so the button is not drawn under the next element.
    if (isVisible && Node() != nullptr) Platform::Engine::Current()->SetSiblingIndex(*Node(), lastContentSiblingIndex_);
}

void UIWindowBattlePassElement::SetButtonBuyPremium() { SetButtonVisible(buttonBuyPremium_, !manager_->IsUpgraded()); }

// Switches all appear effects together. True restarts them from the beginning, and false also
// stops effects left running from the level this recycled element showed before.
void UIWindowBattlePassElement::SetEffect(bool isAvailable) {
    for (const auto& part : appearEffects_) {
        auto effect = part.lock();
        if (!effect) continue;
        effect->SetEnabled(isAvailable);
        if (isAvailable) {
            effect->Restart();
        } else {
            effect->Stop();
        }
    }
}

void UIWindowBattlePassElement::Claim(bool isPremium) {
    if (manager_ == nullptr || manager_->BattlePassType() == nullptr) return;
    // The command is addressed by the pass type's key and the level shown, and the refresh that
    // follows reads the manager's state again, so the button and the claimed mark reflect the
    // outcome.
    Arena::ServiceLocatorExtensionsBattlePass::ProcessBattlePassReceiveRewardCommand(
        ServiceLocator::Instance(), manager_->BattlePassType()->Key(), contentLevel_, isPremium);
    RefreshContent();
}

// Each subscribed element receives the event, and the level test leaves only the one showing that
// reward to start the fly-in. Without a live emit source or a fly-in service nothing is played
// here.
void UIWindowBattlePassElement::OnDelayedReward(Meta::BusEvents::EventBattlePassDelayedReward& event) {
    if (event.Level != contentLevel_) return;
    auto source = (event.IsPremium ? premiumEmitSource_ : freeEmitSource_).lock();
    auto flyIn = ICurrencyFlyIn::Current();
    if (source && flyIn) flyIn->TryPlayAnimationEvent(event.Token, *source);
}

void UIWindowBattlePassElement::OnRewardGathered(PassEvents::EventBattlePassRewardGathered& event) {
    if (event.Level == contentLevel_) RefreshContent();
}

void UIWindowBattlePassElement::OnUpgraded(PassEvents::EventBattlePassUpgraded&) {
    // Calls a setter directly instead of RefreshContent, hence the separate null check. The
    // premium claim button and lock are brought up to date by the page, which refreshes its
    // visible elements on the same event.
    if (manager_ != nullptr) SetButtonBuyPremium();
}

// The flag makes repeated calls harmless, so no handler is added twice. An event added here must
// be added to Unsubscribe as well, or the bus would keep a pointer to a destroyed element.
void UIWindowBattlePassElement::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Meta::BusEvents::EventBattlePassDelayedReward>(this, &UIWindowBattlePassElement::OnDelayedReward);
    bus.Subscribe<PassEvents::EventBattlePassRewardGathered>(this, &UIWindowBattlePassElement::OnRewardGathered);
    bus.Subscribe<PassEvents::EventBattlePassUpgraded>(this, &UIWindowBattlePassElement::OnUpgraded);
}

void UIWindowBattlePassElement::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Meta::BusEvents::EventBattlePassDelayedReward>(this, &UIWindowBattlePassElement::OnDelayedReward);
    bus.Unsubscribe<PassEvents::EventBattlePassRewardGathered>(this, &UIWindowBattlePassElement::OnRewardGathered);
    bus.Unsubscribe<PassEvents::EventBattlePassUpgraded>(this, &UIWindowBattlePassElement::OnUpgraded);
}

const Platform::SerializedMembers<UIWindowBattlePassElement>& UIWindowBattlePassElement::Serialized() {
    using T = UIWindowBattlePassElement;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::slider_>("_slider"),
                           M::Member<&T::sliderHandle_>("_sliderHandle"),
                           M::Member<&T::captionLevel_>("_captionLevel"),
                           M::Member<&T::captionLevel2_>("_captionLevel2"),
                           M::Member<&T::notCurrentLevel_>("_notCurrentLevel"),
                           M::Member<&T::levelReached_>("_levelReached"),
                           M::Member<&T::freeReward_>("_freeReward"),
                           M::Member<&T::freeEffects_>("_freeEffects"),
                           M::Member<&T::freeClaimed_>("_freeClaimed"),
                           M::Member<&T::freeClaim_>("_freeClaim"),
                           M::Member<&T::premiumReward_>("_premiumReward"),
                           M::Member<&T::premiumEffects_>("_premiumEffects"),
                           M::Member<&T::premiumClaimed_>("_premiumClaimed"),
                           M::Member<&T::premiumClaim_>("_premiumClaim"),
                           M::Member<&T::premiumLocked_>("_premiumLocked"),
                           M::Member<&T::freeEmitSource_>("_freeEmitSource"),
                           M::Member<&T::premiumEmitSource_>("_premiumEmitSource"),
                           M::Member<&T::appearEffects_>("_appearEffects"),
                           M::Member<&T::buttonPlusLevel_>("_buttonPlusLevel"),
                           M::Member<&T::buttonBuyPremium_>("_buttonBuyPremium"),
                           M::Member<&T::lastContentSiblingIndex_>("_lastContentSiblingIndex")};
    return members;
}

// ----- page

UIBattlePassPageContent::UIBattlePassPageContent() : UIBase(Platform::ComponentUpdates::LateUpdate) {}
// Lets a derived page choose its own updates. One without LateUpdate has to refresh the two
// shortcut widgets itself.
UIBattlePassPageContent::UIBattlePassPageContent(Platform::ComponentUpdates updates) : UIBase(updates) {}
UIBattlePassPageContent::~UIBattlePassPageContent() {
    if (subscribed_) Unsubscribe();
}

void UIBattlePassPageContent::Initialize() {
    if (auto button = buttonShowOffer_.lock()) button->OnClick.Subscribe([this] { ButtonShowOfferClicked(); });
    if (auto button = buttonClaimEndlessReward_.lock()) {
        button->OnClick.Subscribe([this] { ButtonClaimEndlessRewardClicked(); });
    }
    if (auto button = buttonBuyEndlessLevel_.lock()) button->OnClick.Subscribe([this] { ButtonBuyEndlessLevelClicked(); });
    if (auto widget = widgetLvl_.lock()) widget->SetClickCallback([this] { MoveToCurrentLevel(reachTime_); });
    if (auto widget = widgetReward_.lock()) {
        widget->SetClickCallback([this] {
            // The target is -1 while the widget has no reward to lead to, and a click then does
            // nothing.
            if (widgetRewardTarget_ >= 0) ReachDataIndex(widgetRewardTarget_, reachTime_);
        });
    }
}

// Fills the whole page for one pass and moves the track. A target level of -1 means the first
// reward that can be claimed, or the current level if there is none. The order matters: the level
// count comes first because each index is derived from it, and the list gets its content before it
// is told to move.
void UIBattlePassPageContent::SetContent(Meta::Managers::AbstractBattlePassManager* battlePassManager,
                                         int32_t targetLevel, bool isAlreadyOpen) {
    manager_ = battlePassManager;
    if (manager_ == nullptr) return;
    levelsCount_ = manager_->CurrentMaxLevel();
    if (auto scroll = scroll_.lock()) {
        // Only live elements are passed on; the two callbacks lead back into this page with the
        // slot that is to be filled or hidden.
        std::vector<std::shared_ptr<Platform::Component>> views;
        for (const auto& part : elements_) {
            if (auto element = part.lock()) views.push_back(element);
        }
        scroll->SetContent(
            views, levelsCount_, levelsCount_ - targetLevel,
            [this](int32_t index, int32_t dataIndex) { OnElementEnabled(index, dataIndex); },
            [this](int32_t index) { OnElementDisabled(index); });
    }
    // A page that has just opened jumps to its place in zero time, while one already on screen
    // scrolls there visibly.
    const float reachTime = isAlreadyOpen ? reachTime_ : 0.0f;
    if (targetLevel == -1) {
        ReachFirstEligibleOrCurrent(reachTime);
    } else {
        ReachTarget(targetLevel, reachTime);
    }
    UpdateButtonShowOffer();
    UpdateButtonClaimEndlessReward();
    UpdateButtonBuyEndlessLevel();
    UpdateContentForWidget();
    UpdateWidgetReward();
    UpdateWidgetLvl();
    // Published last, so a listener finds the page filled and its buttons set. The event is a
    // local object and lives only until the end of this method.
    EventBattlePassPageOpened opened(manager_->BattlePassType());
    ServiceBus::Instance().Publish(opened);
}

void UIBattlePassPageContent::ReachDataIndex(int32_t dataIndex, float reachTime) {
    if (auto scroll = scroll_.lock()) scroll->ReachForTime(dataIndex, reachTime, EaseType::Unset, false, true, 0.0f);
}

void UIBattlePassPageContent::ReachTarget(int32_t targetLevel, float reachTime) {
    if (targetLevel == -1) return;
    // Turns a level into its place in the reversed list: with 50 levels, level 50 is index 0 and
    // level 12 is index 38.
    ReachDataIndex(levelsCount_ - targetLevel, reachTime);
}

void UIBattlePassPageContent::ReachFirstEligibleOrCurrent(float reachTime) {
    int32_t level = -1;
    bool isPremium = false;
    // The manager writes the level and side through the references, and the level is read only
    // after the call succeeds. With nothing to claim, or no manager, control goes to the current
    // level instead.
    if (manager_ == nullptr || !manager_->GetFirstEligibleRewardLevel(level, isPremium) || level == -1) {
        MoveToCurrentLevel(reachTime);
        return;
    }
    ReachTarget(level, reachTime);
}

void UIBattlePassPageContent::MoveToCurrentLevel(float reachTime) {
    if (manager_ == nullptr) return;
    // In the endless part the current level can exceed the count: level 53 of 50 would give -3,
    // and the lower limit keeps the track at index 0, its top.
    ReachDataIndex(std::max(levelsCount_ - manager_->GetCurrentLevel(), 0), reachTime);
}

void UIBattlePassPageContent::OnElementEnabled(int32_t index, int32_t dataIndex) {
    // The level is recovered from the data index by the same subtraction: index 38 of 50 is level
    // 12. The element is filled before it becomes visible, and the index is noted so that its
    // effect does not play again on scrolling back.
    ShowTrackElement(elements_, playedEffects_, index, dataIndex,
                     [&](auto& element) { element.SetContent(manager_, levelsCount_ - dataIndex); });
}

void UIBattlePassPageContent::OnElementDisabled(int32_t index) { HideTrackElement(elements_, index); }

// After this, each level counts as not yet shown, and its appear effect plays on its next showing.
void UIBattlePassPageContent::ClearEffects() { playedEffects_.clear(); }

// Restarts the effects on each live element without touching the record of played ones.
void UIBattlePassPageContent::PlayEffects() {
    for (const auto& part : elements_) {
        if (auto element = part.lock()) element->SetEffect(true);
    }
}

void UIBattlePassPageContent::UpdateButtonShowOffer() {
    const bool isVisible = manager_ != nullptr && !manager_->IsUpgraded();
    SetButtonVisible(buttonShowOffer_, isVisible);
    // Visibility and click flag follow the same condition, so they change together.
    if (auto button = buttonShowOffer_.lock()) button->SetClickFlag(isVisible);
}

void UIBattlePassPageContent::UpdateButtonClaimEndlessReward() {
    if (manager_ == nullptr) return;
    // Zero or less from the manager means that no endless reward is waiting.
    SetButtonVisible(buttonClaimEndlessReward_, manager_->GetEligibleEndlessRewardLevel() > 0);
    // The endless reward is read from the free row just past the last regular level, row 51 for 50
    // levels. The picture is set up even while the claim button is hidden.
    const auto* row = manager_->GetLevelReward(manager_->CurrentMaxLevel() + 1, false);
    auto view = endlessReward_.lock();
    if (row != nullptr && row->RewardIdRef() != nullptr && view) row->RewardIdRef()->SetupView(*view);
}

void UIBattlePassPageContent::UpdateButtonBuyEndlessLevel() {
    // Further levels can be bought here from the last regular level on, which is where the plus
    // button on the elements stops showing.
    SetButtonVisible(buttonBuyEndlessLevel_, manager_ != nullptr && manager_->GetCurrentLevel() >= manager_->CurrentMaxLevel());
}

void UIBattlePassPageContent::UpdateContentForWidget() {
    // Cleared before the null check, so a page without a manager keeps no rewards from an earlier
    // pass. Level and side are copied, and the widget looks up the row later.
    specialRewards_.clear();
    if (manager_ == nullptr) return;
    for (const auto& reward : manager_->GetSpecialRewards()) specialRewards_.push_back({reward.Level, reward.IsPremium});
}

bool UIBattlePassPageContent::LiesBeforeView(int32_t level) const {
    auto scroll = scroll_.lock();
    if (!scroll || level < 1) return false;
    // Before the view means a smaller index and thus a higher level. With 50 levels and a view
    // starting at index 15, level 40 at index 10 lies before it and level 30 at index 20 does not.
    // Endless levels are clamped to index 0, so they count as lying at the top of the track.
    return std::clamp(levelsCount_ - level, 0, levelsCount_) < scroll->StartIndex();
}

// Relies on its caller for a manager that is not null. It also records the index that a click on
// the widget scrolls to.
void UIBattlePassPageContent::ShowWidgetReward(int32_t level, bool isPremium) {
    auto widget = widgetReward_.lock();
    if (!widget) return;
    const auto* row = manager_->GetLevelReward(level, isPremium);
    widget->SetVisibility(true);
    widget->SetReward(row != nullptr ? row->RewardIdRef() : nullptr);
    widgetRewardTarget_ = levelsCount_ - level;
}

void UIBattlePassPageContent::UpdateWidgetReward() {
    auto widget = widgetReward_.lock();
    if (!widget || manager_ == nullptr) return;
    int32_t level = -1;
    bool isPremium = false;
    // A reward ready to be claimed goes before the special ones, but only if it is out of view
    // above. Otherwise the first special reward out of view is used, in the order the manager gave
    // them.
    if (manager_->GetFirstEligibleRewardLevel(level, isPremium) && LiesBeforeView(level)) {
        ShowWidgetReward(level, isPremium);
        return;
    }
    for (const auto& special : specialRewards_) {
        if (LiesBeforeView(special.Level)) {
            ShowWidgetReward(special.Level, special.IsPremium);
            return;
        }
    }
    // Target and visibility are reset together, so a later click cannot lead to a reward that is
    // no longer offered.
    widgetRewardTarget_ = -1;
    widget->SetVisibility(false);
}

void UIBattlePassPageContent::UpdateWidgetLvl() {
    auto widget = widgetLvl_.lock();
    auto scroll = scroll_.lock();
    if (!widget || !scroll || manager_ == nullptr) return;
    const int32_t current = manager_->GetCurrentLevel();
    // The shortcut is needed only while the current level lies beyond the end of the view. With 50
    // levels and current level 10, its index is 40: a view ending at 20 shows the widget, and one
    // ending at 40 or later hides it. Past the maximum level the index is negative, so the widget
    // stays hidden.
    if (current < 1 || scroll->EndIndex() >= levelsCount_ - current) {
        widget->SetVisibility(false);
        return;
    }
    widget->SetVisibility(true);
    widget->SetLevel(current);
}

// The view's start and end are read again on each call, so the shortcuts follow scrolling without
// a scroll event. The setters' checks for unchanged values keep this cheap.
void UIBattlePassPageContent::LateUpdate() {
    if (manager_ == nullptr) return;
    UpdateWidgetReward();
    UpdateWidgetLvl();
}

void UIBattlePassPageContent::ButtonShowOfferClicked() { UIBattlePassPageContentHelper::OpenBattlePassOffer(manager_); }

void UIBattlePassPageContent::ButtonClaimEndlessRewardClicked() {
    if (manager_ == nullptr || manager_->BattlePassType() == nullptr) return;
    // The level is asked for again at the click, because it may have changed since the button was
    // last updated. Endless rewards are claimed on the free side, hence the false in the command.
    const int32_t level = manager_->GetEligibleEndlessRewardLevel();
    if (level <= 0) return;
    Arena::ServiceLocatorExtensionsBattlePass::ProcessBattlePassReceiveRewardCommand(
        ServiceLocator::Instance(), manager_->BattlePassType()->Key(), level, false);
    UpdateButtonClaimEndlessReward();
}

void UIBattlePassPageContent::ButtonBuyEndlessLevelClicked() {
    UIBattlePassPageContentHelper::OpenBattlePassOfferLevels(manager_);
}

void UIBattlePassPageContent::RefreshVisible() {
    for (const auto& part : elements_) {
        auto element = part.lock();
        // Hidden slots can wait, since they are filled anew when the list shows them.
        if (element && element->IsVisible()) element->RefreshContent();
    }
}

void UIBattlePassPageContent::OnUpgraded(PassEvents::EventBattlePassUpgraded&) { RefreshVisible(); }

void UIBattlePassPageContent::OnExperienceChanged(PassEvents::EventBattlePassExperienceChanged&) {
    RefreshVisible();
    UpdateButtonClaimEndlessReward();
    UpdateButtonBuyEndlessLevel();
}

// Rebuilds only the list of special rewards; the next LateUpdate uses it, and the elements handle
// this event on their own.
void UIBattlePassPageContent::OnRewardGathered(PassEvents::EventBattlePassRewardGathered&) { UpdateContentForWidget(); }

void UIBattlePassPageContent::OnActivated(PassEvents::EventBattlePassActivated&) {
    // A new activation may bring another maximum level, so the whole page is filled again. A page
    // that was never given a manager has nothing to show and ignores the event.
    if (manager_ != nullptr) SetContent(manager_, 0, true);
}

void UIBattlePassPageContent::TearDown() { ClearEffects(); }

// Safe to repeat because of the flag. The events and handlers here have to match those in
// Unsubscribe, which the destructor also runs if the page is still subscribed.
void UIBattlePassPageContent::Subscribe() {
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<PassEvents::EventBattlePassUpgraded>(this, &UIBattlePassPageContent::OnUpgraded);
    bus.Subscribe<PassEvents::EventBattlePassExperienceChanged>(this, &UIBattlePassPageContent::OnExperienceChanged);
    bus.Subscribe<PassEvents::EventBattlePassRewardGathered>(this, &UIBattlePassPageContent::OnRewardGathered);
    bus.Subscribe<PassEvents::EventBattlePassActivated>(this, &UIBattlePassPageContent::OnActivated);
}

void UIBattlePassPageContent::Unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<PassEvents::EventBattlePassUpgraded>(this, &UIBattlePassPageContent::OnUpgraded);
    bus.Unsubscribe<PassEvents::EventBattlePassExperienceChanged>(this, &UIBattlePassPageContent::OnExperienceChanged);
    bus.Unsubscribe<PassEvents::EventBattlePassRewardGathered>(this, &UIBattlePassPageContent::OnRewardGathered);
    bus.Unsubscribe<PassEvents::EventBattlePassActivated>(this, &UIBattlePassPageContent::OnActivated);
}

const Platform::SerializedMembers<UIBattlePassPageContent>& UIBattlePassPageContent::Serialized() {
    using T = UIBattlePassPageContent;
    using M = Platform::SerializedMembers<T>;
    // The elements are serialized as a list whose order gives the slot numbers used in the scroll
    // callbacks.
    static const M members{M::Member<&T::scroll_>("_scroll"),
                           M::Member<&T::elements_>("_elements"),
                           M::Member<&T::endlessReward_>("_endlessReward"),
                           M::Member<&T::buttonShowOffer_>("_buttonShowOffer"),
                           M::Member<&T::buttonClaimEndlessReward_>("_buttonClaimEndlessReward"),
                           M::Member<&T::buttonBuyEndlessLevel_>("_buttonBuyEndlessLevel"),
                           M::Member<&T::widgetReward_>("_widgetReward"),
                           M::Member<&T::widgetLvl_>("_widgetLvl"),
                           M::Member<&T::reachTime_>("_reachTime")};
    return members;
}

// ----- offer openers

void UIBattlePassPageContentHelper::OpenBattlePassOffer(const Meta::Managers::AbstractBattlePassManager* manager) {
    if (manager == nullptr) return;
    if (manager->IsUpgraded()) {
        Logger()->Warning("Battle pass is already activated");
        return;
    }
    if (manager->CurrentBattlepassLink() == nullptr) {
        Logger()->Warning("No active battle pass");
        return;
    }
    const auto configs = FindService<Model::Configs::IConfigManager>(ServiceLocator::Instance());
    const auto* alias = configs != nullptr ? configs->Alias() : nullptr;
    // The pass is identified by the address of its type config, not by its key. Without a config
    // manager or alias the pass does not count as normal and takes the arena path, where the cast
    // decides.
    const bool isNormal = alias != nullptr && manager->BattlePassType() == alias->BattlepassNormalTypeIdRef();
    auto shared = SharedManager(manager);
    if (shared == nullptr) return;
    if (isNormal) {
        ActivateByName(PopupBattlePassOffer, std::make_shared<UISetupPopupBattlePassOffer>(std::move(shared)));
        return;
    }
    // The arena popup's setup takes the concrete arena manager, so the shared base pointer is
    // narrowed here. Another kind of manager gives null, which is logged, and no popup opens.
    auto arena = std::dynamic_pointer_cast<Meta::Managers::BattlePassArenaManager>(shared);
    if (arena == nullptr) {
        Logger()->Error(Ember::Format("{0} needs the arena pass", PopupBattlePassArenaOffer));
        return;
    }
    ActivateByName(PopupBattlePassArenaOffer, std::make_shared<UISetupPopupBattlePassArenaOffer>(std::move(arena)));
}

void UIBattlePassPageContentHelper::OpenBattlePassOfferLevels(const Meta::Managers::AbstractBattlePassManager* manager) {
    if (manager == nullptr) return;
    const auto placements = FindService<Shop::OfferPlacementService>(ServiceLocator::Instance());
    const Model::Configs::PlacementOfferBattlepassLevelsConfig* found = nullptr;
    if (placements != nullptr) {
        for (const auto* placement : placements->ActivePlacements()) {
            // Active placements can be of other kinds, and the cast passes over those. Of the
            // level offers, the first whose pass type is this manager's wins, and the search ends
            // there.
            const auto* levels = dynamic_cast<const Model::Configs::PlacementOfferBattlepassLevelsConfig*>(placement);
            if (levels == nullptr || levels->OfferId1Ref() == nullptr) continue;
            if (levels->OfferId1Ref()->BattlepassTypeIdRef() == manager->BattlePassType()) {
                found = levels;
                break;
            }
        }
    }
    if (found == nullptr) {
        Logger()->Error("No placement for offer buy level available!");
        return;
    }
    auto shared = SharedManager(manager);
    if (shared == nullptr) return;
    // The popup gets the placement that was found along with shared ownership of the manager, so
    // the manager stays alive as long as the setup holds it.
    ActivateByName(PopupBattlePassOfferLevels,
                   std::make_shared<UISetupPopupBattlePassOfferLevels>(found, std::move(shared)));
}

}  // namespace Client
