/*
 * Checks how an animations atlas is decoded and handed to materials on different GPUs. The fixture
 * writes small JSON assets and a text atlas into a temporary folder, then installs an engine whose
 * settings name a GPU and read that folder. The engine does the loading, so OnGpu has to come
 * before Atlas or EffectMaterial. After Load, the tests read the texture back from the atlas, from
 * the effect materials it lists and from a fresh material passed to AssignAtlas. The last test
 * loads the shipped bundle through a store of its own.
 */
#include "client/battle/views/AnimationsAtlas.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "platform/Engine.h"
#include "platform/PlatformSettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/resources/ResourceStore.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {
namespace {

// Two texels: (1, 2, 3, 1) and (4, 5, 6, 1).
constexpr const char* TwoTexels = "EATLAS 1\n2 1\n1 2 3 1  4 5 6 1\n";

class AnimationsAtlasTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        // The render state is global. Install returns the previous one, which is kept here so that
        // TearDown can put it back.
        previousRender_ = Platform::RenderState::Install(nullptr);
        // The JSON below names its types as strings, so they are registered before anything is
        // loaded.
        RegisterBattleViewAssetTypes();
        Write("Fx/EffectMaterials.json", R"({"type": "Client.MaterialsForSquadInfos", "members": {"Elements":
            {"KeyValuePairs": [{"_key": "burn", "_value": "Fx/Burn"}, {"_key": "frost", "_value": "Fx/Frost"}]}}})");
        Write("Fx/Burn.json", R"({"type": "Platform.MaterialAsset", "members": {"shader": "Fx/Burn"}})");
        Write("Fx/Frost.json", R"({"type": "Platform.MaterialAsset", "members": {"shader": "Fx/Frost"}})");
    }
    void TearDown() override {
        // Restored before the base tears down, the reverse of the order in SetUp.
        Platform::RenderState::Install(previousRender_);
        HeadlessEngineFixture::TearDown();
    }

    // Creates the parent folders first, since a file stream does not make them. An existing file
    // is overwritten, so Atlas can be called again with other text.
    void Write(const std::string& file, const std::string& text) {
        const auto path = TempDir() / "res" / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // An engine on a GPU of that name and vendor, reading the test's resources.
    void OnGpu(const std::string& name, const std::string& vendor) {
        Platform::PlatformSettings settings;
        settings.ResourcesFolder = (TempDir() / "res").string();
        settings.GraphicsDeviceName = name;
        settings.GraphicsDeviceVendor = vendor;
        InstallEngine(settings);
    }

    // The size of 4 is set apart from the 2 by 1 texels of the text, which lets a test tell which
    // of the two a texture was made from. A failed cast gives null.
    std::shared_ptr<const AnimationsAtlas> Atlas(const std::string& bin) {
        Write("Atlas/atlas_bin.txt", bin);
        Write("Atlas/Atlas.json", R"({"type": "Client.AnimationsAtlas", "members": {"_atlasBin": "Atlas/atlas_bin",
            "_atlasSize": 4, "_materialsForEffects": ["Fx/EffectMaterials"]}})");
        return std::dynamic_pointer_cast<const AnimationsAtlas>(Engine().LoadResource("Atlas/Atlas"));
    }

    // Null when the path does not hold a material asset. Tests use the result directly for paths
    // that SetUp wrote.
    std::shared_ptr<Platform::Material> EffectMaterial(const std::string& path) {
        auto asset = std::dynamic_pointer_cast<const Platform::MaterialAsset>(Engine().LoadResource(path));
        return asset ? asset->GetMaterial() : nullptr;
    }

private:
    std::shared_ptr<Platform::RenderState> previousRender_;
};

TEST_F(AnimationsAtlasTest, OtherGpusUseTheDecodedFloatTexture) {
    OnGpu("Mali-G78", "ARM");
    const auto atlas = Atlas(TwoTexels);
    ASSERT_NE(atlas, nullptr);
    atlas->Load();
    const auto& decoded = atlas->AtlasAsset();
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->Format(), Platform::TextureFormat::RGBAFloat);
    EXPECT_FALSE(decoded->MipChain());
    EXPECT_TRUE(decoded->Linear());
    EXPECT_EQ(decoded->Width, 2);
    EXPECT_EQ(decoded->Height, 1);
    // The second texel of the text, at column 1 of the single row.
    EXPECT_EQ(decoded->GetPixel(1, 0), (Platform::Color{4, 5, 6, 1}));
    EXPECT_FALSE(decoded->IsReadable());
    for (const char* path : {"Fx/Burn", "Fx/Frost"}) {
        // Load itself reaches these materials, through the effects list named in the atlas. Both
        // must hold the same texture object, not a copy.
        EXPECT_EQ(EffectMaterial(path)->GetTexture(AnimationsAtlas::PosTex()), decoded) << path;
    }
    // This material is in no list, so it gets the texture through AssignAtlas.
    Platform::Material unit("Troop");
    atlas->AssignAtlas(unit);
    EXPECT_EQ(unit.GetTexture("_PosTex"), decoded);
}

TEST_F(AnimationsAtlasTest, PowerVrCopiesTheAtlasIntoABilinearFloatTarget) {
    // The first pair carries the name PowerVR in the device name, the second in the vendor and in
    // other letter case. Both must take the copying path.
    const struct {
        const char* name;
        const char* vendor;
    } gpus[] = {{"PowerVR Rogue GE8320", "Imagination Technologies"}, {"GE8320", "imagination POWERVR"}};
    for (const auto& gpu : gpus) {
        OnGpu(gpu.name, gpu.vendor);
        const auto atlas = Atlas(TwoTexels);
        atlas->Load();
        EXPECT_EQ(atlas->AtlasAsset(), nullptr) << gpu.name;  // the decoded one is destroyed
        const auto target = EffectMaterial("Fx/Burn")->GetRenderTexture(AnimationsAtlas::PosTex());
        ASSERT_NE(target, nullptr) << gpu.name;
        // 4 by 4 comes from the atlas size in the JSON, not from the 2 by 1 texels that were
        // decoded.
        EXPECT_EQ(target->Width(), 4);
        EXPECT_EQ(target->Height(), 4);
        EXPECT_EQ(target->Depth(), 0);
        EXPECT_EQ(target->Format(), Platform::RenderTextureFormat::ARGBFloat);
        EXPECT_EQ(target->FilterMode(), Platform::FilterMode::Bilinear);
        // The target is still the active render texture after Load returns.
        EXPECT_EQ(Platform::RenderTexture::Active().Get(), target.get());
        Platform::Material unit("Troop");
        atlas->AssignAtlas(unit);
        EXPECT_EQ(unit.GetRenderTexture("_PosTex"), target);
    }
}

TEST_F(AnimationsAtlasTest, AMalformedAtlasFailsNamingItsFileAndAssignsNothing) {
    OnGpu("Mali-G78", "ARM");
    // The first texel is well formed and the second has a letter for its third number, so reading
    // fails partway through the data.
    const auto atlas = Atlas("EATLAS 1\n2 1\n1 2 3 1 4 5 x 1\n");
    try {
        atlas->Load();
        ADD_FAILURE() << "no failure";
    } catch (const Ember::FormatException& e) {
        EXPECT_NE(std::string(e.what()).find("atlas_bin"), std::string::npos) << e.what();
    }
    // A failed load leaves no trace: the optional stays empty, and the materials lack the property
    // altogether rather than holding a null texture.
    EXPECT_FALSE(atlas->AtlasTexture().has_value());
    EXPECT_FALSE(EffectMaterial("Fx/Burn")->HasProperty(AnimationsAtlas::PosTex()));
    Platform::Material unit("Troop");
    atlas->AssignAtlas(unit);
    EXPECT_FALSE(unit.HasProperty("_PosTex"));
}

TEST_F(AnimationsAtlasTest, WithoutDataItFailsAndOutsidePlayNothingHappens) {
    OnGpu("Mali-G78", "ARM");
    Write("Atlas/Empty.json", R"({"type": "Client.AnimationsAtlas", "members": {}})");
    const auto empty = std::dynamic_pointer_cast<const AnimationsAtlas>(Engine().LoadResource("Atlas/Empty"));
    try {
        empty->Load();
        ADD_FAILURE() << "no failure";
    } catch (const Ember::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Can not load null animations atlas");
    }
    // The same empty asset that threw above now loads quietly, so being outside play takes
    // precedence over the missing data.
    Engine().SetPlaying(false);
    EXPECT_NO_THROW(empty->Load());
    const auto atlas = Atlas(TwoTexels);
    atlas->Load();
    EXPECT_EQ(atlas->AtlasAsset(), nullptr);
}

TEST_F(AnimationsAtlasTest, TheShippedAtlasDecodesAndReachesTheEffectsMaterials) {
    OnGpu("Mali-G78", "ARM");
    Platform::ResourceStore bundle(std::filesystem::path(EMBER_SOURCE_DIR) / "data/bundles/main");
    std::string path = AnimationsAtlas::AssetPath;
    // The store is asked with a lower-case path. The cast to unsigned char matters because tolower
    // is undefined for negative values other than EOF.
    for (auto& c : path) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto atlas = std::dynamic_pointer_cast<const AnimationsAtlas>(bundle.Load(path));
    ASSERT_NE(atlas, nullptr);
    atlas->Load();
    ASSERT_NE(atlas->AtlasAsset(), nullptr);
    EXPECT_GT(atlas->AtlasAsset()->Width, 0);
    // Comes from the same store as the atlas, since the check below needs the very materials that
    // Load wrote to.
    const auto materials = std::dynamic_pointer_cast<const MaterialsForSquadInfos>(
        bundle.Load("assets/content/gameworld/animationatlasdata/materialsforsquadinfos.asset"));
    ASSERT_NE(materials, nullptr);
    for (const auto& [unit, material] : *materials->Elements.Dictionary()) {
        EXPECT_EQ(material->GetMaterial()->GetTexture("_PosTex"), atlas->AtlasAsset()) << unit;
    }
}

}  // namespace
}  // namespace Client::Tests
