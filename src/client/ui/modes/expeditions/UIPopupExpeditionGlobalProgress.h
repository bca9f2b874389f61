/*
 * Declares a popup that opens from a setup object and fills two kinds of view: a level panel, held
 * once for the current level and once for the next, and a pooled row for a goal. The setup carries
 * the levels as raw pointers, while the popup's two level setters take references, so a null next
 * level has to be sorted out before the two-level setter can be called. Scene parts are reached
 * through weak pointers and node handles, so a user of them has to allow for a part that is gone.
 * The popup itself owns the pool and shares ownership of the rows.
 */
#pragma once
// The global expedition level: what the current level allows, what the next one will, and
// how far each goal the next level needs has come; at the top level only the maximum view.

#include <cstdint>
#include <memory>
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

namespace Model::Configs {
class ExpeditionGlobalLevelConfig;
}
namespace Meta::Managers {
class ExpeditionService;
}
namespace Platform {
class Label;
class NodeTemplate;
class Slider;
}  // namespace Platform

namespace Client {

class UIButton;
class UISimplePopup;

namespace Expeditions {

// The sum of a level's availability counts: the expeditions on its map.
int32_t MapTotal(const Model::Configs::ExpeditionGlobalLevelConfig& level);

// The popup holds two of these, so a panel knows one level and nothing of its neighbour.
class UIPopupExpeditionGlobalProgressLevel final : public UIBase {
public:
    UIPopupExpeditionGlobalProgressLevel();
    ~UIPopupExpeditionGlobalProgressLevel() override;
    // The flag has to come from the caller: a panel is handed a single level and cannot compare
    // its limit with the one in the other panel.
    void SetContent(const Model::Configs::ExpeditionGlobalLevelConfig& level, bool simultaneousLimitsEqual);
    void ShowInfo();
    static const Platform::SerializedMembers<UIPopupExpeditionGlobalProgressLevel>& Serialized();

protected:
    void Initialize() override;
    void Activate() override;

private:
    std::weak_ptr<UIButton> buttonInfo_;
    std::weak_ptr<Platform::Label> captionLevel_;
    std::weak_ptr<Platform::Label> captionExpeditions_;
    std::weak_ptr<Platform::Label> captionExpeditionsValue_;
    std::weak_ptr<UISimplePopup> infoPopup_;
    std::weak_ptr<Platform::Label> infoCaptionLevel_;
    std::weak_ptr<Platform::Label> infoCaptionSimultaneous_;
    std::weak_ptr<Platform::Label> infoCaptionMap_;
};

class UIPopupExpeditionGlobalProgressRequirements final : public UIBase {
public:
    UIPopupExpeditionGlobalProgressRequirements();
    ~UIPopupExpeditionGlobalProgressRequirements() override;
    // Takes finished text and two plain numbers, so a row needs to know nothing about the kind of
    // goal behind it.
    void SetContent(const std::string& text, int32_t currentProgress, int32_t requiredProgress);
    static const Platform::SerializedMembers<UIPopupExpeditionGlobalProgressRequirements>& Serialized();

private:
    std::weak_ptr<Platform::Label> caption_;
    std::weak_ptr<Platform::Slider> slider_;
    std::weak_ptr<Platform::Label> captionProgress_;
};

class UISetupPopupExpeditionGlobalProgress final : public AbstractUISetup {
public:
    // Both levels default to null so that the setup can be built without arguments.
    UISetupPopupExpeditionGlobalProgress(const Model::Configs::ExpeditionGlobalLevelConfig* currentLevel = nullptr,
                                         const Model::Configs::ExpeditionGlobalLevelConfig* nextLevel = nullptr);
    ~UISetupPopupExpeditionGlobalProgress() override;
    std::string_view TypeName() const override { return "UISetupPopupExpeditionGlobalProgress"; }

    // Not owned, like the next level: the configs have to outlive the setup.
    const Model::Configs::ExpeditionGlobalLevelConfig* CurrentLevel;
    // None at the top level.
    const Model::Configs::ExpeditionGlobalLevelConfig* NextLevel;
};

class UIPopupExpeditionGlobalProgress final : public UIPopupBase<UISetupPopupExpeditionGlobalProgress> {
public:
    UIPopupExpeditionGlobalProgress();
    ~UIPopupExpeditionGlobalProgress() override;
    void SetMaxLevel(const Model::Configs::ExpeditionGlobalLevelConfig& level);
    void SetCurrentAndNextLevels(const Model::Configs::ExpeditionGlobalLevelConfig& current,
                                 const Model::Configs::ExpeditionGlobalLevelConfig& next);
    // Gives out the popup's own vector rather than a copy, so the reference and its iterators
    // follow later changes to the rows.
    const std::vector<std::shared_ptr<UIPopupExpeditionGlobalProgressRequirements>>& Rows() const { return rows_; }
    static const Platform::SerializedMembers<UIPopupExpeditionGlobalProgress>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupPopupExpeditionGlobalProgress& setup) override;

private:
    std::shared_ptr<Meta::Managers::ExpeditionService> expeditionService_;
    // Declared before the rows, so on destruction the popup lets go of its rows first and of the
    // pool after them.
    std::unique_ptr<ComponentObjectPoolSceneNodeUI<UIPopupExpeditionGlobalProgressRequirements>> pool_;
    std::vector<std::shared_ptr<UIPopupExpeditionGlobalProgressRequirements>> rows_;

    std::weak_ptr<UIButton> buttonClose2_;
    Platform::NodeHandle objectProgressMode_;
    Platform::NodeHandle objectMaxMode_;
    std::weak_ptr<Platform::Label> captionLevel1_;
    std::weak_ptr<Platform::Label> captionLevel2_;
    std::weak_ptr<UIPopupExpeditionGlobalProgressLevel> levelCurrent_;
    std::weak_ptr<UIPopupExpeditionGlobalProgressLevel> levelNext_;
    std::weak_ptr<Platform::Label> captionMaxLimit_;
    std::weak_ptr<Platform::Label> captionMaxMapLimit_;
    Platform::NodeHandle requirementsRoot_;
    // Shared and const: rows are made from the template, and the template itself is not to be
    // changed through this pointer.
    std::shared_ptr<const Platform::NodeTemplate> requirementTemplate_;
};

}  // namespace Expeditions
}  // namespace Client

// The registered names leave out the Expeditions namespace, so they differ from the qualified C++
// names. The setup's own TypeName() is shorter still, without the "Client." prefix.
EMBER_TYPE_NAME(Client::Expeditions::UIPopupExpeditionGlobalProgressLevel, "Client.UIPopupExpeditionGlobalProgressLevel")
EMBER_TYPE_NAME(Client::Expeditions::UIPopupExpeditionGlobalProgressRequirements,
                "Client.UIPopupExpeditionGlobalProgressRequirements")
EMBER_TYPE_NAME(Client::Expeditions::UISetupPopupExpeditionGlobalProgress, "Client.UISetupPopupExpeditionGlobalProgress")
EMBER_TYPE_NAME(Client::Expeditions::UIPopupExpeditionGlobalProgress, "Client.UIPopupExpeditionGlobalProgress")
