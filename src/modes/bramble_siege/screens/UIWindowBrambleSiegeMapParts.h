/*
 * Declares the components that make up the chapter map and its reward track. Settings and markers
 * are plain data read from the location template, while flags, rewards and cells are UI elements
 * whose owner pushes content into them. Serialized fields are the parts bound by name; the
 * remaining fields are filled by SetContent and its companions and hold defaults until then. Scene
 * parts are held through weak pointers or node handles, so each use has to cope with a part that
 * is absent. Config objects are held as raw pointers and must outlive the elements that show them.
 */
#pragma once
// The parts of the chapter map: the drag range and the level markers that the chapter's
// location template carries, the level flags over the rendered model, and the reward track's
// list cells with their free and paid rewards.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIEvent.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class BsChapterConfig;
class BsLocationConfig;
class RouletteLevelConfig;
}  // namespace Model::Configs
namespace Meta::BusEvents {
class EventRewardLineDelayed;
}
namespace Platform {
class Image;
class Label;
class RectTransform;
class Slider;
class Sprite;
class Transform;
}  // namespace Platform
namespace Client {
class ResourceObjectCameraFollower;
class SwitchDrag;
class UIButton;
class UIDelayedRewardEmitSource;
class UIReward;
}  // namespace Client

namespace BrambleSiege::Screens {

class UIWindowBrambleSiegeMapInstanceSettings;
class UIWindowBrambleSiegeMapFlagMarker;
class UIWindowBrambleSiegeMapFlag;
class UIWindowBrambleSiegeMapReward;
class UIWindowBrambleSiegeMapScrollElement;

}  // namespace BrambleSiege::Screens

// The macro takes fully qualified names at global scope, so the forward declarations above have to
// come before it.
EMBER_TYPE_NAME(BrambleSiege::Screens::UIWindowBrambleSiegeMapInstanceSettings,
                "BrambleSiege.Screens.UIWindowBrambleSiegeMapInstanceSettings")
EMBER_TYPE_NAME(BrambleSiege::Screens::UIWindowBrambleSiegeMapFlagMarker, "BrambleSiege.Screens.UIWindowBrambleSiegeMapFlagMarker")
EMBER_TYPE_NAME(BrambleSiege::Screens::UIWindowBrambleSiegeMapFlag, "BrambleSiege.Screens.UIWindowBrambleSiegeMapFlag")
EMBER_TYPE_NAME(BrambleSiege::Screens::UIWindowBrambleSiegeMapReward, "BrambleSiege.Screens.UIWindowBrambleSiegeMapReward")
EMBER_TYPE_NAME(BrambleSiege::Screens::UIWindowBrambleSiegeMapScrollElement,
                "BrambleSiege.Screens.UIWindowBrambleSiegeMapScrollElement")

namespace BrambleSiege::Screens {

// On the root of a chapter's location template: the local Y range of the dragged map.
class UIWindowBrambleSiegeMapInstanceSettings final : public Platform::Component {
public:
    UIWindowBrambleSiegeMapInstanceSettings();
    ~UIWindowBrambleSiegeMapInstanceSettings() override;
    // Both limits default to 0, so a template that sets neither describes a range with no room to
    // move.
    float MinY = 0.0f;
    float MaxY = 0.0f;
    static const Platform::SerializedMembers<UIWindowBrambleSiegeMapInstanceSettings>& Serialized();
};

// One per level inside the location template; its transform is the flag's anchor.
class UIWindowBrambleSiegeMapFlagMarker final : public Platform::Component {
public:
    UIWindowBrambleSiegeMapFlagMarker();
    ~UIWindowBrambleSiegeMapFlagMarker() override;
    int32_t Level() const { return level_; }
    static const Platform::SerializedMembers<UIWindowBrambleSiegeMapFlagMarker>& Serialized();

private:
    // Stays 0 unless the template sets it, and 0 lies below FirstLocationLevel, so an unset marker
    // matches no regular level.
    int32_t level_ = 0;
};

// Shows one location as a flag that tracks a marker in the model. It owns neither the marker, the
// viewport nor the follower, and merely stops moving when one of them goes away.
class UIWindowBrambleSiegeMapFlag final : public Client::UIBase {
public:
    static constexpr int32_t MaxStarsCount = 3;
    // The level that needs no predecessor: it is open at once, and it is the current one while
    // nothing in the chapter is completed.
    static constexpr int32_t FirstLocationLevel = 1;

    UIWindowBrambleSiegeMapFlag();
    ~UIWindowBrambleSiegeMapFlag() override;

    // May be called again to refresh the flag, since stars and states are computed here and
    // nowhere else. It also moves the flag to its marker immediately.
    void SetContent(const std::shared_ptr<Client::ResourceObjectCameraFollower>& follower, Platform::Transform& marker,
                    const std::shared_ptr<Platform::RectTransform>& viewport,
                    const Model::Configs::BsLocationConfig& location);
    // A drag that starts on the flag goes to that object.
    void SetDragTarget(Platform::SceneNode* target);
    // True for at most one level number in a chapter, the one after the highest completed level,
    // and for none when the chapter is finished.
    bool IsCurrent() const { return isCurrent_; }
    // True for each level that may be opened, which includes completed ones. It therefore holds
    // for several flags at once, unlike IsCurrent.
    bool IsActive() const { return isActive_; }
    // Null until SetContent has run.
    const Model::Configs::BsLocationConfig* Location() const { return location_; }
    void Click();

    static const Platform::SerializedMembers<UIWindowBrambleSiegeMapFlag>& Serialized();

protected:
    void Initialize() override;
    void LateUpdate() override;

private:
    void FollowMarker();

    Platform::NodeHandle activeMode_;
    Platform::NodeHandle inactiveMode_;
    // The order matters: images are filled from the front, so the first entry is the first star to
    // light up. The number of entries decides how many stars can be shown.
    std::vector<std::weak_ptr<Platform::Image>> stars_;
    std::shared_ptr<const Platform::Sprite> starEmpty_;
    std::shared_ptr<const Platform::Sprite> starFilled_;
    // Its click flag follows isActive_, and its ordinary and locked clicks both end in Click.
    std::weak_ptr<Client::UIButton> button_;
    Platform::NodeHandle glow_;
    Platform::NodeHandle arrow_;
    std::weak_ptr<Platform::Label> captionLevel_;
    std::weak_ptr<Client::SwitchDrag> switchDrag_;

    // Not owned. It is handed to the missions popup on a click, so it has to remain valid as long
    // as the flag can be tapped.
    const Model::Configs::BsLocationConfig* location_ = nullptr;
    bool isCurrent_ = false;
    bool isActive_ = false;
    // This, the marker and the viewport are needed together to compute a position; if any one is
    // missing the flag keeps its last place.
    std::weak_ptr<Client::ResourceObjectCameraFollower> follower_;
    Platform::NodeHandle marker_;
    std::weak_ptr<Platform::RectTransform> viewport_;
};

// One reward of a cell, used for both tracks. It does not know which track it serves: the cell
// tells it what to show and adds the track to the events it raises.
class UIWindowBrambleSiegeMapReward final : public Client::UIBase {
public:
    UIWindowBrambleSiegeMapReward();
    ~UIWindowBrambleSiegeMapReward() override;

    void SetContent(const Model::Configs::RouletteLevelConfig& row, int32_t level);
    // Swaps the claim buttons for the element button and back, so exactly one of the two kinds is
    // switched on after each call.
    void SetClaimAvailable(bool isAvailable);
    // Independent of SetClaimAvailable. Callers have to set both, as ClaimClick and the cell's
    // SetContent do, to keep a gathered reward from also offering a claim.
    void SetRewardGathered(bool isGathered);
    void SetPremiumLocked(bool isLocked);
    int32_t Level() const { return level_; }
    const std::string& RewardKey() const { return rewardKey_; }
    void ClaimClick();
    void ElementClick();

    // Carries the level given to SetContent. The listener has to supply the chapter and the track
    // itself.
    Client::UIEvent<int32_t> OnClaimClick;
    // Passes the element button along with the level, so the receiver knows which control was
    // tapped. The pointer can be null if the button has gone.
    Client::UIEvent<int32_t, const std::shared_ptr<Client::UIButton>&> OnElementClick;

    static const Platform::SerializedMembers<UIWindowBrambleSiegeMapReward>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    // Starts the fly-in animation from this reward, but only for an event whose source, level and
    // reward key all match.
    void OnRewardLineDelayed(const Meta::BusEvents::EventRewardLineDelayed& event);

    std::weak_ptr<Client::UIReward> reward_;
    Platform::NodeHandle shine_;
    Platform::NodeHandle claimed_;
    Platform::NodeHandle locked_;
    std::weak_ptr<Client::UIDelayedRewardEmitSource> emitSource_;
    std::weak_ptr<Client::UIButton> buttonClaim_;
    std::weak_ptr<Client::UIButton> buttonClaim2_;
    std::weak_ptr<Client::UIButton> buttonElement_;
    int32_t level_ = 0;
    // Identifies the reward in delayed reward events; together with level_ it tells the two
    // rewards of one cell apart.
    std::string rewardKey_;
};

// One step of the reward track, with a stretch of the progress bar, its level mark and both
// rewards. Call SetContentChapter first, then SetContent for each level the cell is to show.
class UIWindowBrambleSiegeMapScrollElement final : public Client::UIBase {
public:
    using ElementClickHandler = std::function<void(int32_t level, bool isPremium, const std::shared_ptr<Client::UIButton>&)>;

    UIWindowBrambleSiegeMapScrollElement();
    ~UIWindowBrambleSiegeMapScrollElement() override;

    // Only stores the chapter and redraws nothing; the cell changes at the next SetContent. The
    // chapter is not owned and is used again when a reward is claimed.
    void SetContentChapter(const Model::Configs::BsChapterConfig& chapter);
    // The two flags decide which end pieces of the bar the cell draws. A lone cell, being first
    // and last, draws just the left one.
    void SetContent(int32_t contentLevel, const Model::Configs::RouletteLevelConfig& freeRow,
                    const Model::Configs::RouletteLevelConfig& premiumRow, bool isFirst, bool isLast);
    // Can be set at any time, because it is read when a click arrives; without a handler element
    // clicks are dropped. Claims do not pass through it.
    void SetElementClickHandler(ElementClickHandler handler) { onElementClick_ = std::move(handler); }
    int32_t ContentLevel() const { return contentLevel_; }
    // Unclamped: values above 1 show full.
    float SliderValue() const { return sliderValue_; }
    // Null when the part is missing. The pointer does not extend the reward's life.
    UIWindowBrambleSiegeMapReward* FreeReward() const;
    UIWindowBrambleSiegeMapReward* PaidReward() const;

    // The slider of an element: each spans from half a level before its mark to half after.
    static float SliderValueFor(int32_t contentLevel, int32_t current, int32_t levelExperience,
                                int32_t nextLevelExperience, int32_t currentExperience);

    static const Platform::SerializedMembers<UIWindowBrambleSiegeMapScrollElement>& Serialized();

protected:
    void Initialize() override;

private:
    void Claim(int32_t level, bool isPremium);

    std::weak_ptr<Platform::Slider> slider_;
    std::weak_ptr<Platform::Label> captionLevel_;
    std::weak_ptr<Platform::Label> captionLevel2_;
    // On for every level except the current one, so it can be on together with levelFilled_ for
    // levels already passed.
    Platform::NodeHandle levelDefault_;
    Platform::NodeHandle levelFilled_;
    Platform::NodeHandle leftEmpty_;
    Platform::NodeHandle leftFilled_;
    Platform::NodeHandle rightEmpty_;
    Platform::NodeHandle rightFilled_;
    std::weak_ptr<UIWindowBrambleSiegeMapReward> rewardFree_;
    std::weak_ptr<UIWindowBrambleSiegeMapReward> rewardPaid_;

    const Model::Configs::BsChapterConfig* chapter_ = nullptr;
    int32_t contentLevel_ = 0;
    bool isFirst_ = false;
    bool isLast_ = false;
    // Kept as computed, before the slider limits it, because the end pieces are chosen by
    // comparing it with 0 and 1.
    float sliderValue_ = 0.0f;
    ElementClickHandler onElementClick_;
};

}  // namespace BrambleSiege::Screens
