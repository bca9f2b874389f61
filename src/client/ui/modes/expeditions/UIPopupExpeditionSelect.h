/*
 * Declares the popup together with the setup that opens it, its task tab and its hero card. The
 * popup alone holds the selection; tabs and cards hold just what they display and a callback, a
 * tab answering with a task id and a card with its hero config. The popup draws its views from two
 * pools and keeps those in use in two lists. Configs are plain pointers that nobody here owns, and
 * scene parts are weak pointers or node handles that may turn out empty.
 */
#pragma once
// Where an expedition starts: its faction ribbon, description and header art, the found
// heroes to pick one from, the tasks as duration tabs, the reward and rarity speed-up of the
// choice, and Send.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/util/ScenePools.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Model::Configs {
class ExpeditionConfig;
class ExpeditionTaskConfig;
class HeroConfig;
}  // namespace Model::Configs
namespace Meta::Managers {
class ExpeditionService;
class HeroesManager;
}  // namespace Meta::Managers
namespace Platform {
class CanvasGroup;
class Image;
class Label;
class NodeTemplate;
class RectMask2D;
class RectTransform;
class ScrollRect;
}  // namespace Platform

namespace Client {

class UIButton;
class SimpleGradient;
class UIButtonStyleSwitcher;
class UISliderButtonElement3;
class UISliderButtons3;

namespace Expeditions {

class UIExpeditionRibbon;

// A tab has one node for Normal and Selected together and a separate one for Completed.
enum class UIPopupExpeditionSelectDurationSelectionType : int32_t { Normal = 0, Selected = 1, Completed = 2 };

// One task tab.
class UIPopupExpeditionSelectDuration final : public UIBase {
public:
    using SelectCallback = std::function<void(const std::string&)>;
    UIPopupExpeditionSelectDuration();
    ~UIPopupExpeditionSelectDuration() override;
    // Stores the id by copy and the callback by move, replacing those of the task shown before.
    void SetContent(const std::string& taskId, int64_t durationSec, UIPopupExpeditionSelectDurationSelectionType mode,
                    SelectCallback onSelected);
    const std::string& TaskId() const { return taskId_; }
    UIPopupExpeditionSelectDurationSelectionType Mode() const { return mode_; }
    // Handed to the tab bar, which works with this element and not with the tab itself.
    std::weak_ptr<UISliderButtonElement3> TabButton() const { return tabButton_; }
    void ButtonClicked();
    static const Platform::SerializedMembers<UIPopupExpeditionSelectDuration>& Serialized();

protected:
    void Initialize() override;

private:
    std::string taskId_;
    UIPopupExpeditionSelectDurationSelectionType mode_ = UIPopupExpeditionSelectDurationSelectionType::Normal;
    SelectCallback onSelected_;

    Platform::NodeHandle objectDefault_;
    std::weak_ptr<Platform::Label> captionNormal_;
    std::weak_ptr<Platform::Label> captionSelected_;
    Platform::NodeHandle objectCompleted_;
    std::weak_ptr<Platform::Label> captionCompleted_;
    std::weak_ptr<UIButton> button_;
    std::weak_ptr<UISliderButtonElement3> tabButton_;
};

// One hero card.
class UIPopupExpeditionSelectHero final : public UIBase {
public:
    using ClickCallback = std::function<void(const Model::Configs::HeroConfig&)>;
    UIPopupExpeditionSelectHero();
    ~UIPopupExpeditionSelectHero() override;
    // Availability and faction are separate inputs: the first sets the inactive look and the click
    // flag, the second only the faction icon.
    void SetContent(const Model::Configs::HeroConfig& hero, bool available, const std::optional<std::string>& factionId,
                    bool selected, ClickCallback onClick);
    // Null until the first SetContent; the popup passes over such cards when it refreshes.
    const Model::Configs::HeroConfig* HeroConfig() const { return hero_; }
    void ButtonClicked();
    static const Platform::SerializedMembers<UIPopupExpeditionSelectHero>& Serialized();

protected:
    void Initialize() override;

private:
    // Acts only when the value differs from the last one, so it can be called on every refresh.
    void SetSelected(bool selected);

    const Model::Configs::HeroConfig* hero_ = nullptr;
    ClickCallback onClick_;
    // Default that the serialized value can replace.
    float animationDuration_ = 1.0f;
    // Outlasts a return to the pool. A card that was selected and is reused for an unselected hero
    // sees the change and fades its marker out.
    bool prevIsSelected_ = false;
    // Holds the one fade that may run on the marker; a new fade ends the old one first.
    Platform::TweenHandle fade_;

    std::weak_ptr<Platform::Image> imageHero_;
    std::weak_ptr<Platform::Image> imageRarity_;
    std::weak_ptr<SimpleGradient> rarityShadowGradient_;
    Platform::NodeHandle objectSpeedup1_;
    Platform::NodeHandle objectSpeedup2_;
    std::weak_ptr<Platform::Image> imageFactionIcon_;
    std::weak_ptr<Platform::CanvasGroup> selectionMarker_;
    Platform::NodeHandle objectInactive_;
    std::weak_ptr<UIButton> button_;
};

class UISetupPopupExpeditionSelect final : public AbstractUISetup {
public:
    // The null default allows a setup without arguments, but the popup refuses to open its content
    // from one.
    explicit UISetupPopupExpeditionSelect(const Model::Configs::ExpeditionConfig* expeditionConfig = nullptr);
    ~UISetupPopupExpeditionSelect() override;
    std::string_view TypeName() const override { return "UISetupPopupExpeditionSelect"; }

    const Model::Configs::ExpeditionConfig* ExpeditionConfig;
};

class UIPopupExpeditionSelect final : public UIPopupBase<UISetupPopupExpeditionSelect> {
public:
    // With two heroes to a column, six fill three columns and stay still; the seventh would start
    // a fourth, and from there the list scrolls.
    static constexpr int32_t MinElementsForScroll = 7;

    UIPopupExpeditionSelect();
    ~UIPopupExpeditionSelect() override;

    // Null when the player has found no heroes. It may also be a busy hero, so it does not by
    // itself mean that Send is possible.
    const Model::Configs::HeroConfig* SelectedHero() const { return selectedHero_; }
    // Null when every task of the expedition is completed.
    const Model::Configs::ExpeditionTaskConfig* SelectedTask() const { return selectedTask_; }
    const std::vector<std::shared_ptr<UIPopupExpeditionSelectDuration>>& Tabs() const { return tabs_; }
    // In display order as of the last full build: free heroes before busy ones.
    const std::vector<std::shared_ptr<UIPopupExpeditionSelectHero>>& Cards() const { return cards_; }

    void OnTaskSelected(const std::string& taskId);
    // The popup keeps the address of the config passed in.
    void OnHeroSelected(const Model::Configs::HeroConfig& hero);
    void ButtonSendClicked();
    static const Platform::SerializedMembers<UIPopupExpeditionSelect>& Serialized();

protected:
    void Initialize() override;
    // Returns false, with nothing changed, when the setup names no expedition.
    bool SetContent(UISetupPopupExpeditionSelect& setup) override;

private:
    std::vector<const Model::Configs::HeroConfig*> FoundHeroes() const;
    const Model::Configs::HeroConfig* GetMostRareHero() const;
    const Model::Configs::ExpeditionTaskConfig* GetLowestDurationTask() const;
    // Looks the tasks up again at each call and throws if the expedition lists an unknown one.
    std::vector<const Model::Configs::ExpeditionTaskConfig*> Tasks() const;
    void LoadArt();
    void SetHeroesVariants();
    void SetTaskVariants();
    // With animated set, prevReward_ must already hold the amount to count from.
    void RefreshReward(bool animated);
    void RefreshSpeedup();
    void SetTutorialArrow();
    void RefreshButtonSend();
    void SwitchMode(int32_t count);
    // Keeps the existing cards and their order, unlike SetHeroesVariants, which takes new ones and
    // sorts.
    void RefreshHeroesVariants();
    void RefreshTaskVariants();
    UIPopupExpeditionSelectDurationSelectionType GetTaskVariantMode(const Model::Configs::ExpeditionTaskConfig& task) const;
    bool IsSelectedHeroFree() const;

    // This and the two pointers below are null until SetContent and are not owned, so the configs
    // must stay loaded while the popup uses them.
    const Model::Configs::ExpeditionConfig* selectedExpedition_ = nullptr;
    const Model::Configs::HeroConfig* selectedHero_ = nullptr;
    const Model::Configs::ExpeditionTaskConfig* selectedTask_ = nullptr;
    // Gold of the task that was selected before the current one; just the animated count reads it.
    int32_t prevReward_ = 0;
    Platform::TweenHandle rewardTween_;
    std::shared_ptr<Meta::Managers::ExpeditionService> expeditionService_;
    std::shared_ptr<Meta::Managers::HeroesManager> heroesManager_;
    // Both pools stay null when their template is missing, and the popup then shows no tabs or no
    // cards.
    std::unique_ptr<ComponentObjectPoolSceneNodeUI<UIPopupExpeditionSelectDuration>> poolTabs_;
    std::unique_ptr<ComponentObjectPoolSceneNodeUI<UIPopupExpeditionSelectHero>> poolCards_;
    // Entry i belongs to task i of the expedition's set. Declared after the pools, so both view
    // lists are destroyed before them.
    std::vector<std::shared_ptr<UIPopupExpeditionSelectDuration>> tabs_;
    std::vector<std::shared_ptr<UIPopupExpeditionSelectHero>> cards_;
    // Remembers the header art so that the next load can remove it.
    Platform::NodeHandle art_;

    std::weak_ptr<UIExpeditionRibbon> ribbon_;
    Platform::NodeHandle artRoot_;
    std::weak_ptr<Platform::Label> captionDescription_;
    std::weak_ptr<Platform::Label> captionRewardAmount_;
    float captionRewardAmountTime_ = 1.0f;
    std::weak_ptr<UISliderButtons3> tabBar_;
    Platform::NodeHandle tabBarHighlight_;
    Platform::NodeHandle durationsRoot_;
    std::shared_ptr<const Platform::NodeTemplate> durationTemplate_;
    std::weak_ptr<Platform::Label> captionSpeedup_;
    Platform::NodeHandle objectSpeedup1_;
    Platform::NodeHandle objectSpeedup2_;
    Platform::NodeHandle objectNoHeroes_;
    Platform::NodeHandle heroList_;
    std::weak_ptr<Platform::ScrollRect> heroScroll_;
    std::weak_ptr<Platform::RectMask2D> heroMask_;
    std::weak_ptr<Platform::Image> heroMaskImage_;
    // Shown only while the hero list scrolls.
    std::vector<Platform::NodeHandle> heroGradients_;
    std::weak_ptr<Platform::RectTransform> heroContent_;
    std::shared_ptr<const Platform::NodeTemplate> heroTemplate_;
    // Width of one column of two heroes, used to size the list's content; the serialized value can
    // replace it.
    float elementSize_ = 240.0f;
    std::weak_ptr<UIButton> buttonSend_;
    std::weak_ptr<UIButtonStyleSwitcher> buttonSendStyle_;
};

}  // namespace Expeditions
}  // namespace Client

// As registered, the names skip the Expeditions namespace, while the setup's TypeName() leaves out
// "Client." as well, so the two strings are not interchangeable.
EMBER_TYPE_NAME(Client::Expeditions::UIPopupExpeditionSelectDuration, "Client.UIPopupExpeditionSelectDuration")
EMBER_TYPE_NAME(Client::Expeditions::UIPopupExpeditionSelectHero, "Client.UIPopupExpeditionSelectHero")
EMBER_TYPE_NAME(Client::Expeditions::UISetupPopupExpeditionSelect, "Client.UISetupPopupExpeditionSelect")
EMBER_TYPE_NAME(Client::Expeditions::UIPopupExpeditionSelect, "Client.UIPopupExpeditionSelect")
