#pragma once
// A formation on the battlefield, full screen over the battle location: in share mode the
// player's chosen slot with a description to post to the clan chat, in view mode a formation
// from a chat message with who shared it. The window changes no game state; it only sends the
// chat post.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "client/config/settings/CameraSettings.h"
#include "client/core/Cancellation.h"
#include "client/core/events/LobbyIdentifiers.h"
#include "client/ui/framework/AbstractUISetup.h"
#include "client/ui/framework/UIWindowBase.h"
#include "client/util/ScenePools.h"
#include "platform/SceneNode.h"
#include "platform/resources/Assets.h"
#include "platform/resources/SerializedMembers.h"
#include "records/modes/BattleMode.h"
#include "records/modes/PvpFormationSquad.h"

namespace Model::Configs {
class ResourceBundleTemplateConfig;
}
namespace Platform {
class Label;
}

namespace Client {

class UIArmyCell;
class UIArmyPowerInfoView;
class UIButton;
class UIButtonAvailabilityController;
class UIHeroHealthBarView;
class UIInputFieldRestricted;
class UIToggle;
class UnitView;

enum class FormationSharingMode : int32_t { Share = 0, View = 1 };

struct UISetupWindowFormationSharing : AbstractUISetup {
    UISetupWindowFormationSharing();
    // Share mode: the player's slot and its display name.
    UISetupWindowFormationSharing(Meta::Modes::PvpFormationSquad formation, std::string formationName);
    // View mode: a formation from the chat with its sharer and description.
    UISetupWindowFormationSharing(Meta::Modes::PvpFormationSquad formation, std::string formationSharedBy,
                                  std::string formationDescription);
    ~UISetupWindowFormationSharing() override;
    std::string_view TypeName() const override { return "UISetupWindowFormationSharing"; }

    Meta::Modes::PvpFormationSquad Formation;
    FormationSharingMode Mode = FormationSharingMode::Share;
    std::string FormationName;
    std::string FormationDescription;
    std::string FormationSharedBy;
};

// The views of one squad (or the hero) with the template they came from, to give them back.
struct FormationSharingUnit {
    std::shared_ptr<UIArmyCell> UnitUI;
    const Model::Configs::ResourceBundleTemplateConfig* Template = nullptr;
    std::vector<std::shared_ptr<UnitView>> UnitViews;
};

class UIWindowFormationSharing : public UIWindowBase<UISetupWindowFormationSharing> {
public:
    using Mode = FormationSharingMode;
    static constexpr int32_t MaxSymbolsCount = 150;

    UIWindowFormationSharing();
    ~UIWindowFormationSharing() override;

    // The window shows the 3D battlefield.
    bool IsCameraEnabled() const override { return true; }
    void RefreshContent(UISetupWindowFormationSharing& setup);
    void Close() override;

    void ShareClick();
    void FormationClick();
    void EyeClick();

    // The reference field of view scaled by the screen's aspect, within the two bounds.
    static float FieldOfView(int32_t width, int32_t height, float referenceFov, float referenceAspect, float minFov,
                             float maxFov);

    const UISetupWindowFormationSharing* Content() const { return content_.get(); }
    const std::vector<FormationSharingUnit>& Units() const { return units_; }
    const std::optional<FormationSharingUnit>& Hero() const { return hero_; }
    std::optional<int32_t> ShownPower() const { return shownPower_; }
    ScreenIdentifier PrevScreen() const { return prevScreen_; }
    Meta::Modes::BattleMode PrevBattleMode() const { return prevBattleMode_; }
    int32_t LocationSwitches() const { return locationSwitches_; }

    static const Platform::SerializedMembers<UIWindowFormationSharing>& Serialized();

protected:
    void Initialize() override;
    bool SetContent(UISetupWindowFormationSharing& setup) override;
    void TearDown() override;

private:
    void SetModes();
    void SetScenery();
    void OnLocationSwitched();
    void SetCells();
    void SetSquads();
    void SetHero();
    void SetPower();
    void SetHeader();
    void ClearContent();
    void OnDescriptionChanged(const std::string& text);
    std::shared_ptr<UIArmyCell> TakeLabel();

    // Layout.
    std::vector<Platform::NodeHandle> modeShare_;
    std::vector<Platform::NodeHandle> modeView_;
    std::weak_ptr<UIButton> buttonClose2_;
    std::weak_ptr<UIButton> buttonClose3_;
    std::weak_ptr<Platform::Label> captionFormationHeader_;
    std::weak_ptr<Platform::Label> captionFormationDescription_;
    std::weak_ptr<UIButton> buttonFormation_;
    std::weak_ptr<UIToggle> buttonEye_;
    std::weak_ptr<UIButton> buttonShare_;
    std::weak_ptr<UIButtonAvailabilityController> buttonAvailabilityController_;
    std::weak_ptr<UIArmyPowerInfoView> uiArmyPowerInfoView_;
    std::weak_ptr<UIInputFieldRestricted> inputFieldDescription_;
    std::weak_ptr<Platform::Label> captionInputSymbolsCount_;
    CameraKeyPtr cameraSettings_;
    CameraKeyPtr cameraSettingsBoss_;
    std::shared_ptr<const Platform::NodeTemplate> templateArmyCell_;
    Platform::NodeHandle root_;
    std::weak_ptr<UIHeroHealthBarView> uiHeroHealthBarView_;
    float referenceFov_ = 50.0f;
    float referenceAspect_ = 0.5625f;
    float minAspect_ = 50.0f;
    float maxAspect_ = 70.0f;

    // Runtime.
    std::shared_ptr<UISetupWindowFormationSharing> content_;
    ScreenIdentifier prevScreen_ = ScreenIdentifier::Menu;
    Meta::Modes::BattleMode prevBattleMode_ = Meta::Modes::BattleMode::None;
    std::optional<float> prevFov_;
    std::vector<FormationSharingUnit> units_;
    std::optional<FormationSharingUnit> hero_;
    std::unique_ptr<ComponentObjectPoolSceneNode<UIArmyCell>> labels_;
    std::optional<int32_t> shownPower_;
    int32_t locationSwitches_ = 0;
    bool sceneryShown_ = false;
    bool closed_ = false;
    // The share request; cancelled when the window hides so a late answer touches nothing.
    std::optional<Tasks::CancellationTokenSource> shareRequest_;
};


// A chat message's formation: refused texts show "description_error_formation_missing_units"
// and open nothing; a readable one opens the window in view mode. True when it opened.
bool OpenSharedFormation(std::string_view formationText, const std::string& sharedBy, const std::string& description);

}  // namespace Client

EMBER_TYPE_NAME(Client::FormationSharingMode, "Client.FormationSharingMode")
EMBER_TYPE_NAME(Client::UISetupWindowFormationSharing, "Client.UISetupWindowFormationSharing")
EMBER_TYPE_NAME(Client::UIWindowFormationSharing, "Client.UIWindowFormationSharing")
