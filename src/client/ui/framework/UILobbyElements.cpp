/*
 * Implements small, mostly independent widgets: a countdown, a hero level bar, a counter with two
 * styles, a styled label, a switch between loading, content and error, a portrait, a leaderboard
 * row and an image with a loading state. They write into scene parts held by weak pointers or
 * handles, and the helpers at the top let a missing label pass without effect. The countdown
 * drives itself from Update once it has content, while the others change when their setters are
 * called. The leaderboard row uses the portrait, and the portrait takes its background from the
 * rarity of the unit an avatar requires.
 */
#include "client/ui/framework/UILobbyElements.h"

#include <algorithm>
#include <chrono>

#include "base/Format.h"
#include "client/core/CloudTimeManager.h"
#include "client/ui/framework/NodeActivation.h"
#include "client/core/ServiceLocator.h"
#include "client/ui/framework/UIEffects.h"
#include "client/ui/framework/UIMeshEffects.h"
#include "client/util/format/NumFormatExtensions.h"
#include "client/util/format/TimeUtils.h"
#include "config/IConfigManager.h"
#include "config/battle/IUnit.h"
#include "config/economy/AvatarConfig.h"
#include "platform/Engine.h"
#include "platform/render/Material.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"

namespace Client {
namespace {

// A template, since the parts passed in have different types, such as node handles and weak
// pointers to components.
template <class T>
void SetActive(const T& part, bool active) {
    NodeActivation::SetActive(part, active);
}

void SetText(const std::weak_ptr<Platform::Label>& label, std::string text) {
    if (auto target = label.lock()) target->SetText(std::move(text));
}

}  // namespace

// ---- cloud timer

UICloudTimer::UICloudTimer() : UIBase(Platform::ComponentUpdates::Update) {}
UICloudTimer::~UICloudTimer() = default;

// Each format is its own instantiation of this function, and SetContent stores the address of the
// one it needs, so a tick has no format to decide. Text builds the string and receives Letters,
// Prefix switches the prefix label on or off, PrefixText writes the caption into it, and BySeconds
// picks how two times are compared.
template <std::string (*Text)(TimeSpan, bool), bool Letters, bool Prefix, bool BySeconds, bool PrefixText>
void UICloudTimer::Write(UICloudTimer& timer, TimeSpan left, bool force) {
    if (auto prefix = timer.captionPrefix_.lock()) {
        prefix->SetEnabled(Prefix);
        if (PrefixText) prefix->SetText(timer.prefix_);
    }
    // Compares with the time last written, not the one last seen. prevTs_ moves only together with
    // the text, so small steps add up until they count as a change.
    const bool same = BySeconds ? TimeUtils::IsSimilarBySeconds(timer.prevTs_, left)
                                : TimeUtils::IsEqualStringOfTimeSpan3(timer.prevTs_, left);
    // Force is needed for new content: prevTs_ may still hold a similar time from the previous
    // countdown, and the label would keep its old text.
    if (!force && same) return;
    timer.prevTs_ = left;
    SetText(timer.captionTimer_, Text(left, Letters));
}

// The end is a point in time in seconds on the cloud clock, not a duration. If it has already
// passed, the expiry event is raised inside this very call, so listeners have to be attached
// before it.
void UICloudTimer::SetContent(std::string caption, int64_t endTimestamp) {
    prefix_ = std::move(caption);
    time_ = endTimestamp;
    switch (timeFormat_) {
        case Format::DaysStr3:
            updateFunction_ = &Write<&TimeUtils::DaysStr3, true, true, false, true>;
            break;
        case Format::DaysStr3NoPrefix:
            updateFunction_ = &Write<&TimeUtils::DaysStr3, true, false, false, false>;
            break;
        case Format::DaysStr2:
            updateFunction_ = &Write<&TimeUtils::DaysStr2, true, true, false, true>;
            break;
        case Format::DaysStr3NoPrefixNoLetters:
            updateFunction_ = &Write<&TimeUtils::DaysStr3, false, false, false, false>;
            break;
        case Format::HoursMax:
            updateFunction_ = &Write<&TimeUtils::HoursMax, false, true, true, true>;
            break;
        case Format::HoursMaxNoPrefix:
            // The prefix label is switched off here, but its text is still written.
            updateFunction_ = &Write<&TimeUtils::HoursMax, false, false, true, true>;
            break;
        case Format::DaysStr3NoLetters:
            updateFunction_ = &Write<&TimeUtils::DaysStr3, false, true, false, true>;
            break;
    }
    RefreshContent(true);
}

void UICloudTimer::RefreshContent(bool force) {
    // A null function means that no content was set or that the countdown has ended.
    if (updateFunction_ == nullptr) return;
    const auto clock = ServiceLocator::Instance().GetInstance<CloudTimeManager>();
    const int64_t now = notRewoundTimestamp_ ? clock->NotRewoundTimestamp() : clock->Timestamp();
    // With the end at 1000 and the clock at 940, 60 seconds are left; at 1010 the difference is
    // -10 and is raised to 0, so an overdue timer shows zero and expires.
    const int64_t left = std::max<int64_t>(0, time_ - now);
    updateFunction_(*this, std::chrono::seconds(left), force);
    if (left == 0) {
        // The text for zero is written before this, so the label ends on it. The function is
        // cleared before the event is raised: the event then comes once per countdown, and a
        // listener may call SetContent to start the next one without having it wiped afterwards.
        updateFunction_ = nullptr;
        OnTimerExpired.Raise();
    }
}

void UICloudTimer::Update() {
    // The clock is read only on the frames that IsFrame15 lets through, so the expiry is also
    // noticed on such a frame and not at the exact second.
    if (updateFunction_ != nullptr && FrameCountHelper::IsFrame15()) RefreshContent(false);
}

const Platform::SerializedMembers<UICloudTimer>& UICloudTimer::Serialized() {
    using T = UICloudTimer;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::captionPrefix_>("_captionPrefix"),
                           M::Member<&T::captionTimer_>("_captionTimer"), M::Member<&T::timeFormat_>("_timeFormat"),
                           M::Member<&T::notRewoundTimestamp_>("_notRewoundTimestamp")};
    return members;
}

// ---- hero level bar

UIHeroLevelSlider::UIHeroLevelSlider() = default;
UIHeroLevelSlider::~UIHeroLevelSlider() = default;

// Fills the bar from the progress towards the next level. At the maximum level progress and
// required are ignored: the bar is full, keeps the progress look rather than the completed one,
// and has no upgrade mark.
void UIHeroLevelSlider::SetContent(int32_t currentLevel, bool isMaxLevel, int32_t progress, int32_t required) {
    SetText(captionHeroLevel_, std::to_string(currentLevel));
    auto background = imageLevelBackground_.lock();
    auto fill = sliderFillTarget_.lock();
    auto gradient = sliderFillGradient_.lock();
    if (isMaxLevel) {
        SetText(captionHeroLevelProgress_, "MAX");
        if (background) background->SetSprite(spriteLevelProgress_);
        if (fill) fill->SetFillAmount(1.0f);
        if (gradient) gradient->SetColors(sliderProgressColor1_, sliderProgressColor2_);
        SetActive(objectUpgradeMark_, false);
        return;
    }
    SetText(captionHeroLevelProgress_, Ember::Format("{0}/{1}", progress, required));
    // Reaching the requirement is enough: 40 of 40 is completed, 39 of 40 is not. The sprite, the
    // colours and the upgrade mark all follow this one flag, so they cannot disagree.
    const bool completed = progress >= required;
    if (background) background->SetSprite(completed ? spriteLevelCompleted_ : spriteLevelProgress_);
    if (gradient) {
        if (completed) {
            gradient->SetColors(sliderCompletedColor1_, sliderCompletedColor2_);
        } else {
            gradient->SetColors(sliderProgressColor1_, sliderProgressColor2_);
        }
    }
    // The division is done in floating point: 30 of 40 fills 0.75 of the bar, where whole numbers
    // would give 0.
    if (fill) fill->SetFillAmount(static_cast<float>(static_cast<double>(progress) / static_cast<double>(required)));
    SetActive(objectUpgradeMark_, completed);
}

const Platform::SerializedMembers<UIHeroLevelSlider>& UIHeroLevelSlider::Serialized() {
    using T = UIHeroLevelSlider;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::imageLevelBackground_>("_imageLevelBackground"),
                           M::Member<&T::spriteLevelProgress_>("_spriteLevelProgress"),
                           M::Member<&T::spriteLevelCompleted_>("_spriteLevelCompleted"),
                           M::Member<&T::captionHeroLevel_>("_captionHeroLevel"),
                           M::Member<&T::captionHeroLevelProgress_>("_captionHeroLevelProgress"),
                           M::Member<&T::sliderFillTarget_>("_sliderFillTarget"),
                           M::Member<&T::sliderFillGradient_>("_sliderFillGradient"),
                           M::Member<&T::objectUpgradeMark_>("_objectUpgradeMark"),
                           M::Member<&T::sliderProgressColor1_>("_sliderProgressColor1"),
                           M::Member<&T::sliderProgressColor2_>("_sliderProgressColor2"),
                           M::Member<&T::sliderCompletedColor1_>("_sliderCompletedColor1"),
                           M::Member<&T::sliderCompletedColor2_>("_sliderCompletedColor2")};
    return members;
}

// ---- remaining count

UIRemaining::UIRemaining() = default;
UIRemaining::~UIRemaining() = default;

// Hides both groups at once, whatever alpha the layout gave them, until a style is asked for.
void UIRemaining::OnCreate() { SetStyle(Style::None, true); }

// None has no group. Fade accepts the null, so a change from None just fades the new style in.
std::shared_ptr<Platform::CanvasGroup> UIRemaining::GetCanvasGroup(Style style) const {
    switch (style) {
        case Style::Hero:
            return heroStyle_.lock();
        case Style::Troops:
            return troopsStyle_.lock();
        case Style::None:
            break;
    }
    return nullptr;
}

void UIRemaining::Fade(const std::shared_ptr<Platform::CanvasGroup>& group, float alpha, bool immediate) {
    if (group == nullptr) return;
    if (immediate) {
        group->SetAlpha(alpha);
        return;
    }
    // The tween's callbacks hold the group weakly, so a running fade does not keep it alive; once
    // the group is gone they read 0 and write nothing.
    std::weak_ptr<Platform::CanvasGroup> weak = group;
    // The tween reads its start from the group itself, so a fade begins at whatever alpha the
    // group has at that moment.
    fades_.push_back(Platform::Tween::To(
        [weak] {
            auto g = weak.lock();
            return g ? g->Alpha() : 0.0f;
        },
        [weak](float value) {
            if (auto g = weak.lock()) g->SetAlpha(value);
        },
        alpha, time_));
}

void UIRemaining::SetStyle(Style target, bool immediate) {
    // None does not look at the immediate flag: both groups vanish without a fade.
    if (target == Style::None) {
        // The remembered style stays: the next request for it changes nothing.
        Fade(troopsStyle_.lock(), Invisible, true);
        Fade(heroStyle_.lock(), Invisible, true);
        return;
    }
    // Asking for the remembered style again returns here, so repeated calls do not start new
    // fades.
    if (target == currentStyle_) return;
    Fade(GetCanvasGroup(currentStyle_), Invisible, immediate);
    Fade(GetCanvasGroup(target), Visible, immediate);
    currentStyle_ = target;
}

// Both labels get the number, whichever style is showing, so a later change of style needs no new
// SetCount.
void UIRemaining::SetCount(int32_t count) {
    SetText(countTextTroops_, std::to_string(count));
    SetText(countTextHero_, std::to_string(count));
}

const Platform::SerializedMembers<UIRemaining>& UIRemaining::Serialized() {
    using T = UIRemaining;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::troopsStyle_>("_troopsStyle"),
                           M::Member<&T::countTextTroops_>("_countTextTroops"),
                           M::Member<&T::heroStyle_>("_heroStyle"), M::Member<&T::countTextHero_>("_countTextHero"),
                           M::Member<&T::time_>("_time")};
    return members;
}

// ---- luxury label

UILuxaryText::UILuxaryText() = default;
UILuxaryText::~UILuxaryText() = default;

// Applies what it can: a style without a material keeps the label's current one, and a label
// without a gradient component gets no colours.
void UILuxaryText::SetStyle(const LuxaryStyle& style) {
    auto caption = caption_.lock();
    if (caption == nullptr) return;
    if (style.Material != nullptr) caption->SetMaterial(style.Material->GetMaterial()->Name());
    if (caption->Node() == nullptr) return;
    if (auto gradient = caption->Node()->GetComponent<SimpleGradient>()) {
        gradient->SetDirection(GradientDirection::TopToBottom);
        gradient->SetColors(style.Color1, style.Color2);
        // The gradient colours the label's mesh, so the vertices have to be marked dirty for the
        // new colours to appear.
        caption->SetVerticesDirty();
    }
}

// The qualified name is needed: inside the class the member SetText hides the helper of the same
// name.
void UILuxaryText::SetText(const std::string& text) { Client::SetText(caption_, text); }

const Platform::SerializedMembers<UILuxaryText>& UILuxaryText::Serialized() {
    using T = UILuxaryText;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::caption_>("_caption")};
    return members;
}

// ---- three-mode panel

UILoadingContentModes::UILoadingContentModes() = default;
UILoadingContentModes::~UILoadingContentModes() = default;

// Each part is compared with the same mode, so showing one hides the other two. If the loading
// part is gone, content and error still switch.
void UILoadingContentModes::SetMode(Mode mode) {
    if (auto loading = modeLoading_.lock()) {
        loading->SetVisibility(mode == Mode::Loading);
        // Played after the part has been made visible, and again each time Loading is requested.
        if (mode == Mode::Loading) loading->PlayAnimation();
    }
    SetActive(modeContent_, mode == Mode::Content);
    SetActive(modeError_, mode == Mode::Error);
}

const Platform::SerializedMembers<UILoadingContentModes>& UILoadingContentModes::Serialized() {
    using T = UILoadingContentModes;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::modeContent_>("_modeContent"), M::Member<&T::modeError_>("_modeError"),
                           M::Member<&T::modeLoading_>("_modeLoading")};
    return members;
}

// ---- portrait

IAvatarCollection::~IAvatarCollection() = default;

UIPortrait::UIPortrait() = default;
UIPortrait::~UIPortrait() = default;

// The collection is looked up on first use and then kept. The result is dereferenced, so the
// service has to be registered before the first portrait gets its content.
IAvatarCollection& UIPortrait::Avatars() {
    if (avatarCollection_ == nullptr) {
        avatarCollection_ = ServiceLocator::Instance().GetInstance<IAvatarCollection>();
    }
    return *avatarCollection_;
}

void UIPortrait::SetContent(const std::string& avatarId) {
    SetLoadPortrait(avatarId);
    SetPortraitRarity(avatarId);
}

void UIPortrait::SetLoadPortrait(const std::string& avatarId) {
    // The sprite is looked up with the id that ValidateAvatar returns, which may differ from the
    // one passed in.
    const std::string valid = Avatars().ValidateAvatar(avatarId);
    if (auto image = imagePortrait_.lock()) image->SetSprite(Avatars().FindAvatarSprite(valid));
}

// Uses the id as given, not the validated one. An avatar that is not found still gets a
// background, through the common rarity.
void UIPortrait::SetPortraitRarity(const std::string& avatarId) {
    ShowAvatarRarity(Avatars().FindAvatar(avatarId), imagePortraitBackgroundRarity_.lock().get(),
                     imagePortraitBackgroundShadow_.lock().get());
}

void UIPortrait::ShowAvatarRarity(const Model::Configs::AvatarConfig* avatar, Platform::Image* background,
                                  SimpleGradient* shadow) {
    // The rarity is that of the unit the avatar requires. No avatar or no required unit both pass
    // a null row on, which ShowRarity replaces.
    const bool required = avatar != nullptr && avatar->RequiredUnitIdRef() != nullptr;
    ShowRarity(required ? avatar->RequiredUnitIdRef()->RarityIdRef() : nullptr, background, shadow);
}

void UIPortrait::ShowRarity(const Model::Configs::RarityConfig* rarityRow, Platform::Image* background,
                            SimpleGradient* shadow) {
    // A null row falls back to the row "common". If the configs, their table or that row are
    // missing, the row stays null, and the look depends on what RarityInfo returns for it.
    if (rarityRow == nullptr) {
        if (auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>()) {
            Model::Configs::RarityConfig* common = nullptr;
            if (auto* table = configs->RarityTable()) table->TryGetValue("common", common);
            rarityRow = common;
        }
    }
    const Rarity* rarity = RarityInfo::Instance()->GetRarity(rarityRow);
    if (rarity == nullptr) return;
    SimpleGradient::SetGradientToImage(background, rarity->GradientBackgroundColor);
    if (shadow != nullptr) {
        // The shadow runs from the same colour at alpha 0 to the full colour. Changing only the
        // alpha keeps the tint even along the gradient, where a different transparent colour would
        // blend into it.
        Platform::Color clear = rarity->ShadowColor;
        clear.a = 0.0f;
        shadow->SetColors(clear, rarity->ShadowColor);
    }
}

const Platform::SerializedMembers<UIPortrait>& UIPortrait::Serialized() {
    using T = UIPortrait;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::imagePortrait_>("_imagePortrait"),
                           M::Member<&T::imagePortraitBackgroundRarity_>("_imagePortraitBackgroundRarity"),
                           M::Member<&T::imagePortraitBackgroundShadow_>("_imagePortraitBackgroundShadow")};
    return members;
}

// ---- leaderboard row

AbstractRatingUserElement::AbstractRatingUserElement() = default;
AbstractRatingUserElement::AbstractRatingUserElement(Platform::ComponentUpdates updates) : UIBase(updates) {}
AbstractRatingUserElement::~AbstractRatingUserElement() = default;

// Recolours the listed captions and shows one of the two mode objects, so a reused row has to be
// set for other users as well as for the player.
void AbstractRatingUserElement::SetColorMode(bool isPlayer) {
    for (const auto& caption : captions_) {
        if (auto graphic = caption.lock()) {
            graphic->SetColor(isPlayer ? rankDefaultColorPlayerText_ : rankDefaultColorText_);
        }
    }
    SetActive(modePlayer_, isPlayer);
    SetActive(modeDefault_, !isPlayer);
}

// Places count from 1. A place below 1 means unranked and shows a dash without a medal; a place
// with a sprite of its own shows the medal; later places show the number alone.
void AbstractRatingUserElement::SetPlace(int32_t place) {
    auto medal = imageRank_.lock();
    if (place < 1) {
        SetActive(imageRank_, false);
        SetText(captionRank_, "-");
        return;
    }
    if (static_cast<size_t>(place) <= rankSprites_.size()) {
        SetActive(imageRank_, true);
        // With three sprites, place 1 takes index 0 and place 3 takes index 2, while place 4 is
        // past the end and hides the medal.
        if (medal) medal->SetSprite(rankSprites_[static_cast<size_t>(place) - 1]);
        // The colours are checked on their own, as their list may be shorter than that of the
        // sprites. If the rank caption is also in captions_, the later of this and SetColorMode
        // decides its colour.
        if (auto caption = captionRank_.lock(); caption && static_cast<size_t>(place) <= rankColors_.size()) {
            caption->SetColor(rankColors_[static_cast<size_t>(place) - 1]);
        }
    } else {
        SetActive(imageRank_, false);
    }
    SetText(captionRank_, std::to_string(place));
}

void AbstractRatingUserElement::SetPlayerName(const std::string& name) { SetText(captionName_, name); }

void AbstractRatingUserElement::SetPortrait(const std::string& avatarId) {
    if (auto portrait = uiPortrait_.lock()) {
        portrait->SetLoadPortrait(avatarId);
        portrait->SetPortraitRarity(avatarId);
    }
}

void AbstractRatingUserElement::SetContentPoints(int64_t points) {
    SetText(captionRankPoints_, NumFormatExtensions::ToStringLeadingSpaces(points));
}

void AbstractRatingUserElement::SetRankPoints(int64_t points) { SetContentPoints(points); }

void AbstractRatingUserElement::SetRankPower(int64_t power) {
    SetText(captionRankPower_, NumFormatExtensions::ToStringLeadingSpaces(power));
}

// Leaves the rank caption and the medal alone, so the place stays readable while the rest of the
// row is hidden.
void AbstractRatingUserElement::ShowParts(bool visible) {
    SetActive(captionName_, visible);
    SetActive(portraitObject1_, visible);
    SetActive(portraitObject2_, visible);
    if (auto portrait = uiPortrait_.lock()) portrait->SetVisibility(visible);
    SetActive(imageRankPoints_, visible);
    SetActive(captionRankPoints_, visible);
    SetActive(imageRankPower1_, visible);
    SetActive(imageRankPower2_, visible);
    SetActive(captionRankPower_, visible);
}

// Only brings the parts back. The name, portrait and numbers are whatever was last set, so a
// reused row needs its setters called as well.
void AbstractRatingUserElement::SetActiveMode() { ShowParts(true); }

// The place is known from the row's position before its data arrives, so it is set here while the
// other parts are hidden.
void AbstractRatingUserElement::SetLoadingMode(int32_t place) {
    SetPlace(place);
    ShowParts(false);
}

// ---- image wrapper

UIAsyncImage::UIAsyncImage() = default;
UIAsyncImage::~UIAsyncImage() = default;

void UIAsyncImage::SetContent(const Model::Configs::ResourceBundleSpriteConfig*) {
    SetLoadingAnimation(true);
    // The load ends at once and sets nothing: the loading state stays.
}

// The cap and the animation are switched together, and the animation is started only after it has
// become visible.
void UIAsyncImage::SetLoadingAnimation(bool isLoading) {
    SetActive(loadingCap_, isLoading);
    if (auto animation = loadingAnimation_.lock()) {
        animation->SetVisibility(isLoading);
        if (isLoading) animation->PlayAnimation();
    }
}

const Platform::SerializedMembers<UIAsyncImage>& UIAsyncImage::Serialized() {
    using T = UIAsyncImage;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::targetImage_>("_targetImage"), M::Member<&T::loadingCap_>("_loadingCap"),
                           M::Member<&T::loadingAnimation_>("_loadingAnimation")};
    return members;
}

// The parameter has no name, as its type alone selects the overload. The table is static, so the
// returned span stays valid after the call. A new format needs an entry here and a case in
// UICloudTimer::SetContent.
std::span<const std::pair<std::string_view, UICloudTimer::Format>> SerializedEnumNames(UICloudTimer::Format) {
    using F = UICloudTimer::Format;
    static constexpr std::pair<std::string_view, F> names[]{{"DaysStr3", F::DaysStr3},
                                                            {"DaysStr3NoPrefix", F::DaysStr3NoPrefix},
                                                            {"DaysStr2", F::DaysStr2},
                                                            {"DaysStr3NoPrefixNoLetters", F::DaysStr3NoPrefixNoLetters},
                                                            {"HoursMax", F::HoursMax},
                                                            {"HoursMaxNoPrefix", F::HoursMaxNoPrefix},
                                                            {"DaysStr3NoLetters", F::DaysStr3NoLetters}};
    return names;
}

std::span<const std::pair<std::string_view, UIRemaining::Style>> SerializedEnumNames(UIRemaining::Style) {
    using S = UIRemaining::Style;
    // Pairs each name with its value explicitly, so the order of the entries does not have to
    // follow the enum.
    static constexpr std::pair<std::string_view, S> names[]{{"None", S::None}, {"Troops", S::Troops}, {"Hero", S::Hero}};
    return names;
}

// Registers the concrete widgets by type. AbstractRatingUserElement is not among them, as it
// serves as a base for rows.
void RegisterLobbyElementTypes() {
    using Platform::ResourceTypes;
    ResourceTypes::Register<UICloudTimer>();
    ResourceTypes::Register<UIHeroLevelSlider>();
    ResourceTypes::Register<UIRemaining>();
    ResourceTypes::Register<UILuxaryText>();
    ResourceTypes::Register<UILoadingContentModes>();
    ResourceTypes::Register<UIPortrait>();
    ResourceTypes::Register<UIAsyncImage>();
}

}  // namespace Client
