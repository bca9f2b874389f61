/*
 * Flies reward icons from where a reward was given to the place that receives it, and credits the
 * reward as the icons land. An event names a placement; its delayed rewards are fetched and
 * matched by kind, and each match goes through AnimateParticles, whose returned duration tells the
 * panels how long to stay out. Currencies of the handler table slide in the whole bar or their own
 * panel, while windows and pages can stand in as receivers through IHasEmulatedCurrencyTarget.
 * Flights and slides carry the bar's own tween id, so OnDestroy can stop them together before the
 * bar they refer to is gone.
 */
#include "client/ui/shop/currency/UICurrency.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/config/settings/AudioSettings.h"
#include "client/core/FindService.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceLocator.h"
#include "client/features/audio/AudioManager.h"
#include "client/ui/framework/IHasEmulatedCurrencyTarget.h"
#include "client/ui/framework/LobbyScreens.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/shop/currency/AbstractUICurrencyView.h"
#include "client/ui/shop/currency/UICurrencyViewBattlePassExperience.h"
#include "client/ui/shop/currency/UICurrencyViews.h"
#include "client/ui/shop/currency/UIFloorsCompleted.h"
#include "client/util/ScenePools.h"
#include "config/IConfigManager.h"
#include "config/economy/AliasConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/economy/CurrencyAlias.h"
#include "platform/Engine.h"
#include "platform/EngineRandom.h"
#include "platform/Transform.h"
#include "platform/resources/Assets.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/time/Time.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "records/economy/RewardManagerSaveData.h"

namespace Client {
namespace {

using Meta::Managers::SaveData::Reward::RewardManagerSaveDataArenaRatingPoints;
using Meta::Managers::SaveData::Reward::RewardManagerSaveDataBattlepassPoints;
using Meta::Managers::SaveData::Reward::RewardManagerSaveDataCurrency;

const std::shared_ptr<ILog>& Logger() {
    static const auto logger = LogManager::GetLogger<UICurrency>();
    return logger;
}

// The reference is weak, so being registered here does not keep a bar alive.
std::weak_ptr<UICurrency>& Live() {
    static std::weak_ptr<UICurrency> live;
    return live;
}

Platform::Vector3 ToVector3(Platform::Vector2 v) { return {v.x, v.y, 0.0f}; }

const Platform::Color White{1.0f, 1.0f, 1.0f, 1.0f};

// A reward's crediting as its icons land and when the flight ends; a reward gone meanwhile is
// left alone.
std::function<void(int32_t)> EachPiece(const std::shared_ptr<Meta::Managers::IRewardManager>& rewards,
                                       const std::shared_ptr<UICurrency::DelayedReward>& reward) {
    // The callback keeps the reward manager alive but holds the reward weakly, since the flight
    // may outlast the reward's record.
    return [rewards, weak = std::weak_ptr<UICurrency::DelayedReward>(reward)](int32_t amount) {
        if (auto held = weak.lock()) rewards->CompleteEachPiece(*held, amount);
    };
}

std::function<void()> WholeSequence(const std::shared_ptr<Meta::Managers::IRewardManager>& rewards,
                                    const std::shared_ptr<UICurrency::DelayedReward>& reward) {
    // Runs once per reward after the longest icon flight, separately from the per-icon crediting
    // above.
    return [rewards, weak = std::weak_ptr<UICurrency::DelayedReward>(reward)] {
        if (auto held = weak.lock()) rewards->CompleteTransaction(*held);
    };
}
// White with zero alpha, not black, so an icon fading in from it or out to it does not darken on
// the way.
const Platform::Color Clear{1.0f, 1.0f, 1.0f, 0.0f};

}  // namespace

// ---- settings and icons

const Platform::SerializedMembers<CurrencyWidgetAnimation>& CurrencyWidgetAnimation::Serialized() {
    using M = Platform::SerializedMembers<CurrencyWidgetAnimation>;
    using T = CurrencyWidgetAnimation;
    static const M members{M::Member<&T::TargetHidePosition>("TargetHidePosition"),
                           M::Member<&T::TargetShowPosition>("TargetShowPosition"),
                           M::Member<&T::TargetTime>("TargetTime"),
                           M::Member<&T::TargetEaseType>("TargetEaseType"),
                           M::Member<&T::ParticleAmountPerElement>("ParticleAmountPerElement"),
                           M::Member<&T::ParticleMaxCount>("ParticleMaxCount"),
                           M::Member<&T::ParticleGenerationRange>("ParticleGenerationRange"),
                           M::Member<&T::ParticleFadeTime>("ParticleFadeTime"),
                           M::Member<&T::ParticleGenerationInterval>("ParticleGenerationInterval"),
                           M::Member<&T::ParticleMovementTime>("ParticleMovementTime"),
                           M::Member<&T::ParticleMovementTimeMod>("ParticleMovementTimeMod"),
                           M::Member<&T::ParticleEaseOvershoot>("ParticleEaseOvershoot"),
                           M::Member<&T::Icon>("Icon"),
                           M::Member<&T::Colors>("Colors"),
                           M::Member<&T::angleFrom>("angleFrom"),
                           M::Member<&T::angleTo>("angleTo"),
                           M::Member<&T::ClipGroup>("ClipGroup"),
                           M::Member<&T::IsRestartPanelOnPlaying>("IsRestartPanelOnPlaying")};
    return members;
}

UIDelayedItemIcon::UIDelayedItemIcon() = default;
UIDelayedItemIcon::~UIDelayedItemIcon() = default;

std::shared_ptr<Platform::RectTransform> UIDelayedItemIcon::Rect() const {
    return Node() != nullptr ? Platform::RectTransform::Of(*Node()) : nullptr;
}

void UIDelayedItemIcon::SetContent(const std::shared_ptr<const Platform::Sprite>& sprite) {
    auto image = imageIcon_.lock();
    if (image == nullptr) return;
    // A null sprite is still assigned, which removes the picture a pooled icon had from its
    // previous flight; only the resizing below is skipped.
    image->SetSprite(sprite);
    if (sprite == nullptr || image->Node() == nullptr) return;
    if (auto rect = Platform::RectTransform::Of(*image->Node())) {
        // The icon takes the sprite's own size in the texture, because one template serves
        // currencies with differently sized pictures.
        rect->SetSizeDelta({sprite->TextureRect.width, sprite->TextureRect.height});
    }
}

const Platform::SerializedMembers<UIDelayedItemIcon>& UIDelayedItemIcon::Serialized() {
    using M = Platform::SerializedMembers<UIDelayedItemIcon>;
    static const M members{M::Member<&UIDelayedItemIcon::imageIcon_>("_imageIcon")};
    return members;
}

DelayedItemSetting::DelayedItemSetting(const std::shared_ptr<AbstractUICurrencyView>& target,
                                       const std::shared_ptr<Platform::RectTransform>& particleTarget,
                                       std::shared_ptr<const CurrencyWidgetAnimation> animation)
    : Target(target), ParticleTarget(particleTarget), Animation(std::move(animation)) {}

// A setting made this way has no Target view, so AnimatePanel returns at once for it; the receiver
// is told of landings through OnPieceCompleted instead.
DelayedItemSetting::DelayedItemSetting(const std::shared_ptr<IHasEmulatedCurrencyTarget>& emulatedTarget,
                                       const std::shared_ptr<Platform::RectTransform>& particleTarget,
                                       std::shared_ptr<const CurrencyWidgetAnimation> animation)
    : EmulatedTarget(emulatedTarget), ParticleTarget(particleTarget), Animation(std::move(animation)) {}

const Platform::SerializedMembers<DelayedItemSetting>& DelayedItemSetting::Serialized() {
    using M = Platform::SerializedMembers<DelayedItemSetting>;
    // EmulatedTarget is not among the layout members; it is filled at run time by the constructor
    // above.
    static const M members{M::Member<&DelayedItemSetting::Target>("Target"),
                           M::Member<&DelayedItemSetting::ParticleTarget>("ParticleTarget"),
                           M::Member<&DelayedItemSetting::Animation>("Animation")};
    return members;
}

// ---- the bar

UICurrency::UICurrency() : UIBase(Platform::ComponentUpdates::Update) {}

UICurrency::~UICurrency() = default;

UICurrency* UICurrency::Instance() {
    auto live = Live().lock();
    // The temporary shared pointer ends with this call, so the returned address does not keep the
    // bar alive and should be used at once, not stored.
    return live != nullptr && !live->IsDestroyed() ? live.get() : nullptr;
}

// The id is derived from the instance, so killing by it touches only this bar's tweens: instance
// id 42 gives -1000042.
Platform::TweenId UICurrency::OwnId() const { return Platform::TweenId(int64_t{-1000000} - GetInstanceID()); }

void UICurrency::Initialize() {
    UIBase::Initialize();
    // Installing comes before the handlers because the currency alias may not be available yet,
    // and the bar must be reachable for fly-in requests all the same.
    Install();
    BuildHandlers();
    // Without a template there is no pool; AnimateParticles then shows no icons but still calls
    // the callback for the whole sequence.
    if (delayedItemIconTemplate_ != nullptr) {
        pool_ = std::make_unique<ComponentObjectPoolSceneNode<UIDelayedItemIcon>>(delayedItemIconTemplate_,
                                                                                  currencyIconRoot_.Get());
    }
}

void UICurrency::BuildHandlers() {
    // Once the alias is found the tables are final and further calls return here. While it is
    // missing both tables stay empty, and each later entry point that calls this tries again.
    if (currencyAlias_ != nullptr) return;
    currencyAlias_ = FindService<Meta::Managers::CurrencyAlias>(ServiceLocator::Instance());
    handlerCurrency_.clear();
    genericCurrencyView_.clear();
    if (currencyAlias_ != nullptr) {
        // Each entry ties a currency to its handler method and to the address of a setting held by
        // this bar, so entries must not outlive the bar. Lookup is by the config's address, not by
        // its key.
        handlerCurrency_ = {
            {currencyAlias_->Soft(), &UICurrency::AnimateSoftCoins, &SoftCurrencySettings},
            {currencyAlias_->Hard(), &UICurrency::AnimateHardCoins, &HardCurrencySettings},
            {currencyAlias_->HuntMedal(), &UICurrency::AnimateHuntMedal, &HuntPointsCurrencySettings},
            {currencyAlias_->TalentCurrency(), &UICurrency::AnimateTalentCurrency, &TalentCurrencySettings},
            {currencyAlias_->TroopsChest(), &UICurrency::AnimateTroopsChest, &ChestTroopsSettings},
            {currencyAlias_->HeroChest(), &UICurrency::AnimateHeroChest, &ChestHeroSettingss},
        };
        // These two are shown along with whichever currency the bar is opened for; see
        // SetForceVisibleAll.
        genericCurrencyView_ = {currencyAlias_->Soft(), currencyAlias_->Hard()};
    }
}

void UICurrency::Install() {
    if (installed_) return;
    // shared_from_this requires the bar to be owned by a shared pointer already, so this cannot be
    // moved into the constructor.
    auto self = std::static_pointer_cast<UICurrency>(shared_from_this());
    Live() = self;
    // The fly-in that was current before is kept, to be put back when this bar is destroyed.
    previousFlyIn_ = ICurrencyFlyIn::Install(self);
    installed_ = true;
}

void UICurrency::OnDestroy() {
    // The flights' callbacks hold this bar and its views.
    Platform::Tween::Kill(OwnId());
    if (installed_) {
        installed_ = false;
        // Put back only while this bar is still the current one; if another has been installed on
        // top since, restoring the older one would push it out.
        if (ICurrencyFlyIn::Current().get() == this) ICurrencyFlyIn::Install(std::move(previousFlyIn_));
        // The same check protects a newer bar's entry in Live from being cleared by an older one.
        if (Live().lock().get() == this) Live().reset();
    }
    UIBase::OnDestroy();
}

std::shared_ptr<Platform::RectTransform> UICurrency::CurrencyRoot() const {
    auto* node = currencyRoot_.Get();
    return node != nullptr ? Platform::RectTransform::Of(*node) : nullptr;
}

std::shared_ptr<Platform::RectTransform> UICurrency::CurrencyIconRoot() const {
    auto* node = currencyIconRoot_.Get();
    return node != nullptr ? Platform::RectTransform::Of(*node) : nullptr;
}

int32_t UICurrency::IconsInUse() const { return pool_ != nullptr ? pool_->UsedCount() : 0; }

std::shared_ptr<Meta::Managers::IRewardManager> UICurrency::Rewards() const {
    // Looked up on every call, so the bar may be created before the service exists; callers have
    // to handle null.
    return FindService<Meta::Managers::IRewardManager>(ServiceLocator::Instance());
}

const Model::Configs::CurrencyConfig* UICurrency::CurrencyOf(DelayedReward& reward) const {
    // Rewards of other kinds give null here, which callers treat as no currency.
    auto* currency = dynamic_cast<RewardManagerSaveDataCurrency*>(&reward);
    if (currency == nullptr) return nullptr;
    // The config is looked up by key on first need and stored in the reward's record, so later
    // passes over the same reward skip the lookup. It stays null when the configs are not
    // available, and the next call tries again.
    if (currency->CurrencyConfig == nullptr) {
        const auto configs = FindService<Model::Configs::IConfigManager>(ServiceLocator::Instance());
        if (configs != nullptr) currency->CurrencyConfig = configs->CurrencyTable()->Item(currency->CurrencyKey);
    }
    return currency->CurrencyConfig;
}

// ---- entry points

bool UICurrency::TryPlayAnimationEvent(const Meta::Core::PlacementTokenPtr& placement,
                                       IDelayedRewardEmitSource& delayedRewardEmitSource) {
    // While waiting, the request is only queued. The queue holds the source's plain address and
    // does not own it, so the source has to stay alive until the queue is played.
    if (isWaitBuffer_) {
        buffer_.push_back({placement, &delayedRewardEmitSource});
        return true;
    }
    // The lobby's layout may wake before the player's services are there.
    BuildHandlers();
    TryPlayCurrency(placement, delayedRewardEmitSource);
    const auto configs = FindService<Model::Configs::IConfigManager>(ServiceLocator::Instance());
    const auto* alias = configs != nullptr ? configs->Alias() : nullptr;
    if (alias != nullptr) {
        // The pass type ids are optional in the alias; a type that is not configured is skipped
        // rather than compared with an empty name.
        if (const auto& normal = alias->BattlepassNormalTypeId()) {
            TryPlayBattlePass(placement, delayedRewardEmitSource, BattlePassPointsSettings, *normal);
        }
        if (const auto& arena = alias->BattlepassArenaTypeId()) {
            TryPlayBattlePass(placement, delayedRewardEmitSource, BattlePassArenaPointsSettings, *arena);
        }
    }
    TryPlayArenaRating(placement, delayedRewardEmitSource);
    const auto* spins = currencyAlias_ != nullptr ? currencyAlias_->RouletteSpin() : nullptr;
    const auto* badges = currencyAlias_ != nullptr ? currencyAlias_->BadgesX2() : nullptr;
    // The active window and the lobby page are asked separately for roulette spins and badges; a
    // null target or currency makes the call return without fetching rewards.
    const auto window = GetEmulatedTargetInWindow();
    TryPlayEmulatedTarget(window, placement, delayedRewardEmitSource, spins, RouletteSpinSettings,
                          EmulatingTargetConstants::RouletteSpins);
    TryPlayEmulatedTarget(window, placement, delayedRewardEmitSource, badges, BadgesX2Settings,
                          EmulatingTargetConstants::BadgesX2);
    const auto page = GetEmulatedTargetInPage();
    TryPlayEmulatedTarget(page, placement, delayedRewardEmitSource, spins, RouletteSpinSettings,
                          EmulatingTargetConstants::RouletteSpins);
    TryPlayEmulatedTarget(page, placement, delayedRewardEmitSource, badges, BadgesX2Settings,
                          EmulatingTargetConstants::BadgesX2);
    return true;
}

void UICurrency::SetWaitBuffer(bool isWait) {
    isWaitBuffer_ = isWait;
    // Turning waiting on only sets the flag; requests queued earlier stay in place until it is
    // turned off.
    if (isWait || buffer_.empty()) return;
    BuildHandlers();
    // Taken first: a flight may buffer again.
    auto entries = std::move(buffer_);
    buffer_.clear();
    for (const auto& entry : entries) {
        if (entry.DelayedRewardEmitSource != nullptr) TryPlayCurrency(entry.Placement, *entry.DelayedRewardEmitSource);
    }
}

void UICurrency::TryPlayCurrency(const Meta::Core::PlacementTokenPtr& placement, IDelayedRewardEmitSource& source) {
    const auto rewards = Rewards();
    if (rewards == nullptr) return;
    // The list is a member reused between calls to save allocations. It is cleared at the end so
    // that the bar does not keep the rewards alive, which the weak references in the callbacks
    // depend on.
    rewards->GetDelayedRewards(placement, cacheCurrencyList_);
    for (const auto& reward : cacheCurrencyList_) {
        auto* currencyReward = dynamic_cast<RewardManagerSaveDataCurrency*>(reward.get());
        if (currencyReward == nullptr) continue;
        const auto* currency = CurrencyOf(*reward);
        const auto entry = std::find_if(handlerCurrency_.begin(), handlerCurrency_.end(),
                                        [currency](const HandlerEntry& e) { return e.Currency == currency; });
        // The null test is needed besides the search, because a null currency would match a table
        // entry whose alias is itself null.
        if (currency == nullptr || entry == handlerCurrency_.end()) continue;
        Platform::Trace::Write("ui", Ember::Format("fly-in {0} {1}", currency->Key(), currencyReward->ChangeCount));
        (this->*(entry->Handler))(
            currencyReward->ChangeCount, source, *entry->Setting,
            EachPiece(rewards, reward), WholeSequence(rewards, reward));
    }
    cacheCurrencyList_.clear();
}

void UICurrency::TryPlayBattlePass(const Meta::Core::PlacementTokenPtr& placement, IDelayedRewardEmitSource& source,
                                   const DelayedItemSetting& setting, const std::string& passType) {
    const auto rewards = Rewards();
    if (rewards == nullptr) return;
    rewards->GetDelayedRewards(placement, cacheBattlePassList_);
    const auto configs = FindService<Model::Configs::IConfigManager>(ServiceLocator::Instance());
    const auto* alias = configs != nullptr ? configs->Alias() : nullptr;
    const std::string normal = alias != nullptr ? alias->BattlepassNormalTypeId().value_or("") : "";
    for (const auto& reward : cacheBattlePassList_) {
        auto* points = dynamic_cast<RewardManagerSaveDataBattlepassPoints*>(reward.get());
        if (points == nullptr) continue;
        // A record without a pass type counts as the normal pass, so older or plain points still
        // reach the normal pass's flight and not the arena one.
        const std::string& type = points->BattlePassType.empty() ? normal : points->BattlePassType;
        if (type != passType) continue;
        std::shared_ptr<IHasEmulatedCurrencyTarget> emulated =
            std::dynamic_pointer_cast<IHasEmulatedCurrencyTarget>(UIManager::Instance()->GetTopOverlay());
        // An overlay on top takes the icons first, since it covers the page; the current page is
        // asked next, and if neither can receive, the setting's own view on the bar is used.
        if (emulated == nullptr) emulated = GetEmulatedTargetInPage();
        // A copy is changed, so the layout's setting keeps its own target for the next flight;
        // only the animation is carried over to the emulated one.
        DelayedItemSetting receiving = setting;
        if (emulated != nullptr) {
            receiving = DelayedItemSetting(emulated, emulated->GetTarget(EmulatingTargetConstants::GetFromBattlePassType(passType)),
                                           setting.Animation);
        }
        AnimateCurrencyMultiPanel(
            points->ChangeCount, source.GetEmitBattlePassPointsPosition(), receiving,
            EachPiece(rewards, reward), WholeSequence(rewards, reward));
    }
    cacheBattlePassList_.clear();
}

void UICurrency::TryPlayArenaRating(const Meta::Core::PlacementTokenPtr& placement, IDelayedRewardEmitSource& source) {
    const auto rewards = Rewards();
    if (rewards == nullptr) return;
    rewards->GetDelayedRewards(placement, cacheArenaRatingPoints_);
    for (const auto& reward : cacheArenaRatingPoints_) {
        auto* rating = dynamic_cast<RewardManagerSaveDataArenaRatingPoints*>(reward.get());
        if (rating == nullptr) continue;
        const auto lobby = ILobbyScreens::Current();
        // The arena page is asked for by name, whichever page is current, so the rating can only
        // fly to that page's target.
        const auto arena = std::dynamic_pointer_cast<IHasEmulatedCurrencyTarget>(
            lobby != nullptr ? lobby->GetPage(PageIdentifier::Arena) : nullptr);
        if (arena == nullptr) {
            Logger()->Error("Can't play arena rating here. Only Page.Arena is allowed");
            // The reward is passed over before a flight starts, so neither of its callbacks is
            // called from here.
            continue;
        }
        const DelayedItemSetting receiving(arena, arena->GetTarget(EmulatingTargetConstants::ArenaRating),
                                           arenaRatingPointsSettings_.Animation);
        AnimateCurrencyMultiPanel(
            rating->ChangeCount, source.GetEmitBattlePassPointsPosition(), receiving,
            EachPiece(rewards, reward), WholeSequence(rewards, reward));
    }
    cacheArenaRatingPoints_.clear();
}

void UICurrency::TryPlayEmulatedTarget(const std::shared_ptr<IHasEmulatedCurrencyTarget>& target,
                                       const Meta::Core::PlacementTokenPtr& placement, IDelayedRewardEmitSource& source,
                                       const Model::Configs::CurrencyConfig* currency,
                                       const DelayedItemSetting& setting, const std::string& targetKey) {
    if (target == nullptr || currency == nullptr) return;
    const auto rewards = Rewards();
    if (rewards == nullptr) return;
    rewards->GetDelayedRewards(placement, cacheEmulatedList_);
    for (const auto& reward : cacheEmulatedList_) {
        auto* currencyReward = dynamic_cast<RewardManagerSaveDataCurrency*>(reward.get());
        // Both sides point at config objects, so the comparison is by address; CurrencyOf also
        // fills in a config that has not been looked up yet.
        if (currencyReward == nullptr || CurrencyOf(*reward) != currency) continue;
        const DelayedItemSetting receiving(target, target->GetTarget(targetKey), setting.Animation);
        // The key goes along with the flight so that a receiver of several currencies can tell in
        // OnPieceCompleted which one landed.
        const float duration = AnimateParticles(
            currencyReward->ChangeCount, source.GetEmitSoftPosition(), receiving,
            EachPiece(rewards, reward), WholeSequence(rewards, reward),
            targetKey);
        if (receiving.Animation != nullptr) AnimatePanel(receiving, duration, *receiving.Animation);
    }
    cacheEmulatedList_.clear();
}

std::shared_ptr<IHasEmulatedCurrencyTarget> UICurrency::GetEmulatedTargetInWindow() const {
    // A window that does not implement the interface gives null from the cast, as does no window
    // at all, and TryPlayEmulatedTarget skips both.
    return std::dynamic_pointer_cast<IHasEmulatedCurrencyTarget>(UIManager::Instance()->GetActiveWindow());
}

std::shared_ptr<IHasEmulatedCurrencyTarget> UICurrency::GetEmulatedTargetInPage() const {
    const auto lobby = ILobbyScreens::Current();
    if (lobby == nullptr) return nullptr;
    return std::dynamic_pointer_cast<IHasEmulatedCurrencyTarget>(lobby->GetPage(lobby->CurrentPage()));
}

// ---- handlers

void UICurrency::AnimateSoftCoins(int32_t changeCount, IDelayedRewardEmitSource& source,
                                  const DelayedItemSetting& setting, std::function<void(int32_t)> each,
                                  std::function<void()> whole) {
    // The flight is started first because its length decides how long the bar stays out;
    // AnimateRootShow adds it to the delay before hiding.
    const float duration = AnimateParticles(changeCount, source.GetEmitSoftPosition(), setting, std::move(each),
                                            std::move(whole), std::nullopt);
    AnimateRootShow(duration, currencyAlias_ != nullptr ? currencyAlias_->Soft() : nullptr);
}

void UICurrency::AnimateHardCoins(int32_t changeCount, IDelayedRewardEmitSource& source,
                                  const DelayedItemSetting& setting, std::function<void(int32_t)> each,
                                  std::function<void()> whole) {
    const float duration = AnimateParticles(changeCount, source.GetEmitHardPosition(), setting, std::move(each),
                                            std::move(whole), std::nullopt);
    AnimateRootShow(duration, currencyAlias_ != nullptr ? currencyAlias_->Hard() : nullptr);
}

void UICurrency::AnimateHuntMedal(int32_t changeCount, IDelayedRewardEmitSource& source,
                                  const DelayedItemSetting& setting, std::function<void(int32_t)> each,
                                  std::function<void()> whole) {
    const float duration = AnimateParticles(changeCount, source.GetEmitHuntMedalPosition(), setting, std::move(each),
                                            std::move(whole), std::nullopt);
    const auto medal = setting.Target.lock();
    // AnimateRootShow returns early when other views are already visible and no slide is running,
    // which would leave the medal counter hidden. In that case only the medal's own panel slides
    // in; otherwise the whole bar is handled as for the other currencies.
    if (IsAnyViewVisible() && medal != nullptr && !medal->IsVisible()) {
        if (setting.Animation != nullptr) AnimatePanel(setting, duration, *setting.Animation);
        return;
    }
    AnimateRootShow(duration, currencyAlias_ != nullptr ? currencyAlias_->HuntMedal() : nullptr);
}

void UICurrency::AnimateTalentCurrency(int32_t changeCount, IDelayedRewardEmitSource& source,
                                       const DelayedItemSetting& setting, std::function<void(int32_t)> each,
                                       std::function<void()> whole) {
    const float duration = AnimateParticles(changeCount, source.GetEmitTalentCurrencyPosition(), setting,
                                            std::move(each), std::move(whole), std::nullopt);
    AnimateRootShow(duration, currencyAlias_ != nullptr ? currencyAlias_->TalentCurrency() : nullptr);
}

void UICurrency::AnimateTroopsChest(int32_t changeCount, IDelayedRewardEmitSource& source,
                                    const DelayedItemSetting& setting, std::function<void(int32_t)> each,
                                    std::function<void()> whole) {
    // Chests slide their own panel in and out and leave the bar's root and the other counters
    // where they are.
    AnimateCurrencyMultiPanel(changeCount, source.GetEmitTroopChestPosition(), setting, std::move(each),
                              std::move(whole));
}

void UICurrency::AnimateHeroChest(int32_t changeCount, IDelayedRewardEmitSource& source,
                                  const DelayedItemSetting& setting, std::function<void(int32_t)> each,
                                  std::function<void()> whole) {
    AnimateCurrencyMultiPanel(changeCount, source.GetEmitHeroChestPosition(), setting, std::move(each),
                              std::move(whole));
}

void UICurrency::AnimateCurrencyMultiPanel(int32_t changeCount, Platform::Vector2 emitPosition,
                                           const DelayedItemSetting& setting,
                                           std::function<void(int32_t)> eachItemCallback,
                                           std::function<void()> wholeSequenceCallback) {
    const float duration = AnimateParticles(changeCount, emitPosition, setting, std::move(eachItemCallback),
                                            std::move(wholeSequenceCallback), std::nullopt);
    // The panel's hold time is the length of the flight, so it does not start back before the last
    // icon is done. Without an animation there is nothing to slide by, but the flight's callback
    // for the whole sequence has been scheduled already.
    if (setting.Animation != nullptr) AnimatePanel(setting, duration, *setting.Animation);
}

// ---- the flight

int32_t UICurrency::IconCount(int32_t changeCount, float amountPerElement, int32_t maxCount) {
    // Nothing gained means no icons; from here on at least one is shown.
    if (changeCount < 1) return 0;
    const float perIcon = amountPerElement > 0.0f ? amountPerElement : 1.0f;
    const float upper = static_cast<float>(std::max(maxCount, 1));
    // Clamped first and rounded up after. With 10 per icon and at most 8 icons, a gain of 25 gives
    // 2.5 and so 3 icons, a gain of 3 gives 1 and a gain of 500 gives 8. A non-positive amount per
    // icon counts as 1, and a maximum below 1 as 1.
    return static_cast<int32_t>(std::ceil(std::clamp(static_cast<float>(changeCount) / perIcon, 1.0f, upper)));
}

std::vector<int32_t> UICurrency::IconShares(int32_t changeCount, int32_t iconCount) {
    std::vector<int32_t> shares;
    if (iconCount < 1) return shares;
    const float a = static_cast<float>(changeCount) / static_cast<float>(iconCount);
    const auto whole = static_cast<int32_t>(std::floor(a));
    shares.assign(static_cast<size_t>(iconCount), whole);
    // The tolerance keeps a tiny remnant of the float division from counting as a fraction: 12
    // over 4 icons is 3 and the last icon carries 3 as well.
    shares.back() = std::fabs(a - std::trunc(a)) > 0.001f ? whole + 1 : static_cast<int32_t>(std::trunc(a));
    return shares;
}

// Starts one tween sequence per icon and returns the length of the longest, in seconds, or 0 when
// no icon can be shown. Each icon waits its turn, bursts out around the start while fading in,
// pauses, flies to the target, reports its share and fades out. The whole-sequence callback is
// scheduled in either case, so a missing animation, root or pool costs the picture but not the
// completion of the reward.
float UICurrency::AnimateParticles(int32_t changeCount, Platform::Vector2 emitPosition,
                                   const DelayedItemSetting& setting, std::function<void(int32_t)> eachItemCallback,
                                   std::function<void()> wholeSequenceCallback,
                                   const std::optional<std::string>& emulatedCurrencyKey) {
    const auto* animation = setting.Animation.get();
    auto* root = currencyIconRoot_.Get();
    const int32_t count =
        animation != nullptr ? IconCount(changeCount, animation->ParticleAmountPerElement, animation->ParticleMaxCount) : 0;
    float longest = 0.0f;
    if (count > 0 && root != nullptr && pool_ != nullptr) {
        const auto& rootTransform = root->GetTransform();
        // The emit and target positions are in world space, while the icons are moved by local
        // position under the icon root, so both are converted to that root's space.
        const Platform::Vector3 start = rootTransform.InverseTransformPoint(ToVector3(emitPosition));
        // If the target is gone the icons fly back to where they started, and the crediting goes
        // on as usual.
        Platform::Vector3 end = start;
        if (const auto target = setting.ParticleTarget.lock(); target != nullptr && target->Node() != nullptr) {
            end = rootTransform.InverseTransformPoint(target->Node()->GetTransform().Position());
        }
        int32_t index = 0;
        const auto shares = IconShares(changeCount, count);
        const float fade = animation->ParticleFadeTime;
        const float flight = animation->ParticleMovementTime * animation->ParticleMovementTimeMod;
        auto* pool = pool_.get();
        const std::weak_ptr<IHasEmulatedCurrencyTarget> emulated = setting.EmulatedTarget;
        const bool hasEmulated = !setting.EmulatedTarget.expired();
        // The target's position was read once above, so icons already under way do not follow a
        // target that moves.
        for (const int32_t share : shares) {
            auto icon = pool->Get();
            icon->SetContent(animation->Icon);
            auto& transform = icon->Node()->GetTransform();
            transform.SetLocalPosition(start);
            auto image = icon->Image();
            // Made invisible before the sequence begins, because icons with a later turn would
            // otherwise sit fully drawn at the start point while they wait.
            if (image != nullptr) image->SetColor(Clear);
            transform.SetLocalEulerAngles({0.0f, 0.0f, Platform::EngineRandom::Range(animation->angleFrom, animation->angleTo)});
            Platform::Color tint = White;
            // An empty colour list leaves the icon white, meaning untinted. Indexing by a draw up
            // to size() relies on the integer Range leaving out its upper bound.
            if (!animation->Colors.empty()) {
                tint = animation->Colors[static_cast<size_t>(
                    Platform::EngineRandom::Range(0, static_cast<int32_t>(animation->Colors.size())))];
            }
            Platform::Vector2 direction{Platform::EngineRandom::Value(), Platform::EngineRandom::Value()};
            const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
            // A direction too short to normalise becomes zero, which avoids a division by nearly
            // zero; that icon just fades in at the start point.
            direction = length > 1e-5f ? Platform::Vector2{direction.x / length, direction.y / length}
                                       : Platform::Vector2{0.0f, 0.0f};
            // The burst reaches between a fifth of the range and all of it: a range of 100 gives
            // distances from 20 to 100, so icons do not pile up on the start point.
            const float distance = Platform::EngineRandom::Range(0.2f * animation->ParticleGenerationRange,
                                                                 animation->ParticleGenerationRange);
            const Platform::Vector3 burst{start.x + direction.x * distance, start.y + direction.y * distance, start.z};
            // Icons start one interval apart, in the order of the shares.
            const float t = animation->ParticleGenerationInterval * static_cast<float>(index);

            auto sequence = Platform::Tween::Sequence();
            sequence.Insert(t, Platform::Tween::LocalMove(transform, burst, fade));
            // The colour tween holds the image weakly, so an icon destroyed during the flight is
            // neither kept alive nor written to.
            std::weak_ptr<Platform::Image> weakImage = image;
            auto colorTo = [weakImage](Platform::Color to, float duration) {
                return Platform::Tween::To(
                    [weakImage] {
                        auto held = weakImage.lock();
                        return held != nullptr ? held->GetColor() : Clear;
                    },
                    [weakImage](Platform::Color c) {
                        if (auto held = weakImage.lock()) held->SetColor(c);
                    },
                    to, duration);
            };
            sequence.Insert(t, colorTo(tint, fade));
            // The wait is repeated after the burst, so icons land two intervals apart. With a fade
            // of 0.2, an interval of 0.1 and a flight of 0.5, the first three land at 0.7, 0.9 and
            // 1.1 seconds.
            sequence.AppendInterval(t);
            auto move = Platform::Tween::LocalMove(transform, end, flight);
            // InBack draws the icon slightly away from the target before it speeds up towards it;
            // the overshoot sets how far.
            move.SetEase(Platform::Ease::InBack, animation->ParticleEaseOvershoot);
            sequence.Append(move);
            auto clip = animation->ClipGroup;
            // Landing plays the sound, credits this icon's share and gives the icon back. The
            // callback uses the bar and its pool by plain address, which holds only because
            // OnDestroy kills the sequences by id first.
            sequence.AppendCallback([this, clip, share, each = eachItemCallback, pool, icon] {
                PlaySound(clip);
                if (each) each(share);
                pool->Release(icon);
            });
            sequence.Append(colorTo(Clear, fade));
            // The sum of the steps above: two waits, two fades and the flight. For the third icon
            // with the numbers given at the wait this is 0.4 + 0.4 + 0.5 = 1.3 seconds. It must be
            // changed together with the steps, since the panels and the final callback are timed
            // by it.
            const float total = 2.0f * t + 2.0f * fade + flight;
            if (hasEmulated) {
                // Total minus the last fade is the moment of landing, 1.1 seconds in that example,
                // so the receiver reacts with the credit and not after the fade-out.
                sequence.InsertCallback(total - fade, [emulated, emulatedCurrencyKey] {
                    if (auto target = emulated.lock()) target->OnPieceCompleted(emulatedCurrencyKey);
                });
            }
            sequence.SetId(OwnId());
            longest = std::max(longest, total);
            ++index;
        }
    }
    // Timed by the longest icon, so it comes after each share has been reported; with no icons the
    // delay is 0.
    auto whole = Platform::Tween::DelayedCall(longest, [callback = std::move(wholeSequenceCallback)] {
        if (callback) callback();
    });
    // Given the same id, so destroying the bar also cancels the completion call that is still
    // pending.
    whole.SetId(OwnId());
    return longest;
}

// ---- the bar's slides

bool UICurrency::IsAnyViewVisible() const {
    for (const auto& entry : handlerCurrency_) {
        if (const auto view = entry.Setting->Target.lock(); view != nullptr && view->IsVisible()) return true;
    }
    // The two battle pass counters have no entry in the handler table and are checked apart from
    // it.
    for (const auto* setting : {&BattlePassPointsSettings, &BattlePassArenaPointsSettings}) {
        if (const auto view = setting->Target.lock(); view != nullptr && view->IsVisible()) return true;
    }
    return false;
}

// Changes nothing, it only asks. It looks at the views' own rule and leaves forcing out, because
// during a hide slide the views are still forced and IsVisible would be true for that reason
// alone.
bool UICurrency::UpdateVisibilityToDiscardAnimationAll() const {
    for (const auto& entry : handlerCurrency_) {
        if (const auto view = entry.Setting->Target.lock(); view != nullptr && view->IsContentVisible()) return true;
    }
    return false;
}

void UICurrency::SetForceVisible(AbstractUICurrencyView& view, bool isForce) {
    view.SetIsForceVisible(isForce);
    // Applied at once instead of on the view's next update, so a panel does not slide for a frame
    // with its contents still in the former state.
    view.ForceUpdateVisibility();
}

void UICurrency::SetForceVisibleAll(bool isForce, const Model::Configs::CurrencyConfig* currency) {
    for (const auto& entry : handlerCurrency_) {
        const auto view = entry.Setting->Target.lock();
        if (view == nullptr) continue;
        const bool generic =
            std::find(genericCurrencyView_.begin(), genericCurrencyView_.end(), entry.Currency) != genericCurrencyView_.end();
        // No currency means all views. Otherwise the generic ones and the given one are changed:
        // for the talent currency that is soft, hard and talent, while the medal and chest
        // counters keep their state.
        if (currency == nullptr || generic || entry.Currency == currency) SetForceVisible(*view, isForce);
    }
}

void UICurrency::SetForceReceiveClicksAll(bool receiveClicks, const Model::Configs::CurrencyConfig* currency) {
    for (const auto& entry : handlerCurrency_) {
        const auto view = entry.Setting->Target.lock();
        if (view == nullptr) continue;
        const bool generic =
            std::find(genericCurrencyView_.begin(), genericCurrencyView_.end(), entry.Currency) != genericCurrencyView_.end();
        // The same choice of views as in SetForceVisibleAll, so exactly the counters that were
        // brought out have their buy buttons switched.
        if (currency == nullptr || generic || entry.Currency == currency) view->SetReceiveClicks(receiveClicks);
    }
}

void UICurrency::SetReceiveClicksAll(bool receiveClicks) { SetForceReceiveClicksAll(receiveClicks, nullptr); }

void UICurrency::SetRootPosition(Platform::Vector2 position) {
    if (auto root = CurrencyRoot()) root->SetAnchoredPosition(position);
}

Platform::TweenHandle UICurrency::MoveAnchored(const std::shared_ptr<Platform::RectTransform>& rect, Platform::Vector2 to,
                                               const CurrencyWidgetAnimation& animation) {
    std::weak_ptr<Platform::RectTransform> weak = rect;
    auto tween = Platform::Tween::To(
        [weak] {
            // The getter and the setter hold the rectangle weakly; when it is gone the tween runs
            // out without effect.
            auto held = weak.lock();
            return held != nullptr ? held->AnchoredPosition() : Platform::Vector2{};
        },
        [weak](Platform::Vector2 v) {
            if (auto held = weak.lock()) held->SetAnchoredPosition(v);
        },
        to, animation.TargetTime);
    tween.SetEase(animation.TargetEaseType);
    return tween;
}

void UICurrency::AnimateRootShow(float duration, const Model::Configs::CurrencyConfig* currency) {
    // Set before the early returns below, so a reward that arrives while the bar is out restarts
    // the countdown. A hide delay of 1 second and a flight of 1.3 give 2.3 seconds.
    panelSequenceDelay_ = delayBeforeHide_ + duration;
    // A slide is already under way, so only the views are added to it; restarting would make the
    // bar jump back to its hidden position.
    if (panelSequence_.IsActive()) {
        SetForceVisibleAll(true, currency);
        SetForceReceiveClicksAll(false, currency);
        return;
    }
    // The bar is already in sight, by a window's rule or from an earlier flight still waiting to
    // hide, so there is nothing to slide in.
    if (IsAnyViewVisible()) return;
    const auto root = CurrencyRoot();
    if (root == nullptr || currencyRootAnimation_ == nullptr) return;
    // Marks that this show still owes a hide; Update acts on the countdown only while it is above
    // zero.
    ++panelSequenceFlag_;
    SetForceVisibleAll(true, currency);
    SetForceReceiveClicksAll(false, currency);
    // The bar is put at its hidden position before the tween starts, because at rest it stands at
    // the shown one.
    root->SetAnchoredPosition(currencyRootAnimation_->TargetHidePosition);
    panelSequence_ = Platform::Tween::Sequence();
    panelSequence_.Append(MoveAnchored(root, currencyRootAnimation_->TargetShowPosition, *currencyRootAnimation_));
    panelSequence_.SetId(OwnId());
}

void UICurrency::AnimateRootHide() {
    const auto root = CurrencyRoot();
    if (root == nullptr || currencyRootAnimation_ == nullptr) {
        // With nothing to slide, the end state of the hide is applied directly, so the views do
        // not stay forced with their clicks off.
        SetForceVisibleAll(false, nullptr);
        SetReceiveClicksAll(true);
        return;
    }
    const auto show = currencyRootAnimation_->TargetShowPosition;
    panelSequence_ = Platform::Tween::Sequence();
    panelSequence_.Append(MoveAnchored(root, currencyRootAnimation_->TargetHidePosition, *currencyRootAnimation_));
    // Forcing ends before the root returns to its shown position; the other way round the counters
    // would appear there for a moment. The root has to return because views shown later by their
    // own rule use the same position.
    panelSequence_.AppendCallback([this, show] {
        SetForceVisibleAll(false, nullptr);
        SetRootPosition(show);
    });
    panelSequence_.OnComplete([this] { SetReceiveClicksAll(true); });
    panelSequence_.OnUpdate([this, show] {
        if (!UpdateVisibilityToDiscardAnimationAll()) return;
        // A window that shows currencies opened: the bar stays.
        panelSequence_.Kill();
        // Killing the sequence skips its callback and its completion, so the same clean-up is done
        // here by hand: clicks on, forcing off, root back at the shown position.
        SetReceiveClicksAll(true);
        SetForceVisibleAll(false, nullptr);
        SetRootPosition(show);
    });
    panelSequence_.SetId(OwnId());
}

void UICurrency::Update() {
    panelSequenceDelay_ -= Platform::Time::DeltaTime();
    // The countdown keeps running below zero while the bar is idle; clearing the flag makes the
    // hide start once per show.
    if (panelSequenceDelay_ <= 0.0f && panelSequenceFlag_ > 0) {
        panelSequenceFlag_ = 0;
        AnimateRootHide();
    }
}

void UICurrency::AnimatePanel(const DelayedItemSetting& setting, float duration, const CurrencyWidgetAnimation& animation) {
    const auto view = setting.Target.lock();
    // A counter that is shown by its own rule is already in place and must not be moved away from
    // under the player.
    if (view == nullptr || view->IsContentVisible()) return;
    // The view's address serves only as a key to find its last slide and is not dereferenced, so
    // the entry does not keep the view alive.
    auto found = std::find_if(sequences_.begin(), sequences_.end(),
                              [&view](const auto& entry) { return entry.first == view.get(); });
    // Unless the animation asks for a restart, a second reward leaves the running slide and its
    // hold time as they are.
    if (!animation.IsRestartPanelOnPlaying && found != sequences_.end() && found->second.IsActive()) return;
    const auto rect = view->Rect();
    // Checked before the view is forced or its clicks are turned off, so the exception leaves the
    // view unchanged.
    if (rect == nullptr) throw Ember::ArgumentException("Invalid panel target");
    SetForceVisible(*view, true);
    rect->SetAnchoredPosition(animation.TargetHidePosition);
    view->SetReceiveClicks(false);
    // The old slide is stopped without completing; otherwise both would move the same rectangle,
    // and the old one's end would hide the panel in the middle of the new one.
    if (found != sequences_.end()) found->second.Kill();
    const auto show = animation.TargetShowPosition;
    std::weak_ptr<AbstractUICurrencyView> weakView = view;
    auto sequence = Platform::Tween::Sequence();
    sequence.Append(MoveAnchored(rect, show, animation));
    // The panel stays out for the whole flight. With a slide time of 0.3 and a flight of 1.3
    // seconds the sequence lasts 1.9 seconds.
    sequence.AppendInterval(duration);
    sequence.Append(MoveAnchored(rect, animation.TargetHidePosition, animation));
    // After sliding out, the view is hidden first and then put back at its shown position, ready
    // for when its own rule shows it.
    sequence.AppendCallback([weakView, show] {
        auto held = weakView.lock();
        if (held == nullptr) return;
        SetForceVisible(*held, false);
        if (auto r = held->Rect()) r->SetAnchoredPosition(show);
    });
    sequence.OnComplete([weakView] {
        if (auto held = weakView.lock()) held->SetReceiveClicks(true);
    });
    // The update callback has to stop the very sequence it belongs to, so it gets a shared handle
    // that is filled in after the callbacks are set.
    auto handle = std::make_shared<Platform::SequenceHandle>();
    sequence.OnUpdate([weakView, show, handle] {
        auto held = weakView.lock();
        if (held == nullptr || !held->IsContentVisible()) return;
        // The view's own rule has taken over during the slide. The kill skips the remaining steps,
        // so position, forcing and clicks are settled in the lines that follow.
        handle->Kill();
        if (auto r = held->Rect()) r->SetAnchoredPosition(show);
        SetForceVisible(*held, false);
        // Shown by its own rule now: its buy button works again.
        held->SetReceiveClicks(true);
    });
    sequence.SetId(OwnId());
    *handle = sequence;
    // Replacing the entry in place keeps one slide per view, which the search above relies on.
    if (found != sequences_.end()) {
        found->second = sequence;
    } else {
        sequences_.emplace_back(view.get(), sequence);
    }
}

void UICurrency::PlaySound(const std::shared_ptr<const AudioClipsGroup>& group) {
    // A player set on the bar takes over completely and also receives null groups; the null check
    // below concerns only the audio service.
    if (soundPlayer_) {
        soundPlayer_(group);
        return;
    }
    if (group == nullptr) return;
    if (auto audio = FindService<AudioManager>(ServiceLocator::Instance())) audio->PlaySFX(group);
}

// ---- layout members

const Platform::SerializedMembers<UICurrency>& UICurrency::Serialized() {
    using M = Platform::SerializedMembers<UICurrency>;
    // The strings are the names the layout data is read by, so they are independent of the C++
    // names and must keep their exact spelling, including ChestHeroSettingss.
    static const M members{M::Member<&UICurrency::currencyIconRoot_>("_currencyIconRoot"),
                           M::Member<&UICurrency::delayedItemIconTemplate_>("_delayedItemIconTemplate"),
                           M::Member<&UICurrency::currencyRoot_>("_currencyRoot"),
                           M::Member<&UICurrency::currencyRootAnimation_>("_currencyRootAnimation"),
                           M::Member<&UICurrency::delayBeforeHide_>("_delayBeforeHide"),
                           M::Member<&UICurrency::SoftCurrencySettings>("SoftCurrencySettings"),
                           M::Member<&UICurrency::HardCurrencySettings>("HardCurrencySettings"),
                           M::Member<&UICurrency::HuntPointsCurrencySettings>("HuntPointsCurrencySettings"),
                           M::Member<&UICurrency::TalentCurrencySettings>("TalentCurrencySettings"),
                           M::Member<&UICurrency::ChestTroopsSettings>("ChestTroopsSettings"),
                           M::Member<&UICurrency::ChestHeroSettingss>("ChestHeroSettingss"),
                           M::Member<&UICurrency::BattlePassPointsSettings>("BattlePassPointsSettings"),
                           M::Member<&UICurrency::BattlePassArenaPointsSettings>("BattlePassArenaPointsSettings"),
                           M::Member<&UICurrency::arenaRatingPointsSettings_>("_arenaRatingPointsSettings"),
                           M::Member<&UICurrency::RouletteSpinSettings>("RouletteSpinSettings"),
                           M::Member<&UICurrency::BadgesX2Settings>("BadgesX2Settings")};
    return members;
}

void RegisterCurrencyBarTypes() {
    static std::once_flag once;
    // Registers the bar together with its icons, its animation settings and the counters placed on
    // it; later calls do nothing.
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<CurrencyWidgetAnimation>();
        Platform::ResourceTypes::Register<UIDelayedItemIcon>();
        Platform::ResourceTypes::Register<UICurrency>();
        Platform::ResourceTypes::Register<UICurrencyViewSoft>();
        Platform::ResourceTypes::Register<UICurrencyViewHard>();
        Platform::ResourceTypes::Register<UICurrencyViewHuntMedal>();
        Platform::ResourceTypes::Register<UICurrencyViewTalentCurrency>();
        Platform::ResourceTypes::Register<UICurrencyViewLibraryKeys>();
        Platform::ResourceTypes::Register<UICurrencyViewBattlePassExperience>();
        Platform::ResourceTypes::Register<UICurrencyViewBattlePassArenaExperience>();
        Platform::ResourceTypes::Register<UIFloorsCompleted>();
    });
}

}  // namespace Client
