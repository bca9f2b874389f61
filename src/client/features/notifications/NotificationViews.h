#pragma once
// The progress banners' views: a progress bar that counts up with an animation, and the daily
// quest and race banners built on it. Views are made in code and reused through pools.

#include <cstdint>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/Color.h"
#include "platform/tween/Tween.h"

namespace Model::Configs {
class IRewardLine;
}

namespace Platform {
class Button;
class Label;
class RectTransform;
class SceneNode;
class Slider;
}  // namespace Platform

namespace Client {

class SimpleGradient;

class AbstractHintProgressNotification : public UIBase {
public:
    static constexpr const char* CompletedLocalizationKey = "completed";

    ~AbstractHintProgressNotification() override;

    const std::shared_ptr<Platform::RectTransform>& LayoutRect() const { return layoutRect_; }

    // Stores the three values and shows the initial one.
    void SetAnimatedProgress(float initial, float current, float target);
    // Text, bar and fill for the value.
    void SetProgress(float value);
    // Counts from the initial to the current value.
    void RunAnimateProgress();
    void SetProgressContent(bool visible);

    float CurrentProgress() const { return currentProgress_; }
    const std::string& ProgressText() const;

    Platform::Color normalColor1{0.36f, 0.78f, 0.27f, 1.0f};
    Platform::Color normalColor2{0.20f, 0.55f, 0.16f, 1.0f};
    Platform::Color completedColor1{1.0f, 0.82f, 0.25f, 1.0f};
    Platform::Color completedColor2{0.93f, 0.56f, 0.10f, 1.0f};
    float animationDuration = 1.0f;

protected:
    AbstractHintProgressNotification();
    // Makes the shared parts under the view's node: the progress content with its bar and
    // text, and the speed-up button.
    void BuildProgressParts(Platform::SceneNode& node);

    Platform::SceneNode* progressContent_ = nullptr;
    std::shared_ptr<Platform::RectTransform> layoutRect_;
    std::shared_ptr<Platform::Label> progressText_;
    std::shared_ptr<Platform::Slider> progressSlider_;
    std::shared_ptr<SimpleGradient> progressGradient_;
    std::shared_ptr<Platform::Button> speedupButton_;
    float initialProgress_ = 0.0f;
    float currentProgress_ = 0.0f;
    float targetProgress_ = 0.0f;
    Platform::TweenHandle animation_;
};

class NotificationViewDailyQuest final : public AbstractHintProgressNotification {
public:
    struct QuestInfo {
        int32_t InitialProgress = 0;
        int32_t CurrentProgress = 0;
        int32_t TargetProgress = 0;
        std::string Title;
    };

    NotificationViewDailyQuest();
    ~NotificationViewDailyQuest() override;

    // A new view on a node of its own, under parent.
    static std::shared_ptr<NotificationViewDailyQuest> Create(Platform::SceneNode* parent);
    void SetInfo(const QuestInfo& info);

private:
    std::shared_ptr<Platform::Label> description_;
};

class NotificationViewRace final : public AbstractHintProgressNotification {
public:
    static constexpr const char* Fallback = "{0} event progress";
    static constexpr const char* DescriptionKey = "caption_race_notification_progress_format";
    static constexpr const char* SimpleFormat = "+{0} <sprite name=\"icon_horn\" tint=1>";

    struct Info {
        int32_t InitialProgress = 0;
        int32_t CurrentProgress = 0;
        int32_t TargetProgress = 0;
        const Model::Configs::IRewardLine* Reward = nullptr;
        std::string RaceName;
    };
    struct InfoSimple {
        std::string RaceName;
        int32_t Amount = 0;
    };

    NotificationViewRace();
    ~NotificationViewRace() override;

    static std::shared_ptr<NotificationViewRace> Create(Platform::SceneNode* parent);
    void SetInfo(const Info& info);
    void SetInfo(const InfoSimple& info);

private:
    void SetDescription(const std::string& raceName);

    std::shared_ptr<Platform::Label> descriptionCaption_;
    Platform::SceneNode* simpleContent_ = nullptr;
    std::shared_ptr<Platform::Label> simpleContentCaption_;
    Platform::SceneNode* nextReward_ = nullptr;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::AbstractHintProgressNotification, "Client.AbstractHintProgressNotification")
EMBER_TYPE_NAME(Client::NotificationViewDailyQuest, "Client.NotificationViewDailyQuest")
EMBER_TYPE_NAME(Client::NotificationViewRace, "Client.NotificationViewRace")
