/*
 * Declares three components linked downwards by weak pointers, line to stage to bubble, so none of
 * them keeps the next one alive. Content flows the same way through the SetContent calls, and the
 * getters read back what was set last. The stage type travels along and decides both the look of
 * the stage and the text of its bubble.
 */
#pragma once
// The row of campaign levels around the player's current one: finished, current and coming
// stages with the icon of a coming reward, and the speech bubble a stage opens to explain its
// level.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Meta::Managers {
class EventPlayerLevelChanged;
class LevelService;
class MatchRewardsManager;
}  // namespace Meta::Managers
namespace Model::Configs {
class ResourceBundleSpriteConfig;
}
namespace Platform {
class Image;
class Label;
class LayoutElement;
class RectTransform;
class Sprite;
}  // namespace Platform

namespace Client {

class UIButton;

// Next and NextReward both lie ahead of the player; they are separate because the second has its
// own mode node, the big size and a text to show.
enum class UIStageInfoType : int32_t { Previous = 0, Current = 1, Next = 2, NextReward = 3 };

// Has two independent conditions: the description can be open or closed, and the reward can be on
// display or not. The bubble is hidden only when neither holds, apart from the time a closing
// animation takes.
class UIStageInfoPopup final : public UIBase {
public:
    // The closing timer starts together with the opening tween, so of 3.0 about 2.5 remain after a
    // scale-in of 0.5, or 2.7 after a push of 0.3.
    static constexpr float CloseDelay = 3.0f;
    static constexpr float ScaleShowTime = 0.5f;
    static constexpr float ScaleCloseTime = 0.5f;
    static constexpr float PushShowTime = 0.3f;
    static constexpr float PushCloseTime = 0.3f;
    static constexpr float DescriptionWidth = 300.0f;
    static constexpr float RewardMargin = 20.0f;

    // The defaults equal the result for a centred slot.
    struct PositionData {
        float PivotX = 0.5f;
        float AnchoredX = 0.0f;
    };

    UIStageInfoPopup();
    ~UIStageInfoPopup() override;

    void SetContent(int32_t level, int32_t positionIndex, std::shared_ptr<const Platform::Sprite> icon,
                    UIStageInfoType type);
    void Show();
    void Close(bool isImmediate);
    void Close() { Close(false); }
    PositionData GetPositionData(int32_t positionIndex) const;

    bool IsDescriptionShown() const { return isDescriptionShown_; }
    bool IsRewardShown() const { return isRewardShown_; }
    // Undoes the sign change made by SetMargin, so it returns 20 while RewardMargin is applied;
    // without a caption it returns 0.
    float DescriptionRightMargin() const;
    void LocalizationChanged(const std::string& language) override;
    static const Platform::SerializedMembers<UIStageInfoPopup>& Serialized();

protected:
    void Initialize() override;
    void Update() override;
    void TearDown() override;

private:
    std::string Description() const;
    void SetMargin(float right);
    void SetContainerWidth(float width);
    void FinishClose();
    void KillTweens();

    std::weak_ptr<Platform::RectTransform> ownTransform_;
    std::weak_ptr<Platform::Image> imageRewardIcon_;
    std::weak_ptr<Platform::Label> captionDescription_;
    std::weak_ptr<Platform::LayoutElement> descriptionContainer_;
    std::weak_ptr<Platform::RectTransform> innerContainer_;
    std::weak_ptr<UIButton> button_;
    // Slot limits for GetPositionData, counted from 0; a slot equal to a limit is still centred.
    int32_t layoutLeftTo_ = 3;
    int32_t layoutRightFrom_ = 6;
    float pivotCorrection_ = 60.0f;

    // The last values given to SetContent, kept so that the text can be rebuilt on Show and on a
    // change of language.
    UIStageInfoType stageInfoType_ = UIStageInfoType::Previous;
    int32_t level_ = 0;
    bool isDescriptionShown_ = false;
    // True only while the current stage has an icon; closing the description then leaves the
    // bubble visible.
    bool isRewardShown_ = false;
    Platform::TweenHandle scaleTween_;
    Platform::TweenHandle closeDescriptionTween_;
    Platform::TweenHandle closeDelay_;
};

class UIStageInfo final : public UIBase {
public:
    UIStageInfo();
    ~UIStageInfo() override;

    void SetContent(int32_t level, int32_t positionIndex, const Model::Configs::ResourceBundleSpriteConfig* icon,
                    UIStageInfoType type);
    UIStageInfoType Type() const { return type_; }
    int32_t Level() const { return level_; }
    std::shared_ptr<UIStageInfoPopup> Popup() const { return stageInfoPopup_.lock(); }
    static const Platform::SerializedMembers<UIStageInfo>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<Platform::Label> captionLevel_;
    std::weak_ptr<UIButton> button_;
    // SetContent switches on one of these four by type and switches the others off.
    Platform::NodeHandle mode1Completed_;
    Platform::NodeHandle mode2Current_;
    Platform::NodeHandle mode3NextEmpty_;
    Platform::NodeHandle mode4NextReward_;
    std::weak_ptr<Platform::Image> imageRewardIconNextReward_;
    std::weak_ptr<UIStageInfoPopup> stageInfoPopup_;
    std::weak_ptr<Platform::LayoutElement> layoutElement_;
    int32_t sizeDefault_ = 100;
    int32_t sizeBig_ = 140;
    UIStageInfoType type_ = UIStageInfoType::Previous;
    int32_t level_ = 0;
};

class UIStagesLine final : public UIBase {
public:
    UIStagesLine();
    ~UIStagesLine() override;

    // The first level of the block of count levels that holds the level.
    static int32_t FirstLevel(int32_t count, int32_t level);
    void Refresh();
    std::vector<std::shared_ptr<UIStageInfo>> Stages() const;
    static const Platform::SerializedMembers<UIStagesLine>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;

private:
    void OnPlayerLevelChanged(Meta::Managers::EventPlayerLevelChanged& event);

    // The order gives the slots, and the size sets how many levels form a block: entry i shows the
    // block's first level plus i.
    std::vector<std::weak_ptr<UIStageInfo>> stageInfos_;
    std::shared_ptr<Meta::Managers::MatchRewardsManager> matchRewardsManager_;
    std::shared_ptr<Meta::Managers::LevelService> levelService_;
    // Tells the destructor whether the bus holds a registration to remove.
    bool subscribed_ = false;
};

std::span<const std::pair<std::string_view, UIStageInfoType>> SerializedEnumNames(UIStageInfoType);
std::string_view ToString(UIStageInfoType type);

}  // namespace Client

EMBER_TYPE_NAME(Client::UIStageInfoPopup, "Client.UIStageInfoPopup")
EMBER_TYPE_NAME(Client::UIStageInfo, "Client.UIStageInfo")
EMBER_TYPE_NAME(Client::UIStagesLine, "Client.UIStagesLine")
