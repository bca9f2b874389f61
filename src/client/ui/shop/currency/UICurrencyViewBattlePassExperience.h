/*
 * Splits the pass bar into an abstract base, which holds the display logic and layout fields, and
 * two final views that supply the manager, client, pass type and click action. The base calls
 * those hooks whenever it needs data, so a new kind of pass mainly has to implement them and its
 * visibility rule. Pass types are only forward declared here, which is why the getters that
 * convert to a base pointer are defined in the source file.
 */
#pragma once
// The two pass progress bars: the level, the experience inside it against the level's step
// (run scaled, so the bar moves between whole points), the season's time left, the next
// reward with a glow while rewards wait, a badge, and a button to the pass window.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "client/core/events/LobbyIdentifiers.h"
#include "client/ui/shop/currency/AbstractUICurrencyView.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class BattlepassTypeConfig;
}
namespace Meta::Managers {
class AbstractBattlePassManager;
class BattlePassManager;
class BattlePassArenaManager;
}  // namespace Meta::Managers
namespace Meta::BusEvents::BattlePass {
class EventBattlePassActivated;
class EventBattlePassRewardGathered;
class EventBattlePassExperienceChanged;
}  // namespace Meta::BusEvents::BattlePass
namespace Platform {
class Canvas;
}

namespace Client::Arena {
class IBattlePassServiceClient;
class BattlePassServiceClient;
class BattlePassArenaServiceClient;
}  // namespace Client::Arena

namespace Client {

class UIReminder;
class UIReward;

// Works for both passes because it reaches pass data only through the four pure virtual members
// below. The first three pointers among their results may be null, as may the type, and the base
// checks before use.
class AbstractUICurrencyViewBattlePassExperience : public AbstractUICurrencyViewProgressBar {
public:
    static constexpr const char* SeasonEndsCaptionKey = "caption_battlepass_season_ends";
    // Counted in frames, not seconds, so the refresh rate of the caption follows the frame rate.
    static constexpr int32_t SeasonCaptionFrames = 15;
    // The drawing order of a forced bar, above open windows.
    static constexpr int32_t ForcedSortingOrder = 999;

    ~AbstractUICurrencyViewBattlePassExperience() override;

    virtual Meta::Managers::AbstractBattlePassManager* BattlePassManager() const = 0;
    virtual Arena::IBattlePassServiceClient* BattlePassServiceClient() const = 0;
    virtual void ButtonOpenBattlePassClicked() = 0;
    virtual const Model::Configs::BattlepassTypeConfig* BattlePassType() const = 0;

    // Reports the last requested state, whether or not a canvas could be attached.
    bool IsForceVisible() const override { return isForceVisible_; }
    void SetIsForceVisible(bool value) override;
    int32_t GetAmount() const override;
    void UpdatePerFrame() override;
    void RefreshContent(int32_t prevAmount) override;
    void OnUpdateAnimation(int32_t current) override;
    int32_t GetCurrent(int32_t current) const override;
    int32_t GetNext(int32_t current) const override;

    void SetLockedMode(bool isLocked);
    void UpdateBattlePassRewards();
    // Passing true updates at once; false applies the frame interval and skips a hidden caption.
    void UpdateSeasonCaption(bool force);
    int32_t SliderResolutionScale() const { return sliderResolutionScale_; }

protected:
    AbstractUICurrencyViewBattlePassExperience();
    void Initialize() override;
    void Activate() override;
    void Subscribe() override;
    void Unsubscribe() override;
    // The first eligible reward level, -1 without one.
    int32_t FirstEligibleLevel() const;

    // Layout references are weak: the view does not keep these elements alive, and each use locks
    // the pointer and skips a missing element.
    std::weak_ptr<Platform::Label> captionSeasonEnds_;
    std::weak_ptr<Platform::Label> captionLevel_;
    // Slider steps per experience point: at 10, one point is crossed in ten steps. It must not be
    // 0, and Initialize replaces a zero by 1.
    int32_t sliderResolutionScale_ = 10;
    std::vector<Platform::NodeHandle> rewardEffects_;
    std::weak_ptr<UIReminder> reminder_;
    std::weak_ptr<UIReward> reward_;
    std::weak_ptr<UIButton> buttonBattlePass_;
    // Applied once at the end of Initialize; later changes go through SetLockedMode.
    bool initialGrayMode_ = false;
    Platform::NodeHandle rewardDefault_;
    Platform::NodeHandle rewardLocked_;

    // Must match the divisor in UpdateAnimationTween, so both use the same field.
    int32_t Scale() const override { return sliderResolutionScale_; }
    // Between whole experience points.
    void UpdateAnimationTween(int32_t value) override;

private:
    void OnActivated(Meta::BusEvents::BattlePass::EventBattlePassActivated& event);
    void OnRewardGathered(Meta::BusEvents::BattlePass::EventBattlePassRewardGathered& event);
    void OnExperienceChanged(Meta::BusEvents::BattlePass::EventBattlePassExperienceChanged& event);

    bool isForceVisible_ = false;
    // Set while the bar is forced to the front, and null otherwise.
    std::shared_ptr<Platform::Canvas> forcedCanvas_;
    // True between Subscribe and Unsubscribe, so the bus handlers are added and removed in pairs.
    bool subscribed_ = false;
};

// Appears by lobby state: active pass, screen, page and open windows all count, unless it is set
// to be always visible.
class UICurrencyViewBattlePassExperience final : public AbstractUICurrencyViewBattlePassExperience {
public:
    UICurrencyViewBattlePassExperience();
    ~UICurrencyViewBattlePassExperience() override;

    Meta::Managers::AbstractBattlePassManager* BattlePassManager() const override;
    Arena::IBattlePassServiceClient* BattlePassServiceClient() const override;
    void ButtonOpenBattlePassClicked() override;
    const Model::Configs::BattlepassTypeConfig* BattlePassType() const override;
    bool IsContentVisible() const override;

    void SetAlwaysVisible(bool value) { isAlwaysVisible_ = value; }
    void SetPageIdentifiers(std::vector<PageIdentifier> pages) { pageIdentifiers_ = std::move(pages); }

    static const Platform::SerializedMembers<UICurrencyViewBattlePassExperience>& Serialized();

private:
    bool isAlwaysVisible_ = false;
    // Starts with the main page alone. An empty list hides the bar unless the always visible flag
    // is set.
    std::vector<PageIdentifier> pageIdentifiers_{PageIdentifier::Main};
    // Mutable because the const getters fill these caches on first success.
    mutable std::shared_ptr<Meta::Managers::BattlePassManager> manager_;
    mutable std::shared_ptr<Arena::BattlePassServiceClient> client_;
};

// Differs from the normal view in its services, its click action and its visibility, which ignores
// the lobby state.
class UICurrencyViewBattlePassArenaExperience final : public AbstractUICurrencyViewBattlePassExperience {
public:
    UICurrencyViewBattlePassArenaExperience();
    ~UICurrencyViewBattlePassArenaExperience() override;

    Meta::Managers::AbstractBattlePassManager* BattlePassManager() const override;
    Arena::IBattlePassServiceClient* BattlePassServiceClient() const override;
    void ButtonOpenBattlePassClicked() override;
    const Model::Configs::BattlepassTypeConfig* BattlePassType() const override;
    // Depends on the flag alone, so the bar stays hidden by default until the layout or
    // SetAlwaysVisible turns it on.
    bool IsContentVisible() const override { return isAlwaysVisible_; }

    void SetAlwaysVisible(bool value) { isAlwaysVisible_ = value; }

    static const Platform::SerializedMembers<UICurrencyViewBattlePassArenaExperience>& Serialized();

private:
    bool isAlwaysVisible_ = false;
    // Filled lazily by the const getter, and shared ownership keeps the manager alive while this
    // view holds it.
    mutable std::shared_ptr<Meta::Managers::BattlePassArenaManager> manager_;
    mutable std::shared_ptr<Arena::BattlePassArenaServiceClient> client_;
};

}  // namespace Client

// Placed outside the namespace, so the types are written with their full names.
EMBER_TYPE_NAME(Client::UICurrencyViewBattlePassExperience, "Client.UICurrencyViewBattlePassExperience")
EMBER_TYPE_NAME(Client::UICurrencyViewBattlePassArenaExperience, "Client.UICurrencyViewBattlePassArenaExperience")
