/*
 * Draws a reward track level by level and handles taps on it. A refresh runs one way:
 * RefreshContent reads the track through the virtual getters, sets the amount label and passes the
 * entries of BuildContent to SetContentRewards, which fills element i with level i + 1. A tap runs
 * back from the element's button through OnClick to ProgressElementClicked, which claims an
 * available reward and otherwise shows the popup. The line and its elements both listen to
 * EventRewardLineDelayed: the line rereads everything, while an element with the event's level
 * tries to start the fly-in.
 */
#include "client/ui/screens/UIRewardsLine.h"

#include <algorithm>
#include <cmath>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/ServiceBus.h"
#include "client/core/LogManager.h"
#include "client/core/logging/ILog.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "client/ui/framework/AbstractSimplePopup.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/UIButton.h"
#include "client/util/Localization.h"
#include "client/util/format/NumFormatExtensions.h"
#include "config/economy/IRewardLine.h"
#include "config/economy/IUIReward.h"
#include "config/economy/RewardHeroConfig.h"
#include "meta/economy/GachaEvents.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "records/progression/DelayedRewardEvents.h"

namespace Client {

namespace {

// One set of colours shared by all elements and created on the first call. After SetFrameColors
// changes it, a frame that is already drawn keeps its old colour until its next SetReward.
UIRewardLineElement::FrameColors& Colors() {
    static UIRewardLineElement::FrameColors colors;
    return colors;
}

// Multiplies channel by channel, alpha included. Default gold (1, 0.84, 0, 1) times GrayColor
// gives (0.75, 0.63, 0, 1): darker, but just as opaque.
Platform::Color Multiply(const Platform::Color& a, const Platform::Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

// ---- the element

UIRewardLineElement::UIRewardLineElement() = default;
UIRewardLineElement::~UIRewardLineElement() = default;

void UIRewardLineElement::SetFrameColors(FrameColors colors) { Colors() = colors; }

// A member function because the table refers to private fields, which code outside the class could
// not name. The strings are separate from the C++ names, so renaming a field does not change its
// string.
const Platform::SerializedMembers<UIRewardLineElement>& UIRewardLineElement::Serialized() {
    using T = UIRewardLineElement;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::reward_>("_reward"),
                           M::Member<&T::sliderProgress_>("_sliderProgress"),
                           M::Member<&T::button_>("_button"),
                           M::Member<&T::emitSource_>("_emitSource"),
                           M::Member<&T::scaleTargets_>("_scaleTargets"),
                           M::Member<&T::stateRewardAvailable_>("_stateRewardAvailable"),
                           M::Member<&T::stateRewardIsGathered_>("_stateRewardIsGathered"),
                           M::Member<&T::claimGraphics_>("_claimGraphics"),
                           M::Member<&T::backgroundFrame_>("_backgroundFrame")};
    return members;
}

void UIRewardLineElement::Initialize() {
    if (auto button = button_.lock()) {
        // The level is read at the moment of the tap, so this one subscription stays correct
        // however often SetReward changes the level.
        button->OnClick.Subscribe([this] { OnClick.Raise(contentLevel_); });
    }
    ValidateRefColors();
}

// Records the untinted colours once, before SetReward dims anything. Reading them again later
// would take a dimmed colour as the reference, and a gathered reward redrawn twice would fall from
// 0.75 to 0.5625 of its brightness.
void UIRewardLineElement::ValidateRefColors() {
    if (!refColors_.empty()) return;
    for (const auto& weak : claimGraphics_) {
        if (auto graphic = weak.lock()) refColors_[graphic.get()] = graphic->GetColor();
    }
}

void UIRewardLineElement::SetProgress(float value) {
    if (auto slider = sliderProgress_.lock()) slider->SetValue(value);
}

float UIRewardLineElement::Progress() const {
    auto slider = sliderProgress_.lock();
    return slider ? slider->Value() : 0.0f;
}

void UIRewardLineElement::SetReward(const Model::Configs::IRewardLine* reward, int32_t level, bool isRewardAvailable,
                                    bool isRewardGathered) {
    // A null reward leaves the element as it was, contentLevel_ included. The level 1 entry made
    // by UIRewardsLine::BuildContent has no reward, so it ends here.
    if (reward == nullptr) return;
    ValidateRefColors();
    contentLevel_ = level;
    // reward_ is held as a plain component, and the cast finds out whether it can show a reward.
    // If it cannot, only this step is skipped and the states below are still updated.
    if (auto* view = dynamic_cast<Model::Configs::IUIReward*>(reward_.lock().get())) reward->SetupView(*view);

    const auto engine = Platform::Engine::Current();
    if (auto* node = stateRewardAvailable_.Get()) engine->SetActive(*node, isRewardAvailable);
    if (auto* node = stateRewardIsGathered_.Get()) engine->SetActive(*node, isRewardGathered);

    // Runs before the claim graphics are tinted. If the frame is also one of them, the loop below
    // finds its new reference colour and dims that; in the other order this would paint over the
    // dimming.
    if (auto frame = backgroundFrame_.lock()) {
        const bool isHero = dynamic_cast<const Model::Configs::RewardHeroConfig*>(reward) != nullptr;
        const Platform::Color color = isHero ? Colors().Gold : Colors().Default;
        frame->SetColor(color);
        refColors_[frame.get()] = color;
    }

    // White is the neutral factor: multiplying by it restores the reference colour when a reward
    // is no longer shown as gathered.
    const Platform::Color factor = isRewardGathered ? GrayColor : Platform::Color{1.0f, 1.0f, 1.0f, 1.0f};
    for (const auto& weak : claimGraphics_) {
        auto graphic = weak.lock();
        if (!graphic) continue;
        const auto found = refColors_.find(graphic.get());
        // Happens for a graphic that was not alive when the references were recorded. It keeps its
        // present colour, and the others are still tinted.
        if (found == refColors_.end()) {
            LogManager::GetLogger<UIRewardLineElement>()->Error(Ember::Format("No reference colour for the claim graphic of {0}", graphic->Node()->Name()));
            continue;
        }
        graphic->SetColor(Multiply(found->second, factor));
    }

    // Stops the old pulse before deciding on a new one, so repeated refreshes do not stack
    // animations and a reward that has just been gathered stops moving.
    KillPulse();
    if (!isRewardAvailable || isRewardGathered) return;
    for (const auto& weak : scaleTargets_) {
        auto target = weak.lock();
        // Takes the first target that is active in the hierarchy and then leaves the loop, since
        // sequence_ has room for one handle. The node states were set above, so this already sees
        // the new layout.
        if (!target || target->Node() == nullptr || !target->Node()->ActiveInHierarchy()) continue;
        Platform::Transform& transform = target->Node()->GetTransform();
        auto sequence = Platform::Tween::Sequence();
        // One cycle lasts 2.4 seconds: 2.0 of rest, 0.2 growing to 1.2 and 0.2 back to 1.0. It is
        // given a loop count of -1, and KillPulse ends it.
        sequence.AppendInterval(AnimationDelay);
        sequence.Append(Platform::Tween::Scale(transform, AnimationSize, AnimationTime));
        sequence.Append(Platform::Tween::Scale(transform, 1.0f, AnimationTime));
        sequence.SetLoops(-1);
        sequence_ = sequence;
        break;
    }
}

// A stored handle alone is not enough, because its sequence may have ended; the handle is asked as
// well.
bool UIRewardLineElement::IsPulsing() const { return sequence_.has_value() && sequence_->IsActive(); }

void UIRewardLineElement::KillPulse() {
    if (sequence_) sequence_->Kill(false);
    sequence_.reset();
}

// The sequence scales a transform of this element, so it must not run on after the teardown.
void UIRewardLineElement::TearDown() { KillPulse(); }

void UIRewardLineElement::Subscribe() {
    ServiceBus::Instance().Subscribe<Meta::BusEvents::EventRewardLineDelayed>(
        this, &UIRewardLineElement::OnRewardLineDelayed);
}

void UIRewardLineElement::Unsubscribe() {
    ServiceBus::Instance().Unsubscribe<Meta::BusEvents::EventRewardLineDelayed>(
        this, &UIRewardLineElement::OnRewardLineDelayed);
}

void UIRewardLineElement::OnRewardLineDelayed(const Meta::BusEvents::EventRewardLineDelayed& event) {
    // Every subscribed element gets the event, and this test leaves the fly-in to those showing
    // the rewarded level. An element that never had a reward compares with 0.
    if (event.Level != contentLevel_) return;
    const auto source = emitSource_.lock();
    auto flyIn = ICurrencyFlyIn::Current();
    if (source && flyIn) flyIn->TryPlayAnimationEvent(event.Token, *source);
}

// ---- the line

UIRewardsLineBase::UIRewardsLineBase() = default;
UIRewardsLineBase::~UIRewardsLineBase() = default;

const Platform::SerializedMembers<UIRewardsLineBase>& UIRewardsLineBase::Serialized() {
    using T = UIRewardsLineBase;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::captionAmount_>("_captionAmount"),
                           M::Member<&T::progressRewards_>("_progressRewards"),
                           M::Member<&T::shortNumbers_>("_shortNumbers"),
                           M::Member<&T::popupProgress_>("_popupProgress"),
                           M::Member<&T::popupProgressReward_>("_popupProgressReward"),
                           M::Member<&T::layoutTarget_>("_layoutTarget"),
                           M::Member<&T::layoutLeftTo_>("_layoutLeftTo"),
                           M::Member<&T::layoutRightFrom_>("_layoutRightFrom"),
                           M::Member<&T::pivotCorrection_>("_pivotCorrection")};
    return members;
}

// With CurrentLevel 3, levels 1 to 3 are full and level 5 is empty. Level 4 is being earned: with
// thresholds 100 and 250 and 60 experience gained in the level, its bar shows 60 / 150 = 0.4.
float UIRewardsLineBase::SliderValue(const UIRewardsLineContentData& entry, int32_t level) {
    if (entry.CurrentLevel >= level) return 1.0f;
    if (int64_t{entry.CurrentLevel} + 1 < level) return 0.0f;
    // Subtracts in 64 bits, so that two extreme 32-bit thresholds cannot overflow before the
    // conversion to float.
    const float width = static_cast<float>(int64_t{entry.ExperienceForNextLevel} - entry.ExperienceForLevel);
    const float value = static_cast<float>(entry.CurrentLevelExperience) / width;
    // A level of zero width divides by zero: NaN lands on an empty bar, infinity on a full one.
    if (std::isnan(value)) return 0.0f;
    return std::clamp(value, 0.0f, 1.0f);
}

// The maximum appears only while it is still ahead: 40 of 100 gives "40/100", while 100 of 100
// gives just "100". The short form follows the same rule.
std::string UIRewardsLineBase::AmountText(int32_t current, int32_t max, bool shortNumbers) {
    if (shortNumbers) {
        std::string text = NumFormatExtensions::ToStringKilos(current, 3);
        if (current < max) text += "/" + NumFormatExtensions::ToStringKilos(max, 3);
        return text;
    }
    return current < max ? Ember::Format("{0}/{1}", current, max) : Ember::Format("{0}", current);
}

// With the default limits 1 and 5 and a correction of 60, levels 1 to 5 give a centred (0.5, 0),
// and level 6 gives (1, 60). The limits themselves still count as centred.
std::pair<float, float> UIRewardsLineBase::GetPositionData(int32_t level) const {
    if (level < layoutLeftTo_) return {0.0f, -pivotCorrection_};
    if (level > layoutRightFrom_) return {1.0f, pivotCorrection_};
    return {0.5f, 0.0f};
}

void UIRewardsLineBase::Initialize() {
    for (const auto& weak : progressRewards_) {
        if (auto element = weak.lock()) {
            element->OnClick.Subscribe([this](int32_t level) { ProgressElementClicked(level); });
        }
    }
    // Starts hidden; ProgressElementClicked shows it once its text and reward are filled in.
    if (auto popup = popupProgress_.lock()) popup->SetVisibility(false);
}

void UIRewardsLineBase::Subscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Meta::BusEvents::EventRewardLineDelayed>(this, &UIRewardsLineBase::OnRewardLineDelayed);
    bus.Subscribe<Meta::Managers::EventGachaDrop>(this, &UIRewardsLineBase::OnGachaDrop);
}

void UIRewardsLineBase::Unsubscribe() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Meta::BusEvents::EventRewardLineDelayed>(this, &UIRewardsLineBase::OnRewardLineDelayed);
    bus.Unsubscribe<Meta::Managers::EventGachaDrop>(this, &UIRewardsLineBase::OnGachaDrop);
}

// The event's data is not needed, because the refresh reads the whole state from the track again.
void UIRewardsLineBase::OnRewardLineDelayed(const Meta::BusEvents::EventRewardLineDelayed&) { RefreshContent(); }
void UIRewardsLineBase::OnGachaDrop(const Meta::Managers::EventGachaDrop&) { RefreshContent(); }

void UIRewardsLineBase::RefreshContent() {
    // Bus events can arrive before a track is set. The getters below may rely on the track, as
    // those of UIRewardsLine do when they dereference its pointer, so nothing is asked before this
    // test.
    if (!HasLine()) return;
    rewardsKey_ = RewardsKey();
    SetContentAmount(CurrentExperience(), ExperienceForNextLevel(CurrentLevel()));
    SetContentRewards(BuildContent());
}

void UIRewardsLineBase::SetContentAmount(int32_t current, int32_t max) {
    if (auto label = captionAmount_.lock()) label->SetText(AmountText(current, max, shortNumbers_));
}

void UIRewardsLineBase::SetContentRewards(std::vector<UIRewardsLineContentData> content) {
    // Elements and levels are matched by index, so the counts must agree. The throw comes before
    // content_ is replaced, so taps still work on the previous entries.
    if (content.size() != progressRewards_.size()) {
        throw Ember::ArgumentException(Ember::Format("The line has {0} level elements for {1} levels",
                                                     progressRewards_.size(), content.size()),
                                       "content");
    }
    content_ = std::move(content);
    for (size_t i = 0; i < content_.size(); ++i) {
        auto element = progressRewards_[i].lock();
        if (!element) continue;
        const auto& entry = content_[i];
        const int32_t level = static_cast<int32_t>(i) + 1;
        element->SetReward(entry.Reward, level, entry.IsRewardAvailable, entry.IsRewardGathered);
        // Also runs for an entry without a reward, where SetReward returned early, so the first
        // level still gets its bar.
        element->SetProgress(SliderValue(entry, level));
    }
}

void UIRewardsLineBase::ProgressElementClicked(int32_t level) {
    // Rejects level 0, which an element sends when it has never had a reward, and also a tap that
    // comes before any content is set.
    if (level < 1 || static_cast<size_t>(level) > content_.size()) return;
    // A copy, so the values stay valid even if a refresh replaces content_ while the tap is
    // handled.
    const UIRewardsLineContentData entry = content_[static_cast<size_t>(level) - 1];
    if (entry.IsRewardAvailable) {
        ClaimLevel(level);
        return;
    }
    auto popup = popupProgress_.lock();
    if (!popup) return;
    popup->SetContent(Ember::Format(Localization::Get(rewardsKey_), entry.ExperienceForNextLevel));
    // Availability is passed as false, so the preview in the popup does not pulse. An already
    // gathered reward is still shown dimmed.
    if (auto reward = popupProgressReward_.lock()) reward->SetReward(entry.Reward, level, false, entry.IsRewardGathered);
    auto tapped = progressRewards_[static_cast<size_t>(level) - 1].lock();
    if (tapped && tapped->Node() != nullptr && popup->Node() != nullptr) {
        Platform::Transform& own = popup->Node()->GetTransform();
        // Only x is taken from the tapped element; the popup keeps its own y and z.
        Platform::Vector3 position = own.Position();
        position.x = tapped->Node()->GetTransform().Position().x;
        own.SetPosition(position);
    }
    popup->SetVisibility(true);
    if (tapped && tapped->Node() != nullptr) {
        popup->SetOwner(tapped->Node()->GetComponent<Platform::RectTransform>());
    }
    // Levels outside the centred range move the layout's horizontal pivot to an edge and shift it
    // by the correction. The vertical pivot stays at 0.5.
    const auto [pivotX, x] = GetPositionData(level);
    if (auto target = layoutTarget_.lock()) {
        target->SetPivot({pivotX, 0.5f});
        target->SetAnchoredPosition({x, 0.0f});
    }
}

}  // namespace Client

namespace Client {

UIRewardsLineMissions::~UIRewardsLineMissions() = default;
UIRewardsLineRace::~UIRewardsLineRace() = default;
UIRewardsLineRoulette::~UIRewardsLineRoulette() = default;

}  // namespace Client
