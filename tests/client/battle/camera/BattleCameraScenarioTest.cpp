// The rig before any battle runs through the client: the shipped rig and campaign location,
// this folder's input script (a drag, a fling, a pinch), the camera's place frame by frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/navigation/ILocationSkinService.h"
#include "battle/navigation/LocationWrap.h"
#include "client/battle/camera/CameraFixture.h"
#include "client/battle/camera/CameraMovement2.h"
#include "client/battle/camera/CameraZoom.h"
#include "client/battle/effects/AbstractVFX.h"
#include "client/battle/locations/LocationManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/util/IVurevadTemplateCacheSource.h"
#include "config/IConfigManager.h"
#include "config/battle/CampaignLocationSkinConfig.h"
#include "config/battle/FixtureConfigManager.h"
#include "platform/input/Input.h"
#include "platform/resources/ResourceStore.h"
#include "support/Golden.h"

namespace Client::Tests {
namespace {

using Meta::Modes::BattleMode;

// Serves location templates straight from the data folder of the source tree, so the location
// manager in this test works on the shipped files.
class BundleFolderTemplates final : public IVurevadTemplateCacheSource {
public:
    BundleFolderTemplates() : store_(EMBER_SOURCE_DIR "/data/bundles/locations") {}
    std::shared_ptr<const Platform::NodeTemplate> LoadSceneNode(
        const Model::Configs::ResourceBundleTemplateConfig* config) override {
        // A config without a path gives an empty string. The path is lower-cased before the
        // lookup, and the lambda takes an unsigned char because std::tolower is undefined for
        // negative char values.
        std::string path = config->Path().value_or("");
        std::transform(path.begin(), path.end(), path.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // The cast gives null when the loaded resource is not a node template.
        return std::dynamic_pointer_cast<const Platform::NodeTemplate>(store_.Load(path));
    }

private:
    Platform::ResourceStore store_;
};

// Answers for the campaign with one fixed row of the shipped skin table and with null for the
// other skins. It keeps a reference, so the config manager has to outlive it.
class ShippedCampaignSkin final : public Battle::ILocationSkinService {
public:
    explicit ShippedCampaignSkin(Model::Configs::IConfigManager& config) : config_(config) {}
    const Model::Configs::CampaignLocationSkinConfig* GetSelectedCampaignSkin() override {
        return config_.CampaignLocationSkinTable()->Item("skin_ember_valley");
    }
    const Model::Configs::ResourceBundleTemplateConfig* GetMissionsSkin() override { return nullptr; }
    const Model::Configs::ResourceBundleTemplateConfig* GetMissionsSkinHard() override { return nullptr; }
    const Model::Configs::ResourceBundleTemplateConfig* GetArenaSkin() override { return nullptr; }
    const Model::Configs::ResourceBundleTemplateConfig* GetHonorHuntSkin(const std::string&) override {
        return nullptr;
    }
    const Model::Configs::ResourceBundleTemplateConfig* GetLibrarySkin() override { return nullptr; }

private:
    Model::Configs::IConfigManager& config_;
};

// Stands in for the model side of a location switch: it loads nothing and records the keys in call
// order, so the test can check which location was asked for and how often.
class ModelLocationKeys final : public Battle::LocationWrap {
public:
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void LoadLocationData(const std::string& locationKey) override { Keys.push_back(locationKey); }
    std::vector<std::string> Keys;
};

// Prints four decimals for the golden table. Negative zero compares equal to 0.0f and is replaced
// by it, since it would otherwise print as -0.0000 and differ from 0.0000 in a text comparison.
std::string Fixed(float value) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(4) << (value == 0.0f ? 0.0f : value);
    return out.str();
}

class BattleCameraScenarioTest : public CameraFixture {
protected:
    // The shipped location holds effect objects (its summon ground shake).
    void SetUp() override {
        CameraFixture::SetUp();
        RegisterEffectTypes();
    }
};

TEST_F(BattleCameraScenarioTest, DragFlingAndPinchOverTheCampaignLocation) {
    auto& locator = ServiceLocator::Instance();
    Model::Configs::Testing::FixtureConfigManager config{EMBER_SOURCE_DIR "/data/configs"};
    auto keys = std::make_shared<ModelLocationKeys>();
    locator.Register<Battle::ILocationSkinService>(std::shared_ptr<Battle::ILocationSkinService>(
        std::make_shared<ShippedCampaignSkin>(*config.Manager())));
    // Registered under the interface type, while the test keeps its own typed pointer to read the
    // recorded keys afterwards.
    locator.Register<Battle::LocationWrap>(std::shared_ptr<Battle::LocationWrap>(keys));
    locator.Register<LocationManager>(
        std::make_shared<LocationManager>(std::make_shared<BundleFolderTemplates>()));
    auto locations = locator.GetInstance<LocationManager>();

    std::ifstream script(EMBER_SOURCE_DIR "/tests/client/battle/camera/battle_camera.jsonl");
    ASSERT_TRUE(script);
    // The script is scheduled before LoadRig runs the first frame, so the frame numbers used below
    // count from the start of the engine.
    Platform::Input::Current()->Schedule(Platform::Input::ParseScript(script));

    // The battle service client's set-up order: the zoom of the mode, its camera, its location.
    auto& controller = LoadRig();
    SwitchScreen(ScreenIdentifier::Game);
    battle_->Mode = BattleMode::Campaign;
    EventBattleServiceBeforeApplyCamera apply(BattleMode::Campaign);
    ServiceBus::Instance().Publish(apply);
    controller.SetCameraTargets(Key("Campaign"));
    bool armies = false;
    locations->SwitchLocation(BattleMode::Campaign, [&] { armies = true; });
    // No frame runs between the call and this check, so the callback has to fire before
    // SwitchLocation returns.
    ASSERT_TRUE(armies);
    EXPECT_EQ(keys->Keys, (std::vector<std::string>{"location_ember_valley"}));
    battle_->WarRunning = true;
    SwitchState(GameState::Battle);

    auto* zoomed = controller.CameraZoom();
    // The campaign must have picked the continuous zoom; the pinch checks below rely on a height
    // that changes smoothly down to a limit.
    ASSERT_NE(dynamic_cast<CameraZoom*>(zoomed), nullptr);
    auto& camera = controller.mainCamera_.lock()->Node()->GetTransform();
    std::ostringstream frames;
    frames << "frame pivot.x pivot.y pivot.z camera.y zoom\n";
    std::vector<Platform::Vector3> pivots;
    std::vector<float> heights;
    // LoadRig has already run frame 1, so the first pass records frame 2 and the last one frame
    // 300: 299 entries in each list.
    while (Engine().Clock().FrameCount() < 300) {
        RunFrames(1);
        const auto p = Pivot().Position();
        pivots.push_back(p);
        heights.push_back(camera.Position().y);
        frames << Engine().Clock().FrameCount() << ' ' << Fixed(p.x) << ' ' << Fixed(p.y) << ' ' << Fixed(p.z)
               << ' ' << Fixed(camera.Position().y) << ' ' << Fixed(zoomed->CurrentZoom()) << '\n';
    }
    // Turns a frame number into an index. Frame 2 is entry 0, so at(69) reads entry 67; frame 1
    // was never recorded and must not be asked for.
    const auto at = [&](int frame) { return pivots[static_cast<size_t>(frame - 2)]; };

    // At the battle target once the move ended, and still before the first touch.
    EXPECT_NEAR(at(69).y, 26.0f, 1e-3f);
    EXPECT_NEAR(at(69).z, -15.0f, 1e-3f);
    // The drag moves the rig into the campaign's drag area and along it; the height stays.
    EXPECT_NEAR(at(71).z, -15.0f, 1e-3f);  // past the threshold, not moved yet
    // The battle target at z = -15 lies outside the drag area, so the first real drag step brings
    // the rig to its edge at -6 or beyond.
    EXPECT_GE(at(76).z, -6.0f);
    EXPECT_GT(at(76).z, at(72).z + 1.0f);
    EXPECT_FLOAT_EQ(at(76).y, 26.0f);
    // The fling slides at most a unit a frame and comes to rest within two seconds.
    for (int frame = 104; frame < 225; ++frame) {
        // The small allowance covers float rounding in the distance. The first pair compared is
        // frames 103 and 104.
        EXPECT_LE(Platform::Vector3::Distance(at(frame), at(frame - 1)), 1.0f + 1e-4f) << frame;
    }
    // Guards the limit above: a rig that never slid would also pass it, so the fling has to cover
    // more than half a unit in these six frames.
    EXPECT_GT(Platform::Vector3::Distance(at(110), at(104)), 0.5f);
    // Compared exactly, because a finished slide must leave the pivot untouched rather than creep
    // by tiny amounts.
    EXPECT_EQ(at(210), at(225));
    // The pinch lowers the camera, no lower than 13; the rig itself stays.
    EXPECT_NEAR(heights[static_cast<size_t>(229 - 2)], 26.0f, 1e-3f);
    // The height is that of the camera node, not of the pivot: the pinch moves the camera relative
    // to the rig, which is why the pivot can stay exactly where it was at frame 225.
    EXPECT_LT(heights[static_cast<size_t>(235 - 2)], 26.0f);
    EXPECT_NEAR(heights[static_cast<size_t>(260 - 2)], 13.0f, 1e-3f);
    EXPECT_EQ(at(260), at(225));

    // The checks above name the important moments; the golden table covers the frames in between,
    // to four decimals.
    TestSupport::ExpectMatchesGolden(EMBER_SOURCE_DIR "/tests/client/battle/camera/battle_camera.frames.txt",
                                     frames.str());
}

}  // namespace
}  // namespace Client::Tests
