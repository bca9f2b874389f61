/*
 * Draws the pieces of the chapter map: level flags that sit over a rendered model, and reward
 * track cells that each pair a free and a paid reward. State is read from the siege service
 * whenever content is set, so a progress change shows only after SetContent runs again. A flag
 * turns stars and completed locations into its look, then follows its marker through LateUpdate.
 * In a cell, clicks travel upward: the reward raises an event with its level, and the cell adds
 * which track it belongs to and either sends the gather command or calls the handler its owner
 * supplied. SetContentChapter has to precede a cell's SetContent.
 */
#include "modes/bramble_siege/screens/UIWindowBrambleSiegeMapParts.h"

#include <algorithm>
#include <string>

#include "client/core/IClientCommandProcessor.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/IDelayedRewardEmitSource.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/ui/framework/ResourceObjectCameraFollower.h"
#include "client/ui/framework/SwitchDrag.h"
#include "client/ui/framework/UIButton.h"
#include "client/ui/framework/UIManager.h"
#include "client/ui/framework/UIRewardCells.h"
#include "client/util/Localization.h"
#include "config/battle/BsChapterConfig.h"
#include "config/battle/BsLocationConfig.h"
#include "config/economy/IRewardLine.h"
#include "config/economy/RouletteLevelConfig.h"
#include "meta/modes/BrambleSiegeService.h"
#include "modes/bramble_siege/screens/UIPopupBrambleSiegeMissions.h"
#include "platform/Transform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "records/modes/ModesCommands.h"
#include "records/progression/DelayedRewardEvents.h"

namespace BrambleSiege::Screens {

namespace {

// Looks the service up on each call instead of keeping it. The callers below use the result
// without a null test, so the service must be registered before any content is set.
std::shared_ptr<Meta::Managers::BrambleSiegeService> Service() {
    return Client::ServiceLocator::Instance().GetInstance<Meta::Managers::BrambleSiegeService>();
}

}  // namespace

// ---- template components

UIWindowBrambleSiegeMapInstanceSettings::UIWindowBrambleSiegeMapInstanceSettings() = default;
UIWindowBrambleSiegeMapInstanceSettings::~UIWindowBrambleSiegeMapInstanceSettings() = default;

// The table is a function-local static, so it is built once, on the first call, and the returned
// reference stays valid afterwards. The strings are the names the fields are bound under, so
// renaming a C++ field does not call for changing its string.
const Platform::SerializedMembers<UIWindowBrambleSiegeMapInstanceSettings>& UIWindowBrambleSiegeMapInstanceSettings::Serialized() {
    using T = UIWindowBrambleSiegeMapInstanceSettings;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::MinY>("MinY"), M::Member<&T::MaxY>("MaxY")};
    return members;
}

UIWindowBrambleSiegeMapFlagMarker::UIWindowBrambleSiegeMapFlagMarker() = default;
UIWindowBrambleSiegeMapFlagMarker::~UIWindowBrambleSiegeMapFlagMarker() = default;

const Platform::SerializedMembers<UIWindowBrambleSiegeMapFlagMarker>& UIWindowBrambleSiegeMapFlagMarker::Serialized() {
    using T = UIWindowBrambleSiegeMapFlagMarker;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::level_>("_level")};
    return members;
}

// ---- flag

UIWindowBrambleSiegeMapFlag::UIWindowBrambleSiegeMapFlag() : UIBase(Platform::ComponentUpdates::LateUpdate) {}
UIWindowBrambleSiegeMapFlag::~UIWindowBrambleSiegeMapFlag() = default;

// Both click events lead to the same handler, because Click itself decides between opening the
// missions and explaining why the level is closed. Without the second subscription a locked flag
// would have no way to show its hint.
void UIWindowBrambleSiegeMapFlag::Initialize() {
    UIBase::Initialize();
    if (auto button = button_.lock()) {
        button->OnClick.Subscribe([this] { Click(); });
        button->OnLockedClick.Subscribe([this] { Click(); });
    }
}

// Fills the flag for one location and works out its two independent states: active, meaning it may
// be opened, and current, meaning it carries the glow and the arrow. Both come from the completed
// locations of the same chapter, so flags have to be filled again after a location is completed.
void UIWindowBrambleSiegeMapFlag::SetContent(const std::shared_ptr<Client::ResourceObjectCameraFollower>& follower,
                                             Platform::Transform& marker,
                                             const std::shared_ptr<Platform::RectTransform>& viewport,
                                             const Model::Configs::BsLocationConfig& location) {
    // Only the address is kept, and Click passes it on to the popup later, so the config object
    // has to outlive the flag's use of it.
    location_ = &location;
    follower_ = follower;
    // A handle is kept rather than a reference, which lets FollowMarker find out that the marker's
    // node is gone and stop moving the flag.
    marker_ = marker.Node().Handle();
    viewport_ = viewport;
    if (auto caption = captionLevel_.lock()) caption->SetText(std::to_string(location.Level()));

    auto service = Service();
    // Only the number of achieved stars matters here, not which ones they are. With 2 achieved and
    // three images, indexes 0 and 1 get the filled sprite and index 2 the empty one.
    const auto achieved = static_cast<int32_t>(service->GetStarsAchieved(location).size());
    for (size_t i = 0; i < stars_.size(); ++i) {
        if (auto star = stars_[i].lock()) star->SetSprite(static_cast<int32_t>(i) < achieved ? starFilled_ : starEmpty_);
    }

    const auto* chapter = location.ChapterIdRef();
    std::vector<const Model::Configs::BsLocationConfig*> locations;
    // Without a chapter the list stays empty: no previous level is found and nothing counts as
    // completed, so only a location of level 1 becomes active and current.
    if (chapter != nullptr) locations = service->GetChapterLocations(*chapter);
    // Finds a location by its level number and not by its place in the list, so the order of the
    // list does not matter. A level that is absent gives null, which the caller treats as not
    // completed.
    const auto levelAt = [&locations](int32_t level) -> const Model::Configs::BsLocationConfig* {
        for (const auto* other : locations) {
            if (other->Level() == level) return other;
        }
        return nullptr;
    };
    const auto* previous = levelAt(location.Level() - 1);
    // The first level is open from the start; any other needs the level directly below it
    // completed. With levels 1 and 2 completed, levels 1, 2 and 3 are active and level 4 is not,
    // and completed levels can be opened again.
    isActive_ = location.Level() == FirstLocationLevel || (previous != nullptr && service->IsCompleted(*previous));
    Client::NodeActivation::SetActive(activeMode_, isActive_);
    Client::NodeActivation::SetActive(inactiveMode_, !isActive_);
    if (auto button = button_.lock()) button->SetClickFlag(isActive_);

    // Takes the maximum over the whole list, since the search must not depend on how the locations
    // are sorted.
    const Model::Configs::BsLocationConfig* highestCompleted = nullptr;
    for (const auto* other : locations) {
        if (service->IsCompleted(*other) && (highestCompleted == nullptr || other->Level() > highestCompleted->Level())) {
            highestCompleted = other;
        }
    }
    // The current flag is the one just above the highest completed level: with 1 and 2 completed
    // it is 3, and with nothing completed it is 1. Once the last level of the chapter is completed
    // no location matches, so no flag glows.
    isCurrent_ = highestCompleted == nullptr ? location.Level() == FirstLocationLevel
                                             : location.Level() == highestCompleted->Level() + 1;
    Client::NodeActivation::SetActive(glow_, isCurrent_);
    Client::NodeActivation::SetActive(arrow_, isCurrent_);
    // Places the flag at once, so it does not stay at its old position until the next LateUpdate.
    FollowMarker();
}

void UIWindowBrambleSiegeMapFlag::SetDragTarget(Platform::SceneNode* target) {
    if (auto drag = switchDrag_.lock()) drag->SetTarget(target);
}

// Repeated on every late update because the map can be dragged and the flag, a separate node, does
// not move along with the marker by itself.
void UIWindowBrambleSiegeMapFlag::LateUpdate() { FollowMarker(); }

// Asks the follower where the marker appears within the viewport and moves the flag there. The
// marker belongs to the model and the flag to the UI, so the marker's own position cannot be
// copied straight across.
void UIWindowBrambleSiegeMapFlag::FollowMarker() {
    auto follower = follower_.lock();
    auto viewport = viewport_.lock();
    auto* marker = marker_.Get();
    // All of these are held weakly or by handle and can disappear before the flag does, and none
    // is set before SetContent. In either case the flag stays where it is.
    if (!follower || !viewport || marker == nullptr || Node() == nullptr) return;
    const Platform::Vector3 position = follower->GetViewportWorldPosition(marker->GetTransform(), *viewport);
    // A UI node keeps its place in its anchored position, which the layout applies again.
    if (auto rect = Platform::RectTransform::Of(*Node())) {
        rect->SetWorldPosition(position);
    } else {
        Node()->GetTransform().SetPosition(position);
    }
}

// Does nothing until SetContent has supplied a location. After that it uses the isActive_ value
// computed there, without asking the service again.
void UIWindowBrambleSiegeMapFlag::Click() {
    if (location_ == nullptr) return;
    auto ui = Client::UIManager::Instance();
    if (!ui) return;
    if (isActive_) {
        ui->ActivatePopup<UIPopupBrambleSiegeMissions>(std::make_shared<UISetupPopupBrambleSiegeMissions>(location_));
    } else {
        ui->ShowHint(Client::Localization::Get("caption_bramble_siege_previous_level_completion_required"));
    }
}

const Platform::SerializedMembers<UIWindowBrambleSiegeMapFlag>& UIWindowBrambleSiegeMapFlag::Serialized() {
    using T = UIWindowBrambleSiegeMapFlag;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::activeMode_>("_activeMode"),   M::Member<&T::inactiveMode_>("_inactiveMode"),
                           M::Member<&T::stars_>("_stars"),             M::Member<&T::starEmpty_>("_starEmpty"),
                           M::Member<&T::starFilled_>("_starFilled"),   M::Member<&T::button_>("_button"),
                           M::Member<&T::glow_>("_glow"),               M::Member<&T::arrow_>("_arrow"),
                           M::Member<&T::captionLevel_>("_captionLevel"), M::Member<&T::switchDrag_>("_switchDrag")};
    return members;
}

// ---- reward

UIWindowBrambleSiegeMapReward::UIWindowBrambleSiegeMapReward() = default;
UIWindowBrambleSiegeMapReward::~UIWindowBrambleSiegeMapReward() = default;

// Both claim buttons share one handler, so either of them collects the reward. The element button
// is the one shown while nothing can be claimed, as SetClaimAvailable arranges.
void UIWindowBrambleSiegeMapReward::Initialize() {
    UIBase::Initialize();
    if (auto button = buttonClaim_.lock()) button->OnClick.Subscribe([this] { ClaimClick(); });
    if (auto button = buttonClaim2_.lock()) button->OnClick.Subscribe([this] { ClaimClick(); });
    if (auto button = buttonElement_.lock()) button->OnClick.Subscribe([this] { ElementClick(); });
}

// Unsubscribe has to name the same event, object and method, or the bus would keep calling a
// reward that no longer wants the event.
void UIWindowBrambleSiegeMapReward::Subscribe() {
    UIBase::Subscribe();
    Client::ServiceBus::Instance().Subscribe<Meta::BusEvents::EventRewardLineDelayed>(
        this, &UIWindowBrambleSiegeMapReward::OnRewardLineDelayed);
}

void UIWindowBrambleSiegeMapReward::Unsubscribe() {
    UIBase::Unsubscribe();
    Client::ServiceBus::Instance().Unsubscribe<Meta::BusEvents::EventRewardLineDelayed>(
        this, &UIWindowBrambleSiegeMapReward::OnRewardLineDelayed);
}

// Level and key are stored for more than display: the level goes out with the click events, and
// the two together pick this reward's own event in OnRewardLineDelayed. A row without a reward
// line leaves the view as it was.
void UIWindowBrambleSiegeMapReward::SetContent(const Model::Configs::RouletteLevelConfig& row, int32_t level) {
    level_ = level;
    rewardKey_ = row.RewardId().value_or("");
    if (auto view = reward_.lock()) {
        if (const auto* line = row.RewardIdRef()) line->SetupView(*view);
    }
}

// The claim buttons and the element button exclude each other. A reward that is not yet reached,
// already gathered or behind the premium lock therefore still answers a tap, through the element
// click.
void UIWindowBrambleSiegeMapReward::SetClaimAvailable(bool isAvailable) {
    Client::NodeActivation::SetActive(shine_, isAvailable);
    Client::NodeActivation::SetActive(buttonClaim_, isAvailable);
    Client::NodeActivation::SetActive(buttonClaim2_, isAvailable);
    Client::NodeActivation::SetActive(buttonElement_, !isAvailable);
}

void UIWindowBrambleSiegeMapReward::SetRewardGathered(bool isGathered) { Client::NodeActivation::SetActive(claimed_, isGathered); }

void UIWindowBrambleSiegeMapReward::SetPremiumLocked(bool isLocked) { Client::NodeActivation::SetActive(locked_, isLocked); }

// Switches to the gathered look straight after raising the event and does not wait for an outcome.
// The next SetContent of the cell sets the look again from the service.
void UIWindowBrambleSiegeMapReward::ClaimClick() {
    OnClaimClick.Raise(level_);
    SetRewardGathered(true);
    SetClaimAvailable(false);
}

void UIWindowBrambleSiegeMapReward::ElementClick() { OnElementClick.Raise(level_, buttonElement_.lock()); }

// The event goes out over the bus, so every subscribed reward may receive it and has to recognise
// its own. Level alone is not enough, because the free and the paid reward of one cell share it;
// the reward key is compared as well.
void UIWindowBrambleSiegeMapReward::OnRewardLineDelayed(const Meta::BusEvents::EventRewardLineDelayed& event) {
    if (event.Source != Meta::Progression::RewardLineSource::BrambleSiege || event.Level != level_ ||
        event.RewardKey != rewardKey_) {
        return;
    }
    // The animation needs both a current fly-in object and a source to start from. If either is
    // absent the event is passed over and its token is left untouched here.
    auto flyIn = Client::ICurrencyFlyIn::Current();
    if (auto source = emitSource_.lock(); source && flyIn) flyIn->TryPlayAnimationEvent(event.Token, *source);
}

const Platform::SerializedMembers<UIWindowBrambleSiegeMapReward>& UIWindowBrambleSiegeMapReward::Serialized() {
    using T = UIWindowBrambleSiegeMapReward;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::reward_>("_reward"),          M::Member<&T::shine_>("_shine"),
                           M::Member<&T::claimed_>("_claimed"),        M::Member<&T::locked_>("_locked"),
                           M::Member<&T::emitSource_>("_emitSource"),  M::Member<&T::buttonClaim_>("_buttonClaim"),
                           M::Member<&T::buttonClaim2_>("_buttonClaim2"), M::Member<&T::buttonElement_>("_buttonElement")};
    return members;
}

// ---- list cell

UIWindowBrambleSiegeMapScrollElement::UIWindowBrambleSiegeMapScrollElement() = default;
UIWindowBrambleSiegeMapScrollElement::~UIWindowBrambleSiegeMapScrollElement() = default;

// Connects both rewards with one lambda and fixes the track in the capture, since a reward knows
// its level but not whether it is the free or the paid one. A part that is not assigned is
// skipped.
void UIWindowBrambleSiegeMapScrollElement::Initialize() {
    UIBase::Initialize();
    const auto wire = [this](const std::weak_ptr<UIWindowBrambleSiegeMapReward>& part, bool isPremium) {
        auto reward = part.lock();
        if (!reward) return;
        reward->OnClaimClick.Subscribe([this, isPremium](int32_t level) { Claim(level, isPremium); });
        reward->OnElementClick.Subscribe(
            [this, isPremium](int32_t level, const std::shared_ptr<Client::UIButton>& button) {
                // The handler is looked up at the moment of the click, so the owner may set or
                // replace it after Initialize has run.
                if (onElementClick_) onElementClick_(level, isPremium, button);
            });
    };
    wire(rewardFree_, false);
    wire(rewardPaid_, true);
}

void UIWindowBrambleSiegeMapScrollElement::SetContentChapter(const Model::Configs::BsChapterConfig& chapter) {
    chapter_ = &chapter;
}

// Places the player's progress on one cell, whose middle, 0.5, is the point where its level is
// reached. Each stretch between two levels is therefore shared: the first half fills the right
// side of the lower cell, the second half the left side of the next. Take level 3 at 100
// experience, level 4 at 200 and 70 gained since level 3: f is 0.7, cell 3 gets 1.2 and cell 4
// gets 0.2. With 30 gained, cell 3 gets 0.8 and cell 4 stays at 0.
float UIWindowBrambleSiegeMapScrollElement::SliderValueFor(int32_t contentLevel, int32_t current, int32_t levelExperience,
                                                           int32_t nextLevelExperience, int32_t currentExperience) {
    if (contentLevel < current) return 1.0f;
    if (contentLevel > current + 1) return 0.0f;
    // Equal thresholds mean there is no stretch to measure. Returning here also keeps the division
    // below from having a zero divisor.
    if (levelExperience == nextLevelExperience) return 1.0f;
    // The experience here counts from the start of the current level, not from zero. For
    // thresholds 100 and 200 it has to be 70, not 170, to give 0.7.
    const float f = static_cast<float>(currentExperience) / static_cast<float>(nextLevelExperience - levelExperience);
    if (contentLevel == current + 1) {
        // At level 0 the whole way to level 1 is drawn in the left half of cell 1, so it is scaled
        // and not split: an f of 0.6 gives 0.3. The clamp stops the bar at the mark.
        if (current == 0) return std::clamp(f, 0.0f, 1.0f) * 0.5f;
        return f > 0.5f ? f - 0.5f : 0.0f;
    }
    return f + 0.5f;
}

// Recomputes the whole cell from the service for one level. The level, isFirst and isLast are
// stored even when no chapter is set, but everything visible needs the chapter and is then left
// unchanged.
void UIWindowBrambleSiegeMapScrollElement::SetContent(int32_t contentLevel, const Model::Configs::RouletteLevelConfig& freeRow,
                                                      const Model::Configs::RouletteLevelConfig& premiumRow, bool isFirst,
                                                      bool isLast) {
    contentLevel_ = contentLevel;
    isFirst_ = isFirst;
    isLast_ = isLast;
    if (chapter_ == nullptr) return;
    auto service = Service();
    const auto& chapter = *chapter_;
    const int32_t current = service->GetCurrentLevel(chapter);
    // The captions show the experience that the level requires, not the level's number.
    const std::string needed = std::to_string(service->GetExperienceForLevel(chapter, contentLevel));
    if (auto caption = captionLevel_.lock()) caption->SetText(needed);
    if (auto caption = captionLevel2_.lock()) caption->SetText(needed);
    // The two marks are not opposites. With current level 3, cell 2 has both on, cell 3 only the
    // filled one and cell 4 only the default one.
    Client::NodeActivation::SetActive(levelDefault_, contentLevel != current);
    Client::NodeActivation::SetActive(levelFilled_, current >= contentLevel);

    sliderValue_ = 0.0f;
    // Outside the current and the next level the result is a plain 1 or 0 and the experience
    // arguments are never read, so zeros stand in and three service calls are saved.
    if (contentLevel < current || contentLevel > current + 1) {
        sliderValue_ = SliderValueFor(contentLevel, current, 0, 0, 0);
    } else {
        sliderValue_ = SliderValueFor(contentLevel, current, service->GetExperienceForLevel(chapter, current),
                                      service->GetExperienceForNextLevel(chapter, current),
                                      service->GetCurrentLevelExperience(chapter));
    }
    if (auto slider = slider_.lock()) slider->SetValue(sliderValue_);

    // Only the first cell has a left end piece, and it fills as soon as there is any progress at
    // all.
    Client::NodeActivation::SetActive(leftFilled_, isFirst && sliderValue_ > 0.0f);
    Client::NodeActivation::SetActive(leftEmpty_, isFirst && sliderValue_ <= 0.0f);
    // A cell that is both first and last shows only the left end. Otherwise the right end of the
    // last cell counts as filled from a slider value of 1, which at the current level means f has
    // reached 0.5.
    const bool ownRightEnd = isLast && !isFirst;
    Client::NodeActivation::SetActive(rightFilled_, ownRightEnd && sliderValue_ >= 1.0f);
    Client::NodeActivation::SetActive(rightEmpty_, ownRightEnd && sliderValue_ < 1.0f);

    const bool isPremium = service->IsPremium(chapter);
    if (auto reward = rewardFree_.lock()) {
        const bool gathered = service->IsRewardGathered(chapter, contentLevel, false);
        reward->SetContent(freeRow, contentLevel);
        // The free track never has a lock, yet the value is set explicitly because both tracks use
        // the same reward class and a cell can be filled more than once.
        reward->SetPremiumLocked(false);
        reward->SetRewardGathered(gathered);
        // Reaching the level is enough, so at current level 3 the rewards of levels 1 to 3 can be
        // claimed unless already gathered.
        reward->SetClaimAvailable(!gathered && current >= contentLevel);
    }
    if (auto reward = rewardPaid_.lock()) {
        const bool gathered = service->IsRewardGathered(chapter, contentLevel, true);
        reward->SetContent(premiumRow, contentLevel);
        reward->SetPremiumLocked(!isPremium);
        reward->SetRewardGathered(gathered);
        // Has the same conditions as the free reward plus the premium one. A level that was
        // reached earlier becomes claimable once premium is active and the cell is filled again.
        reward->SetClaimAvailable(isPremium && current >= contentLevel && !gathered);
    }
}

// Only sends the command, naming the chapter by its key; it changes nothing in the cell, whose
// reward has its own immediate update in ClaimClick.
void UIWindowBrambleSiegeMapScrollElement::Claim(int32_t level, bool isPremium) {
    if (chapter_ == nullptr) return;
    Client::ServiceLocatorExtensions::ProcessCommand(
        Client::ServiceLocator::Instance(),
        Meta::CommandProcessor::Commands::BrambleSiege::BrambleSiegeGatherRewardCommand(chapter_->Key(), level, isPremium));
}

// The lock lasts only for this expression, so the caller gets a plain pointer that does not keep
// the reward alive. It is null when the part is unassigned or gone, and should not be stored.
UIWindowBrambleSiegeMapReward* UIWindowBrambleSiegeMapScrollElement::FreeReward() const { return rewardFree_.lock().get(); }
UIWindowBrambleSiegeMapReward* UIWindowBrambleSiegeMapScrollElement::PaidReward() const { return rewardPaid_.lock().get(); }

const Platform::SerializedMembers<UIWindowBrambleSiegeMapScrollElement>& UIWindowBrambleSiegeMapScrollElement::Serialized() {
    using T = UIWindowBrambleSiegeMapScrollElement;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::slider_>("_slider"),
                           M::Member<&T::captionLevel_>("_captionLevel"),
                           M::Member<&T::captionLevel2_>("_captionLevel2"),
                           M::Member<&T::levelDefault_>("_levelDefault"),
                           M::Member<&T::levelFilled_>("_levelFilled"),
                           M::Member<&T::leftEmpty_>("_leftEmpty"),
                           M::Member<&T::leftFilled_>("_leftFilled"),
                           M::Member<&T::rightEmpty_>("_rightEmpty"),
                           M::Member<&T::rightFilled_>("_rightFilled"),
                           M::Member<&T::rewardFree_>("_rewardFree"),
                           M::Member<&T::rewardPaid_>("_rewardPaid")};
    return members;
}

}  // namespace BrambleSiege::Screens
