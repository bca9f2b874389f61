/*
 * Fills the pass bars from a pass manager, a service client and the alias configuration, which the
 * shared base reaches through virtual getters that the normal and arena views override. Bus events
 * only signal a change: their handlers call UpdateBattlePassRewards, which reads the manager
 * again. Experience arrives in UpdateAnimationTween as a scaled integer and is divided back to
 * whole points before the manager is asked for levels. The frame update keeps the season caption
 * fresh, and clicks go through a helper that opens or refreshes the pass window. Managers and
 * clients are looked up on demand, so callers handle null.
 */
#include "client/ui/shop/currency/UICurrencyViewBattlePassExperience.h"

#include <chrono>
#include <cmath>

#include "base/Format.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/FindService.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/features/arena/BattlePassClients.h"
#include "client/features/reminders/LobbyReminderSources.h"
#include "client/ui/framework/LobbyScreens.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIReminder.h"
#include "client/ui/framework/UIRewardCells.h"
#include "client/ui/shop/UIShopWindowSetups.h"
#include "client/util/Localization.h"
#include "client/util/format/TimeUtils.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/BattlepassLevelsConfig.h"
#include "config/economy/BattlepassLinkConfig.h"
#include "config/economy/BattlepassTypeConfig.h"
#include "meta/progression/AbstractBattlePassManager.h"
#include "meta/progression/BattlePassEvents.h"
#include "platform/Engine.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollRect.h"

namespace Client {
namespace {

// The logger is fetched on the first call and kept in a function static, so later calls return the
// same one.
const std::shared_ptr<ILog>& Logger() {
    static const auto logger = LogManager::GetLogger<UICurrencyViewBattlePassExperience>();
    return logger;
}

// Gives 0 when no clock service is registered, so callers need no null check but do get a time of
// zero.
int64_t ServerNow() {
    const auto clock = FindService<CloudTimeManager>(ServiceLocator::Instance());
    return clock != nullptr ? clock->Timestamp() : 0;
}

// Null when the configuration service is missing, and whatever Alias() yields otherwise. Both
// BattlePassType overrides test the result before using it.
const Model::Configs::AliasConfig* AliasRow() {
    const auto configs = FindService<Model::Configs::IConfigManager>(ServiceLocator::Instance());
    return configs != nullptr ? configs->Alias() : nullptr;
}


// Opens the pass window, or refreshes it when it is the active window already.
void OpenPassWindow(std::string_view typeName, std::shared_ptr<AbstractUISetup> setup) {
    // The class is found by its registered name, so this code needs no concrete window type. An
    // unregistered name is logged and nothing opens.
    const auto* overlayClass = UIManager::FindOverlayClass(typeName);
    if (overlayClass == nullptr) {
        Logger()->Error(Ember::Format("{0} is not registered", typeName));
        return;
    }
    auto& manager = *UIManager::Instance();
    if (const auto window = manager.GetActiveWindow(); window != nullptr && overlayClass->IsA(*window)) {
        // Matching the class is not enough for a refresh: the window must also implement
        // IBattlePassWindow. If the cast gives null, control falls through to the normal
        // activation below.
        if (auto* pass = dynamic_cast<IBattlePassWindow*>(window.get())) {
            // The order matters: effects belonging to the old content are cleared first, then the
            // new setup goes in, and the effects play for what is now shown.
            pass->ClearEffects();
            pass->SetContent(setup);
            pass->PlayEffects();
            return;
        }
    }
    manager.ActivateWindow(*overlayClass, std::move(setup), ActivationSettings::Default());
}

}  // namespace

AbstractUICurrencyViewBattlePassExperience::AbstractUICurrencyViewBattlePassExperience() = default;
AbstractUICurrencyViewBattlePassExperience::~AbstractUICurrencyViewBattlePassExperience() = default;

void AbstractUICurrencyViewBattlePassExperience::Initialize() {
    // UpdateAnimationTween divides by this scale, and the layout can set it, so a zero has to be
    // replaced. This happens before the base Initialize so that Scale() already returns a usable
    // value there.
    if (sliderResolutionScale_ == 0) {
        Logger()->Error("_sliderResolutionScale must not be 0; 1 is used");
        sliderResolutionScale_ = 1;
    }
    AbstractUICurrencyViewProgressBar::Initialize();
    // Forced, because the throttled path could skip this frame and leave the caption without text
    // for a while.
    UpdateSeasonCaption(true);
    UpdateBattlePassRewards();
    if (auto button = buttonBattlePass_.lock()) button->OnClick.Subscribe([this] { ButtonOpenBattlePassClicked(); });
    if (auto reminder = reminder_.lock()) {
        // The badge source is keyed by the pass type, so without a configured type the badge gets
        // no content here.
        if (const auto* type = BattlePassType()) {
            reminder->SetContent(std::make_shared<BattlePassReminderSource>(type->Key(), true));
        }
    }
    SetLockedMode(initialGrayMode_);
}

void AbstractUICurrencyViewBattlePassExperience::Activate() {
    AbstractUICurrencyViewProgressBar::Activate();
    // Rewards are read afresh on activation, so the glow and the reward cell do not depend on an
    // event arriving first.
    UpdateBattlePassRewards();
}

void AbstractUICurrencyViewBattlePassExperience::Subscribe() {
    AbstractUICurrencyViewProgressBar::Subscribe();
    // The flag keeps a repeated call from registering the three handlers twice. It covers just the
    // bus part; the base call above runs every time.
    if (subscribed_) return;
    subscribed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Meta::BusEvents::BattlePass::EventBattlePassActivated>(
        this, &AbstractUICurrencyViewBattlePassExperience::OnActivated);
    bus.Subscribe<Meta::BusEvents::BattlePass::EventBattlePassRewardGathered>(
        this, &AbstractUICurrencyViewBattlePassExperience::OnRewardGathered);
    bus.Subscribe<Meta::BusEvents::BattlePass::EventBattlePassExperienceChanged>(
        this, &AbstractUICurrencyViewBattlePassExperience::OnExperienceChanged);
}

void AbstractUICurrencyViewBattlePassExperience::Unsubscribe() {
    AbstractUICurrencyViewProgressBar::Unsubscribe();
    // Mirrors Subscribe: without a matching earlier call the bus is left alone. The three event
    // types here must stay the same as those registered there.
    if (!subscribed_) return;
    subscribed_ = false;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Meta::BusEvents::BattlePass::EventBattlePassActivated>(
        this, &AbstractUICurrencyViewBattlePassExperience::OnActivated);
    bus.Unsubscribe<Meta::BusEvents::BattlePass::EventBattlePassRewardGathered>(
        this, &AbstractUICurrencyViewBattlePassExperience::OnRewardGathered);
    bus.Unsubscribe<Meta::BusEvents::BattlePass::EventBattlePassExperienceChanged>(
        this, &AbstractUICurrencyViewBattlePassExperience::OnExperienceChanged);
}

// The event's contents are ignored in this handler and the next two, since the manager is the
// source for what is shown.
void AbstractUICurrencyViewBattlePassExperience::OnActivated(Meta::BusEvents::BattlePass::EventBattlePassActivated&) {
    UpdateBattlePassRewards();
}
void AbstractUICurrencyViewBattlePassExperience::OnRewardGathered(
    Meta::BusEvents::BattlePass::EventBattlePassRewardGathered&) {
    UpdateBattlePassRewards();
}
// An experience change can move the current level, and with it the next reward to preview. The bar
// itself is not moved here.
void AbstractUICurrencyViewBattlePassExperience::OnExperienceChanged(
    Meta::BusEvents::BattlePass::EventBattlePassExperienceChanged&) {
    UpdateBattlePassRewards();
}

void AbstractUICurrencyViewBattlePassExperience::SetIsForceVisible(bool value) {
    // Stored before the node check, so IsForceVisible reports the new value even when there is no
    // node to put a canvas on.
    isForceVisible_ = value;
    auto* node = Node();
    if (node == nullptr) return;
    if (value) {
        if (forcedCanvas_ == nullptr) {
            // A canvas already on the node is reused, and one is added only if none is found. The
            // pointer is then kept, so repeated calls with true skip the lookup.
            forcedCanvas_ = node->GetComponent<Platform::Canvas>();
            if (forcedCanvas_ == nullptr) {
                forcedCanvas_ = std::make_shared<Platform::Canvas>();
                Platform::Engine::Current()->AddComponent(*node, forcedCanvas_);
            }
        }
        // Override sorting lets the canvas use its own sorting order instead of the one inherited
        // from its parent canvas.
        forcedCanvas_->SetOverrideSorting(true);
        forcedCanvas_->SetSortingOrder(ForcedSortingOrder);
    } else if (forcedCanvas_ != nullptr) {
        Platform::Engine::Current()->Destroy(*forcedCanvas_);
        // Cleared after the destroy, so a later call with true looks for a canvas again instead of
        // using the destroyed one.
        forcedCanvas_ = nullptr;
    }
}

int32_t AbstractUICurrencyViewBattlePassExperience::GetAmount() const {
    const auto* manager = BattlePassManager();
    // With no manager or no current link the amount is -1, which stays distinct from a running
    // pass with 0 experience.
    if (manager == nullptr || manager->CurrentBattlepassLink() == nullptr) return -1;
    return manager->GetCurrentExperience();
}

void AbstractUICurrencyViewBattlePassExperience::UpdatePerFrame() {
    AbstractUICurrencyViewProgressBar::UpdatePerFrame();
    // Runs each frame, but the unforced call returns early on the frames it does not need.
    UpdateSeasonCaption(false);
}

// Empty because the step caption, level and slider are written by UpdateAnimationTween, and the
// reward display by UpdateBattlePassRewards.
void AbstractUICurrencyViewBattlePassExperience::RefreshContent(int32_t) {}

// Takes experience multiplied by the scale. With scale 10, a value of 1234 gives 123 whole points
// for the captions. If that level spans 100 to 200 points, lo is 1000 and hi is 2000, so the
// slider stands at 234 / 1000 = 0.234, where whole points alone would give 0.23.
void AbstractUICurrencyViewBattlePassExperience::UpdateAnimationTween(int32_t value) {
    const int32_t s = sliderResolutionScale_;
    const int32_t e = value / s;
    currentDisplayedValue_ = e;
    SetStepCaption(GetCurrent(e), GetNext(e));
    if (const auto* manager = BattlePassManager()) {
        const int32_t level = manager->GetLevelByExperience(e);
        // Both level limits are scaled like the value, so the fraction compares numbers in the
        // same unit.
        const int32_t lo = manager->GetExperienceForLevel(level) * s;
        const int32_t hi = manager->GetExperienceForNextLevel(level) * s;
        // A level with equal limits has no span to divide by, so the slider is set to 0.
        SetSlider(hi == lo ? 0.0f : static_cast<float>(value - lo) / static_cast<float>(hi - lo));
    }
    // Receives whole points, not the scaled value, because the level lookup there works on plain
    // experience.
    OnUpdateAnimation(e);
}

void AbstractUICurrencyViewBattlePassExperience::OnUpdateAnimation(int32_t current) {
    const auto* manager = BattlePassManager();
    // The level is derived from the displayed experience, so the number changes as the animation
    // passes a level limit.
    if (auto caption = captionLevel_.lock(); caption != nullptr && manager != nullptr) {
        caption->SetText(std::to_string(manager->GetLevelByExperience(current)));
    }
}

// Turns total experience into the part earned inside its level, the left side of the step caption.
int32_t AbstractUICurrencyViewBattlePassExperience::GetCurrent(int32_t current) const {
    const auto* manager = BattlePassManager();
    return manager != nullptr ? manager->GetLevelExperienceByExperience(current) : 0;
}

int32_t AbstractUICurrencyViewBattlePassExperience::GetNext(int32_t) const {
    const auto* manager = BattlePassManager();
    if (manager == nullptr || !manager->IsActive()) return 0;
    const auto* link = manager->CurrentBattlepassLink();
    if (link == nullptr) return 0;
    // Below the maximum level the regular step applies; from it onward the endless step does. With
    // a maximum of 50, level 49 uses ExperienceStep and level 50 uses ExperienceStepEndlessLevel.
    // The level comes from the manager, not from the argument, which is unused.
    return manager->GetCurrentLevel() < manager->CurrentMaxLevel() ? link->ExperienceStep()
                                                                    : link->ExperienceStepEndlessLevel();
}

void AbstractUICurrencyViewBattlePassExperience::SetLockedMode(bool isLocked) {
    // The two nodes get opposite states, so a call shows one variant and hides the other.
    NodeActivation::SetActive(rewardLocked_, isLocked);
    NodeActivation::SetActive(rewardDefault_, !isLocked);
}

void AbstractUICurrencyViewBattlePassExperience::UpdateSeasonCaption(bool force) {
    auto caption = captionSeasonEnds_.lock();
    if (caption == nullptr) return;
    if (!force) {
        // Text is rebuilt on every fifteenth frame: frame 30 passes and frames 31 to 44 return
        // here. At 60 frames per second that is four updates a second. A forced call skips this
        // and the visibility test.
        if (Platform::Time::FrameCount() % SeasonCaptionFrames != 0) return;
        if (caption->Node() == nullptr || !caption->Node()->ActiveInHierarchy()) return;
    }
    const auto* client = BattlePassServiceClient();
    // Without a service client the remaining time is taken as zero, so the caption still gets a
    // text.
    const auto remaining = client != nullptr ? client->GetRemainingTime(ServerNow()) : std::chrono::seconds(0);
    caption->SetText(Localization::Get(SeasonEndsCaptionKey) + " " + TimeUtils::DaysStr2(remaining, true));
}

int32_t AbstractUICurrencyViewBattlePassExperience::FirstEligibleLevel() const {
    int32_t level = -1;
    bool isGold = false;
    const auto* manager = BattlePassManager();
    // Level and isGold are filled by the call. A false result gives -1, which the click handlers
    // pass on in the window setup.
    if (manager == nullptr || !manager->GetFirstEligibleRewardLevel(level, isGold)) return -1;
    return level;
}

void AbstractUICurrencyViewBattlePassExperience::UpdateBattlePassRewards() {
    const auto* manager = BattlePassManager();
    const int32_t count = manager != nullptr ? manager->CountEligibleRewards() : 0;
    // Runs before the null check on purpose of order: without a manager the count is 0, so the
    // effects are switched off rather than left glowing.
    for (const auto& effect : rewardEffects_) NodeActivation::SetActive(effect, count > 0);
    if (manager == nullptr) return;
    int32_t level = -1;
    bool isGold = false;
    const Meta::Managers::AbstractBattlePassManager::LevelRow* row = nullptr;
    // A waiting reward takes precedence, using the level and gold flag just returned. With none,
    // the row after the current level is previewed: at level 4 that is row 5, with the upgraded
    // state as the flag.
    if (!manager->GetFirstEligibleRewardLevel(level, isGold) || level < 0) {
        row = manager->GetLevelReward(manager->GetCurrentLevel() + 1, manager->IsUpgraded());
    } else {
        row = manager->GetLevelReward(level, isGold);
    }
    // With no row or no reward on it, the cell keeps what it showed before.
    if (row == nullptr || row->RewardIdRef() == nullptr) return;
    if (auto reward = reward_.lock()) reward->SetContent(*row->RewardIdRef());
}

// ---- the normal pass

UICurrencyViewBattlePassExperience::UICurrencyViewBattlePassExperience() = default;
UICurrencyViewBattlePassExperience::~UICurrencyViewBattlePassExperience() = default;

Meta::Managers::AbstractBattlePassManager* UICurrencyViewBattlePassExperience::BattlePassManager() const {
    // Only a successful lookup is remembered. While the service is not registered yet the pointer
    // stays null and the next call tries again.
    if (manager_ == nullptr) manager_ = FindService<Meta::Managers::BattlePassManager>(ServiceLocator::Instance());
    return manager_.get();
}

Arena::IBattlePassServiceClient* UICurrencyViewBattlePassExperience::BattlePassServiceClient() const {
    // Follows the manager's pattern: retried until found, then held through the shared pointer.
    if (client_ == nullptr) client_ = FindService<Arena::BattlePassServiceClient>(ServiceLocator::Instance());
    return client_.get();
}

const Model::Configs::BattlepassTypeConfig* UICurrencyViewBattlePassExperience::BattlePassType() const {
    const auto* alias = AliasRow();
    return alias != nullptr ? alias->BattlepassNormalTypeIdRef() : nullptr;
}

bool UICurrencyViewBattlePassExperience::IsContentVisible() const {
    // This flag wins over every condition below. Otherwise the pass must be active, the lobby must
    // be on the Menu screen with a listed page visible, and no window may be open.
    if (isAlwaysVisible_) return true;
    const auto* manager = BattlePassManager();
    if (manager == nullptr || !manager->IsActive()) return false;
    const auto lobby = ILobbyScreens::Current();
    if (lobby == nullptr || lobby->CurrentScreen() != ScreenIdentifier::Menu) return false;
    const auto page = lobby->VisiblePage();
    // The page is optional; having none counts as not listed, and testing it first keeps the
    // dereference valid.
    if (!page || std::find(pageIdentifiers_.begin(), pageIdentifiers_.end(), *page) == pageIdentifiers_.end()) {
        return false;
    }
    return !UIManager::Instance()->IsAnyWindowVisible();
}

void UICurrencyViewBattlePassExperience::ButtonOpenBattlePassClicked() {
    // The setup opens the Rewards page and carries the first level with a waiting reward, or -1.
    OpenPassWindow(UIWindowBattlePassAndQuestsTypeName,
                   std::make_shared<UISetupWindowBattlePassAndQuests>(BattlePassAndQuestsPage::Rewards, FirstEligibleLevel()));
}

// ---- the arena pass

UICurrencyViewBattlePassArenaExperience::UICurrencyViewBattlePassArenaExperience() = default;
UICurrencyViewBattlePassArenaExperience::~UICurrencyViewBattlePassArenaExperience() = default;

Meta::Managers::AbstractBattlePassManager* UICurrencyViewBattlePassArenaExperience::BattlePassManager() const {
    if (manager_ == nullptr) manager_ = FindService<Meta::Managers::BattlePassArenaManager>(ServiceLocator::Instance());
    return manager_.get();
}

Arena::IBattlePassServiceClient* UICurrencyViewBattlePassArenaExperience::BattlePassServiceClient() const {
    // The concrete client type is cached rather than the interface, and the click handler below
    // uses it directly.
    if (client_ == nullptr) client_ = FindService<Arena::BattlePassArenaServiceClient>(ServiceLocator::Instance());
    return client_.get();
}

const Model::Configs::BattlepassTypeConfig* UICurrencyViewBattlePassArenaExperience::BattlePassType() const {
    const auto* alias = AliasRow();
    return alias != nullptr ? alias->BattlepassArenaTypeIdRef() : nullptr;
}

void UICurrencyViewBattlePassArenaExperience::ButtonOpenBattlePassClicked() {
    const auto* manager = BattlePassManager();
    if (manager != nullptr && manager->IsActive()) {
        OpenPassWindow(UIWindowBattlePassArenaTypeName, std::make_shared<UISetupWindowBattlePassArena>(FirstEligibleLevel()));
    }
    // Called for its side effect: it fills client_, which the next lines read. The returned
    // pointer is not needed.
    BattlePassServiceClient();
    if (client_ == nullptr) return;
    std::string hint;
    if (!client_->IsAvailable(hint)) UIManager::Instance()->ShowHint(hint);
}

// ---- layout members

#define EMBER_PASS_VIEW_MEMBERS(T)                                                                     \
    M::Member<&T::contents_>("_contents"), M::Member<&T::captionAmount_>("_captionAmount"),           \
        M::Member<&T::buttonBuy_>("_buttonBuy"), M::Member<&T::buttonBuyContent_>("_buttonBuyContent"), \
        M::Member<&T::isAnimationEnabled_>("_isAnimationEnabled"),                                     \
        M::Member<&T::currencyChangeAnimationTarget_>("_currencyChangeAnimationTarget"),               \
        M::Member<&T::shakeAnimationDuration_>("_shakeAnimationDuration"),                             \
        M::Member<&T::shakeAnimationVector3_>("_shakeAnimationVector3"),                               \
        M::Member<&T::experienceSlider_>("_experienceSlider"),                                         \
        M::Member<&T::delayedItemTarget_>("_delayedItemTarget"),                                       \
        M::Member<&T::animationTime_>("_animationTime"), M::Member<&T::animationEase_>("_animationEase"), \
        M::Member<&T::captionSeasonEnds_>("_captionSeasonEnds"), M::Member<&T::captionLevel_>("_captionLevel"), \
        M::Member<&T::sliderResolutionScale_>("_sliderResolutionScale"),                               \
        M::Member<&T::rewardEffects_>("_rewardEffects"), M::Member<&T::reminder_>("_reminder"),         \
        M::Member<&T::reward_>("_reward"), M::Member<&T::buttonBattlePass_>("_buttonBattlePass"),       \
        M::Member<&T::initialGrayMode_>("_initialGrayMode"), M::Member<&T::rewardDefault_>("_rewardDefault"), \
        M::Member<&T::rewardLocked_>("_rewardLocked"), M::Member<&T::isAlwaysVisible_>("_isAlwaysVisible")

const Platform::SerializedMembers<UICurrencyViewBattlePassExperience>& UICurrencyViewBattlePassExperience::Serialized() {
    using M = Platform::SerializedMembers<UICurrencyViewBattlePassExperience>;
    // The macro names its entries through M, so the alias must be declared first. The list is
    // built on the first call and shared afterwards. The page list is added separately because the
    // arena view has no such field.
    static const M members{EMBER_PASS_VIEW_MEMBERS(UICurrencyViewBattlePassExperience),
                           M::Member<&UICurrencyViewBattlePassExperience::pageIdentifiers_>("_pageIdentifiers")};
    return members;
}

const Platform::SerializedMembers<UICurrencyViewBattlePassArenaExperience>&
UICurrencyViewBattlePassArenaExperience::Serialized() {
    using M = Platform::SerializedMembers<UICurrencyViewBattlePassArenaExperience>;
    // The shared list also names isAlwaysVisible_, which each view declares itself, so both
    // classes must keep a field of that name.
    static const M members{EMBER_PASS_VIEW_MEMBERS(UICurrencyViewBattlePassArenaExperience)};
    return members;
}

}  // namespace Client
