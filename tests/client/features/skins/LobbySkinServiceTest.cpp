/*
 * Checks that the lobby skin service places one scenery for the selected skin, swaps it when the
 * meta reports another skin, and stops reacting once destroyed. The fixture copies real bundle
 * files into a package folder and serves them through the meta, so the scenery is loaded rather
 * than faked. It also listens on the bus, counting the updates and noting whether the scenery was
 * already in place when each one came. The test then follows one path: initialise, update, unlock
 * through the meta, flush the buffered events, run a frame, drop the service.
 */
#include "client/features/skins/LobbySkinService.h"
#include "client/features/skins/LobbyMarker.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "client/core/BufferedBusPublisher.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/LocationSkinEvents.h"
#include "client/persistence/assets/AssetDeliveryService.h"
#include "client/persistence/assets/BundlesTemplateService.h"
#include "config/IConfigManager.h"
#include "config/battle/CampaignLocationSkinConfig.h"
#include "meta/army/LocationSkinEvents.h"
#include "meta/army/LocationSkinService.h"
#include "platform/resources/AssetBundles.h"
#include "../support/ClientMetaFixture.h"

namespace Client {
namespace {

class LobbySkinServiceTest : public FeatureTesting::ClientMetaFixture {
protected:
    void SetUp() override {
        ClientMetaFixture::SetUp();
        RegisterLobbySkinTypes();
        // The shipped lobby bundle and the one it depends on, under this test's package folder.
        previousBundles_ = Platform::AssetBundles::Install(nullptr);
        // The folder has to exist before the loop, because a recursive copy creates the bundle's
        // own directory but not its missing parents.
        std::filesystem::create_directories(Platform::AssetBundles::Folder());
        for (const char* bundle : {"lobby", "locations"}) {
            std::filesystem::copy(std::filesystem::path(EMBER_SOURCE_DIR "/data/bundles") / bundle,
                                  Platform::AssetBundles::Folder() / bundle, std::filesystem::copy_options::recursive);
        }
        Platform::AssetBundles::Install(std::make_shared<Platform::AssetBundles>());
        // The bundles are those of the fixture's game data, which it owns.
        const std::shared_ptr<Model::Configs::IConfigManager> configs(std::shared_ptr<void>{}, config_.Manager());
        // The captured pointer has no owner, so copies of it never delete the manager; config_ has
        // to outlive this service.
        meta_->Register<AssetDeliveryService>(
            std::make_shared<AssetDeliveryService>(GameDataSource([configs] { return configs; })));
        meta_->Register<BundlesTemplateService>(std::make_shared<BundlesTemplateService>());
        // The bus is process-wide and gets a plain pointer to the fixture, so TearDown takes the
        // subscription back with the same event and method.
        ServiceBus::Instance().Subscribe<EventLobbySkinUpdated>(this, &LobbySkinServiceTest::OnUpdated);
    }
    void TearDown() override {
        ServiceBus::Instance().Unsubscribe<EventLobbySkinUpdated>(this, &LobbySkinServiceTest::OnUpdated);
        ClientMetaFixture::TearDown();
        Platform::AssetBundles::Install(previousBundles_);
    }
    void OnUpdated(EventLobbySkinUpdated&) {
        ++updates_;
        // Read inside the event, so an update published before the scenery is in place would leave
        // this false.
        seenAtUpdate_ = service_ != nullptr && service_->GetCurrentLobbyInstance() != nullptr;
    }

    std::shared_ptr<Platform::AssetBundles> previousBundles_;
    std::shared_ptr<LobbySkinService> service_;
    int updates_ = 0;
    bool seenAtUpdate_ = false;
};

TEST_F(LobbySkinServiceTest, PlacesTheSelectedSkinsSceneryFarAwayAndReplacesItWhenTheSkinChanges) {
    service_ = std::make_shared<LobbySkinService>();
    service_->Initialize(Locator());
    EXPECT_EQ(service_->GetCurrentLobbyInstance(), nullptr);

    service_->UpdateCurrentSkin();
    auto* first = service_->GetCurrentLobbyInstance();
    ASSERT_NE(first, nullptr);
    // The handle is kept beside the pointer because it can still be asked whether the node is
    // alive after the node has gone.
    const auto firstHandle = first->Handle();
    EXPECT_EQ(first->GetTransform().Position(), LobbySkinService::FarPosition);
    EXPECT_EQ(updates_, 1);
    EXPECT_TRUE(seenAtUpdate_) << "the page redraws from the new scenery";

    // Unlocking a skin selects it; the meta's change event replaces the scenery.
    auto* skins = config_->CampaignLocationSkinTable();
    ASSERT_NE(skins, nullptr);
    Model::Configs::CampaignLocationSkinConfig* valley = nullptr;
    ASSERT_TRUE(skins->TryGetValue("skin_ember_valley", valley));
    Get<Meta::Managers::LocationSkinService>().UnlockSkin(*valley);
    Get<BufferedBusPublisher>().Flush();  // as the command processor does after the journal
    EXPECT_EQ(updates_, 2);
    // The liveness check comes a frame later, so the old node need not disappear at the moment of
    // the event.
    RunFrames(1);
    EXPECT_FALSE(firstHandle.IsAlive()) << "one scenery at a time";
    auto* second = service_->GetCurrentLobbyInstance();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->Handle().Get(), firstHandle.Get());

    // Gone with the service: no later change reaches it.
    service_.reset();
    Meta::Managers::EventLocationCampaignSkinChanged changed;
    // Published straight on the bus, past the buffer, so a subscription left behind would count a
    // third update without any flush.
    ServiceBus::Instance().Publish(changed);
    EXPECT_EQ(updates_, 2);
}

}  // namespace
}  // namespace Client
