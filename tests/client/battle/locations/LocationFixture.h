/*
 * Lets a test drive a real LocationManager and then read what it asked for. The fakes answer from
 * fixture rows or fixed values, and some of them record the keys and ids they are given. The
 * fixture keeps pointers to the same objects it registers, so changing a public field such as
 * CampaignSkin or Difficulty alters the next answer. Those pointers are null until SetUp has run.
 */
#pragma once
// A location manager over the fixture's template rows and templates, with stand-ins for the
// skins, the model's location service, the boss season, the battle and the missions client.

#include <memory>
#include <string>
#include <vector>

#include "battle/navigation/ILocationSkinService.h"
#include "battle/navigation/LocationWrap.h"
#include "battle/world/IBossManager.h"
#include "client/battle/locations/LocationManager.h"
#include "client/battle/support/FakeBattleService.h"
#include "client/core/IMissionsManager2Client.h"
#include "client/util/IVurevadTemplateCacheSource.h"
#include "config/battle/FixtureConfigManager.h"
#include "platform/resources/ResourceStore.h"
#include "support/HeadlessEngineFixture.h"

namespace Client::Tests {

// Templates read from a folder by the lower-case template path, as bundles name them.
class FolderTemplates final : public IVurevadTemplateCacheSource {
public:
    explicit FolderTemplates(const std::string& folder);
    std::shared_ptr<const Platform::NodeTemplate> LoadSceneNode(
        const Model::Configs::ResourceBundleTemplateConfig* config) override;

    // Row keys in the order requested, repeats included, so a test can tell a cached template from
    // a second load.
    std::vector<std::string> Loads;

private:
    Platform::ResourceStore store_;
};

// Answers with fixed rows of the template table. The campaign skin is the exception: it is looked
// up in the skin table by a key that a test may change.
class FakeSkins final : public Battle::ILocationSkinService {
public:
    explicit FakeSkins(Model::Configs::IConfigManager& config) : config_(config) {}
    const Model::Configs::CampaignLocationSkinConfig* GetSelectedCampaignSkin() override;
    const Model::Configs::ResourceBundleTemplateConfig* GetMissionsSkin() override {
        return Row("loc_missions");
    }
    // The same row as for normal difficulty, so the returned row alone cannot show which of the
    // two was asked for.
    const Model::Configs::ResourceBundleTemplateConfig* GetMissionsSkinHard() override {
        return Row("loc_missions");
    }
    const Model::Configs::ResourceBundleTemplateConfig* GetArenaSkin() override { return Row("loc_arena"); }
    const Model::Configs::ResourceBundleTemplateConfig* GetHonorHuntSkin(const std::string& bossId) override {
        // Keeps the id because the row returned does not depend on it.
        BossIds.push_back(bossId);
        return Row("loc_boss");
    }
    const Model::Configs::ResourceBundleTemplateConfig* GetLibrarySkin() override {
        return Row("loc_library");
    }
    const Model::Configs::ResourceBundleTemplateConfig* Row(const std::string& key) const;

    std::string CampaignSkin = "skin_a";
    std::vector<std::string> BossIds;

private:
    // Borrowed from the fixture, where config_ is declared before skins_ and is therefore
    // destroyed after it.
    Model::Configs::IConfigManager& config_;
};

// Loads nothing and only notes the location keys, in order, that the model's side was told to
// load.
class RecordingLocationWrap final : public Battle::LocationWrap {
public:
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void LoadLocationData(const std::string& locationKey) override { Keys.push_back(locationKey); }
    std::vector<std::string> Keys;
};

class FakeBossManager final : public Battle::IBossManager {
public:
    // A fixed id that a test can look for in FakeSkins::BossIds.
    std::string BossId() override { return "boss_season"; }
};

class FakeMissions final : public IMissionsManager2Client {
public:
    Meta::Modes::MissionsDifficultyMode CurrentDifficultyMode() const override { return Difficulty; }
    Meta::Modes::MissionsDifficultyMode Difficulty = Meta::Modes::MissionsDifficultyMode::Normal;
};

class LocationFixture : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A plain member, so it is ready before SetUp, which builds the fake skins on its manager.
    Model::Configs::Testing::FixtureConfigManager config_{EMBER_SOURCE_DIR
                                                          "/tests/client/battle/locations/fixture/configs"};
    std::shared_ptr<FolderTemplates> templates_;
    std::shared_ptr<FakeSkins> skins_;
    std::shared_ptr<RecordingLocationWrap> wrap_;
    std::shared_ptr<FakeBattleService> battle_;
    std::shared_ptr<FakeMissions> missions_;
    std::shared_ptr<LocationManager> manager_;
};

}  // namespace Client::Tests
