#pragma once
// Small views that many lobby windows, pages and widgets share: the countdown on the server
// clock, the hero level bar, the remaining-count badge, the luxury-styled label, the
// three-mode panel, the leaderboard row base with its portrait, and the image wrapper. They
// hold no game state of their own; each is filled by its owner.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/config/settings/GachaInfo.h"
#include "client/core/DateTime.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIEvent.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/Assets.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class AvatarConfig;
class RarityConfig;
class ResourceBundleSpriteConfig;
}  // namespace Model::Configs

namespace Platform {
class CanvasGroup;
class Graphic;
class Image;
class Label;
}  // namespace Platform

namespace Client {

class SimpleGradient;
class UIEffectLoadingAnimation;

// A countdown to an end time on the server clock, refreshed every 15th frame.
class UICloudTimer : public UIBase {
public:
    enum class Format : int32_t {
        DaysStr3 = 0,
        DaysStr3NoPrefix = 1,
        DaysStr2 = 2,
        DaysStr3NoPrefixNoLetters = 3,
        HoursMax = 4,
        HoursMaxNoPrefix = 5,
        DaysStr3NoLetters = 6,
    };
    // Writes the time left; force writes even when the text would not change.
    using UpdateFunction = void (*)(UICloudTimer& timer, TimeSpan left, bool force);

    UICloudTimer();
    ~UICloudTimer() override;
    void SetContent(std::string caption, int64_t endTimestamp);
    void RefreshContent(bool force);
    bool IsRunning() const { return updateFunction_ != nullptr; }
    void SetTimeFormat(Format format) { timeFormat_ = format; }
    void SetNotRewoundTimestamp(bool value) { notRewoundTimestamp_ = value; }
    static const Platform::SerializedMembers<UICloudTimer>& Serialized();

    UIEvent<> OnTimerExpired;

protected:
    void Update() override;

private:
    // Prefix: the prefix label is enabled; PrefixText: it takes the caption.
    template <std::string (*Text)(TimeSpan, bool), bool Letters, bool Prefix, bool BySeconds, bool PrefixText>
    static void Write(UICloudTimer& timer, TimeSpan left, bool force);

    std::weak_ptr<Platform::Label> captionPrefix_;
    std::weak_ptr<Platform::Label> captionTimer_;
    Format timeFormat_ = Format::DaysStr3;
    bool notRewoundTimestamp_ = false;
    UpdateFunction updateFunction_ = nullptr;
    int64_t time_ = 0;
    std::string prefix_;
    TimeSpan prevTs_{};
};

class UIHeroLevelSlider : public UIBase {
public:
    UIHeroLevelSlider();
    ~UIHeroLevelSlider() override;
    void SetContent(int32_t currentLevel, bool isMaxLevel, int32_t progress, int32_t required);
    static const Platform::SerializedMembers<UIHeroLevelSlider>& Serialized();

private:
    std::weak_ptr<Platform::Image> imageLevelBackground_;
    std::shared_ptr<const Platform::Sprite> spriteLevelProgress_;
    std::shared_ptr<const Platform::Sprite> spriteLevelCompleted_;
    std::weak_ptr<Platform::Label> captionHeroLevel_;
    std::weak_ptr<Platform::Label> captionHeroLevelProgress_;
    std::weak_ptr<Platform::Image> sliderFillTarget_;
    std::weak_ptr<SimpleGradient> sliderFillGradient_;
    Platform::NodeHandle objectUpgradeMark_;
    Platform::Color sliderProgressColor1_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color sliderProgressColor2_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color sliderCompletedColor1_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color sliderCompletedColor2_{1.0f, 1.0f, 1.0f, 1.0f};
};

// The remaining count of troops or heroes, faded between the two looks.
class UIRemaining final : public Platform::Component {
public:
    static constexpr float Visible = 1.0f;
    static constexpr float Invisible = 0.0f;
    enum class Style : int32_t { None = 0, Troops = 1, Hero = 2 };

    UIRemaining();
    ~UIRemaining() override;
    void SetStyle(Style target, bool immediate);
    void SetCount(int32_t count);
    std::shared_ptr<Platform::CanvasGroup> GetCanvasGroup(Style style) const;
    Style CurrentStyle() const { return currentStyle_; }
    static const Platform::SerializedMembers<UIRemaining>& Serialized();

protected:
    void OnCreate() override;

private:
    void Fade(const std::shared_ptr<Platform::CanvasGroup>& group, float alpha, bool immediate);

    std::weak_ptr<Platform::CanvasGroup> troopsStyle_;
    std::weak_ptr<Platform::Label> countTextTroops_;
    std::weak_ptr<Platform::CanvasGroup> heroStyle_;
    std::weak_ptr<Platform::Label> countTextHero_;
    float time_ = 0.5f;
    Style currentStyle_ = Style::None;
    std::vector<Platform::TweenHandle> fades_;
};

class UILuxaryText final : public Platform::Component {
public:
    UILuxaryText();
    ~UILuxaryText() override;
    // The label's material becomes the style's; its gradient runs from Color1 at the top to
    // Color2 at the bottom.
    void SetStyle(const LuxaryStyle& style);
    void SetText(const std::string& text);
    static const Platform::SerializedMembers<UILuxaryText>& Serialized();

private:
    std::weak_ptr<Platform::Label> caption_;
};

class UILoadingContentModes final : public Platform::Component {
public:
    enum class Mode : int32_t { Loading = 0, Content = 1, Error = 2 };

    UILoadingContentModes();
    ~UILoadingContentModes() override;
    void SetMode(Mode mode);
    static const Platform::SerializedMembers<UILoadingContentModes>& Serialized();

private:
    Platform::NodeHandle modeContent_;
    Platform::NodeHandle modeError_;
    std::weak_ptr<UIEffectLoadingAnimation> modeLoading_;
};

// Avatar ids to avatar rows and pictures; ids that name no avatar use the default one.
// Registered in the service locator by the profile clients.
class IAvatarCollection : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IAvatarCollection() override;
    virtual std::string ValidateAvatar(const std::string& avatarId) = 0;
    // Null when even the default id has no row.
    virtual const Model::Configs::AvatarConfig* FindAvatar(const std::string& avatarId) = 0;
    virtual std::shared_ptr<const Platform::Sprite> FindAvatarSprite(const std::string& avatarId) = 0;
};

class UIPortrait : public UIBase {
public:
    UIPortrait();
    ~UIPortrait() override;
    void SetContent(const std::string& avatarId);
    void SetLoadPortrait(const std::string& avatarId);
    void SetPortraitRarity(const std::string& avatarId);
    // The rarity of the avatar's required unit, or the "common" row when it requires none: its
    // gradient on the background and a shadow from its clear shadow colour to the colour.
    static void ShowAvatarRarity(const Model::Configs::AvatarConfig* avatar, Platform::Image* background,
                                 SimpleGradient* shadow);
    // The same for a rarity row; none is the "common" row.
    static void ShowRarity(const Model::Configs::RarityConfig* rarityRow, Platform::Image* background,
                           SimpleGradient* shadow);
    static const Platform::SerializedMembers<UIPortrait>& Serialized();

private:
    IAvatarCollection& Avatars();

    std::weak_ptr<Platform::Image> imagePortrait_;
    std::weak_ptr<Platform::Image> imagePortraitBackgroundRarity_;
    std::weak_ptr<SimpleGradient> imagePortraitBackgroundShadow_;
    std::shared_ptr<IAvatarCollection> avatarCollection_;
};

// The base of the leaderboard rows; absent optional nodes are skipped.
class AbstractRatingUserElement : public UIBase {
public:
    ~AbstractRatingUserElement() override;
    virtual void SetActiveMode();
    virtual void SetLoadingMode(int32_t place);
    void SetColorMode(bool isPlayer);
    void SetPlace(int32_t place);
    void SetPlayerName(const std::string& name);
    void SetPortrait(const std::string& avatarId);
    void SetContentPoints(int64_t points);
    void SetRankPoints(int64_t points);
    void SetRankPower(int64_t power);

protected:
    AbstractRatingUserElement();
    explicit AbstractRatingUserElement(Platform::ComponentUpdates updates);
    void ShowParts(bool visible);

    std::vector<std::shared_ptr<const Platform::Sprite>> rankSprites_;
    std::vector<Platform::Color> rankColors_;
    Platform::Color rankDefaultColorText_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Color rankDefaultColorPlayerText_{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::NodeHandle modeDefault_;
    Platform::NodeHandle modePlayer_;
    std::weak_ptr<Platform::Image> imageRank_;
    Platform::NodeHandle portraitObject1_;
    Platform::NodeHandle portraitObject2_;
    std::weak_ptr<UIPortrait> uiPortrait_;
    std::weak_ptr<Platform::Image> imageRankPoints_;
    std::weak_ptr<Platform::Image> imageRankPower1_;
    std::weak_ptr<Platform::Image> imageRankPower2_;
    std::weak_ptr<Platform::Label> captionRankPower_;
    std::weak_ptr<Platform::Label> captionRank_;
    std::weak_ptr<Platform::Label> captionName_;
    std::weak_ptr<Platform::Label> captionRankPoints_;
    std::vector<std::weak_ptr<Platform::Graphic>> captions_;
};

// Shows its loading state; the load itself finishes at once without a picture.
class UIAsyncImage : public UIBase {
public:
    UIAsyncImage();
    ~UIAsyncImage() override;
    void SetContent(const Model::Configs::ResourceBundleSpriteConfig* spriteConfig);
    void SetLoadingAnimation(bool isLoading);
    std::shared_ptr<Platform::Image> TargetImage() const { return targetImage_.lock(); }
    static const Platform::SerializedMembers<UIAsyncImage>& Serialized();

private:
    std::weak_ptr<Platform::Image> targetImage_;
    Platform::NodeHandle loadingCap_;
    std::weak_ptr<UIEffectLoadingAnimation> loadingAnimation_;
};

void RegisterLobbyElementTypes();

std::span<const std::pair<std::string_view, UICloudTimer::Format>> SerializedEnumNames(UICloudTimer::Format);
std::span<const std::pair<std::string_view, UIRemaining::Style>> SerializedEnumNames(UIRemaining::Style);

}  // namespace Client

EMBER_TYPE_NAME(Client::UICloudTimer, "Client.UICloudTimer")
EMBER_TYPE_NAME(Client::UIHeroLevelSlider, "Client.UIHeroLevelSlider")
EMBER_TYPE_NAME(Client::UIRemaining, "Client.UIRemaining")
EMBER_TYPE_NAME(Client::UILuxaryText, "Client.UILuxaryText")
EMBER_TYPE_NAME(Client::UILoadingContentModes, "Client.UILoadingContentModes")
EMBER_TYPE_NAME(Client::UIPortrait, "Client.UIPortrait")
EMBER_TYPE_NAME(Client::AbstractRatingUserElement, "Client.AbstractRatingUserElement")
EMBER_TYPE_NAME(Client::IAvatarCollection, "Client.IAvatarCollection")
EMBER_TYPE_NAME(Client::UIAsyncImage, "Client.UIAsyncImage")
