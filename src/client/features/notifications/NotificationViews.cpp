/*
 * Builds the banners' node trees in code and drives the bar they share. Create attaches a view to
 * a fresh node and adds its labels and progress parts, and SetInfo then fills the view and shows
 * the starting value. The count-up is a separate step, RunAnimateProgress, which reads the values
 * SetAnimatedProgress stored. BuildProgressParts has to run before any progress is set, because
 * SetProgress uses the label, gradient and slider without checking them. Race views switch between
 * a progress and a simple layout, so each SetInfo sets the visibility of the switched parts again.
 */
#include "client/features/notifications/NotificationViews.h"

#include "base/Format.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/QuestNotificationEvents.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "client/ui/framework/UiParts.h"
#include "client/util/Localization.h"
#include "platform/Engine.h"
#include "platform/math/FloatMath.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

namespace Client {

namespace {

constexpr Platform::Vector2 ViewSize{640.0f, 180.0f};

// Names the node after the view's short type name. The view is attached before it is returned
// because the Create methods reach its node through view->Node() straight away.
template <typename View>
std::shared_ptr<View> MakeView(Platform::SceneNode* parent) {
    auto engine = Platform::Engine::Current();
    auto& node = UiParts::RectNode(std::string(Ember::ShortTypeName<View>()), parent, ViewSize);
    engine->AddComponent(node, std::make_shared<Platform::Image>());
    auto view = std::make_shared<View>();
    engine->AddComponent(node, view);
    return view;
}

}  // namespace

AbstractHintProgressNotification::AbstractHintProgressNotification() = default;
AbstractHintProgressNotification::~AbstractHintProgressNotification() = default;

void AbstractHintProgressNotification::BuildProgressParts(Platform::SceneNode& node) {
    auto engine = Platform::Engine::Current();
    layoutRect_ = node.GetComponent<Platform::RectTransform>();
    // Holds the bar and its text, so SetProgressContent hides both at once. The speed-up button
    // hangs on the view's own node instead and is not hidden with them.
    progressContent_ = &UiParts::RectNode("ProgressContent", &node, {560.0f, 40.0f});
    auto& sliderNode = UiParts::RectNode("ProgressSlider", progressContent_, {560.0f, 40.0f});
    progressSlider_ = std::make_shared<Platform::Slider>();
    engine->AddComponent(sliderNode, progressSlider_);
    // Driven by the bar's value through its anchors.
    auto& fillNode = UiParts::RectNode("Fill", &sliderNode, {0.0f, 0.0f});
    engine->AddComponent(fillNode, std::make_shared<Platform::Image>());
    progressGradient_ = std::make_shared<SimpleGradient>();
    engine->AddComponent(fillNode, progressGradient_);
    auto fillRect = fillNode.GetComponent<Platform::RectTransform>();
    fillRect->SetAnchorMin({0.0f, 0.0f});
    fillRect->SetAnchorMax({1.0f, 1.0f});
    progressSlider_->SetFillRect(fillRect);
    progressText_ = UiParts::AddLabel("ProgressText", *progressContent_, {560.0f, 40.0f});
    speedupButton_ = UiParts::AddButton("SpeedupButton", node, nullptr, {80.0f, 80.0f});
    // The handler captures nothing, so it does not depend on the view's lifetime; the event is one
    // shared instance and does not tell which banner was clicked.
    speedupButton_->AddOnClick([] { ServiceBus::Instance().Publish(EventNotificationCallSpeedup::Instance()); });
}

const std::string& AbstractHintProgressNotification::ProgressText() const { return progressText_->Text(); }

// The target must be stored before SetProgress, which divides by it. With 3, 5 and 10 the banner
// first reads "3/10" with the bar at 0.3, and the later animation ends at "5/10".
void AbstractHintProgressNotification::SetAnimatedProgress(float initial, float current, float target) {
    initialProgress_ = initial;
    currentProgress_ = current;
    targetProgress_ = target;
    SetProgress(initial);
}

void AbstractHintProgressNotification::SetProgress(float value) {
    // A target of zero counts as completed for any value from zero up.
    const bool completed = value >= targetProgress_;
    if (completed) {
        progressText_->SetText(Localization::Get(CompletedLocalizationKey));
        progressGradient_->SetColors(completedColor1, completedColor2);
    } else {
        // Only the text is rounded; the completion test uses the raw value. During a count, 4.6 of
        // 5 reads "5/5" in the normal colours until the value reaches 5.
        progressText_->SetText(Ember::Format("{0}/{1}", Platform::FloatMath::RoundToInt(value),
                                             Platform::FloatMath::RoundToInt(targetProgress_)));
        progressGradient_->SetColors(normalColor1, normalColor2);
    }
    // Avoids dividing by zero: a target of zero or less gives a full bar.
    progressSlider_->SetValue(targetProgress_ > 0.0f ? value / targetProgress_ : 1.0f);
}

void AbstractHintProgressNotification::RunAnimateProgress() {
    // Stops the previous count first, so two tweens never write to the same bar.
    animation_.Kill();
    // Copied into the getter, which then needs no access to the view.
    const float from = initialProgress_;
    // The setter holds the view weakly, so a running tween does not keep it alive.
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    animation_ = Platform::Tween::To([from] { return from; },
                                     [weak](float value) {
                                         auto self = std::static_pointer_cast<AbstractHintProgressNotification>(weak.lock());
                                         // A view can still be referenced after it has been
                                         // destroyed in the engine, so a successful lock alone is
                                         // not enough.
                                         if (self && !self->IsDestroyed()) self->SetProgress(value);
                                     },
                                     currentProgress_, animationDuration)
                     .SetEase(Platform::Ease::Linear);
}

void AbstractHintProgressNotification::SetProgressContent(bool visible) {
    // The content is null until BuildProgressParts has run.
    if (progressContent_ != nullptr) Platform::Engine::Current()->SetActive(*progressContent_, visible);
}

NotificationViewDailyQuest::NotificationViewDailyQuest() = default;
NotificationViewDailyQuest::~NotificationViewDailyQuest() = default;

std::shared_ptr<NotificationViewDailyQuest> NotificationViewDailyQuest::Create(Platform::SceneNode* parent) {
    auto view = MakeView<NotificationViewDailyQuest>(parent);
    view->description_ = UiParts::AddLabel("Description", *view->Node(), {560.0f, 60.0f});
    view->BuildProgressParts(*view->Node());
    return view;
}

// Counts become floats so the tween can pass through fractions; whole numbers stay exact up to
// 16,777,216.
void NotificationViewDailyQuest::SetInfo(const QuestInfo& info) {
    description_->SetText(info.Title);
    SetAnimatedProgress(static_cast<float>(info.InitialProgress), static_cast<float>(info.CurrentProgress),
                        static_cast<float>(info.TargetProgress));
}

NotificationViewRace::NotificationViewRace() = default;
NotificationViewRace::~NotificationViewRace() = default;

std::shared_ptr<NotificationViewRace> NotificationViewRace::Create(Platform::SceneNode* parent) {
    auto view = MakeView<NotificationViewRace>(parent);
    auto& node = *view->Node();
    view->descriptionCaption_ = UiParts::AddLabel("DescriptionCaption", node, {560.0f, 60.0f});
    view->BuildProgressParts(node);
    // Same size as the progress content, since one stands in for the other.
    view->simpleContent_ = &UiParts::RectNode("SimpleContent", &node, {560.0f, 40.0f});
    view->simpleContentCaption_ = UiParts::AddLabel("SimpleContentCaption", *view->simpleContent_, {560.0f, 40.0f});
    view->nextReward_ = &UiParts::RectNode("NextReward", &node, {80.0f, 80.0f});
    return view;
}

void NotificationViewRace::SetDescription(const std::string& raceName) {
    // With the fallback format, a race named "Derby" reads "Derby event progress".
    const std::string format = Localization::Get(DescriptionKey, Fallback);
    descriptionCaption_->SetText(Ember::Format(format, raceName));
}

void NotificationViewRace::SetInfo(const Info& info) {
    auto engine = Platform::Engine::Current();
    SetDescription(info.RaceName);
    SetProgressContent(true);
    engine->SetActive(*simpleContent_, false);
    SetAnimatedProgress(static_cast<float>(info.InitialProgress), static_cast<float>(info.CurrentProgress),
                        static_cast<float>(info.TargetProgress));
    // The reward is only tested for null here and never read through.
    engine->SetActive(*nextReward_, info.Reward != nullptr);
}

// Leaves the stored progress values as they were; the bar that shows them is hidden.
void NotificationViewRace::SetInfo(const InfoSimple& info) {
    auto engine = Platform::Engine::Current();
    SetDescription(info.RaceName);
    SetProgressContent(false);
    engine->SetActive(*simpleContent_, true);
    simpleContentCaption_->SetText(Ember::Format(SimpleFormat, info.Amount));
    engine->SetActive(*nextReward_, false);
}

}  // namespace Client
