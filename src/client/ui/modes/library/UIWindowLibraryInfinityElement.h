#pragma once
// One floor of the library tower in the window's list: a combat floor (unlock, then fight) or
// a treasure floor (gather its rewards), drawn over three copies of its level's background in
// the disabled, locked and unlocked looks. The copies are made once per background template
// and reused when the row is bound to another floor of that template.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIInfinityScroll2Template.h"
#include "platform/Color.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class CurrencyConfig;
class LibrarySeasonEntryConfig;
}  // namespace Model::Configs
namespace Meta::BusEvents {
class EventLibraryDelayedReward;
namespace BlackTower {
class EventLibraryFloorUnlocked;
}
}  // namespace Meta::BusEvents
namespace Platform {
class Image;
class Label;
class RectTransform;
}  // namespace Platform

namespace Client {

class UIButton;
class UIButtonCurrencyPrice;
class UIDelayedRewardEmitSource;
class UIReward;

// What the library's views need from the layers above them: the battle start and the shop's
// over-limit question and confirmation. Set once by the composition root.
struct LibraryWindowHooks {
    std::function<void()> StartCurrentLevel;
    std::function<bool(const Model::Configs::CurrencyConfig&, int32_t)> IsOverLimit;
    std::function<void(const Model::Configs::CurrencyConfig*, int32_t, std::function<void()>)> ConfirmConversion;

    static LibraryWindowHooks& Current();
};

class UIWindowLibraryBackground final : public UIBase {
public:
    enum class FogType : int32_t { None = 0, Default = 1, Locked = 2 };

    UIWindowLibraryBackground();
    ~UIWindowLibraryBackground() override;

    void SetBlackAndWhite(bool isOn);
    // Another value fails with ArgumentOutOfRangeException naming "fogType".
    void SetFog(FogType fogType);
    void SetFx(bool isOn);

    static const Platform::SerializedMembers<UIWindowLibraryBackground>& Serialized();

private:
    std::weak_ptr<Platform::Image> image_;
    std::string grayscaleMaterial_;
    Platform::NodeHandle cap_;
    std::weak_ptr<Platform::Image> fog_;
    std::string fogDefaultMaterial_;
    std::string fogLockedMaterial_;
    Platform::Color fogDefaultColor_{1.0f, 1.0f, 1.0f, 0.6f};
    Platform::Color fogLockedColor_{0.2f, 0.2f, 0.25f, 0.85f};
    Platform::NodeHandle fx_;
};

class UIWindowLibraryInfinityElement final
    : public UIBase,
      public IInfinityScroll2Element<const Model::Configs::LibrarySeasonEntryConfig*> {
public:
    enum class FloorMode : int32_t { Combat = 0, Treasure = 1 };
    enum class LockedMode : int32_t { Disabled = 0, Locked = 1, Unlocked = 2 };

    // How a floor i looks with the player on floor c.
    struct Look {
        LockedMode Locked = LockedMode::Disabled;
        bool UnlockButton = false;
        bool BattleButton = false;
        bool GatherButton = false;
        bool CompletedMark = false;
        bool RewardsCap = false;
    };
    static Look CombatLook(int32_t floor, int32_t current, bool isCurrentUnlocked);
    static Look TreasureLook(int32_t floor, int32_t current);

    static constexpr const char* AnalyticsSource = "library";

    UIWindowLibraryInfinityElement();
    ~UIWindowLibraryInfinityElement() override;

    std::shared_ptr<Platform::RectTransform> LayoutRect() const override;
    void SetVisibility(bool isVisible) override { UIBase::SetVisibility(isVisible); }
    // A level of neither kind fails with ArgumentOutOfRangeException.
    void SetContent(const Model::Configs::LibrarySeasonEntryConfig* const& floor, int32_t floorIndex) override;
    void SetCaption(bool isLast);

    void ButtonBattleClicked();
    void ButtonUnlockClicked();
    void ButtonGatherRewardsClicked();

    int32_t FloorIndex() const { return floorIndex_; }
    const Model::Configs::LibrarySeasonEntryConfig* Floor() const { return floor_; }
    // The background copies made so far, by template key.
    size_t BackgroundTemplateCount() const { return backgrounds_.size(); }

    static const Platform::SerializedMembers<UIWindowLibraryInfinityElement>& Serialized();

protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    using Backgrounds = std::array<std::shared_ptr<UIWindowLibraryBackground>, 3>;

    void SetArt();
    void SetCombat();
    void SetTreasure();
    void ApplyLook(FloorMode mode, const Look& look);
    void OnDelayedReward(Meta::BusEvents::EventLibraryDelayedReward& event);
    void OnFloorUnlocked(Meta::BusEvents::BlackTower::EventLibraryFloorUnlocked& event);

    const Model::Configs::LibrarySeasonEntryConfig* floor_ = nullptr;
    int32_t floorIndex_ = -1;
    std::map<std::string, Backgrounds> backgrounds_;
    Backgrounds shown_{};

    std::weak_ptr<Platform::Label> captionFloor_;
    Platform::NodeHandle disabledHolder_;
    Platform::NodeHandle lockedHolder_;
    Platform::NodeHandle unlockedHolder_;
    Platform::NodeHandle combatNode_;
    Platform::NodeHandle unlockContainer_;
    std::weak_ptr<UIButtonCurrencyPrice> buttonUnlock_;
    std::weak_ptr<UIButton> buttonBattle_;
    Platform::NodeHandle combatCompleted_;
    Platform::NodeHandle treasureNode_;
    std::weak_ptr<UIReward> reward1_;
    std::weak_ptr<UIReward> reward2_;
    std::weak_ptr<UIReward> reward3_;
    std::weak_ptr<UIButton> buttonGather_;
    Platform::NodeHandle treasureCompleted_;
    Platform::NodeHandle rewardsCap_;
    std::weak_ptr<UIDelayedRewardEmitSource> emitSource_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIWindowLibraryBackground, "Client.UIWindowLibraryBackground")
EMBER_TYPE_NAME(Client::UIWindowLibraryInfinityElement, "Client.UIWindowLibraryInfinityElement")
