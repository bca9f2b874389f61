// Materials and shader values, render and quality settings, the screen, textures and render
// targets.

#include <gtest/gtest.h>

#include <boost/json/parse.hpp>
#include <png.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "base/Exceptions.h"
#include "platform/Device.h"
#include "platform/PlatformSettings.h"
#include "platform/render/ImageConversion.h"
#include "platform/resources/Assets.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"

namespace PlatformTests {
namespace {

using namespace Platform;

class RenderTest : public RenderFixture {};

TEST_F(RenderTest, TheInstancedMaterialIsOneCopyAndTheSharedOneStaysAsItWas) {
    auto shared = std::make_shared<Material>("Stone");
    shared->SetFloat("_Glow", 0.5f);
    auto renderer = Add<Renderer>(Engine().CreateNode("Rock"));
    renderer->SetSharedMaterial(shared);

    // The first GetMaterial copies the shared material; later calls return that same copy, so
    // writes to it stay with this renderer.
    const auto instance = renderer->GetMaterial();
    EXPECT_EQ(renderer->GetMaterial(), instance);
    EXPECT_FALSE(instance == renderer->SharedMaterial());
    EXPECT_EQ(instance->Name(), "Stone (Instance)");
    EXPECT_EQ(instance->GetFloat("_Glow"), 0.5f);

    const int32_t glow = Shader::PropertyToID("_Glow");
    EXPECT_EQ(glow, NameToId("_Glow"));
    // Ids and names reach the same value: it was stored as "_Glow" and is now written and read by
    // id.
    instance->SetFloat(glow, 2.0f);
    EXPECT_EQ(instance->GetFloat(glow), 2.0f);
    EXPECT_EQ(renderer->EffectiveValue(glow), ShaderValue(2.0f));
    EXPECT_EQ(shared->GetFloat(glow), 0.5f);
    // The value travels into the copy but the record of writes does not: each material lists just
    // what was set on itself.
    EXPECT_EQ(shared->Writes(), (std::vector<ShaderWrite>{{glow, 0.5f}}));
    EXPECT_EQ(instance->Writes(), (std::vector<ShaderWrite>{{glow, 2.0f}}));

    // The copy lives with its renderer.
    Engine().Destroy(*renderer);
    Engine().EndFrame();
    // The test's own pointer has to go too, since it keeps the renderer, and with it the copy, in
    // existence; instance is a handle and does not.
    renderer.reset();
    EXPECT_FALSE(instance.IsAlive());
}

TEST_F(RenderTest, TextureScalesStartAtOneAndTravelWithACopy) {
    Material material("Arrow");
    const int32_t noise = Shader::PropertyToID("_NoiseTex");
    EXPECT_EQ(material.GetTextureScale(noise), Vector2::One());
    material.SetTextureScale(noise, {3.0f, 1.0f});
    // InstanceOf takes over the scales set so far; after that a change to the copy does not reach
    // the original.
    const auto copy = Material::InstanceOf(material);
    EXPECT_EQ(copy->GetTextureScale(noise), (Vector2{3.0f, 1.0f}));
    copy->SetTextureScale(noise, {5.0f, 2.0f});
    EXPECT_EQ(material.GetTextureScale(noise), (Vector2{3.0f, 1.0f}));
}

TEST_F(RenderTest, ARendererReadFromATemplateDrawsWithItsMaterialAsset) {
    // A resource is named by its path under this folder without the extension: Fx/Glow.json is
    // loaded as "Fx/Glow".
    const auto folder = TempDir() / "resources";
    std::filesystem::create_directories(folder / "Fx");
    std::ofstream(folder / "Fx" / "Glow.json") << R"({"type": "Platform.MaterialAsset", "members": {"shader": "Fx/Glow"}})";
    std::ofstream(folder / "Fx" / "Lamp.json") << R"({"type": "Platform.NodeTemplate", "root": {"components": [
        {"type": "Platform.Renderer", "members": {"material": "Fx/Glow"}}]}})";
    PlatformSettings settings;
    settings.ResourcesFolder = folder.string();
    // The folder is read from the engine's settings, so the files and the engine must be in place
    // before LoadResource.
    InstallEngine(settings);
    RegisterPlatformSceneComponentTypes();
    const auto lamp = std::dynamic_pointer_cast<const NodeTemplate>(Engine().LoadResource("Fx/Lamp"));
    // Stops the test on a failed load or another type, as lamp is dereferenced next.
    ASSERT_TRUE(lamp);
    // Two instances of one template, to show that they share the asset and do not get a copy each.
    const auto first = Engine().Instantiate(*lamp).GetComponent<Renderer>();
    const auto second = Engine().Instantiate(*lamp).GetComponent<Renderer>();
    ASSERT_TRUE(first->SharedMaterial().IsAlive());
    EXPECT_EQ(first->SharedMaterial()->Name(), "Glow");
    EXPECT_TRUE(first->SharedMaterial() == second->SharedMaterial());
}

// The world box holds the authored local box as the node's scale, turn and place put it.
TEST_F(RenderTest, ARenderersWorldBoundsFollowItsNodesTransform) {
    const auto folder = TempDir() / "resources";
    std::filesystem::create_directories(folder / "Fx");
    std::ofstream(folder / "Fx" / "Crate.json") << R"({"type": "Platform.NodeTemplate", "root": {"components": [
        {"type": "Platform.Renderer", "members": {"boundsCenter": [0, 1, 0],
                                                  "boundsSize": [2, 2, 4]}}]}})";
    PlatformSettings settings;
    settings.ResourcesFolder = folder.string();
    InstallEngine(settings);
    RegisterPlatformSceneComponentTypes();
    const auto crate = std::dynamic_pointer_cast<const NodeTemplate>(Engine().LoadResource("Fx/Crate"));
    ASSERT_TRUE(crate);
    auto& parent = Engine().CreateNode("Parent");
    auto& node = Engine().Instantiate(*crate);
    Engine().SetParent(node, &parent, false);
    const auto renderer = node.GetComponent<Renderer>();
    EXPECT_EQ(renderer->LocalBounds(), Bounds({0, 1, 0}, {2, 2, 4}));
    // Nothing is moved, turned or scaled yet, so both boxes agree.
    EXPECT_EQ(renderer->WorldBounds(), renderer->LocalBounds());

    // Bounds takes a centre and a full size. Scale (3, 1, 0.5) turns the size (2, 2, 4) into (6,
    // 2, 2); a parent at y = 5 lifts the centre from 1 to 6.
    struct Case {
        Vector3 parentPosition;
        Vector3 scale;
        float yaw;
        Bounds expected;
    } cases[] = {
        {{10, 0, 0}, {1, 1, 1}, 0.0f, Bounds({10, 1, 0}, {2, 2, 4})},
        {{0, 0, 0}, {3, 1, 0.5f}, 0.0f, Bounds({0, 1, 0}, {6, 2, 2})},
        // A quarter turn about y swaps the box's x and z extents.
        {{0, 5, 0}, {1, 1, 1}, 90.0f, Bounds({0, 6, 0}, {4, 2, 2})},
    };
    for (const auto& c : cases) {
        // Every case sets position, scale and turn, so nothing is left over from the one before.
        parent.GetTransform().SetLocalPosition(c.parentPosition);
        node.GetTransform().SetLocalScale(c.scale);
        node.GetTransform().SetLocalEulerAngles({0, c.yaw, 0});
        const Bounds world = renderer->WorldBounds();
        // The quarter turn goes through rounded sines and cosines, so an exact comparison would be
        // too strict.
        const auto near = [&](Vector3 a, Vector3 b) {
            EXPECT_NEAR(a.x, b.x, 1e-4f) << c.yaw;
            EXPECT_NEAR(a.y, b.y, 1e-4f) << c.yaw;
            EXPECT_NEAR(a.z, b.z, 1e-4f) << c.yaw;
        };
        near(world.Center, c.expected.Center);
        near(world.Extents, c.expected.Extents);
    }
}

TEST_F(RenderTest, FurtherMaterialSlotsEachGetTheirOwnCopyAndAMissingSlotIsEmpty) {
    const auto folder = TempDir() / "resources";
    std::filesystem::create_directories(folder / "Fx");
    std::ofstream(folder / "Fx" / "Skin.json") << R"({"type": "Platform.MaterialAsset", "members": {"shader": "Fx/Skin"}})";
    std::ofstream(folder / "Fx" / "Bones.json") << R"({"type": "Platform.MaterialAsset", "members": {"shader": "Fx/Bones"}})";
    // The material fills slot 0 and extraMaterials continue from slot 1, hence a count of 2.
    std::ofstream(folder / "Fx" / "Dragon.json") << R"({"type": "Platform.NodeTemplate", "root": {"components": [
        {"type": "Platform.Renderer", "members": {"material": "Fx/Skin", "extraMaterials": ["Fx/Bones"]}}]}})";
    PlatformSettings settings;
    settings.ResourcesFolder = folder.string();
    InstallEngine(settings);
    RegisterPlatformSceneComponentTypes();
    const auto dragon = std::dynamic_pointer_cast<const NodeTemplate>(Engine().LoadResource("Fx/Dragon"));
    ASSERT_TRUE(dragon);
    const auto renderer = Engine().Instantiate(*dragon).GetComponent<Renderer>();
    EXPECT_EQ(renderer->MaterialCount(), 2u);
    EXPECT_TRUE(renderer->GetMaterial(0) == renderer->GetMaterial());
    const auto second = renderer->GetMaterial(1);
    ASSERT_TRUE(second.IsAlive());
    EXPECT_EQ(second->Name(), "Bones (Instance)");
    // As with slot 0, asking again returns the copy already made.
    EXPECT_TRUE(renderer->GetMaterial(1) == second);
    // A slot past the end gives an empty handle, not an exception.
    EXPECT_FALSE(renderer->GetMaterial(2).IsAlive());
}

TEST_F(RenderTest, APropertyBlockOverridesOneRendererOnly) {
    auto shared = std::make_shared<Material>("Banner");
    const int32_t tint = NameToId("_Color");
    shared->SetColor(tint, {1, 1, 1, 1});
    auto first = Add<Renderer>(Engine().CreateNode("A"));
    auto second = Add<Renderer>(Engine().CreateNode("B"));
    first->SetSharedMaterial(shared);
    second->SetSharedMaterial(shared);

    MaterialPropertyBlock block;
    block.SetColor(tint, {1, 0, 0, 1});
    // The block belongs to the renderer and is looked up before the material, so the shared
    // material and the other renderer keep white.
    first->SetPropertyBlock(block);

    EXPECT_EQ(first->EffectiveValue(tint), ShaderValue(Color{1, 0, 0, 1}));
    EXPECT_EQ(second->EffectiveValue(tint), ShaderValue(Color{1, 1, 1, 1}));
    MaterialPropertyBlock read;
    first->GetPropertyBlock(read);
    EXPECT_EQ(read, block);
    EXPECT_EQ(shared->GetColor(tint), (Color{1, 1, 1, 1}));
    // A property that neither block, material nor globals set has no value at all, as opposed to
    // zero.
    EXPECT_EQ(first->EffectiveValue(NameToId("_Unset")), std::nullopt);
}

TEST_F(RenderTest, AGlobalValueIsSeenByEveryMaterialThatDoesNotSetItself) {
    Material a("A"), b("B"), own("Own");
    // The lookup tries the material's own value first and the global one second; it does not
    // matter that the global is set later.
    own.SetFloat("_GTime", 7.0f);
    Shader::SetGlobalFloat("_GTime", 3.0f);
    EXPECT_EQ(a.GetFloat("_GTime"), 3.0f);
    EXPECT_EQ(b.GetFloat(NameToId("_GTime")), 3.0f);
    EXPECT_EQ(own.GetFloat("_GTime"), 7.0f);
    EXPECT_EQ(Shader::GetGlobalFloat("_GTime"), 3.0f);
    // A value of another kind reads as zero.
    EXPECT_EQ(a.GetVector("_GTime"), Vector4{});
    // HasProperty asks about the material itself, so a value seen through the globals does not
    // count.
    EXPECT_FALSE(a.HasProperty("_GTime"));
}

TEST_F(RenderTest, EveryRenderSettingReadsBackAndTheRecordKeepsTheWriteOrder) {
    auto& settings = Render().Settings();
    auto sky = std::make_shared<Material>("Sky");
    auto sun = Add<Light>(Engine().CreateNode("Sun"));
    sun->SetType(LightType::Directional);
    // Three different colours, so a getter wired to a neighbouring field would show.
    const Color a{0.1f, 0.2f, 0.3f, 1}, b{0.4f, 0.5f, 0.6f, 1}, c{0.7f, 0.8f, 0.9f, 1};

    settings.SetAmbientMode(AmbientMode::Trilight);
    settings.SetAmbientSkyColor(a);
    settings.SetAmbientEquatorColor(b);
    settings.SetAmbientGroundColor(c);
    settings.SetAmbientLight(b);
    settings.SetSkybox(sky);
    settings.SetSun(HandleOf(*sun));
    settings.SetRealtimeShadowColor(c);
    settings.SetDefaultReflectionMode(DefaultReflectionMode::Custom);
    settings.SetFog(true);
    settings.SetFogColor(a);
    settings.SetFogMode(FogMode::Linear);
    settings.SetFogDensity(0.25f);
    settings.SetFogStartDistance(5.0f);
    settings.SetFogEndDistance(50.0f);

    EXPECT_EQ(settings.GetAmbientMode(), AmbientMode::Trilight);
    EXPECT_EQ(settings.AmbientSkyColor(), a);
    EXPECT_EQ(settings.AmbientEquatorColor(), b);
    EXPECT_EQ(settings.AmbientGroundColor(), c);
    EXPECT_EQ(settings.AmbientLight(), b);
    EXPECT_EQ(settings.Skybox(), ObjectHandle<Material>(sky));
    EXPECT_EQ(settings.Sun().Get(), sun.get());
    EXPECT_EQ(settings.RealtimeShadowColor(), c);
    EXPECT_EQ(settings.GetDefaultReflectionMode(), DefaultReflectionMode::Custom);
    EXPECT_TRUE(settings.Fog());
    EXPECT_EQ(settings.FogColor(), a);
    EXPECT_EQ(settings.GetFogMode(), FogMode::Linear);
    EXPECT_EQ(settings.FogDensity(), 0.25f);
    EXPECT_EQ(settings.FogStartDistance(), 5.0f);
    EXPECT_EQ(settings.FogEndDistance(), 50.0f);

    // Each entry pairs a setting's name with a typed value; comparing whole lists checks names,
    // values and order together, and shows that reading adds nothing.
    const std::vector<RenderSettingChange> expected = {
        {"ambientMode", AmbientMode::Trilight},
        {"ambientSkyColor", a},
        {"ambientEquatorColor", b},
        {"ambientGroundColor", c},
        {"ambientLight", b},
        {"skybox", ObjectHandle<Material>(sky)},
        {"sun", HandleOf(*sun)},
        {"realtimeShadowColor", c},
        {"defaultReflectionMode", DefaultReflectionMode::Custom},
        {"fog", true},
        {"fogColor", a},
        {"fogMode", FogMode::Linear},
        {"fogDensity", 0.25f},
        {"fogStartDistance", 5.0f},
        {"fogEndDistance", 50.0f},
    };
    EXPECT_EQ(settings.Changes(), expected);

    // The sun is held, not owned.
    Engine().Destroy(*sun);
    Engine().EndFrame();
    EXPECT_FALSE(settings.Sun().IsAlive());
}

TEST_F(RenderTest, QualityLevelsComeFromTheSettingsAndRefuseAnIndexOutsideThem) {
    auto& quality = Render().Quality();
    EXPECT_EQ(quality.Names(), (std::vector<std::string>{"Low", "Medium", "High"}));
    // The start is the last level: index 2 of three names, and 1 of two further down.
    EXPECT_EQ(quality.GetQualityLevel(), 2);
    quality.SetQualityLevel(0, false);
    quality.SetQualityLevel(2, true);
    EXPECT_EQ(quality.GetQualityLevel(), 2);
    EXPECT_EQ(quality.Changes(), (std::vector<QualityChange>{{0, false}, {2, true}}));
    for (const int32_t bad : {3, -1}) {
        EXPECT_THROW(quality.SetQualityLevel(bad, true), Ember::ArgumentOutOfRangeException) << bad;
    }
    // A refused level changes neither the current one nor the record.
    EXPECT_EQ(quality.GetQualityLevel(), 2);
    EXPECT_EQ(quality.Changes().size(), 2u);

    PlatformSettings two;
    two.QualityLevels = {"Fast", "Fine"};
    // Built straight from settings and not installed, so the fixture's own state is untouched.
    RenderState fromSettings(two);
    EXPECT_EQ(fromSettings.Quality().GetQualityLevel(), 1);
    EXPECT_THROW(fromSettings.Quality().SetQualityLevel(2, false), Ember::ArgumentOutOfRangeException);
}

TEST_F(RenderTest, TheScreenComesFromTheSettings) {
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    // With the fixture's settings the safe area is the full screen.
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1080, 1920));
    PlatformSettings phone;
    phone.ScreenWidth = 720;
    phone.ScreenHeight = 1280;
    phone.ScreenDpi = 320.0f;
    phone.SafeArea = Rect(0, 40, 720, 1200);
    // Screen has static getters that follow the installed engine's settings, so a new engine is
    // enough to change them.
    InstallEngine(phone);
    EXPECT_EQ(Screen::Width(), 720);
    EXPECT_EQ(Screen::Dpi(), 320.0f);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 40, 720, 1200));
}

// A texture whose pixel (x, y) reads (x, y, index, 255).
Texture2D Numbered(int32_t width, int32_t height) {
    Texture2D texture(width, height);
    for (int32_t i = 0; i < width * height; ++i) {
        texture.Pixels[static_cast<size_t>(i) * 4 + 0] = static_cast<uint8_t>(i % width);
        texture.Pixels[static_cast<size_t>(i) * 4 + 1] = static_cast<uint8_t>(i / width);
        // The index has one byte, so it is unique up to 256 pixels; the 16 x 16 atlas below uses 0
        // to 255 exactly.
        texture.Pixels[static_cast<size_t>(i) * 4 + 2] = static_cast<uint8_t>(i);
        texture.Pixels[static_cast<size_t>(i) * 4 + 3] = 255;
    }
    return texture;
}

// Cuts one pixel out of tightly packed rows of four-byte pixels, so it suits the eight-bit formats
// only. The caller must keep x and y inside the image.
std::vector<uint8_t> PixelAt(const std::vector<uint8_t>& bytes, int32_t width, int32_t x, int32_t y) {
    const auto at = bytes.begin() + (static_cast<ptrdiff_t>(y) * width + x) * 4;
    return {at, at + 4};
}

TEST_F(RenderTest, ATemporaryTargetHasTheAskedDepthBufferAndLeavesTheListWhenReleased) {
    const auto plain = RenderTexture::GetTemporary(4, 2);
    const auto deep = RenderTexture::GetTemporary(4, 2, 32);
    const auto wide = RenderTexture::GetTemporary(4, 2, 32, RenderTextureFormat::ARGBFloat);
    EXPECT_EQ(plain->Depth(), 0);
    EXPECT_EQ(deep->Depth(), 32);
    EXPECT_EQ(deep->Format(), RenderTextureFormat::ARGB32);
    EXPECT_EQ(wide->Format(), RenderTextureFormat::ARGBFloat);
    // Four float channels take 16 bytes a texel, so 4 x 2 makes 128 bytes.
    EXPECT_EQ(wide->Pixels().size(), 4u * 2u * 16u);
    ASSERT_EQ(Render().Temporaries().size(), 3u);
    RenderTexture::ReleaseTemporary(deep);
    RenderTexture::ReleaseTemporary(wide);
    ASSERT_EQ(Render().Temporaries().size(), 1u);
    EXPECT_EQ(Render().Temporaries()[0].get(), plain.Get());
}

TEST_F(RenderTest, ATemporaryTargetKeepsItsSampleCountAndRefusesAnOddOne) {
    const auto plain = RenderTexture::GetTemporary(4, 2, 16);
    const auto smooth = RenderTexture::GetTemporary(4, 2, 16, RenderTextureFormat::ARGB32, 2);
    EXPECT_EQ(plain->AntiAliasing(), 1);
    EXPECT_EQ(smooth->AntiAliasing(), 2);
    EXPECT_EQ(smooth->Depth(), 16);
    // Three samples are refused before a target is listed: the count below stays at 2.
    EXPECT_THROW(RenderTexture::GetTemporary(4, 2, 16, RenderTextureFormat::ARGB32, 3), Ember::ArgumentOutOfRangeException);
    EXPECT_EQ(Render().Temporaries().size(), 2u);
}

TEST_F(RenderTest, AScaledCopyPicksTheNearestSourcePixelAndReadBackGivesItsBytes) {
    const Texture2D source = Numbered(7, 5);
    source.SetFilterMode(FilterMode::Point);
    EXPECT_EQ(source.FilterMode(), FilterMode::Point);

    const auto target = RenderTexture::GetTemporary(3, 2);
    EXPECT_EQ(Render().Temporaries().size(), 1u);
    Graphics::Blit(source, *target.Get());
    for (int32_t y = 0; y < 2; ++y) {
        for (int32_t x = 0; x < 3; ++x) {
            // Each target pixel samples the source at its own centre. For x = 0, 1, 2 that is
            // 1.17, 3.5 and 5.83, so columns 1, 3 and 5; for y = 0, 1 it is 1.25 and 3.75, so rows
            // 1 and 3.
            const auto sx = static_cast<int32_t>(std::floor((x + 0.5) * 7 / 3));
            const auto sy = static_cast<int32_t>(std::floor((y + 0.5) * 5 / 2));
            EXPECT_EQ(PixelAt(target->Pixels(), 3, x, y), PixelAt(source.Pixels, 7, sx, sy)) << x << "," << y;
        }
    }

    Texture2D copy(3, 2);
    // ReadPixels reads from the active target, and none is set yet.
    EXPECT_THROW(copy.ReadPixels(0, 0, 3, 2, 0, 0), Ember::InvalidOperationException);
    RenderTexture::SetActive(target);
    copy.ReadPixels(0, 0, 3, 2, 0, 0);
    copy.Apply();
    EXPECT_EQ(copy.Pixels, target->Pixels());
    EXPECT_EQ(copy.Uploads(), 1);
    // Columns 1 to 3 do not fit in a target 3 wide.
    EXPECT_THROW(copy.ReadPixels(1, 0, 3, 2, 0, 0), Ember::ArgumentException);

    // The active target is unset before its release; then the handle goes dead, so the temporaries
    // list was what kept it.
    RenderTexture::SetActive({});
    RenderTexture::ReleaseTemporary(target);
    EXPECT_TRUE(Render().Temporaries().empty());
    EXPECT_FALSE(target.IsAlive());
}

TEST_F(RenderTest, ARegionCopyLandsAtTheDestinationCornerAndABadRegionChangesNothing) {
    const Texture2D atlas = Numbered(16, 16);
    Texture2D piece(8, 8);
    // Takes the 8 x 8 block whose corner is (4, 4), so piece pixel (0, 0) is atlas pixel (4, 4).
    Graphics::CopyTexture(atlas, 4, 4, 8, 8, piece, 0, 0);
    for (int32_t y = 0; y < 8; ++y) {
        for (int32_t x = 0; x < 8; ++x) {
            EXPECT_EQ(PixelAt(piece.Pixels, 8, x, y), PixelAt(atlas.Pixels, 16, x + 4, y + 4)) << x << "," << y;
        }
    }
    const auto before = piece.Pixels;
    struct Case {
        int32_t x, y, width, height, destX, destY;
    };
    // In turn: 10 + 8 runs past the 16 wide atlas, 1 + 8 past the 8 wide piece, then a negative
    // corner and a negative width.
    for (const Case& bad : {Case{10, 4, 8, 8, 0, 0}, Case{4, 4, 8, 8, 1, 0}, Case{-1, 0, 2, 2, 0, 0},
                            Case{0, 0, -2, 2, 0, 0}}) {
        EXPECT_THROW(Graphics::CopyTexture(atlas, bad.x, bad.y, bad.width, bad.height, piece, bad.destX, bad.destY),
                     Ember::ArgumentException);
    }
    // The region has to be checked before the first pixel is written.
    EXPECT_EQ(piece.Pixels, before);
}

TEST_F(RenderTest, FloatTexturesCopyIntoFloatTargetsOnly) {
    Texture2D source(2, 1, TextureFormat::RGBAFloat, false, true);
    EXPECT_EQ(source.Pixels.size(), 2u * 16u);
    // The text gives version 1, width 2 and height 1, then four numbers a texel. The false leaves
    // the texture readable.
    ImageConversion::LoadImage(source, "EATLAS 1 2 1  0.5 -2 1e3 1  7 8 9 0.25", false, "test");
    EXPECT_EQ(source.GetPixel(0, 0), (Color{0.5f, -2.0f, 1000.0f, 1.0f}));
    EXPECT_TRUE(source.IsReadable());

    auto target = std::make_shared<RenderTexture>(4, 2, 0, RenderTextureFormat::ARGBFloat);
    EXPECT_EQ(target->Pixels().size(), 4u * 2u * 16u);
    Graphics::Blit(source, *target);
    Texture2D back(4, 2, TextureFormat::RGBAFloat, false, true);
    RenderTexture::SetActive(target);
    back.ReadPixels(0, 0, 4, 2, 0, 0);
    // Pixel (3, 1) samples at x = 3.5 x 2 / 4 = 1.75 and y = 1.5 x 1 / 2 = 0.75, which is source
    // texel (1, 0).
    EXPECT_EQ(back.GetPixel(3, 1), (Color{7, 8, 9, 0.25f}));
    RenderTexture::SetActive({});

    RenderTexture bytes(4, 2);
    // Float and byte formats are not converted into each other, by Blit or by CopyTexture.
    EXPECT_THROW(Graphics::Blit(source, bytes), Ember::InvalidOperationException);
    Texture2D small(2, 1);
    EXPECT_THROW(Graphics::CopyTexture(source, 0, 0, 2, 1, small, 0, 0), Ember::InvalidOperationException);
}

TEST_F(RenderTest, ThePngEncoderWritesTheTopRowFirstAndClampsFloatTexels) {
    // Decodes what the encoder wrote into rows of RGBA bytes, top row first.
    auto decode = [](const std::vector<uint8_t>& png, png_uint_32& width, png_uint_32& height) {
        png_image image{};
        // libpng's simplified API wants a zeroed png_image with its version set before the first
        // call.
        image.version = PNG_IMAGE_VERSION;
        EXPECT_NE(png_image_begin_read_from_memory(&image, png.data(), png.size()), 0);
        // Set after the header is read, which fills in the file's own format, and before
        // PNG_IMAGE_SIZE, which depends on it. libpng then converts to RGBA.
        image.format = PNG_FORMAT_RGBA;
        std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
        // A row stride of 0 means tightly packed rows, top row first.
        EXPECT_NE(png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr), 0);
        width = image.width;
        height = image.height;
        return rgba;
    };
    Texture2D bytes(1, 2);
    bytes.Pixels = {255, 0, 0, 255, 0, 0, 255, 128};  // bottom row red, top row half-clear blue
    png_uint_32 width = 0, height = 0;
    // Texture2D keeps its bottom row first and PNG its top row, so blue comes out ahead of red;
    // its alpha of 128 survives unchanged.
    EXPECT_EQ(decode(ImageConversion::EncodeToPNG(bytes), width, height),
              (std::vector<uint8_t>{0, 0, 255, 128, 255, 0, 0, 255}));
    EXPECT_EQ(width, 1u);
    EXPECT_EQ(height, 2u);

    Texture2D floats(1, 1, TextureFormat::RGBAFloat, false, true);
    ImageConversion::LoadImage(floats, "EATLAS 1 1 1  -1 0.5 7 1", false, "test");
    // -1 clamps to 0, 0.5 becomes 127.5 and rounds up to 128, and 7 clamps to 255.
    EXPECT_EQ(decode(ImageConversion::EncodeToPNG(floats), width, height), (std::vector<uint8_t>{0, 128, 255, 255}));

    // Encoding needs the texels, so a texture marked non-readable is refused.
    floats.MarkNonReadable();
    EXPECT_THROW(ImageConversion::EncodeToPNG(floats), Ember::InvalidOperationException);
}

TEST_F(RenderTest, TheAtlasDecoderFillsEightBitTexturesClampedAndRefusesDamagedData) {
    Texture2D bytes(1, 1);
    // Line breaks separate the numbers as well as spaces do, and the 1 x 1 texture takes the size
    // given in the data. The true drops readability once the load succeeds.
    ImageConversion::LoadImage(bytes, "EATLAS 1\n2 1\n0 0.5 2 1\n1 1 1 -1\n", true, "tiles");
    EXPECT_EQ(bytes.Width, 2);
    EXPECT_EQ(PixelAt(bytes.Pixels, 2, 0, 0), (std::vector<uint8_t>{0, 128, 255, 255}));
    EXPECT_EQ(PixelAt(bytes.Pixels, 2, 1, 0), (std::vector<uint8_t>{255, 255, 255, 0}));
    EXPECT_FALSE(bytes.IsReadable());

    const struct {
        const char* data;
        // The part of the message that must name the kind of damage.
        const char* says;
    } damaged[] = {
        {"", "EATLAS"},
        {"IMAGE 1 1 1 0 0 0 0", "EATLAS"},
        {"EATLAS 2 1 1 0 0 0 0", "version"},
        {"EATLAS 1 0 1", "size"},
        {"EATLAS 1 99999 1", "size"},
        {"EATLAS 1 1 1 0 0 0", "fewer texels"},
        {"EATLAS 1 1 1 0 0 0 0 5", "more texels"},
        {"EATLAS 1 1 1 0 nan 0 0", "not a number"},
        {"EATLAS 1 1 1 0 0,5 0 0", "not a number"},
    };
    for (const auto& d : damaged) {
        // Starts readable and 3 x 3, so a load that failed half-way would show in the size or the
        // flag.
        Texture2D texture(3, 3, TextureFormat::RGBAFloat, false, true);
        try {
            // Written as try and catch rather than EXPECT_THROW because the message is checked
            // too: it must name the resource passed in as well as the damage.
            ImageConversion::LoadImage(texture, d.data, true, "Atlas/bin");
            ADD_FAILURE() << d.data;
        } catch (const Ember::FormatException& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find("Atlas/bin"), std::string::npos) << text;
            EXPECT_NE(text.find(d.says), std::string::npos) << text;
        }
        EXPECT_EQ(texture.Width, 3) << d.data;
        EXPECT_TRUE(texture.IsReadable()) << d.data;
    }
}

TEST_F(RenderTest, TheGpuNameAndVendorComeFromTheSettings) {
    EXPECT_EQ(Device::GraphicsDeviceName(), "Headless GPU");
    const auto settings = PlatformSettings::FromJson(
        boost::json::parse(R"({"graphicsDeviceName": "PowerVR B-Series", "graphicsDeviceVendor": "Imagination"})"));
    // Install returns the settings it replaces; they are put back below so that other tests do not
    // see this GPU.
    const auto previous = PlatformSettings::Install(std::make_shared<const PlatformSettings>(settings));
    EXPECT_EQ(Device::GraphicsDeviceName(), "PowerVR B-Series");
    EXPECT_EQ(Device::GraphicsDeviceVendor(), "Imagination");
    PlatformSettings::Install(previous);
    // The vendor must be a string; a number is refused and not converted.
    EXPECT_THROW(PlatformSettings::FromJson(boost::json::parse(R"({"graphicsDeviceVendor": 3})")),
                 Ember::FormatException);
}

}  // namespace
}  // namespace PlatformTests
