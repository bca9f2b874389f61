#pragma once
// The level designers' check that every battle camera set-up shows the whole enemy formation
// (and, when asked, the player's battlefield with its hero points) at every test screen size.
// One run places each enemy formation's unit views in the default location, points the camera
// as each configured mode's set-up camera would, tests every unit box against the viewport,
// logs one line and writes one picture per check, and ends with the formations that failed.
// It builds its own small service registry and wipes it at both ends, so it runs as its own
// program, never inside the game.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/config/settings/CameraSettings.h"
#include "client/util/ScenePools.h"
#include "client/util/SerializableDictionary.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"
#include "records/army/BattlefieldSize.h"
#include "records/modes/BattleMode.h"

namespace Platform {
class Camera;
}

namespace Model::Configs {
class ResourceBundleTemplateConfig;
class IConfigManager;
}  // namespace Model::Configs

namespace Gameplay {
class HeroPoint;
}
namespace Gameplay::Army {
class CellManager;
}

namespace Client {
class AbstractBattleTypeLocation;
class ArmyCellView;
class CameraProportionalAspectFovManual;
class CampaignFormationConfig;
class UnitView;
}  // namespace Client

namespace DevTools {

// An axis-aligned box: centre and half-extents.
struct VisibilityBox {
    Platform::Vector3 Center;
    Platform::Vector3 Extents;

    static VisibilityBox FromSize(Platform::Vector3 center, Platform::Vector3 size);
    Platform::Vector3 Min() const { return Center - Extents; }
    Platform::Vector3 Max() const { return Center + Extents; }
    // Centre and half-extents both within 1e-5 of zero.
    bool IsEmpty() const;
    // The smallest box holding both; an empty box takes the other as it is.
    void Encapsulate(const VisibilityBox& other);
};

struct BattleModeCameraSettings {
    // The army field row, counted in ascending FromLvl order, that sizes this set-up.
    int32_t Index = 0;
    Client::CameraKeyPtr CameraKey;
    static const Platform::SerializedMembers<BattleModeCameraSettings>& Serialized();
};

struct CustomCameraSettings {
    // A resolution in pixels, or with IsAspectRate an aspect ratio on the current screen width.
    Platform::Vector2 Size;
    bool IsAspectRate = false;
    static const Platform::SerializedMembers<CustomCameraSettings>& Serialized();
};

// The sizes one screen entry tests and shoots.
struct CheckedScreen {
    int32_t Width = 0;
    float Height = 0.0f;
    int32_t ShotWidth = 0;
    int32_t ShotHeight = 0;
    // "Resolution = 1080x1920" or "Aspect Rate = 9x16".
    std::string SizeText;
};
CheckedScreen ScreenFor(const CustomCameraSettings& entry, int32_t screenWidth, float screenshotScale);

// The shortest text that reads back as the same float: 1080 shows as 1080, 1.5 as 1.5.
std::string ShortFloat(float value);

// Both projected corners inside the viewport, edges included; depth is not tested.
bool IsBoundsValid(const Platform::Camera& camera, const VisibilityBox& box);
// A missing list is valid.
bool IsBoundsListValid(const Platform::Camera& camera, const std::optional<std::vector<VisibilityBox>>& boxes);

// The army field row at the index of the rows ordered by FromLvl, centred on the 7 columns.
Meta::Managers::BattlefieldSize GetBattlefieldSize(Model::Configs::IConfigManager& configs, int32_t index);
bool IsCellAvailableForPlayer(int32_t cellIndex, const Meta::Managers::BattlefieldSize& area);
// A squad's box: the small one when the troop's level-10 row holds more than one unit. A troop
// without a level-10 row fails.
Platform::Vector3 SquadBoxSize(Model::Configs::IConfigManager& configs, const std::string& unitKey);

// Pulls its node back along its view by the offset, from the position it first had.
class FormationsVisibilityCheckerCamera final : public Platform::Component {
public:
    FormationsVisibilityCheckerCamera();
    ~FormationsVisibilityCheckerCamera() override;

    float offset_ = 0.0f;
    bool isModeNew_ = false;
    std::optional<Platform::Vector3> startPosition_;
    static const Platform::SerializedMembers<FormationsVisibilityCheckerCamera>& Serialized();

protected:
    void Update() override;
};

class FormationsVisibilityChecker final : public Platform::Component {
public:
    static constexpr const char* DefaultOutputFolder = "FormationsVisibilityScreens";
    static inline const Platform::Vector3 cellSize{3.0f, 1.0f, 3.0f};
    static inline const Platform::Vector3 cellSizeOneUnit{1.2f, 1.0f, 1.2f};
    static inline const Platform::Vector3 heroCellSize{3.74f, 1.0f, 3.74f};

    FormationsVisibilityChecker();
    ~FormationsVisibilityChecker() override;

    // The whole check: the log's lines, a picture per check, the failed enemy formations.
    void StartCalculate();
    // Draws the camera at the size into a picture "Formation=..._{size}.png" in the folder.
    void ScreenShot(int32_t width, int32_t height, const std::filesystem::path& path, const std::string& formationName,
                    Meta::Modes::BattleMode battleMode, const std::string& cameraKey, const std::string& sizeString);

    // Names of the enemy formations that failed a check, each once, never cleared.
    const std::vector<std::string>& AllInvalidEnemyFormations() const { return allInvalidEnemyFormations_; }

    // The configs of the run; the process's commit of its "configs" folder unless replaced.
    std::function<void()> commitConfigs_;
    // The enemy formations; the formation storage's unless replaced.
    std::function<const std::vector<std::shared_ptr<const Client::CampaignFormationConfig>>&()> formations_;
    // The only folder the run clears and writes; under the persistent data folder by default.
    std::filesystem::path outputFolder_;

    Platform::NodeHandle cameraTransform_;
    std::shared_ptr<Client::ICameraSettings> cameraSettings_;
    std::weak_ptr<Client::CameraProportionalAspectFovManual> cameraProportionalAspectFovManual_;
    std::weak_ptr<Platform::Camera> camera_;
    std::vector<CustomCameraSettings> customCameraSettings_;
    Client::SerializableDictionary<Meta::Modes::BattleMode, std::vector<BattleModeCameraSettings>> battleModesToCheck_;
    bool isCalculateEnemy_ = true;
    bool isCalculatePlayer_ = false;
    std::string formationPostfixNotProcess_;
    bool isShowOnlyNotValid_ = false;
    float screenshotScale_ = 0.5f;

    static const Platform::SerializedMembers<FormationsVisibilityChecker>& Serialized();

private:
    using Boxes = std::optional<std::vector<VisibilityBox>>;
    using Location = Client::AbstractBattleTypeLocation;

    void RegisterServices();
    Location& CrateLocation();
    std::filesystem::path PrepareOutputFolder() const;
    void CreateCellViews();
    void ReleaseUnitViews();
    void CreateViewsForFormation(const Location& location, const Client::CampaignFormationConfig& formation);
    void CreateViews(const Location& location, const Model::Configs::ResourceBundleTemplateConfig& config,
                     Platform::Vector3 offset);
    std::vector<VisibilityBox> GetFormationBounds(const Client::CampaignFormationConfig& formation,
                                                  const Location& location) const;
    std::vector<VisibilityBox> GetPlayerBounds(const Location& location, int32_t index) const;
    std::vector<Platform::Vector3> GetHeroPointsPositions(const Meta::Managers::BattlefieldSize& area) const;
    void SetCamera(const Client::CameraSettingsKey& key);
    void SetupCellViews(const Meta::Managers::BattlefieldSize& area);
    void CheckScreen(const Client::CampaignFormationConfig& formation, Meta::Modes::BattleMode mode,
                     const BattleModeCameraSettings& setup, const CustomCameraSettings& entry, const Boxes& enemy,
                     const Boxes& player, const std::filesystem::path& folder);
    Platform::Vector3 PlayerCellCenter(int32_t cell) const;

    std::shared_ptr<Gameplay::Army::CellManager> cellManager_;
    std::shared_ptr<Model::Configs::IConfigManager> configs_;
    std::map<const Model::Configs::ResourceBundleTemplateConfig*,
             std::unique_ptr<Client::ComponentObjectPoolSceneNode<Client::UnitView>>>
        pools_;
    std::vector<std::shared_ptr<Client::UnitView>> unitViews_;
    std::map<int32_t, std::shared_ptr<Client::ArmyCellView>> cellViews_;
    std::vector<std::shared_ptr<Gameplay::HeroPoint>> heroPoints_;
    std::vector<std::string> allInvalidEnemyFormations_;
    // The boxes of the current check, drawn into its picture.
    std::vector<VisibilityBox> drawnEnemy_;
    std::vector<VisibilityBox> drawnPlayer_;
};

void RegisterFormationsVisibilityTypes();

}  // namespace DevTools

EMBER_TYPE_NAME(DevTools::BattleModeCameraSettings, "DevTools.BattleModeCameraSettings")
EMBER_TYPE_NAME(DevTools::CustomCameraSettings, "DevTools.CustomCameraSettings")
EMBER_TYPE_NAME(DevTools::FormationsVisibilityCheckerCamera, "DevTools.FormationsVisibilityCheckerCamera")
EMBER_TYPE_NAME(DevTools::FormationsVisibilityChecker, "DevTools.FormationsVisibilityChecker")
