/*
 * Declares a ribbon view, a setup object that carries the faction config, and the popup that takes
 * this setup in SetContent. The popup forwards the faction to its ribbon, so both show the same
 * config. Configs are passed as plain pointers or references and are not owned here, so they must
 * outlive the views that use them.
 */
#pragma once
// The faction ribbon shared by the select and faction popups, and the faction popup: its
// description, art, progress towards the faction chest and the chest's reward count.

#include <memory>
#include <string_view>

#include "base/TypeName.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIWindowBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
// Forward declarations are enough in this header because the classes below hold these types only
// through pointers, references and smart pointers.
class ExpeditionFactionConfig;
}
namespace Meta::Managers {
class ExpeditionService;
}
namespace Platform {
class Image;
class Label;
class Slider;
}  // namespace Platform

namespace Client {

class UIButton;

namespace Expeditions {

class UIExpeditionRibbon final : public UIBase {
public:
    UIExpeditionRibbon();
    ~UIExpeditionRibbon() override;
    // Both ribbon images take the faction's Color, the icon its Icon.
    void SetContent(const Model::Configs::ExpeditionFactionConfig& faction);
    static const Platform::SerializedMembers<UIExpeditionRibbon>& Serialized();

private:
    // Weak references: the ribbon does not keep its images alive, and SetContent locks each one
    // before use.
    std::weak_ptr<Platform::Image> imageRibbon1_;
    std::weak_ptr<Platform::Image> imageRibbon2_;
    std::weak_ptr<Platform::Image> imageIcon_;
};

class UISetupPopupExpeditionFaction final : public AbstractUISetup {
public:
    explicit UISetupPopupExpeditionFaction(const Model::Configs::ExpeditionFactionConfig* factionConfig = nullptr);
    ~UISetupPopupExpeditionFaction() override;
    std::string_view TypeName() const override { return "UISetupPopupExpeditionFaction"; }

    // Not owned. The constructor's default leaves it null, and the popup's SetContent refuses such
    // a setup by returning false.
    const Model::Configs::ExpeditionFactionConfig* FactionConfig;
};

class UIPopupExpeditionFaction final : public UIPopupBase<UISetupPopupExpeditionFaction> {
public:
    UIPopupExpeditionFaction();
    ~UIPopupExpeditionFaction() override;
    const Model::Configs::ExpeditionFactionConfig* Faction() const { return faction_; }
    static const Platform::SerializedMembers<UIPopupExpeditionFaction>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupExpeditionFaction& setup) override;

private:
    // Null until SetContent first accepts a setup; a refused setup leaves it unchanged.
    const Model::Configs::ExpeditionFactionConfig* faction_ = nullptr;
    std::shared_ptr<Meta::Managers::ExpeditionService> expeditionService_;
    // The art node instantiated by the last successful template load, kept so that the next one
    // can destroy it.
    Platform::NodeHandle art_;

    std::weak_ptr<UIButton> buttonClose2_;
    std::weak_ptr<UIExpeditionRibbon> ribbon_;
    std::weak_ptr<Platform::Label> captionDescription_;
    Platform::NodeHandle artRoot_;
    std::weak_ptr<Platform::Label> captionProgress_;
    std::weak_ptr<Platform::Slider> sliderProgress_;
    std::weak_ptr<Platform::Label> captionProgressAmount_;
    std::weak_ptr<Platform::Label> captionRewardsCount_;
    std::weak_ptr<Platform::Image> imageReward_;
};

}  // namespace Expeditions
}  // namespace Client

// The registered names leave out the Expeditions namespace, and they differ from the setup's
// TypeName(), which has no prefix at all.
EMBER_TYPE_NAME(Client::Expeditions::UIExpeditionRibbon, "Client.UIExpeditionRibbon")
EMBER_TYPE_NAME(Client::Expeditions::UISetupPopupExpeditionFaction, "Client.UISetupPopupExpeditionFaction")
EMBER_TYPE_NAME(Client::Expeditions::UIPopupExpeditionFaction, "Client.UIPopupExpeditionFaction")
