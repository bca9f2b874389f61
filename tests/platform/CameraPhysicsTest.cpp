// Cameras (screen rays, world-to-screen, the main camera, target textures) and colliders (ray
// casts by layer, closest points, bounds).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "platform/camera/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/render/Audio.h"
#include "platform/render/Light.h"
#include "platform/render/Particles.h"

namespace PlatformTests {
namespace {

using namespace Platform;

// Checks camera projection and collider queries against numbers worked out by hand, then reads the
// same components from a template. The helpers create nodes in the engine and attach a camera or a
// box, and the static calls Camera::Main and Physics::Raycast find them there without being handed
// a scene. Many tests turn a screen point into a ray and compare it with a known world point, or
// go the other way. Unless a test installs other settings, the screen is 1080 by 1920. Multiplying
// radians by the constant gives degrees.
constexpr float Degrees = 57.29578f;

// Compares each component separately. Callers pass a larger tolerance where the values are pixels
// in the hundreds and float rounding grows with them.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class CameraPhysicsTest : public RenderFixture {
protected:
    // Marks each camera as main, so a test that needs an unmarked one has to add it directly.
    std::shared_ptr<Camera> MakeCamera(std::string name = "Camera") {
        auto camera = Add<Camera>(Engine().CreateNode(std::move(name)));
        camera->SetMain(true);
        return camera;
    }
    // The layer and the position belong to the node, the size to the collider. By default this is
    // a unit box on layer 0, so its faces lie 0.5 from the given position.
    std::shared_ptr<BoxCollider> MakeBox(Vector3 position, int32_t layer = 0, Vector3 size = Vector3::One()) {
        auto& node = Engine().CreateNode("Box");
        node.SetLayer(layer);
        node.GetTransform().SetPosition(position);
        auto box = Add<BoxCollider>(node);
        box->SetSize(size);
        return box;
    }
};

TEST_F(CameraPhysicsTest, TheCentreRayHitsABoxOnTheAxisOnlyWhenTheMaskHoldsItsLayer) {
    const auto camera = MakeCamera();
    const auto box = MakeBox({0, 0, 10}, 3);
    // 540, 960 is the middle of the screen, so the ray must run straight along the camera's
    // forward.
    const Ray ray = camera->ScreenPointToRay({540, 960, 0});
    ExpectNear(ray.Direction, Vector3::Forward(), "direction");
    ExpectNear(ray.Origin, {0, 0, 0.3f}, "origin on the near plane");

    const auto hit = Physics::Raycast(ray, 100.0f, 1 << 3);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->Collider.Get(), box.get());
    // The box's near face is at 10 - 0.5 = 9.5 and the ray starts on the near plane at 0.3, so the
    // distance is 9.2. It is measured from the ray's origin, not from the camera.
    EXPECT_NEAR(hit->Distance, 9.2f, 1e-4f);
    ExpectNear(hit->Point, {0, 0, 9.5f}, "point");
    ExpectNear(hit->Normal, Vector3::Back(), "normal");
    // The inverted mask holds every layer except 3, so the same ray passes the box by.
    EXPECT_FALSE(Physics::Raycast(ray, 100.0f, ~(1 << 3)).has_value());
    // A limit of 9.0 ends short of the face at 9.2.
    EXPECT_FALSE(Physics::Raycast(ray, 9.0f).has_value());
}

TEST(LayerMaskTest, NamedLayersAndTheirBits) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("BrambleSiegeTowerLayer"), 8);
    for (const char* name : {"Default", "UI", "BrambleSiegeTowerLayer"}) {
        EXPECT_EQ(LayerMask::LayerToName(LayerMask::NameToLayer(name)), name);
    }
    // A layer without a name gives an empty string rather than an error.
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::GetMask("BrambleSiegeTowerLayer"), 1 << 8);
    // An unknown name gives -1, which must not be used as a shift count. GetMask turns it into 0,
    // a mask that holds no layer.
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(LayerMask::GetMask("Nowhere"), 0);
}

TEST_F(CameraPhysicsTest, ScreenRaysAndWorldToScreenFollowTheFieldOfViewAndTheAspect) {
    const auto camera = MakeCamera();
    // Half of a 60 degree vertical field of view.
    const float tanHalf = std::tan(30.0f / Degrees);
    const float aspect = 1080.0f / 1920.0f;
    struct Case {
        Vector2 screen;
        float verticalDegrees;    // the ray's angle up from forward
        float horizontalDegrees;  // and to the right
    };
    // The horizontal half angle follows from the aspect: tan 30 is 0.577, times 0.5625 is 0.325,
    // which is about 18 degrees.
    const float wide = std::atan(tanHalf * aspect) * Degrees;
    // The centre, two opposite corners and the middles of two edges. Screen y grows upwards, so 0,
    // 0 is the bottom left and looks down and to the left.
    for (const Case& c : {Case{{540, 960}, 0, 0}, Case{{0, 0}, -30, -wide}, Case{{1080, 1920}, 30, wide},
                          Case{{540, 1920}, 30, 0}, Case{{1080, 960}, 0, wide}}) {
        const Ray ray = camera->ScreenPointToRay({c.screen.x, c.screen.y, 0});
        const std::string where = std::to_string(c.screen.x) + "," + std::to_string(c.screen.y);
        // Each angle is taken in its own plane against z, so a corner ray shows the full 30
        // degrees up and the full width at once.
        EXPECT_NEAR(std::atan2(ray.Direction.y, ray.Direction.z) * Degrees, c.verticalDegrees, 1e-3f) << where;
        EXPECT_NEAR(std::atan2(ray.Direction.x, ray.Direction.z) * Degrees, c.horizontalDegrees, 1e-3f) << where;
        // Back again: a point along the ray lands on the same screen point.
        const Vector3 back = camera->WorldToScreenPoint(ray.GetPoint(20.0f));
        EXPECT_NEAR(back.x, c.screen.x, 1e-2f) << where;
        EXPECT_NEAR(back.y, c.screen.y, 1e-2f) << where;
    }
    // The third component is the depth from the camera itself, 20, not from the near plane, which
    // would give 19.7.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 20}), {540, 960, 20}, "a point on the axis", 1e-3f);

    // A turned and moved camera: looking down from above, the centre ray goes straight down.
    auto& node = *camera->Node();
    node.GetTransform().SetPosition({1, 10, 2});
    // A quarter turn about x points forward at the ground.
    node.GetTransform().SetEulerAngles({90, 0, 0});
    ExpectNear(camera->ScreenPointToRay({540, 960, 0}).Direction, Vector3::Down(), "looking down");
    // The camera is at height 10 and the point at 0 directly below, so it lands in the centre with
    // a depth of 10.
    ExpectNear(camera->WorldToScreenPoint({1, 0, 2}), {540, 960, 10}, "below the camera", 1e-3f);
}

// An orthographic camera sees a box: its size is half the view's height and the aspect gives the
// width, whatever the depth, and its rays run parallel along its forward from the near plane.
// A camera looking straight down as the tower-capture one does, on a 9:16 screen and on a tall
// one, with the size the battle fits to each (the same world width on both).
TEST_F(CameraPhysicsTest, AnOrthographicCameraProjectsItsBoxOnEveryScreen) {
    struct Case {
        int32_t width;
        int32_t height;
        float size;
    };
    // Both sizes give the same half width: 37.925926 * 1080 / 1920 and 47.407406 * 1080 / 2400 are
    // each about 21.333.
    for (const Case& c : {Case{1080, 1920, 37.925926f}, Case{1080, 2400, 47.407406f}}) {
        PlatformSettings settings;
        settings.ScreenWidth = c.width;
        settings.ScreenHeight = c.height;
        // Each screen needs an engine of its own, and the camera has to be made after it, since it
        // belongs to the engine's scene.
        InstallEngine(settings);
        const auto camera = MakeCamera();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(c.size);
        auto& node = *camera->Node();
        node.GetTransform().SetPosition({14, 40, 0});
        node.GetTransform().SetEulerAngles({90, 0, 0});  // screen up is world +z, right is +x
        const float w = static_cast<float>(c.width);
        const float h = static_cast<float>(c.height);
        const float halfWidth = c.size * w / h;
        const std::string screen = std::to_string(c.width) + " x " + std::to_string(c.height);
        EXPECT_NEAR(halfWidth, 21.333334f, 1e-3f) << screen;

        struct Point {
            Vector3 world;
            Vector2 screen;
        };
        // The centre, the top right and bottom left corners, and a point inside. The last lies
        // half a half-width to the right, at 0.75 of the width, and a quarter of the size down, at
        // 0.5 - 0.125 = 0.375 of the height.
        for (const Point& p : {Point{{14, 0, 0}, {w / 2, h / 2}}, Point{{14 + halfWidth, 0, c.size}, {w, h}},
                               Point{{14 - halfWidth, 0, -c.size}, {0, 0}},
                               Point{{14 + halfWidth / 2, 0, -c.size / 4}, {w * 0.75f, h * 0.375f}}}) {
            const std::string where = screen + " at " + std::to_string(p.screen.x) + "," + std::to_string(p.screen.y);
            // Depth moves nothing across the screen.
            for (const float height : {0.0f, 5.5f, -10.0f}) {
                const Vector3 world{p.world.x, height, p.world.z};
                // The depth still changes while x and y stay put: for heights 0, 5.5 and -10 it is
                // 40, 34.5 and 50.
                ExpectNear(camera->WorldToScreenPoint(world), {p.screen.x, p.screen.y, 40 - height}, where, 2e-3f);
            }
            const Ray ray = camera->ScreenPointToRay({p.screen.x, p.screen.y, 0});
            ExpectNear(ray.Direction, Vector3::Down(), where + ": parallel rays");
            // Each ray starts straight above its own world point rather than at a shared origin,
            // 0.3 below the camera at 39.7.
            ExpectNear(ray.Origin, {p.world.x, 40 - 0.3f, p.world.z}, where + ": from the near plane", 1e-3f);
            // From 39.7 the ray needs exactly that length to reach the ground at y = 0.
            ExpectNear(ray.GetPoint(39.7f), p.world, where + ": onto the ground", 1e-3f);
            // Viewport coordinates are the screen ones divided by the screen's size, running from
            // 0 to 1 from the bottom left.
            const Vector3 viewport = camera->WorldToViewportPoint(p.world);
            EXPECT_NEAR(viewport.x, p.screen.x / w, 1e-5f) << where;
            EXPECT_NEAR(viewport.y, p.screen.y / h, 1e-5f) << where;
        }
    }
}

// The projection follows the camera's set-up: switched to orthographic and back, the same point
// lands where each projection puts it.
TEST_F(CameraPhysicsTest, SwitchingACameraToOrthographicAndBackSwitchesItsProjection) {
    const auto camera = MakeCamera();
    const Vector3 point{2, 1, 20};
    const float tanHalf = std::tan(30.0f / Degrees);
    // At depth 20 the view's half height is 20 * 0.577 = 11.55 and its half width 6.50. The point
    // at 2, 1 therefore lands about 166 pixels right of the centre and 83 above it.
    const Vector3 perspective{540 + 2 / (20 * tanHalf * 0.5625f) * 540, 960 + 1 / (20 * tanHalf) * 960, 20};
    ExpectNear(camera->WorldToScreenPoint(point), perspective, "perspective", 1e-2f);
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(10);
    // With size 10 the half width is 5.625, so x moves by 2 / 5.625 * 540 = 192 pixels and y by 1
    // / 10 * 960 = 96. The depth no longer matters to either.
    ExpectNear(camera->WorldToScreenPoint(point), {540 + 2 / 5.625f * 540, 960 + 96, 20}, "orthographic", 1e-2f);
    // The orthographic size stays set, but must have no effect on the perspective result.
    camera->SetOrthographic(false);
    ExpectNear(camera->WorldToScreenPoint(point), perspective, "perspective again", 1e-2f);
}

TEST_F(CameraPhysicsTest, TheMainCameraIsTheFirstEnabledOneMarkedMainAndTheTargetTextureSetsItsSize) {
    // With no camera in the scene the answer is null, so callers have to check it.
    EXPECT_EQ(Camera::Main(), nullptr);
    const auto first = MakeCamera("First");
    const auto second = MakeCamera("Second");
    // Added without the helper and so not marked main; it must not be picked even when it is the
    // last camera left active.
    const auto unmarked = Add<Camera>(Engine().CreateNode("Unmarked"));
    // Placing the second one earlier in the scene does not make it first.
    Engine().SetParent(*first->Node(), second->Node());
    EXPECT_EQ(Camera::Main(), first);
    // Disabling the component alone is enough to pass the role on to the next marked camera.
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    Engine().SetActive(*second->Node(), false);  // its child goes with it
    // The first camera is disabled and the second's node inactive. The unmarked one is still
    // active and enabled, yet does not step in.
    EXPECT_EQ(Camera::Main(), nullptr);

    auto target = std::make_shared<RenderTexture>(256, 128);
    unmarked->SetTargetTexture(target);
    EXPECT_EQ(unmarked->PixelWidth(), 256);
    // With a target the aspect comes from the texture, 256 / 128 = 2, and the screen no longer
    // counts.
    EXPECT_EQ(unmarked->Aspect(), 2.0f);
    ExpectNear(unmarked->WorldToScreenPoint({0, 0, 5}), {128, 64, 5}, "centre of the target");
    // An empty target returns the camera to the screen's size. The change is recorded as 0 by 0 in
    // the list below.
    unmarked->SetTargetTexture({});
    EXPECT_EQ(unmarked->PixelHeight(), 1920);
    EXPECT_EQ(unmarked->TargetTextureChanges(), (std::vector<TargetTextureChange>{{256, 128}, {0, 0}}));
}

TEST_F(CameraPhysicsTest, RaycastAllSortsByDistanceWithTiesInCreationOrder) {
    // The boxes are made out of distance order, so a result in creation order would fail. Their
    // near faces lie at 9.5, 6.5, 4.5 and 6.5.
    const auto far = MakeBox({0, 0, 10});
    const auto tieA = MakeBox({0, 0, 7});
    const auto near = MakeBox({0, 0, 5});
    // Shifted sideways by 0.2, the box still covers the axis, as it reaches from -0.3 to 0.7. Its
    // face is as far away as that of tieA, which makes the tie.
    const auto tieB = MakeBox({0.2f, 0, 7});
    auto& sphereNode = Engine().CreateNode("Ball");
    sphereNode.GetTransform().SetPosition({0, 0, 3});
    const auto ball = Add<SphereCollider>(sphereNode);
    // tieB sits before tieA in the scene, yet was made after it.
    Engine().SetSiblingIndex(*tieB->Node(), 0);

    const auto hits = Physics::RaycastAll(Ray({0, 0, 0}, Vector3::Forward()));
    std::vector<const Collider*> order;
    for (const auto& hit : hits) {
        // Raw pointers are enough for the comparison, since the shared pointers above keep the
        // colliders alive.
        order.push_back(hit.Collider.Get());
    }
    EXPECT_EQ(order, (std::vector<const Collider*>{ball.get(), near.get(), tieA.get(), tieB.get(), far.get()}));
    // The ball's centre is at 3 and its radius, left at its default, is 0.5, which puts the hit at
    // 2.5.
    EXPECT_NEAR(hits[0].Distance, 2.5f, 1e-5f);
    // The nearest hit alone breaks the same tie the same way.
    EXPECT_EQ(Physics::Raycast(Ray({0, 0, 6}, Vector3::Forward()))->Collider.Get(), tieA.get());
    ExpectNear(hits[0].Normal, Vector3::Back(), "sphere normal");
}

TEST_F(CameraPhysicsTest, ADisabledColliderOrOneOnAnInactiveNodeIsNeverHit) {
    const auto box = MakeBox({0, 0, 5});
    const Ray ray({0, 0, 0}, Vector3::Forward());
    // Each way of switching the box off is followed by switching it on again and a hit, so a miss
    // cannot come from a box that was lost earlier.
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ray).has_value());
    box->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(ray).has_value());
    auto& parent = Engine().CreateNode("Parent");
    Engine().SetParent(*box->Node(), &parent);
    // The box's own node stays active here; an inactive parent is enough to hide it from rays.
    Engine().SetActive(parent, false);
    EXPECT_FALSE(Physics::Raycast(ray).has_value());
    Engine().SetActive(parent, true);
    EXPECT_TRUE(Physics::Raycast(ray).has_value());
    Engine().Destroy(*box->Node());
    // The destroyed node is required to be gone once the frame has ended. The test still holds the
    // box by shared pointer, which must not keep it hittable.
    Engine().EndFrame();
    EXPECT_FALSE(Physics::Raycast(ray).has_value());
    // A ray that starts inside a shape does not hit it.
    MakeBox({0, 0, 0}, 0, {4, 4, 4});
    // The new box reaches from -2 to 2 on each axis, so the ray's origin is in its middle and the
    // far face does not count as a hit either.
    EXPECT_FALSE(Physics::Raycast(ray).has_value());
}

TEST_F(CameraPhysicsTest, ClosestPointsAndBoundsFollowTheNodesTransform) {
    // A 2 × 2 × 4 box turned a quarter round y, so its long side lies along x, at (1, 0, 0).
    const auto box = MakeBox({1, 0, 0}, 0, {2, 2, 4});
    box->Node()->GetTransform().SetEulerAngles({0, 90, 0});
    auto& ballNode = Engine().CreateNode("Ball");
    ballNode.GetTransform().SetPosition({0, 0, 5});
    // Scaled along x alone, the ball stays a sphere: its radius grows from 0.5 to 1 in every
    // direction, as the bounds below show.
    ballNode.GetTransform().SetLocalScale({2, 1, 1});
    const auto ball = Add<SphereCollider>(ballNode);

    struct Case {
        const Collider* collider;
        Vector3 point;
        Vector3 closest;
    };
    // Turned, the box reaches 2 from its centre along x and 1 along y and z. From 10, 0, 0 the
    // closest point is x = 1 + 2 = 3; from 1, 5, 3 both y and z are cut back to 1.
    for (const Case& c : {
             Case{box.get(), {10, 0, 0}, {3, 0, 0}},          // outside: on the far face
             Case{box.get(), {1, 5, 3}, {1, 1, 1}},           // outside: on an edge
             Case{box.get(), {2.5f, 0.5f, 0.2f}, {2.5f, 0.5f, 0.2f}},  // inside: itself
             Case{ball.get(), {0, 0, 0}, {0, 0, 4}},          // radius 0.5 grown by the scale of 2
             Case{ball.get(), {0.2f, 0, 5}, {0.2f, 0, 5}},
         }) {
        ExpectNear(c.collider->ClosestPoint(c.point), c.closest,
                   std::to_string(c.point.x) + "," + std::to_string(c.point.y) + "," + std::to_string(c.point.z));
    }
    const Bounds boxBounds = box->GetBounds();
    ExpectNear(boxBounds.Center, {1, 0, 0}, "box centre");
    // Extents are half sizes along the world axes, so the quarter turn swaps the local 1, 1, 2
    // into 2, 1, 1.
    ExpectNear(boxBounds.Extents, {2, 1, 1}, "box extents");
    const Bounds ballBounds = ball->GetBounds();
    ExpectNear(ballBounds.Center, {0, 0, 5}, "ball centre");
    ExpectNear(ballBounds.Extents, {1, 1, 1}, "ball extents");

    // The turned box is hit on its long side: a ray along x from afar meets the face at x = 3.
    const auto hit = Physics::Raycast(Ray({10, 0, 0}, Vector3::Left()));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->Collider.Get(), box.get());
    // The ray starts at x = 10 and meets the face at 3, which leaves 7.
    EXPECT_NEAR(hit->Distance, 7.0f, 1e-4f);
    // The normal is given in world space: the face that was hit belongs to the box's local z axis
    // but now points along x.
    ExpectNear(hit->Normal, Vector3::Right(), "box normal");
}

TEST_F(CameraPhysicsTest, TheSceneComponentsAreReadFromTemplates) {
    const auto folder = TempDir() / "resources";
    std::filesystem::create_directories(folder / "Fx");
    // The clip's path below the folder, without its extension, is the name by which the audio
    // source in the template refers to it.
    std::ofstream(folder / "Fx" / "Boom.json") << R"({"type": "Platform.Clip", "members": {"length": 0.5}})";
    std::ofstream(folder / "Fx" / "Stage.json") << R"({"type": "Platform.NodeTemplate", "root": {"layer": 4,
        "position": [0, 0, 6], "components": [
        {"type": "Platform.Light", "members": {"type": "Directional", "color": [1, 0.5, 0], "intensity": 2}},
        {"type": "Platform.Camera", "members": {"fieldOfView": 40, "nearClipPlane": 1, "main": true}},
        {"type": "Platform.BoxCollider", "members": {"center": [0, 0, 1], "size": [2, 2, 2]}},
        {"type": "Platform.SphereCollider", "members": {"radius": 3}},
        {"type": "Platform.ParticleSystem", "members": {"duration": 2, "loop": false, "startLifetime": 1}},
        {"type": "Platform.TrailRenderer", "members": {"time": 0.5, "emitting": false}},
        {"type": "Platform.AudioSource", "members": {"clip": "Fx/Boom", "volume": 0.25, "loop": true}}]}})";
    PlatformSettings settings;
    settings.ResourcesFolder = folder.string();
    // Installed after the files are written and the folder is set, so the loads below look in the
    // right place.
    InstallEngine(settings);

    // Resources load as a general type; the cast fails with null if the file did not become a node
    // template.
    const auto stage = std::dynamic_pointer_cast<const NodeTemplate>(Engine().LoadResource("Fx/Stage"));
    ASSERT_TRUE(stage);
    auto& node = Engine().Instantiate(*stage);
    const auto light = node.GetComponent<Light>();
    EXPECT_EQ(light->Type(), LightType::Directional);
    // The template lists three colour numbers, and the missing alpha becomes 1.
    EXPECT_EQ(light->GetColor(), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(light->Intensity(), 2.0f);
    const auto camera = node.GetComponent<Camera>();
    EXPECT_EQ(camera->FieldOfView(), 40.0f);
    EXPECT_EQ(camera->NearClipPlane(), 1.0f);
    // The "main" member has the same effect as calling SetMain, so the camera is found without
    // further set-up.
    EXPECT_EQ(Camera::Main(), camera);
    EXPECT_EQ(node.GetComponent<BoxCollider>()->Size(), (Vector3{2, 2, 2}));
    EXPECT_EQ(node.GetComponent<SphereCollider>()->Radius(), 3.0f);
    // The mask matches the layer given in the template. With the node at z = 6, the sphere of
    // radius 3 starts at 3 and the box, offset by 1 and 2 deep, at 6, so the sphere is hit first.
    const auto hit = Physics::Raycast(Ray({0, 0, 0}, Vector3::Forward()), 100.0f, 1 << 4);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->Collider.Get(), node.GetComponent<SphereCollider>().get());
    const auto particles = node.GetComponent<ParticleSystem>();
    EXPECT_EQ(particles->Duration(), 2.0f);
    EXPECT_FALSE(particles->Loop());
    EXPECT_EQ(particles->StartLifetime(), 1.0f);
    EXPECT_FALSE(node.GetComponent<TrailRenderer>()->Emitting());
    const auto audio = node.GetComponent<AudioSource>();
    // The path in the template has been resolved to the very object that LoadResource returns for
    // that name.
    EXPECT_EQ(audio->Clip(), Engine().LoadResource("Fx/Boom"));
    EXPECT_EQ(audio->Volume(), 0.25f);
    EXPECT_TRUE(audio->Loop());
}

}  // namespace
}  // namespace PlatformTests
