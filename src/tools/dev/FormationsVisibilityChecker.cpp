/*
 * Checks whether army formations fit on screen, by projecting boxes around the squads and heroes
 * through the battle camera for each configured battle mode, camera and screen size.
 * StartCalculate drives the run: it commits the configs, registers the battle services, loads the
 * default location, and then walks formations, camera setups and screen entries in nested loops.
 * The innermost step, CheckScreen, sets aspect and field of view, tests the boxes, logs a verdict
 * and hands over to ScreenShot, which writes a PNG of the box outlines. The steps share the
 * camera, the config manager and the cell manager, so the camera must be placed before any box is
 * tested. The small free functions hold the geometry and sizing rules and take what they need as
 * arguments.
 */
#include "tools/dev/FormationsVisibilityChecker.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <system_error>

#include "base/Exceptions.h"
#include "battle/content/IBattleConfigManagerDataProvider.h"
#include "battle/kernel/ParallelJob.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/setup/CellManager.h"
#include "battle/wiring/Dependencies.h"
#include "client/battle/camera/CameraProportionalAspectFov.h"
#include "client/battle/locations/AbstractBattleTypeLocation.h"
#include "client/battle/runtime/CellVisualizer.h"
#include "client/battle/runtime/HeroPointsManager.h"
#include "client/battle/views/UnitView.h"
#include "client/config/Globals.h"
#include "client/config/settings/BattleConfigManagerClient.h"
#include "client/config/settings/FormationAssets.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/CameraTarget.h"
#include "client/persistence/assets/AssetDeliveryService.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "client/util/F64Convert.h"
#include "config/IConfigManager.h"
#include "config/battle/ArmyFieldConfigConfig.h"
#include "config/battle/CampaignLocationSkinConfig.h"
#include "config/battle/HeroConfig.h"
#include "config/battle/HeroSkinConfig.h"
#include "config/battle/TroopsConfig.h"
#include "config/battle/TroopsLevelConfig.h"
#include "services/ILogger.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/camera/Camera.h"
#include "platform/math/Quaternion.h"
#include "platform/render/ImageConversion.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"
#include "platform/resources/ResourceTypes.h"

namespace DevTools {

namespace {

using Meta::Modes::BattleMode;

// SquadBoxSize reads the unit count from this one level of every troop, so a troop that is in the
// table but lacks this level row stops the run with an exception.
constexpr int32_t TroopBoxLevel = 10;

// A mode without a name is written as its number, so the log line and the picture's file name
// still identify it.
std::string ModeName(BattleMode mode) {
    const auto name = Meta::Modes::NameOfBattleMode(mode);
    return name.empty() ? std::to_string(static_cast<int32_t>(mode)) : std::string(name);
}

Platform::Vector3 Abs(Platform::Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// The battle's log lines go to the engine's log.
class EngineLog final : public Meta::Managers::ILogger {
public:
    // The engine is looked up on each call rather than stored, so the logger holds no pointer to
    // it.
    void LogError(const std::string& message) override { Platform::Engine::Current()->LogError(message); }
    void Log(const std::string& message) override { Platform::Engine::Current()->Log(message); }
    void LogWarning(const std::string& message) override { Platform::Engine::Current()->LogWarning(message); }
};

// Our own flat drawing of a check: a dark ground, the enemy boxes in red and the player's in
// green, each as the rectangle between its two projected corners.
void DrawBoxes(Platform::RenderTexture& target, const Platform::Camera& camera,
               const std::vector<VisibilityBox>& boxes, const uint8_t (&colour)[4]) {
    const int32_t width = target.Width();
    const int32_t height = target.Height();
    auto& pixels = target.Pixels();
    // Drops points outside the target, so the callers may pass edges that lie off screen. A texel
    // is four bytes: at width 100, the point (3, 2) starts at byte (2 * 100 + 3) * 4 = 812.
    auto plot = [&](int32_t x, int32_t y) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        auto* texel = pixels.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        std::copy(std::begin(colour), std::end(colour), texel);
    };
    // Viewport coordinates run from 0 to 1 across the target, so 0.25 at width 400 becomes column
    // 100. The min and max are needed because the box's Min corner may project to the right of or
    // above its Max corner.
    for (const auto& box : boxes) {
        const auto a = camera.WorldToViewportPoint(box.Min());
        const auto b = camera.WorldToViewportPoint(box.Max());
        const auto x0 = static_cast<int32_t>(std::min(a.x, b.x) * static_cast<float>(width));
        const auto x1 = static_cast<int32_t>(std::max(a.x, b.x) * static_cast<float>(width));
        const auto y0 = static_cast<int32_t>(std::min(a.y, b.y) * static_cast<float>(height));
        const auto y1 = static_cast<int32_t>(std::max(a.y, b.y) * static_cast<float>(height));
        // The loop is clamped to the target so that a box reaching far outside costs no extra
        // steps. With corners at -200 and 600 on a width of 400 it runs from 0 to 399, and plot
        // then drops the two vertical edges, which lie off screen.
        for (int32_t x = std::max(x0, 0); x <= std::min(x1, width - 1); ++x) {
            plot(x, y0);
            plot(x, y1);
        }
        for (int32_t y = std::max(y0, 0); y <= std::min(y1, height - 1); ++y) {
            plot(x0, y);
            plot(x1, y);
        }
    }
}

}  // namespace

// Extents are half the size, measured from the center: a size of (2, 1, 2) gives extents of (1,
// 0.5, 1).
VisibilityBox VisibilityBox::FromSize(Platform::Vector3 center, Platform::Vector3 size) { return {center, size * 0.5f}; }

// A box counts as empty when both its center and its extents are shorter than about 0.00001, which
// is how a default box starts a merge. A box of zero size away from the origin is therefore not
// empty.
bool VisibilityBox::IsEmpty() const {
    auto squared = [](Platform::Vector3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; };
    return squared(Center) < 1e-10f && squared(Extents) < 1e-10f;
}

void VisibilityBox::Encapsulate(const VisibilityBox& other) {
    // An empty box takes the other one over as it is. Without this, the origin would be pulled
    // into each merged area, even when no cell lies there.
    if (IsEmpty()) {
        *this = other;
        return;
    }
    const auto lo = Min();
    const auto hi = Max();
    const auto otherLo = other.Min();
    const auto otherHi = other.Max();
    const Platform::Vector3 min{std::min(lo.x, otherLo.x), std::min(lo.y, otherLo.y), std::min(lo.z, otherLo.z)};
    const Platform::Vector3 max{std::max(hi.x, otherHi.x), std::max(hi.y, otherHi.y), std::max(hi.z, otherHi.z)};
    // Center and extents are rebuilt from the joint corners. On one axis, a box from -1 to 1
    // joined with one from 3 to 5 spans -1 to 5, giving center 2 and extent 3.
    Center = (min + max) * 0.5f;
    Extents = Abs(max - min) * 0.5f;
}

const Platform::SerializedMembers<BattleModeCameraSettings>& BattleModeCameraSettings::Serialized() {
    using M = Platform::SerializedMembers<BattleModeCameraSettings>;
    // Built on the first call and shared by later ones, as in the other Serialized methods here.
    static const M members{M::Member<&BattleModeCameraSettings::Index>("Index"),
                           M::Member<&BattleModeCameraSettings::CameraKey>("CameraKey")};
    return members;
}

const Platform::SerializedMembers<CustomCameraSettings>& CustomCameraSettings::Serialized() {
    using M = Platform::SerializedMembers<CustomCameraSettings>;
    static const M members{M::Member<&CustomCameraSettings::Size>("Size"),
                           M::Member<&CustomCameraSettings::IsAspectRate>("IsAspectRate")};
    return members;
}

// Gives the shortest text that reads back as the same float, with no trailing zeros and no
// dependence on the locale: 16 becomes "16" and 19.5 becomes "19.5". It is used in both log lines
// and file names.
std::string ShortFloat(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string is cut at the end pointer it returns. The
    // shortest form of a float fits well within 32 characters.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

// An aspect entry is stretched to the current screen width, while a resolution entry is taken as
// pixels. For 9x19.5 as an aspect on a screen 1080 wide, the height is 19.5 * 1080 / 9 = 2340, and
// a scale of 0.5 gives a 540x1170 picture. The width in the entry divides the height, so it must
// not be zero.
CheckedScreen ScreenFor(const CustomCameraSettings& entry, int32_t screenWidth, float screenshotScale) {
    const float w = entry.Size.x;
    const float h = entry.Size.y;
    CheckedScreen screen;
    if (entry.IsAspectRate) {
        screen.Width = screenWidth;
        screen.Height = h * static_cast<float>(screenWidth) / w;
    } else {
        screen.Width = static_cast<int32_t>(w);
        screen.Height = h;
    }
    screen.ShotWidth = static_cast<int32_t>(screenshotScale * static_cast<float>(screen.Width));
    // The height keeps its fraction in the result but is cut to whole pixels before scaling. An
    // aspect of 9x20 at width 1000 gives 2222.2, which counts as 2222 and makes 1111 at a scale of
    // 0.5.
    screen.ShotHeight = static_cast<int32_t>(screenshotScale * static_cast<float>(static_cast<int32_t>(screen.Height)));
    screen.SizeText =
        std::string(entry.IsAspectRate ? "Aspect Rate = " : "Resolution = ") + ShortFloat(w) + "x" + ShortFloat(h);
    return screen;
}

// A box passes when its Min and Max corners both project into the 0 to 1 viewport square, borders
// included. The other six corners and the depth of the points play no part.
bool IsBoundsValid(const Platform::Camera& camera, const VisibilityBox& box) {
    auto inside = [](Platform::Vector3 p) { return p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f && p.y <= 1.0f; };
    return inside(camera.WorldToViewportPoint(box.Min())) && inside(camera.WorldToViewportPoint(box.Max()));
}

bool IsBoundsListValid(const Platform::Camera& camera, const std::optional<std::vector<VisibilityBox>>& boxes) {
    // No list means that this side was not calculated, which must not fail the check. An empty
    // list passes as well, since there is no box that could be outside.
    if (!boxes) return true;
    return std::all_of(boxes->begin(), boxes->end(), [&camera](const auto& box) { return IsBoundsValid(camera, box); });
}

// The index is a position among the army field rows ordered by FromLvl, not a level. The area is
// centered on the seven columns: a width of 5 starts at column (7 - 5) / 2 = 1 and leaves one
// column free on each side. Rows start at 0.
Meta::Managers::BattlefieldSize GetBattlefieldSize(Model::Configs::IConfigManager& configs, int32_t index) {
    std::vector<const Model::Configs::ArmyFieldConfigConfig*> rows;
    for (const auto& entry : *configs.ArmyFieldConfigTable()) rows.push_back(entry.second);
    // The index has a meaning only in level order, so the rows are sorted here instead of trusting
    // the table's own order. Rows with an equal FromLvl keep their table order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->FromLvl() < b->FromLvl(); });
    if (index < 0 || static_cast<size_t>(index) >= rows.size()) {
        throw Ember::ArgumentOutOfRangeException("index", "No army field row at index " + std::to_string(index));
    }
    const auto& row = *rows[static_cast<size_t>(index)];
    return Meta::Managers::BattlefieldSize({(7 - row.Width()) / 2, 0}, {row.Width(), row.Height()});
}

// Cells are numbered row by row, seven to a row, so cell 16 is column 2 of row 2. Both ends of the
// area's ranges are inclusive. The same rule decides which cells are merged into the player's box
// and which cell views are shown as blocked.
bool IsCellAvailableForPlayer(int32_t cellIndex, const Meta::Managers::BattlefieldSize& area) {
    const int32_t column = cellIndex % 7;
    const int32_t row = cellIndex / 7;
    return column >= area.XRange().Start && column <= area.XRange().End && row >= area.YRange().Start &&
           row <= area.YRange().End;
}

Platform::Vector3 SquadBoxSize(Model::Configs::IConfigManager& configs, const std::string& unitKey) {
    const auto* const* troop = configs.TroopsTable()->ValueOrNull(unitKey);
    // A key that is not in the troops table gets the plain cell box instead of an error.
    if (troop == nullptr) return FormationsVisibilityChecker::cellSize;
    const auto* const* row = (*troop)->Levels().ValueOrNull(TroopBoxLevel);
    if (row == nullptr) {
        throw Ember::KeyNotFoundException("Troop `" + unitKey + "` has no level " + std::to_string(TroopBoxLevel) + " row");
    }
    return (*row)->Count() > 1 ? FormationsVisibilityChecker::cellSizeOneUnit : FormationsVisibilityChecker::cellSize;
}

FormationsVisibilityCheckerCamera::FormationsVisibilityCheckerCamera()
    : Platform::Component(Platform::ComponentUpdates::Update) {}
FormationsVisibilityCheckerCamera::~FormationsVisibilityCheckerCamera() = default;

// The start position is captured once, on the first frame with a non-zero offset, and each later
// frame is computed from it. Moving from the current position instead would make the camera drift
// further every frame. Setting the offset back to 0 returns the camera to the start.
void FormationsVisibilityCheckerCamera::Update() {
    auto& transform = Node()->GetTransform();
    if (offset_ != 0.0f && !startPosition_) startPosition_ = transform.LocalPosition();
    if (!startPosition_) return;
    const auto forward = transform.Forward();
    if (isModeNew_) {
        transform.SetLocalPosition(*startPosition_ - forward * offset_);
        return;
    }
    // The old rule: steps of 0, 0.001, 0.002, ... below the offset, added one by one.
    auto position = *startPosition_;
    // The steps add up, so the distance grows roughly with the square of the offset. An offset of
    // 0.003 adds 0, 0.001 and 0.002 and moves back about 0.003, but an offset of 0.1 adds about a
    // hundred steps and moves back close to 5. A negative offset runs no step and leaves the
    // camera at its start.
    for (float a = 0.0f; a < offset_; a += 0.001f) position = position - forward * a;
    transform.SetLocalPosition(position);
}

const Platform::SerializedMembers<FormationsVisibilityCheckerCamera>& FormationsVisibilityCheckerCamera::Serialized() {
    using M = Platform::SerializedMembers<FormationsVisibilityCheckerCamera>;
    static const M members{M::Member<&FormationsVisibilityCheckerCamera::offset_>("_offset"),
                           M::Member<&FormationsVisibilityCheckerCamera::isModeNew_>("_isModeNew")};
    return members;
}

FormationsVisibilityChecker::FormationsVisibilityChecker() = default;
FormationsVisibilityChecker::~FormationsVisibilityChecker() = default;

// Runs the whole check in one blocking call. The number of CheckScreen calls is the product of the
// loops: 2 formations, 3 camera setups and 4 screen entries make 24. An exception from any step
// ends the run before the closing log lines and the final Wipe.
void FormationsVisibilityChecker::StartCalculate() {
    auto& locator = Client::ServiceLocator::Instance();
    // Starts from an empty locator so that services registered earlier do not mix with the ones
    // registered below.
    locator.Wipe();
    if (commitConfigs_) {
        commitConfigs_();
    } else {
        Client::Globals::Instance().Commit("configs");
    }
    // Read after the commit, so that the run uses the configs just committed. RegisterServices
    // passes this manager on, and CellManager can be fetched only once the services are
    // registered.
    configs_ = Client::Globals::Instance().ConfigManager();
    RegisterServices();
    cellManager_ = locator.GetInstance<Gameplay::Army::CellManager>();
    auto& location = CrateLocation();

    const auto& formations = formations_ ? formations_() : Client::FormationStorage::Instance()->FormationConfigs();
    const auto folder = PrepareOutputFolder();
    CreateCellViews();
    auto& engine = *Platform::Engine::Current();
    engine.Log("=== Start Check ===");
    for (const auto& formation : formations) {
        const std::string& name = formation->Name;
        // The check for an empty postfix is needed because every string ends with the empty
        // string; without it, an unset postfix would skip all formations.
        if (!formationPostfixNotProcess_.empty() && name.ends_with(formationPostfixNotProcess_)) continue;
        ReleaseUnitViews();
        CreateViewsForFormation(location, *formation);
        // The enemy boxes depend on the formation alone, so they are computed once, outside the
        // setup loops. A side that is switched off stays nullopt, which CheckScreen treats as
        // passed and leaves out of the verdict.
        const Boxes enemy = isCalculateEnemy_ ? Boxes(GetFormationBounds(*formation, location)) : std::nullopt;
        for (const auto& [mode, setups] : *battleModesToCheck_.Dictionary()) {
            for (const auto& setup : setups) {
                const Boxes player = isCalculatePlayer_ ? Boxes(GetPlayerBounds(location, setup.Index)) : std::nullopt;
                // The camera has to stand in its place before the screen loop, because the box
                // tests and the drawing both project through it.
                SetCamera(*setup.CameraKey);
                SetupCellViews(GetBattlefieldSize(*configs_, setup.Index));
                for (const auto& entry : customCameraSettings_) {
                    CheckScreen(*formation, mode, setup, entry, enemy, player, folder);
                }
            }
        }
    }
    std::string failed;
    for (const auto& name : allInvalidEnemyFormations_) failed += (failed.empty() ? "" : ", ") + name;
    engine.Log("All invalid enemy formations: " + failed);
    engine.Log("=== End Check ===");
    locator.Wipe();
}

// The battle's own services as a headless battle has them, over the client's battle
// documents, with the templates of the asset bundles.
void FormationsVisibilityChecker::RegisterServices() {
    auto& locator = Client::ServiceLocator::Instance();
    // The lambdas below capture this local copy instead of the checker itself, so the registered
    // service does not depend on the checker's lifetime.
    auto configs = configs_;
    locator.Register<Client::AssetDeliveryService>(
        std::function<std::shared_ptr<Client::AssetDeliveryService>()>([configs] {
            return std::make_shared<Client::AssetDeliveryService>([configs] { return configs; });
        }));
    locator.Register<Client::BundlesTemplateService>();
    Battle::ServerDependencies::CreateBattle(
        locator, std::make_shared<EngineLog>(), configs_,
        std::shared_ptr<Battle::IBattleConfigManagerDataProvider>(Client::BattleConfigManagerClient::Instance()),
        std::make_shared<Battle::IParallelJob::ParallelJobFactory>([](std::vector<std::function<void(int)>> steps) {
            return std::unique_ptr<Battle::IParallelJob>(std::make_unique<Battle::ParallelJob>(std::move(steps), 1));
        }));
}

// Builds the default location from its bundle template and returns a reference to its component,
// which the box and view methods use to turn formation offsets into world positions. Each missing
// link, be it the template reference, the bundle node or the component, throws with its own
// message.
Client::AbstractBattleTypeLocation& FormationsVisibilityChecker::CrateLocation() {
    auto& locator = Client::ServiceLocator::Instance();
    const auto* skin = configs_->CampaignLocationSkinTable()->Item("location_default");
    const auto* config = skin->LocationTemplateIdRef();
    if (config == nullptr) throw Ember::NullReferenceException("The default location names no template");
    const auto nodeTemplate = locator.GetInstance<Client::BundlesTemplateService>()->LoadSceneNode(config);
    if (!nodeTemplate) throw Ember::NullReferenceException("Location template `" + config->Key() + "` is not in its bundle");
    locator.GetInstance<Battle::LocationWrap>()->LoadLocationData(config->Key());
    auto& node = Platform::Engine::Current()->Instantiate(*nodeTemplate);
    // The location sits at the origin without rotation, so the world positions do not depend on
    // any placement stored in the template.
    node.GetTransform().SetPosition({});
    node.GetTransform().SetRotation(Platform::Quaternion::Identity());
    auto location = node.GetComponent<Client::AbstractBattleTypeLocation>();
    if (!location) throw Ember::NullReferenceException("Location template `" + config->Key() + "` has no battle type location");
    location->Init();
    return *location;
}

// Everything already in the folder is deleted first, so it ends up holding the pictures of the
// latest run alone. A configured output folder must therefore not contain anything worth keeping.
std::filesystem::path FormationsVisibilityChecker::PrepareOutputFolder() const {
    const auto folder = outputFolder_.empty() ? Platform::Application::PersistentDataPath() / DefaultOutputFolder
                                              : outputFolder_;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// Makes one view for each battlefield cell and one node for each hero point; SetupCellViews places
// them later for each setup. A template without the expected component leaves a null entry, which
// SetupCellViews skips.
void FormationsVisibilityChecker::CreateCellViews() {
    auto& engine = *Platform::Engine::Current();
    const auto cellTemplate = Client::CellVisualizerSettings::Instance()->CellViewTemplate();
    for (int32_t cell = 0; cell < Gameplay::Army::CellManager::BattlefieldCellsCount; ++cell) {
        auto& node = engine.Instantiate(*cellTemplate);
        cellViews_[cell] = node.GetComponent<Client::ArmyCellView>();
    }
    const auto pointTemplate = Gameplay::HeroPointsSettings::Instance()->HeroPointTemplate();
    heroPoints_.clear();
    for (int32_t i = 0; i < Gameplay::HeroPointsManager::HeroPointsCount; ++i) {
        auto& node = engine.Instantiate(*pointTemplate);
        heroPoints_.push_back(node.GetComponent<Gameplay::HeroPoint>());
    }
}

// Hands the views back to their pools before the next formation is built, so that its units do not
// stand among those of the previous one. The pools themselves stay and keep their loaded
// templates.
void FormationsVisibilityChecker::ReleaseUnitViews() {
    for (auto& [config, pool] : pools_) pool->ReleaseAll();
    unitViews_.clear();
}

// Units and heroes take their templates from different tables: a troop names its template
// directly, a hero through its primary skin.
void FormationsVisibilityChecker::CreateViewsForFormation(const Location& location,
                                                          const Client::CampaignFormationConfig& formation) {
    for (const auto& unit : formation.Units) {
        const auto* troop = configs_->TroopsTable()->Item(unit.UnitKey);
        CreateViews(location, *troop->PlayerTemplateRef(), unit.OffsetFromCenter);
    }
    for (const auto& hero : formation.Heroes) {
        const auto* row = configs_->HeroTable()->Item(hero.UnitKey);
        CreateViews(location, *row->PrimarySkinIdRef()->BattleTemplateRef(), hero.OffsetFromCenter);
    }
}

void FormationsVisibilityChecker::CreateViews(const Location& location,
                                              const Model::Configs::ResourceBundleTemplateConfig& config,
                                              Platform::Vector3 offset) {
    // There is one pool per template config, keyed by the config's address. The template is loaded
    // from its bundle on first use, and later formations with the same unit reuse it.
    auto& pool = pools_[&config];
    if (!pool) {
        auto nodeTemplate = Client::ServiceLocator::Instance().GetInstance<Client::BundlesTemplateService>()->LoadSceneNode(&config);
        if (!nodeTemplate) throw Ember::NullReferenceException("Unit template `" + config.Key() + "` is not in its bundle");
        pool = std::make_unique<Client::ComponentObjectPoolSceneNode<Client::UnitView>>(std::move(nodeTemplate), nullptr);
    }
    auto view = pool->Get();
    if (!view) throw Ember::NullReferenceException("Unit template `" + config.Key() + "` has no unit view");
    auto& transform = view->Node()->GetTransform();
    // A pooled view may come back from another formation, so position and rotation are both set on
    // every use. The half turn about the vertical axis is the same for all enemy views.
    transform.SetPosition(location.GetWorldPosition(Battle::CharacterGroup::Enemy, offset));
    transform.SetRotation(Platform::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    unitViews_.push_back(std::move(view));
}

// Gives one box per unit, followed by one per hero. They are kept apart instead of merged, so each
// is tested and drawn on its own. The positions come from the same call that CreateViews uses, so
// boxes and views line up.
std::vector<VisibilityBox> FormationsVisibilityChecker::GetFormationBounds(const Client::CampaignFormationConfig& formation,
                                                                           const Location& location) const {
    std::vector<VisibilityBox> boxes;
    for (const auto& unit : formation.Units) {
        boxes.push_back(VisibilityBox::FromSize(location.GetWorldPosition(Battle::CharacterGroup::Enemy, unit.OffsetFromCenter),
                                                SquadBoxSize(*configs_, unit.UnitKey)));
    }
    for (const auto& hero : formation.Heroes) {
        boxes.push_back(
            VisibilityBox::FromSize(location.GetWorldPosition(Battle::CharacterGroup::Enemy, hero.OffsetFromCenter), heroCellSize));
    }
    return boxes;
}

Platform::Vector3 FormationsVisibilityChecker::PlayerCellCenter(int32_t cell) const {
    return Client::F64Convert::ToEngine(cellManager_->GetCellCenterPosition(Battle::CharacterGroup::Player, cell));
}

// All cells open to the player are merged into a single box, and each hero point then adds a box
// of its own. The result thus holds one more box than there are hero points.
std::vector<VisibilityBox> FormationsVisibilityChecker::GetPlayerBounds(const Location&, int32_t index) const {
    const auto area = GetBattlefieldSize(*configs_, index);
    VisibilityBox merged;
    for (int32_t cell = 0; cell < Gameplay::Army::CellManager::BattlefieldCellsCount; ++cell) {
        if (IsCellAvailableForPlayer(cell, area)) merged.Encapsulate(VisibilityBox::FromSize(PlayerCellCenter(cell), cellSize));
    }
    std::vector<VisibilityBox> boxes{merged};
    for (const auto& point : GetHeroPointsPositions(area)) boxes.push_back(VisibilityBox::FromSize(point, heroCellSize));
    return boxes;
}

// The points are laid out around the middle between the first and last cell of the area: centers
// at x = -2 and x = 4 give a middle at x = 1. The area must contain at least one cell. Boxes and
// hero point nodes both use these positions, so they agree.
std::vector<Platform::Vector3> FormationsVisibilityChecker::GetHeroPointsPositions(
    const Meta::Managers::BattlefieldSize& area) const {
    const auto& cells = area.CellIndices();
    const auto first = PlayerCellCenter(cells.front());
    const auto last = PlayerCellCenter(cells.back());
    const auto middle = (first + last) * 0.5f;
    std::vector<Platform::Vector3> positions;
    for (int32_t i = 0; i < Gameplay::HeroPointsManager::HeroPointsCount; ++i) {
        positions.push_back(Gameplay::HeroPointsManager::GetPointPosition(i, area.Size(), middle, 1.0f));
    }
    return positions;
}

void FormationsVisibilityChecker::SetCamera(const Client::CameraSettingsKey& key) {
    std::shared_ptr<Client::CameraSettingsItem> item;
    for (const auto& [candidate, settings] : *cameraSettings_->Cameras()) {
        // The key is matched by address, not by name, so the setup must refer to the very key
        // object that the camera settings hold. Settings that have already been destroyed lock to
        // null and are reported as missing.
        if (candidate.get() == &key) item = settings.lock();
    }
    if (!item) throw Ember::KeyNotFoundException("No camera settings for `" + key.Name + "`");
    const auto* target = item->CameraTargets()->Item(Client::CameraTarget::BattleSetup).Get();
    auto* rig = cameraTransform_.Get();
    if (target == nullptr || rig == nullptr) throw Ember::NullReferenceException("The camera rig or its target is missing");
    rig->GetTransform().SetPosition(target->GetTransform().Position());
    rig->GetTransform().SetLocalRotation(target->GetTransform().LocalRotation());
}

void FormationsVisibilityChecker::SetupCellViews(const Meta::Managers::BattlefieldSize& area) {
    for (const auto& [cell, view] : cellViews_) {
        if (!view) continue;
        view->SetBlocked(!IsCellAvailableForPlayer(cell, area));
        view->Node()->GetTransform().SetPosition(PlayerCellCenter(cell));
    }
    const auto positions = GetHeroPointsPositions(area);
    // Node i belongs to position i. The loop stops at the shorter list, so it does no harm if the
    // nodes have not been created.
    for (size_t i = 0; i < heroPoints_.size() && i < positions.size(); ++i) {
        if (heroPoints_[i]) heroPoints_[i]->Node()->GetTransform().SetPosition(positions[i]);
    }
}

void FormationsVisibilityChecker::CheckScreen(const Client::CampaignFormationConfig& formation, BattleMode mode,
                                              const BattleModeCameraSettings& setup, const CustomCameraSettings& entry,
                                              const Boxes& enemy, const Boxes& player,
                                              const std::filesystem::path& folder) {
    // Locking keeps the camera and the field of view component alive for the whole check, and an
    // unassigned or destroyed one is reported here.
    auto camera = camera_.lock();
    auto fov = cameraProportionalAspectFovManual_.lock();
    if (!camera || !fov) throw Ember::NullReferenceException("The checker's camera is missing");
    camera->SetAspect(entry.Size.x / entry.Size.y);
    const auto screen = ScreenFor(entry, Platform::Screen::Width(), screenshotScale_);
    // Aspect and field of view must both be set before the boxes are tested, since the projection
    // depends on them.
    fov->SetManually(mode, screen.ShotWidth, screen.ShotHeight);
    const bool playerValid = IsBoundsListValid(*camera, player);
    const bool enemyValid = IsBoundsListValid(*camera, enemy);
    // Leaves before anything is logged or drawn. No failure is lost, because a check with an
    // invalid side never takes this exit.
    if (isShowOnlyNotValid_ && playerValid && enemyValid) return;
    const std::string& name = formation.Name;
    // The same formation comes here once for each setup and screen entry, so its name is added
    // only the first time it fails.
    if (!enemyValid && std::find(allInvalidEnemyFormations_.begin(), allInvalidEnemyFormations_.end(), name) ==
                           allInvalidEnemyFormations_.end()) {
        allInvalidEnemyFormations_.push_back(name);
    }
    auto verdict = [](bool valid) { return valid ? std::string("Valid") : std::string("Not Valid"); };
    std::string line = "Formation " + name + " - BattleMode = " + ModeName(mode) + "(fov = " +
                       ShortFloat(camera->FieldOfView()) + ") - Camera " + setup.CameraKey->Name + " - " + screen.SizeText;
    // The verdicts cover just the calculated sides, and the total appears only when there are two
    // to combine. With a valid enemy and an invalid player the line ends in "Enemy Valid | Player
    // Not Valid | Total Not Valid".
    if (enemy || player) {
        line += " - ";
        if (enemy) line += "Enemy " + verdict(enemyValid);
        if (enemy && player) line += " | ";
        if (player) line += "Player " + verdict(playerValid);
        if (enemy && player) line += " | Total " + verdict(enemyValid && playerValid);
    }
    Platform::Engine::Current()->Log(line);
    // ScreenShot draws from these two fields. A side that was not calculated is stored as an empty
    // list, so boxes from an earlier check do not show up in this picture.
    drawnEnemy_ = enemy.value_or(std::vector<VisibilityBox>{});
    drawnPlayer_ = player.value_or(std::vector<VisibilityBox>{});
    ScreenShot(screen.ShotWidth, screen.ShotHeight, folder, name, mode, setup.CameraKey->Name, screen.SizeText);
}

void FormationsVisibilityChecker::ScreenShot(int32_t width, int32_t height, const std::filesystem::path& path,
                                             const std::string& formationName, BattleMode battleMode,
                                             const std::string& cameraKey, const std::string& sizeString) {
    auto camera = camera_.lock();
    if (!camera) throw Ember::NullReferenceException("The checker's camera is missing");
    const std::string file = "Formation=" + formationName + "_BattleMode=" + ModeName(battleMode) +
                             "_fov=" + ShortFloat(camera->FieldOfView()) + "_Camera=" + cameraKey + "_" + sizeString + ".png";
    // The active render texture and the camera's target are remembered here and put back once the
    // pixels have been read, so later rendering does not go into this temporary texture.
    const auto previousActive = Platform::RenderTexture::Active();
    const auto previousTarget = camera->TargetTexture();
    auto target = std::make_shared<Platform::RenderTexture>(width, height, 24, Platform::RenderTextureFormat::ARGB32);
    camera->SetTargetTexture(target);
    Platform::RenderTexture::SetActive(target);
    camera->Render();
    auto& pixels = target->Pixels();
    // Every pixel is replaced by the dark ground after the render, so the picture shows box
    // outlines and nothing of the scene.
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        pixels[i] = 24;
        pixels[i + 1] = 24;
        pixels[i + 2] = 32;
        pixels[i + 3] = 255;
    }
    static constexpr uint8_t red[4] = {230, 40, 40, 255};
    static constexpr uint8_t green[4] = {40, 210, 80, 255};
    // The player's boxes are drawn first, so the enemy's red stays on top where the outlines
    // cross.
    DrawBoxes(*target, *camera, drawnPlayer_, green);
    DrawBoxes(*target, *camera, drawnEnemy_, red);
    Platform::Texture2D picture(width, height);
    // The pixels are read from the active render texture, so the target must stay active until
    // this call is done.
    picture.ReadPixels(0, 0, width, height, 0, 0);
    picture.Apply();
    Platform::RenderTexture::SetActive(previousActive);
    camera->SetTargetTexture(previousTarget);
    const auto bytes = Platform::ImageConversion::EncodeToPNG(picture);
    std::ofstream out(path / file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // This also catches a file that could not be opened, because a failed open leaves the stream
    // in an error state and the write then does nothing.
    if (!out) throw Ember::InvalidOperationException("Cannot write " + (path / file).string());
}

const Platform::SerializedMembers<FormationsVisibilityChecker>& FormationsVisibilityChecker::Serialized() {
    using M = Platform::SerializedMembers<FormationsVisibilityChecker>;
    // The screenshot scale, the output folder and the two callbacks for configs and formations are
    // not in this list, so they have to be set in code or keep their initial values.
    static const M members{
        M::Member<&FormationsVisibilityChecker::cameraTransform_>("_cameraTransform"),
        M::Member<&FormationsVisibilityChecker::cameraProportionalAspectFovManual_>("_cameraProportionalAspectFovManual"),
        M::Member<&FormationsVisibilityChecker::camera_>("_camera"),
        M::Member<&FormationsVisibilityChecker::customCameraSettings_>("_customCameraSettings"),
        M::Member<&FormationsVisibilityChecker::battleModesToCheck_>("_battleModesToCheck"),
        M::Member<&FormationsVisibilityChecker::isCalculateEnemy_>("_isCalculateEnemy"),
        M::Member<&FormationsVisibilityChecker::isCalculatePlayer_>("_isCalculatePlayer"),
        M::Member<&FormationsVisibilityChecker::formationPostfixNotProcess_>("_formationPostfixNotProcess"),
        M::Member<&FormationsVisibilityChecker::isShowOnlyNotValid_>("_isShowOnlyNotValid")};
    return members;
}

// Registers the two component classes; the camera and screen settings are values held inside the
// checker and have no entry of their own here.
void RegisterFormationsVisibilityTypes() {
    Platform::ResourceTypes::Register<FormationsVisibilityCheckerCamera>();
    Platform::ResourceTypes::Register<FormationsVisibilityChecker>();
}

}  // namespace DevTools
