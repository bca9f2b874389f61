/*
 * Turns the player's level into a row of stages and drives the bubble that each stage can open.
 * The line picks a block of levels, looks up each level's reward and pushes level, slot, icon and
 * type into the stage, which loads the sprite and passes the result on to its bubble. Activation
 * and level events both rerun this whole push, so a stage is overwritten rather than patched. A
 * bubble opens on a click and closes by timer or on the next press. Content has to be set before
 * Show, since the text and the kind of animation depend on it.
 */
#include "client/ui/screens/UIStagesLine.h"

#include <algorithm>
#include <string>

#include "base/Format.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/MatchRewardExtension.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIServiceSlots.h"
#include "client/util/Localization.h"
#include "meta/progression/LevelEvents.h"
#include "meta/progression/LevelService.h"
#include "meta/progression/MatchRewardsManager.h"
#include "platform/input/Input.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace Client {

// ---- the bubble

UIStageInfoPopup::UIStageInfoPopup() : UIBase(Platform::ComponentUpdates::Update) {}
UIStageInfoPopup::~UIStageInfoPopup() = default;

// This cannot move into the constructor, because shared_from_this needs an owning shared_ptr. The
// handler ignores clicks while the description is open, so they do not restart the animation and
// the timer.
void UIStageInfoPopup::Initialize() {
    if (auto button = button_.lock()) {
        std::weak_ptr<Platform::Component> self = shared_from_this();
        button->OnClick.Subscribe([self] {
            auto alive = self.lock();
            if (!Platform::IsAlive(alive.get())) return;
            auto& popup = static_cast<UIStageInfoPopup&>(*alive);
            if (!popup.isDescriptionShown_) popup.Show();
        });
    }
}

// Turns bubbles near the ends of the row to one side. With the default limits 3 and 6, slot 2
// gives pivot 0 and offset -60, slot 7 gives pivot 1 and offset 60, and slots 3 to 6 stay centred,
// the limits themselves included.
UIStageInfoPopup::PositionData UIStageInfoPopup::GetPositionData(int32_t positionIndex) const {
    if (positionIndex < layoutLeftTo_) return {0.0f, -pivotCorrection_};
    if (positionIndex > layoutRightFrom_) return {1.0f, pivotCorrection_};
    return {0.5f, 0.0f};
}

std::string UIStageInfoPopup::Description() const {
    const char* key = nullptr;
    if (stageInfoType_ == UIStageInfoType::NextReward) {
        key = "level_info_reward";
    } else if (stageInfoType_ == UIStageInfoType::Current) {
        key = isRewardShown_ ? "level_info_reward" : "level_info_current";
    }
    // Finished and coming stages without a reward have nothing to say.
    if (key == nullptr) return {};
    return Ember::Format(Localization::Get(key), level_);
}

void UIStageInfoPopup::LocalizationChanged(const std::string& language) {
    UIBase::LocalizationChanged(language);
    if (auto caption = captionDescription_.lock()) caption->SetText(Description());
}

void UIStageInfoPopup::SetContent(int32_t level, int32_t positionIndex, std::shared_ptr<const Platform::Sprite> icon,
                                  UIStageInfoType type) {
    const bool hasIcon = icon != nullptr;
    if (auto image = imageRewardIcon_.lock()) {
        image->SetSprite(icon);
        NodeActivation::SetActive(image->Node(), hasIcon);
    }
    // Description() reads these three fields, so they are set before the caption. isRewardShown_
    // can be true only for the current stage: a NextReward stage also gets its icon, but its
    // bubble stays hidden until opened.
    stageInfoType_ = type;
    level_ = level;
    isRewardShown_ = hasIcon && type == UIStageInfoType::Current;
    if (auto caption = captionDescription_.lock()) caption->SetText(Description());
    const auto position = GetPositionData(positionIndex);
    if (auto inner = innerContainer_.lock()) inner->SetPivot({position.PivotX, 0.5f});
    if (auto own = ownTransform_.lock()) {
        own->SetAnchoredPosition({position.AnchoredX, own->AnchoredPosition().y});
    }
    // A scaled close ends at zero size; without this reset a reused bubble that has to show its
    // reward at once would be invisible.
    if (Node() != nullptr) Node()->GetTransform().SetLocalScale(Platform::Vector3::One());
    SetVisibility(isRewardShown_);
}

// Leaves closeDelay_ running; Show and Close stop it themselves.
void UIStageInfoPopup::KillTweens() {
    scaleTween_.Kill();
    closeDescriptionTween_.Kill();
}

// Opens the description in one of two ways. If the reward icon is already on screen, only the text
// container grows, from width 0 to 300. Otherwise the container gets its full width at once and
// the whole bubble scales from 0 to 1. Both ways start the same closing timer and report a metrics
// event.
void UIStageInfoPopup::Show() {
    isDescriptionShown_ = true;
    if (auto caption = captionDescription_.lock()) caption->SetText(Description());
    SetVisibility(true);
    KillTweens();
    if (!isRewardShown_ && Node() != nullptr) {
        auto& transform = Node()->GetTransform();
        transform.SetLocalScale(Platform::Vector3::Zero());
        scaleTween_ = Platform::Tween::Scale(transform, 1.0f, ScaleShowTime);
        scaleTween_.SetEase(Platform::Ease::OutBack);
    }
    if (auto container = descriptionContainer_.lock()) {
        NodeActivation::SetActive(container->Node(), true);
        if (isRewardShown_) {
            SetContainerWidth(0.0f);
            // The tween callbacks run after this call has returned, so they lock the container
            // each time; once it is gone, the getter yields 0 and the setter does nothing.
            std::weak_ptr<Platform::LayoutElement> weak = container;
            closeDescriptionTween_ = Platform::Tween::To(
                [weak] { auto c = weak.lock(); return c ? c->MinWidth() : 0.0f; },
                [weak](float width) {
                    if (auto c = weak.lock()) c->SetMinSize(Platform::RectTransform::Axis::Horizontal, width);
                },
                DescriptionWidth, PushShowTime);
        } else {
            SetContainerWidth(DescriptionWidth);
        }
    }
    // The stage's own button can call Show on an open bubble; stopping the earlier timer gives the
    // description its full delay again.
    closeDelay_.Kill();
    auto image = imageRewardIcon_.lock();
    // Tests for a sprite rather than isRewardShown_, so a NextReward bubble with an icon also gets
    // the margin and is reported as having a reward.
    const bool hasSprite = image != nullptr && image->GetSprite() != nullptr;
    SetMargin(hasSprite ? RewardMargin : 0.0f);
    std::weak_ptr<Platform::Component> self = shared_from_this();
    closeDelay_ = Platform::Tween::DelayedCall(
        CloseDelay,
        [self] {
            if (auto alive = self.lock(); Platform::IsAlive(alive.get())) static_cast<UIStageInfoPopup&>(*alive).Close();
        },
        true);
    MetricsWrapper::Instance().ReportEvent("level_info_shown_after_click",
                                           {{"Level", std::to_string(level_)},
                                            {"IsHasReward", hasSprite ? "true" : "false"},
                                            {"Status", std::string(ToString(stageInfoType_))}});
}

// While the description is open, a press closes it without animation, wherever it lands.
void UIStageInfoPopup::Update() {
    if (!isDescriptionShown_) return;
    if (auto input = Platform::Input::Current(); input && input->PointerDown()) Close(true);
}

// Visibility falls back to isRewardShown_ and not to false, because the current stage keeps its
// reward icon on display after the text has gone.
void UIStageInfoPopup::FinishClose() {
    SetMargin(0.0f);
    SetVisibility(isRewardShown_);
}

// The flag drops first, so Update no longer reacts to presses while a closing animation runs.
// Tweens are stopped next, or an opening one would work against the closing one. The immediate
// path applies the end state itself; the animated path leaves that to FinishClose.
void UIStageInfoPopup::Close(bool isImmediate) {
    isDescriptionShown_ = false;
    KillTweens();
    closeDelay_.Kill();
    if (isImmediate) {
        SetMargin(0.0f);
        SetContainerWidth(0.0f);
        SetVisibility(isRewardShown_);
        return;
    }
    std::weak_ptr<Platform::Component> self = shared_from_this();
    const auto finish = [self] {
        if (auto alive = self.lock(); Platform::IsAlive(alive.get())) static_cast<UIStageInfoPopup&>(*alive).FinishClose();
    };
    // Mirrors Show: with a reward on display only the text shrinks away, otherwise the whole
    // bubble does. Without a container or node there is no tween to wait for, so finish runs
    // directly.
    if (isRewardShown_) {
        auto container = descriptionContainer_.lock();
        if (container == nullptr) {
            finish();
            return;
        }
        std::weak_ptr<Platform::LayoutElement> weak = container;
        closeDescriptionTween_ = Platform::Tween::To(
            [weak] { auto c = weak.lock(); return c ? c->MinWidth() : 0.0f; },
            [weak](float width) {
                if (auto c = weak.lock()) c->SetMinSize(Platform::RectTransform::Axis::Horizontal, width);
            },
            0.0f, PushCloseTime);
        closeDescriptionTween_.OnComplete(finish);
    } else if (Node() != nullptr) {
        scaleTween_ = Platform::Tween::Scale(Node()->GetTransform(), 0.0f, ScaleCloseTime);
        scaleTween_.SetEase(Platform::Ease::InBack).OnComplete(finish);
    } else {
        finish();
    }
}

void UIStageInfoPopup::TearDown() {
    SetMargin(0.0f);
    SetContainerWidth(0.0f);
}

// A right margin is stored as a negative offset of the right edge: 20 becomes -20, and the y
// offset is kept.
void UIStageInfoPopup::SetMargin(float right) {
    auto caption = captionDescription_.lock();
    if (caption == nullptr || caption->Node() == nullptr) return;
    if (auto rect = Platform::RectTransform::Of(*caption->Node())) {
        rect->SetOffsetMax({-right, rect->OffsetMax().y});
    }
}

float UIStageInfoPopup::DescriptionRightMargin() const {
    auto caption = captionDescription_.lock();
    if (caption == nullptr || caption->Node() == nullptr) return 0.0f;
    auto rect = Platform::RectTransform::Of(*caption->Node());
    return rect ? -rect->OffsetMax().x : 0.0f;
}

void UIStageInfoPopup::SetContainerWidth(float width) {
    if (auto container = descriptionContainer_.lock()) {
        container->SetMinSize(Platform::RectTransform::Axis::Horizontal, width);
    }
}

const Platform::SerializedMembers<UIStageInfoPopup>& UIStageInfoPopup::Serialized() {
    using T = UIStageInfoPopup;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::ownTransform_>("_ownTransform"),
                           M::Member<&T::imageRewardIcon_>("_imageRewardIcon"),
                           M::Member<&T::captionDescription_>("_captionDescription"),
                           M::Member<&T::descriptionContainer_>("_descriptionContainer"),
                           M::Member<&T::innerContainer_>("_innerContainer"),
                           M::Member<&T::button_>("_button"),
                           M::Member<&T::layoutLeftTo_>("_layoutLeftTo"),
                           M::Member<&T::layoutRightFrom_>("_layoutRightFrom"),
                           M::Member<&T::pivotCorrection_>("_pivotCorrection")};
    return members;
}

// ---- one stage

UIStageInfo::UIStageInfo() = default;
UIStageInfo::~UIStageInfo() = default;

void UIStageInfo::Initialize() {
    if (auto button = button_.lock()) {
        std::weak_ptr<UIStageInfoPopup> popup = stageInfoPopup_;
        button->OnClick.Subscribe([popup] {
            if (auto shown = popup.lock(); Platform::IsAlive(shown.get())) shown->Show();
        });
    }
}

// Applies one level to the stage. Current and NextReward stages take the big size, by default 140
// against 100. Without an icon the sprite stays null, which makes the bubble hide its image,
// including one left from an earlier level.
void UIStageInfo::SetContent(int32_t level, int32_t positionIndex,
                             const Model::Configs::ResourceBundleSpriteConfig* icon, UIStageInfoType type) {
    type_ = type;
    level_ = level;
    if (auto caption = captionLevel_.lock()) caption->SetText(std::to_string(level));
    NodeActivation::SetActive(mode1Completed_, type == UIStageInfoType::Previous);
    NodeActivation::SetActive(mode2Current_, type == UIStageInfoType::Current);
    NodeActivation::SetActive(mode3NextEmpty_, type == UIStageInfoType::Next);
    NodeActivation::SetActive(mode4NextReward_, type == UIStageInfoType::NextReward);
    std::shared_ptr<const Platform::Sprite> sprite;
    if (icon != nullptr) {
        sprite = IBundleSprites::Current()->LoadSprite(icon);
        if (auto image = imageRewardIconNextReward_.lock()) image->SetSprite(sprite);
    }
    const bool isBig = type == UIStageInfoType::Current || type == UIStageInfoType::NextReward;
    if (auto layout = layoutElement_.lock()) {
        const auto size = static_cast<float>(isBig ? sizeBig_ : sizeDefault_);
        layout->SetMinSize(Platform::RectTransform::Axis::Horizontal, size);
        layout->SetMinSize(Platform::RectTransform::Axis::Vertical, size);
    }
    if (auto popup = stageInfoPopup_.lock()) popup->SetContent(level, positionIndex, sprite, type);
}

const Platform::SerializedMembers<UIStageInfo>& UIStageInfo::Serialized() {
    using T = UIStageInfo;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::captionLevel_>("_captionLevel"),
                           M::Member<&T::button_>("_button"),
                           M::Member<&T::mode1Completed_>("_mode1_Completed"),
                           M::Member<&T::mode2Current_>("_mode2_Current"),
                           M::Member<&T::mode3NextEmpty_>("_mode3_NextEmpty"),
                           M::Member<&T::mode4NextReward_>("_mode4_NextReward"),
                           M::Member<&T::imageRewardIconNextReward_>("_imageRewardIconNextReward"),
                           M::Member<&T::stageInfoPopup_>("_stageInfoPopup"),
                           M::Member<&T::layoutElement_>("_layoutElement"),
                           M::Member<&T::sizeDefault_>("_sizeDefault"),
                           M::Member<&T::sizeBig_>("_sizeBig")};
    return members;
}

// ---- the line

UIStagesLine::UIStagesLine() = default;
// The bus was given a raw this pointer, so the registration has to go before the object does; the
// flag skips this when Initialize never ran.
UIStagesLine::~UIStagesLine() {
    if (subscribed_) {
        ServiceBus::Instance().Unsubscribe<Meta::Managers::EventPlayerLevelChanged>(this,
                                                                                   &UIStagesLine::OnPlayerLevelChanged);
    }
}

// Subtracting 1 first keeps a block's last level inside its block. With count 5, level 5 gives 5 *
// (4 / 5) + 1 = 1, while level 6 gives 5 * (5 / 5) + 1 = 6. The early return for a count below 1
// avoids a division by zero.
int32_t UIStagesLine::FirstLevel(int32_t count, int32_t level) {
    if (count < 1) return level;
    return count * ((level - 1) / count) + 1;
}

void UIStagesLine::Initialize() {
    auto& locator = ServiceLocator::Instance();
    matchRewardsManager_ = locator.GetInstance<Meta::Managers::MatchRewardsManager>();
    levelService_ = locator.GetInstance<Meta::Managers::LevelService>();
    // Kept for the object's whole life: a level gained while hidden is shown at once.
    ServiceBus::Instance().Subscribe<Meta::Managers::EventPlayerLevelChanged>(this, &UIStagesLine::OnPlayerLevelChanged);
    subscribed_ = true;
}

void UIStagesLine::Activate() { Refresh(); }

void UIStagesLine::OnPlayerLevelChanged(Meta::Managers::EventPlayerLevelChanged&) { Refresh(); }

// Expired stages stay in the result as null, so an index still equals the slot.
std::vector<std::shared_ptr<UIStageInfo>> UIStagesLine::Stages() const {
    std::vector<std::shared_ptr<UIStageInfo>> stages;
    for (const auto& weak : stageInfos_) stages.push_back(weak.lock());
    return stages;
}

void UIStagesLine::Refresh() {
    if (levelService_ == nullptr || matchRewardsManager_ == nullptr) return;
    const auto count = static_cast<int32_t>(stageInfos_.size());
    const int32_t current = levelService_->CurrentLevel();
    // Only the choice of block uses the capped level; the types below compare with the real one.
    // With 5 stages, a top level of 10 and a current level of 11, the row stays at 6 to 10 and
    // each of them counts as Previous.
    const int32_t first = FirstLevel(count, std::min(current, levelService_->MaxLevel()));
    for (int32_t i = 0; i < count; ++i) {
        auto stage = stageInfos_[static_cast<size_t>(i)].lock();
        if (stage == nullptr) continue;
        const int32_t level = first + i;
        const auto reward = matchRewardsManager_->GetCampaignReward(level);
        UIStageInfoType type = UIStageInfoType::Next;
        // The reward is looked at last, so only a level still ahead can become NextReward. In a
        // row of 6 to 10 with current level 7, level 6 is Previous, 7 is Current, and 8 is
        // NextReward or Next depending on its reward.
        if (level == current) {
            type = UIStageInfoType::Current;
        } else if (level < current) {
            type = UIStageInfoType::Previous;
        } else if (reward.has_value()) {
            type = UIStageInfoType::NextReward;
        }
        const auto* icon = reward.has_value() ? MatchRewardExtension::GetSprite(*reward) : nullptr;
        stage->SetContent(level, i, icon, type);
    }
}

const Platform::SerializedMembers<UIStagesLine>& UIStagesLine::Serialized() {
    using T = UIStagesLine;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::stageInfos_>("_stageInfos")};
    return members;
}

// The argument only selects the overload; its value is ignored. The table is static, so the
// returned span stays valid after the call.
std::span<const std::pair<std::string_view, UIStageInfoType>> SerializedEnumNames(UIStageInfoType) {
    using T = UIStageInfoType;
    static constexpr std::pair<std::string_view, T> names[]{
        {"Previous", T::Previous}, {"Current", T::Current}, {"Next", T::Next}, {"NextReward", T::NextReward}};
    return names;
}

// The result is also sent as the Status of the metrics event, so renaming an entry in the table
// changes what is reported. A value outside the table gives "Unknown".
std::string_view ToString(UIStageInfoType type) {
    for (const auto& [name, value] : SerializedEnumNames(type)) {
        if (value == type) return name;
    }
    return "Unknown";
}

}  // namespace Client
