/*
 * Turns rewards granted under a placement into icon flights that credit counters as they land.
 * TryPlayAnimationEvent is the entry. Behind it, separate private paths for currencies, battle
 * pass, arena rating and emulated targets pair a reward with a DelayedItemSetting, which names the
 * landing target and the shared CurrencyWidgetAnimation holding the timings. AnimateParticles
 * returns the flight's duration, a value of the kind AnimateRootShow and AnimatePanel take, so
 * panel movement can be timed to the icons. Targets are held weakly and may vanish during a
 * flight.
 */
#pragma once
// The currency bar of the lobby and every reward flying into it. A caller that granted a
// reward through the client reward manager (as delayed rewards under a placement) calls
// TryPlayAnimationEvent; the bar flies a few pooled icons per reward from the emit source to
// the matching counter, or to a window's or page's own counter, and credits the reward piece
// by piece as the icons land. It slides in for the flight when none of its counters shows.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/UIBase.h"
#include "platform/Color.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector2.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "services/economy/IRewardManager.h"

namespace Model::Configs {
class CurrencyConfig;
}
namespace Meta::Managers {
class CurrencyAlias;
}
namespace Platform {
class Image;
class RectTransform;
class Sprite;
}  // namespace Platform

namespace Client {

// These types stay incomplete here, which is enough for shared_ptr, weak_ptr and raw pointer
// members. The pool is held by unique_ptr, which needs the full type wherever it is destroyed.
class AbstractUICurrencyView;
class AudioClipsGroup;
class IHasEmulatedCurrencyTarget;
template <typename T>
class ComponentObjectPoolSceneNode;

// How one kind of reward flies and how a panel slides.
class CurrencyWidgetAnimation final : public Platform::Resource {
public:
    Platform::Vector2 TargetHidePosition;
    Platform::Vector2 TargetShowPosition;
    float TargetTime = 0.3f;
    Platform::Ease TargetEaseType = Platform::Ease::OutQuad;
    // This and ParticleMaxCount have the types of IconCount's last two parameters. With the
    // default maximum, a reward of 1000 flies as at most 10 icons, and IconShares then gives each
    // of them 100.
    float ParticleAmountPerElement = 10.0f;
    int32_t ParticleMaxCount = 10;
    float ParticleGenerationRange = 50.0f;
    float ParticleFadeTime = 0.1f;
    float ParticleGenerationInterval = 0.05f;
    float ParticleMovementTime = 0.5f;
    float ParticleMovementTimeMod = 1.0f;
    float ParticleEaseOvershoot = 1.70158f;
    // Null until assigned, just as Colors starts empty, so code that uses either has to cope with
    // an asset that leaves them out.
    std::shared_ptr<const Platform::Sprite> Icon;
    std::vector<Platform::Color> Colors;
    float angleFrom = 0.0f;
    float angleTo = 0.0f;
    std::shared_ptr<const AudioClipsGroup> ClipGroup;
    bool IsRestartPanelOnPlaying = true;

    static const Platform::SerializedMembers<CurrencyWidgetAnimation>& Serialized();
};

// One flying icon.
class UIDelayedItemIcon final : public UIBase {
public:
    UIDelayedItemIcon();
    ~UIDelayedItemIcon() override;
    std::shared_ptr<Platform::RectTransform> Rect() const;
    // Locks the weak reference on each call, so the result is null when no image was bound or it
    // has been destroyed. Inside this class the plain name Image means this method, which is why
    // the type is written with its namespace.
    std::shared_ptr<Platform::Image> Image() const { return imageIcon_.lock(); }
    // The sprite at its native size.
    void SetContent(const std::shared_ptr<const Platform::Sprite>& sprite);
    static const Platform::SerializedMembers<UIDelayedItemIcon>& Serialized();

private:
    std::weak_ptr<Platform::Image> imageIcon_;
};

// Where one kind of reward lands: a counter of the bar, or a window's or page's own target.
struct DelayedItemSetting {
    DelayedItemSetting() = default;
    // The two constructors differ in the first argument alone, so a literal nullptr there is
    // ambiguous; pass a typed empty pointer instead.
    DelayedItemSetting(const std::shared_ptr<AbstractUICurrencyView>& target,
                       const std::shared_ptr<Platform::RectTransform>& particleTarget,
                       std::shared_ptr<const CurrencyWidgetAnimation> animation);
    DelayedItemSetting(const std::shared_ptr<IHasEmulatedCurrencyTarget>& emulatedTarget,
                       const std::shared_ptr<Platform::RectTransform>& particleTarget,
                       std::shared_ptr<const CurrencyWidgetAnimation> animation);

    // The three weak references keep no view, window or page alive. Lock them at the moment of
    // use, not just when the flight starts, because a page can close while icons are in the air.
    // Animation is a strong reference, so the timings outlast the target.
    std::weak_ptr<AbstractUICurrencyView> Target;
    std::weak_ptr<IHasEmulatedCurrencyTarget> EmulatedTarget;
    std::weak_ptr<Platform::RectTransform> ParticleTarget;
    std::shared_ptr<const CurrencyWidgetAnimation> Animation;

    static const Platform::SerializedMembers<DelayedItemSetting>& Serialized();
};

class UICurrency final : public UIBase, public ICurrencyFlyIn {
public:
    using DelayedReward = Meta::Managers::IRewardManager::DelayedReward;
    using AnimationHandler = void (UICurrency::*)(int32_t changeCount, IDelayedRewardEmitSource& source,
                                                  const DelayedItemSetting& setting,
                                                  std::function<void(int32_t)> eachItemCallback,
                                                  std::function<void()> wholeSequenceCallback);

    // Holds both arguments of TryPlayAnimationEvent, so a request can be replayed later. The
    // source is a raw pointer and is not owned: it must stay alive for as long as its entry may
    // still be used.
    struct WaitBufferEntry {
        Meta::Core::PlacementTokenPtr Placement;
        IDelayedRewardEmitSource* DelayedRewardEmitSource = nullptr;
    };

    UICurrency();
    // Must be defined where ComponentObjectPoolSceneNode is complete, because destroying pool_
    // needs the full type. The constructor has the same need, as it destroys the members already
    // built if it throws.
    ~UICurrency() override;

    // The live bar, or null.
    static UICurrency* Instance();

    bool TryPlayAnimationEvent(const Meta::Core::PlacementTokenPtr& placement,
                               IDelayedRewardEmitSource& delayedRewardEmitSource) override;
    void SetWaitBuffer(bool isWait) override;

    // Icon count and shares of one reward: every icon but the last floor(a), a = count / n.
    static int32_t IconCount(int32_t changeCount, float amountPerElement, int32_t maxCount);
    // iconCount must be at least 1, since it is the divisor. A count of 10 over 3 icons gives a =
    // 3.33, so the first two carry 3 and the last has to carry 4 for the full reward to arrive. A
    // count of 2 over 3 icons gives floor(0.67) = 0, so the last icon carries everything.
    static std::vector<int32_t> IconShares(int32_t changeCount, int32_t iconCount);

    // The flight; gives its duration.
    float AnimateParticles(int32_t changeCount, Platform::Vector2 emitPosition, const DelayedItemSetting& setting,
                           std::function<void(int32_t)> eachItemCallback, std::function<void()> wholeSequenceCallback,
                           const std::optional<std::string>& emulatedCurrencyKey);
    void AnimateRootShow(float duration, const Model::Configs::CurrencyConfig* currency);
    void AnimatePanel(const DelayedItemSetting& setting, float duration, const CurrencyWidgetAnimation& animation);

    // Tests and the bar's own views.
    DelayedItemSetting SoftCurrencySettings;
    DelayedItemSetting HardCurrencySettings;
    DelayedItemSetting HuntPointsCurrencySettings;
    DelayedItemSetting TalentCurrencySettings;
    DelayedItemSetting ChestTroopsSettings;
    DelayedItemSetting ChestHeroSettingss;
    DelayedItemSetting BattlePassPointsSettings;
    DelayedItemSetting BattlePassArenaPointsSettings;
    DelayedItemSetting RouletteSpinSettings;
    DelayedItemSetting BadgesX2Settings;

    int32_t PanelSequenceFlag() const { return panelSequenceFlag_; }
    float PanelSequenceDelay() const { return panelSequenceDelay_; }
    bool IsPanelSequencePlaying() const { return panelSequence_.IsActive(); }
    bool IsWaitBuffer() const { return isWaitBuffer_; }
    // A reference to the live vector, not a snapshot: iterators and elements taken from it become
    // invalid when entries are added or removed.
    const std::vector<WaitBufferEntry>& Buffer() const { return buffer_; }
    std::shared_ptr<Platform::RectTransform> CurrencyRoot() const;
    std::shared_ptr<Platform::RectTransform> CurrencyIconRoot() const;
    int32_t IconsInUse() const;
    // Sound effects go here instead of the audio manager.
    void SetSoundPlayer(std::function<void(const std::shared_ptr<const AudioClipsGroup>&)> player) {
        soundPlayer_ = std::move(player);
    }

    static const Platform::SerializedMembers<UICurrency>& Serialized();

protected:
    void Initialize() override;
    void OnDestroy() override;
    void Update() override;

private:
    // Neither pointer is owned. The config and the setting must outlive the table, and a setting
    // that is changed in place is seen through its entry without rebuilding the table.
    struct HandlerEntry {
        const Model::Configs::CurrencyConfig* Currency;
        AnimationHandler Handler;
        DelayedItemSetting* Setting;
    };

    void Install();
    // The handlers by currency, once the currency roles can be read.
    void BuildHandlers();
    void TryPlayCurrency(const Meta::Core::PlacementTokenPtr& placement, IDelayedRewardEmitSource& source);
    void TryPlayBattlePass(const Meta::Core::PlacementTokenPtr& placement, IDelayedRewardEmitSource& source,
                           const DelayedItemSetting& setting, const std::string& passType);
    void TryPlayArenaRating(const Meta::Core::PlacementTokenPtr& placement, IDelayedRewardEmitSource& source);
    void TryPlayEmulatedTarget(const std::shared_ptr<IHasEmulatedCurrencyTarget>& target,
                               const Meta::Core::PlacementTokenPtr& placement, IDelayedRewardEmitSource& source,
                               const Model::Configs::CurrencyConfig* currency, const DelayedItemSetting& setting,
                               const std::string& targetKey);
    std::shared_ptr<IHasEmulatedCurrencyTarget> GetEmulatedTargetInWindow() const;
    std::shared_ptr<IHasEmulatedCurrencyTarget> GetEmulatedTargetInPage() const;

    // These six methods share the AnimationHandler signature, so they can sit in the handler
    // table. Changing the parameters of one means changing the alias and the others too.
    void AnimateSoftCoins(int32_t, IDelayedRewardEmitSource&, const DelayedItemSetting&, std::function<void(int32_t)>,
                          std::function<void()>);
    void AnimateHardCoins(int32_t, IDelayedRewardEmitSource&, const DelayedItemSetting&, std::function<void(int32_t)>,
                          std::function<void()>);
    void AnimateHuntMedal(int32_t, IDelayedRewardEmitSource&, const DelayedItemSetting&, std::function<void(int32_t)>,
                          std::function<void()>);
    void AnimateTalentCurrency(int32_t, IDelayedRewardEmitSource&, const DelayedItemSetting&,
                               std::function<void(int32_t)>, std::function<void()>);
    void AnimateTroopsChest(int32_t, IDelayedRewardEmitSource&, const DelayedItemSetting&,
                            std::function<void(int32_t)>, std::function<void()>);
    void AnimateHeroChest(int32_t, IDelayedRewardEmitSource&, const DelayedItemSetting&, std::function<void(int32_t)>,
                          std::function<void()>);
    // Takes a position where the handlers take an emit source, so it cannot be stored as an
    // AnimationHandler; a caller has to work out the emit position first.
    void AnimateCurrencyMultiPanel(int32_t changeCount, Platform::Vector2 emitPosition, const DelayedItemSetting& setting,
                                   std::function<void(int32_t)> eachItemCallback,
                                   std::function<void()> wholeSequenceCallback);

    void AnimateRootHide();
    void SetForceVisibleAll(bool isForce, const Model::Configs::CurrencyConfig* currency);
    void SetForceReceiveClicksAll(bool receiveClicks, const Model::Configs::CurrencyConfig* currency);
    void SetReceiveClicksAll(bool receiveClicks);
    // Being const, it cannot change the bar's own fields, but it can still act on the views
    // reached through the settings' weak pointers.
    bool UpdateVisibilityToDiscardAnimationAll() const;
    bool IsAnyViewVisible() const;
    static void SetForceVisible(AbstractUICurrencyView& view, bool isForce);
    void SetRootPosition(Platform::Vector2 position);
    Platform::TweenHandle MoveAnchored(const std::shared_ptr<Platform::RectTransform>& rect, Platform::Vector2 to,
                                       const CurrencyWidgetAnimation& animation);
    void PlaySound(const std::shared_ptr<const AudioClipsGroup>& group);
    std::shared_ptr<Meta::Managers::IRewardManager> Rewards() const;
    const Model::Configs::CurrencyConfig* CurrencyOf(DelayedReward& reward) const;
    Platform::TweenId OwnId() const;

    // Layout data.
    Platform::NodeHandle currencyIconRoot_;
    std::shared_ptr<const Platform::NodeTemplate> delayedItemIconTemplate_;
    Platform::NodeHandle currencyRoot_;
    std::shared_ptr<const CurrencyWidgetAnimation> currencyRootAnimation_;
    float delayBeforeHide_ = 1.0f;
    DelayedItemSetting arenaRatingPointsSettings_;

    int32_t panelSequenceFlag_ = 0;
    bool isWaitBuffer_ = false;
    std::vector<WaitBufferEntry> buffer_;
    std::unique_ptr<ComponentObjectPoolSceneNode<UIDelayedItemIcon>> pool_;
    std::vector<HandlerEntry> handlerCurrency_;
    std::vector<const Model::Configs::CurrencyConfig*> genericCurrencyView_;
    // The view pointer serves as a key and keeps nothing alive, so an entry can outlast its view;
    // do not dereference the key without knowing that the view still exists.
    std::vector<std::pair<const AbstractUICurrencyView*, Platform::SequenceHandle>> sequences_;
    // The four lists hold strong references, so a reward left in one stays alive until the list is
    // cleared or refilled. Keeping them apart lets one path fill its list without disturbing
    // another's.
    std::vector<std::shared_ptr<DelayedReward>> cacheCurrencyList_;
    std::vector<std::shared_ptr<DelayedReward>> cacheBattlePassList_;
    std::vector<std::shared_ptr<DelayedReward>> cacheArenaRatingPoints_;
    std::vector<std::shared_ptr<DelayedReward>> cacheEmulatedList_;
    Platform::SequenceHandle panelSequence_;
    float panelSequenceDelay_ = 0.0f;
    std::shared_ptr<Meta::Managers::CurrencyAlias> currencyAlias_;
    // Empty until SetSoundPlayer is called. Calling an empty std::function throws, so it has to be
    // tested before use.
    std::function<void(const std::shared_ptr<const AudioClipsGroup>&)> soundPlayer_;
    // A strong reference, so the earlier object stays alive at least as long as the bar holds it.
    std::shared_ptr<ICurrencyFlyIn> previousFlyIn_;
    bool installed_ = false;
};

// Registers the bar's component and asset types with the resource types.
void RegisterCurrencyBarTypes();

}  // namespace Client

// The strings are written by hand beside the C++ names, so renaming a class does not change its
// registered name.
EMBER_TYPE_NAME(Client::CurrencyWidgetAnimation, "Client.CurrencyWidgetAnimation")
EMBER_TYPE_NAME(Client::UIDelayedItemIcon, "Client.UIDelayedItemIcon")
EMBER_TYPE_NAME(Client::DelayedItemSetting, "Client.DelayedItemSetting")
EMBER_TYPE_NAME(Client::UICurrency, "Client.UICurrency")
