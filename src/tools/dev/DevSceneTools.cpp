/*
 * Implements small scene tools and registers the developer component types. The button-driven
 * tools publish a timed pull event or switch between two timelines, and the movement test advances
 * a node each frame. The drawing aids return lines or a box as plain data and leave the drawing to
 * their caller. The tools share no state with one another; what joins them is
 * RegisterDevToolTypes, which also registers types from the neighbouring tool headers.
 */
#include "tools/dev/DevSceneTools.h"

#include <mutex>

#include "client/battle/locations/DragonLocPlatform.h"
#include "client/core/ServiceBus.h"
#include "client/util/UnitSphereLib.h"
#include "platform/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/resources/ResourceTypes.h"
#include "tools/dev/UICheatsTestBattle.h"
#include "tools/dev/DevSceneHelpers.h"
#include "tools/dev/TestControls.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"
#include "tools/dev/ArmyEditors.h"
#include "tools/dev/RaceEditor.h"
#include "tools/dev/UICheatsEditorBrambleSiege.h"
#include "tools/dev/GachaEditors.h"
#include "tools/dev/GachaDevScenes.h"
#include "tools/dev/MetaModeEditors.h"
#include "tools/dev/CharacterAnimationTestController.h"
#include "tools/dev/DevScenePlayers.h"
#include "tools/dev/DiagnosticTools.h"
#include "tools/dev/ForceCrash.h"
#include "tools/dev/SavePanels.h"
#include "tools/dev/UIDevkeysController.h"
#include "tools/dev/AutoTestPanel.h"
#include "tools/dev/BattleInspector.h"
#include "tools/dev/BattleValidationPanels.h"
#include "tools/dev/ClanRevengeTool.h"
#include "tools/dev/ClanChestTool.h"
#include "tools/dev/ArenaBattleEditor.h"
#include "tools/dev/InterestingInfo.h"
#include "tools/dev/GameServicesDebug.h"
#include "tools/dev/LanguagePanels.h"
#include "tools/dev/TestBattleDamageLogs.h"
#include "tools/dev/TickRateDisplay.h"
#include "tools/dev/ClockEditors.h"
#include "tools/dev/FeatureEditors.h"
#include "tools/dev/ProgressEditors.h"
#include "tools/dev/QuestsEditor.h"
#include "tools/dev/WalletEditor.h"

namespace DevTools {

// No per-frame update is requested, because the end of the pull is timed by a delayed tween call.
DragonBossTestController::DragonBossTestController() : Platform::Component(Platform::ComponentUpdates::None) {}

DragonBossTestController::~DragonBossTestController() = default;

// Publishes the pull as on at once and as off after pullDuration_, so with the default of 1.0 the
// off event follows one second later. Both events carry the same radius, and a null last argument.
void DragonBossTestController::OnPlatformButton() {
    Client::ServiceBus::Instance().Publish(Client::EventPullAbility(true, PullRadius, nullptr));
    // The delayed call may fire after this controller is destroyed. alive_ holds the only lasting
    // strong reference, so the weak copy expires with the controller and the callback then returns
    // without publishing. The callback captures this token and not the controller itself, and must
    // stay free of member access.
    std::weak_ptr<bool> alive = alive_;
    Platform::Tween::DelayedCall(pullDuration_, [alive] {
        if (alive.expired()) return;
        Client::ServiceBus::Instance().Publish(Client::EventPullAbility(false, PullRadius, nullptr));
    });
}

void DragonBossTestController::OnAnimationButton(int32_t /*index*/) {}

const Platform::SerializedMembers<DragonBossTestController>& DragonBossTestController::Serialized() {
    using M = Platform::SerializedMembers<DragonBossTestController>;
    static const M members{M::Member<&DragonBossTestController::pullDuration_>("_pullDuration")};
    return members;
}

DevMoveTest::DevMoveTest() : Platform::Component(Platform::ComponentUpdates::Update) {}

DevMoveTest::~DevMoveTest() = default;

// Moves the node named by transform_, which need not be the one carrying this component. Scaling
// by the frame time keeps the speed independent of frame rate: at 6 metres per second, a frame of
// 0.5 s moves it 3 units. Forward is read again each frame, so turning the node bends its path.
void DevMoveTest::Update() {
    Platform::SceneNode* node = transform_.Get();
    if (node == nullptr) return;
    Platform::Transform& transform = node->GetTransform();
    transform.SetPosition(transform.Position() +
                          transform.Forward() * (moveSpeedMetersPerSecond_ * Platform::Time::DeltaTime()));
}

const Platform::SerializedMembers<DevMoveTest>& DevMoveTest::Serialized() {
    using M = Platform::SerializedMembers<DevMoveTest>;
    static const M members{M::Member<&DevMoveTest::moveSpeedMetersPerSecond_>("_moveSpeedMetersPerSecond"),
                           M::Member<&DevMoveTest::transform_>("_transform")};
    return members;
}

DevWinWindowMain::DevWinWindowMain() : Platform::Component(Platform::ComponentUpdates::None) {}

DevWinWindowMain::~DevWinWindowMain() = default;

// Each timeline is checked by itself, so a missing lose timeline does not keep the win one from
// playing. Stop comes before Play so that a press during a running win timeline ends that run
// first.
void DevWinWindowMain::OnWin() {
    if (auto lose = loseTimeline_.lock()) lose->Stop();
    if (auto win = winTimeline_.lock()) {
        win->Stop();
        win->Play();
    }
}

// Mirrors OnWin, except that the chosen timeline is started before the other is stopped.
void DevWinWindowMain::OnLose() {
    if (auto lose = loseTimeline_.lock()) {
        lose->Stop();
        lose->Play();
    }
    if (auto win = winTimeline_.lock()) win->Stop();
}

const Platform::SerializedMembers<DevWinWindowMain>& DevWinWindowMain::Serialized() {
    using M = Platform::SerializedMembers<DevWinWindowMain>;
    static const M members{M::Member<&DevWinWindowMain::winTimeline_>("_winTimeline"),
                           M::Member<&DevWinWindowMain::loseTimeline_>("_loseTimeline")};
    return members;
}

TestControlRandomOnSphere::TestControlRandomOnSphere() : Platform::Component(Platform::ComponentUpdates::None) {}

TestControlRandomOnSphere::~TestControlRandomOnSphere() = default;

// Picked once at creation and read through Vector(); DrawLines does not use it.
void TestControlRandomOnSphere::OnCreate() { vector_ = Client::UnitSphereLib::OnUnitSphere(); }

// Asks for a new ring point for each of the 100 lines on every call, so two calls need not return
// the same set. The result is empty when drawing is off or the component has no node, so callers
// need no separate check.
std::vector<std::pair<Platform::Vector3, Platform::Vector3>> TestControlRandomOnSphere::DrawLines() const {
    std::vector<std::pair<Platform::Vector3, Platform::Vector3>> lines;
    if (!isDraw_ || Node() == nullptr) return lines;
    const Platform::Vector3 from = Node()->GetTransform().Position();
    // orientation_ holds Euler angles. They are turned into a quaternion once, ahead of the loop,
    // because every line uses the same rotation.
    const Platform::Quaternion orientation = Platform::Quaternion::Euler(orientation_);
    for (int32_t i = 0; i < LineCount; ++i) {
        lines.emplace_back(from,
                           from + Client::UnitSphereLib::GetPointOnRing(innerAngle_, outerAngle_, orientation) * LineLength);
    }
    return lines;
}

const Platform::SerializedMembers<TestControlRandomOnSphere>& TestControlRandomOnSphere::Serialized() {
    using M = Platform::SerializedMembers<TestControlRandomOnSphere>;
    static const M members{M::Member<&TestControlRandomOnSphere::isDraw_>("_isDraw"),
                           M::Member<&TestControlRandomOnSphere::forceAmount_>("_forceAmount"),
                           M::Member<&TestControlRandomOnSphere::innerAngle_>("_innerAngle"),
                           M::Member<&TestControlRandomOnSphere::outerAngle_>("_outerAngle"),
                           M::Member<&TestControlRandomOnSphere::orientation_>("_orientation")};
    return members;
}

BoundingBoxDrawer::BoundingBoxDrawer() : Platform::Component(Platform::ComponentUpdates::None) {}

BoundingBoxDrawer::~BoundingBoxDrawer() = default;

namespace {

// Depth first, the node itself before its children, inactive ones too.
std::shared_ptr<Platform::Renderer> FirstRenderer(const Platform::SceneNode& node) {
    if (auto renderer = node.GetComponent<Platform::Renderer>()) return renderer;
    // The first hit ends the search, and a whole branch is finished before the next sibling. If
    // the first child has a renderer only on its own child and the second child carries one
    // directly, the grandchild's renderer is returned.
    for (const auto& child : node.Children()) {
        if (auto renderer = FirstRenderer(*child)) return renderer;
    }
    return nullptr;
}

}  // namespace

// Needs the component to be on a node already, since Node() is dereferenced here. The box is
// copied once, so later movement of the renderer does not change it. With no renderer found,
// renderer_ stays empty and bounds_ keeps its default.
void BoundingBoxDrawer::OnCreate() {
    auto renderer = FirstRenderer(*Node());
    renderer_ = renderer;
    if (renderer) bounds_ = renderer->WorldBounds();
}

std::optional<BoundingBoxDrawer::WireBox> BoundingBoxDrawer::DrawWireBox() const {
    // Covers both a renderer that was never found and one destroyed since. The weak pointer does
    // not keep the renderer alive, so the box disappears with it even though bounds_ still holds
    // the old values.
    if (renderer_.expired()) return std::nullopt;
    return WireBox{bounds_, WireColor};
}

const Platform::SerializedMembers<BoundingBoxDrawer>& BoundingBoxDrawer::Serialized() {
    using M = Platform::SerializedMembers<BoundingBoxDrawer>;
    // Empty because renderer_ and bounds_ are worked out in OnCreate and are not loaded.
    static const M members{};
    return members;
}

TextureAssetToPNGConverter::TextureAssetToPNGConverter() : Platform::Component(Platform::ComponentUpdates::None) {}

TextureAssetToPNGConverter::~TextureAssetToPNGConverter() = default;

const Platform::SerializedMembers<TextureAssetToPNGConverter>& TextureAssetToPNGConverter::Serialized() {
    using M = Platform::SerializedMembers<TextureAssetToPNGConverter>;
    static const M members{};
    return members;
}

// Can be called repeatedly and from several threads: the first call does the work, and concurrent
// callers wait until it is done. If a registration throws, the flag stays unset and the next call
// runs the whole list again from the top. A new component type joins through a line here or
// through one of the group functions called below.
void RegisterDevToolTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        Platform::ResourceTypes::Register<DragonBossTestController>();
        Platform::ResourceTypes::Register<DevMoveTest>();
        Platform::ResourceTypes::Register<DevWinWindowMain>();
        Platform::ResourceTypes::Register<TestControlRandomOnSphere>();
        Platform::ResourceTypes::Register<TextureAssetToPNGConverter>();
        Platform::ResourceTypes::Register<BoundingBoxDrawer>();
        Platform::ResourceTypes::Register<GachaDevInGameController>();
        Platform::ResourceTypes::Register<GachaDevScene2>();
        Platform::ResourceTypes::Register<CharacterAnimationTestMouseDown>();
        Platform::ResourceTypes::Register<UICharacterAnimationTestAnimation>();
        Platform::ResourceTypes::Register<CharacterAnimationTestController>();
        Platform::ResourceTypes::Register<UiSystem>();
        Platform::ResourceTypes::Register<TestBattleSystem>();
        Platform::ResourceTypes::Register<AnimationPreview>();
        Platform::ResourceTypes::Register<ChestOpenDevSceneControler>();
        Platform::ResourceTypes::Register<UIDevkeysController>();
        Platform::ResourceTypes::Register<ObjectToggler>();
        Platform::ResourceTypes::Register<DevkeyButtonRate>();
        Platform::ResourceTypes::Register<CoverMenuArea>();
        Platform::ResourceTypes::Register<UICheatsFaultlineCrash>();
        Platform::ResourceTypes::Register<UICheatsAnrSimulator>();
        Platform::ResourceTypes::Register<UICheatsChatRestore>();
        Platform::ResourceTypes::Register<UIChestsEditorManualScroll>();
        Platform::ResourceTypes::Register<UICheatsEditorForceCrash>();
        Platform::ResourceTypes::Register<UICheatsEditorForceCrashElement>();
        // These group functions sit inside the same once block, so a repeated call of
        // RegisterDevToolTypes does not reach them either.
        RegisterCrashCallers();
        RegisterTestControlTypes();
        RegisterDevSceneHelperTypes();
        RegisterSaveToolTypes();
        Platform::ResourceTypes::Register<UICheatsEditorSquadsElement>();
        Platform::ResourceTypes::Register<UICheatsEditorHeroes>();
        Platform::ResourceTypes::Register<UICheatsEditorSquads>();
        Platform::ResourceTypes::Register<UICheatsRaces>();
        Platform::ResourceTypes::Register<UICheatsEditorBrambleSiege>();
        Platform::ResourceTypes::Register<UICheatsEditorLibrary>();
        Platform::ResourceTypes::Register<UICheatsEditorHeadHuntElement>();
        Platform::ResourceTypes::Register<UICheatsEditorHeadHunt>();
        Platform::ResourceTypes::Register<UICheatsEditorGachaHeroes>();
        Platform::ResourceTypes::Register<UICheatsEditorGachaTroops>();
        RegisterTestBattlePanelTypes();
        RegisterBattleInspectorTypes();
        RegisterTickRateDisplayTypes();
        RegisterDamageLogTypes();
        RegisterAutoTestPanelTypes();
        RegisterLanguagePanelTypes();
        RegisterBattleValidationPanelTypes();
        RegisterClanRevengeToolTypes();
        RegisterGameServicesDebugTypes();
        RegisterClanChestToolTypes();
        RegisterArenaBattleEditorTypes();
        RegisterInterestingInfoTypes();
        RegisterClockEditorTypes();
        RegisterWalletEditorTypes();
        RegisterFeatureEditorTypes();
        RegisterProgressEditorTypes();
        RegisterQuestsEditorTypes();
    });
}

}  // namespace DevTools
