/*
 * Drives the lobby's client services by publishing bus events, stepping frames and moving the
 * server clock, then checks the popups, callbacks, journaled commands or follow-up events that
 * come out. The base fixture supplies config, saves, registry and journal; the fixture here adds
 * the process-wide text source. Since the bus is a process singleton too, tests that leave a
 * subscriber or client of their own on it take it off before their locals go. The chest tests need
 * their save written before the base set-up, while the VIP test changes the save after its client
 * is running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "../support/GameDataTexts.h"
#include "../support/ClientMetaFixture.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/features/lobby/ChampaignChestManagerClient.h"
#include "client/features/lobby/LocationSkinServiceClient.h"
#include "client/features/lobby/PassiveRewardManagerClient.h"
#include "client/features/lobby/VipServiceClient.h"
#include "client/ui/framework/UIManager.h"
#include "client/util/ILocalizationSource.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/battle/CampaignChestConfig.h"
#include "config/battle/CampaignLocationSkinConfig.h"
#include "config/economy/AliasConfig.h"
#include "meta/army/LocationSkinEvents.h"
#include "meta/economy/CampaignChestManager.h"
#include "meta/economy/EventPassiveReward.h"
#include "meta/economy/VipEvents.h"
#include "platform/time/Time.h"
#include "records/economy/CampaignChestEvents.h"
#include "records/economy/CampaignChestsSaveData.h"
#include "records/economy/VipServiceSaveData.h"

namespace {

using Client::EventGameLoaded;

class LobbyClientsTest : public FeatureTesting::ClientMetaFixture {
protected:
    void SetUp() override {
        ClientMetaFixture::SetUp();
        // The source is a raw pointer to a member of this fixture, so TearDown has to clear it;
        // otherwise the process would keep pointing at a destroyed object once the test ends.
        Client::Localization::SetProcessSource(&texts_);
    }
    void TearDown() override {
        Client::Localization::SetProcessSource(nullptr);
        ClientMetaFixture::TearDown();
    }

    template <class T>
    void Publish(T event) {
        Client::ServiceBus::Instance().Publish(event);
    }

    // Names of the popups activated at index `from` or later, oldest first. With three activations
    // and from = 2 it returns just the last one; a `from` at or past the end gives an empty list.
    std::vector<std::string> Popups(size_t from = 0) const {
        std::vector<std::string> names;
        const auto& activations = Client::UIManager::Instance()->Activations();
        for (size_t i = from; i < activations.size(); ++i) names.push_back(activations[i].PopupName);
        return names;
    }

    // Built from config_, a base class member, which is therefore constructed before it and
    // destroyed after it.
    FeatureTesting::GameDataTexts texts_{config_.Manager()};
};

TEST_F(LobbyClientsTest, ADueSubscriptionBonusOpensTheDailyBonusOnGameLoadAndOnActivation) {
    // A reference into the live save: the subscription added further down changes what the already
    // initialized client finds at the next event.
    auto& vip = Section<Meta::Managers::SaveData::Vip::VipServiceSaveData>();
    meta_->Register<Client::VipServiceClient>();
    auto& client = Get<Client::VipServiceClient>();
    client.InitializeSystem();

    Publish(EventGameLoaded());
    EXPECT_TRUE(Popups().empty());  // no subscription

    Meta::Managers::SaveData::Vip::VipServiceSubscriptionSaveData running;
    running.Key = "vip";
    running.EndTs = FeatureTesting::ServerNow + 1000;
    vip.SubscriptionEndTs.SetItem("vip", running);
    Publish(EventGameLoaded());
    Publish(Meta::BusEvents::EventVipActivated("vip", FeatureTesting::ServerNow + 1000));
    // One popup comes from the second load and one from the activation. The first load added none,
    // so the list has exactly two entries.
    EXPECT_EQ(Popups(), (std::vector<std::string>{Client::VipServiceClient::DailyBonusPopup,
                                                  Client::VipServiceClient::DailyBonusPopup}));

    // After TearDown a load no longer reaches the client, so the count stays at two although the
    // subscription is still running.
    client.TearDown();
    Publish(EventGameLoaded());
    EXPECT_EQ(Popups().size(), 2u);
}

TEST_F(LobbyClientsTest, TheSubscriptionCaptionIsDaruvOnlyForDaruv) {
    EXPECT_EQ(Client::VipServiceClient::GetCaptionBySubscriptionType("daruv"), Client::Localization::Get("caption_daruv"));
    // The caption falls back to the VIP one for a type without a caption of its own, such as
    // "gold"; it is not an error.
    for (const std::string type : {"vip", "", "gold"}) {
        EXPECT_EQ(Client::VipServiceClient::GetCaptionBySubscriptionType(type), Client::Localization::Get("caption_vip"));
    }
}

// The subscription feature's reward asset: a settings asset kind that only a derived kind
// could make, named as the asset store names its types.
TEST(AbstractRewardTest, IsAnAbstractSettingsAssetKind) {
    EXPECT_TRUE(std::is_abstract_v<Client::AbstractReward>);
    EXPECT_TRUE((std::is_base_of_v<Client::BaseSettingsAsset, Client::AbstractReward>));
    // The expected name has a dot where C++ writes `::`.
    EXPECT_EQ(Ember::TypeName<Client::AbstractReward>(), "Client.AbstractReward");
}

TEST_F(LobbyClientsTest, LocationUnlocksDuringStartUpWaitForTheGameLoadAndNeedAReason) {
    bool loaded = false;
    std::vector<std::string> opened;
    // Both callbacks capture locals by reference. Those are declared before the client, so they
    // outlive it, and flipping `loaded` later changes what the client sees without telling it.
    auto client = std::make_shared<Client::LocationSkinServiceClient>(
        [&loaded] { return loaded; },
        [&opened](const Model::Configs::CampaignLocationSkinConfig& skin) { opened.push_back(skin.Key()); });
    client->Initialize(Locator());
    const auto* table = config_.Manager()->CampaignLocationSkinTable();
    const auto* withReason = table->Item("skin_ember_valley");
    const auto* withoutReason = table->Item("location_default");

    // Both unlocks arrive before the load, so neither may open yet. The load then opens the one
    // with a reason and drops the other.
    Publish(Meta::Managers::EventLocationCampaignSkinUnlocked(withReason));
    Publish(Meta::Managers::EventLocationCampaignSkinUnlocked(withoutReason));
    EXPECT_TRUE(opened.empty());
    loaded = true;
    Publish(EventGameLoaded());
    EXPECT_EQ(opened, (std::vector<std::string>{"skin_ember_valley"}));

    // Once the game is loaded an unlock opens at once, and the missing reason no longer matters:
    // the skin dropped above is opened here.
    Publish(Meta::Managers::EventLocationCampaignSkinUnlocked(withoutReason));
    EXPECT_EQ(opened, (std::vector<std::string>{"skin_ember_valley", "location_default"}));
    // A second load must not replay the waiting list; the two entries stay two.
    Publish(EventGameLoaded());
    EXPECT_EQ(opened.size(), 2u);
    client->TearDown();
}

class CampaignChestClientTest : public LobbyClientsTest {
protected:
    void SetUp() override {
        // The manager reads its running chests when it starts, so the save has them first.
        const auto* chest = config_.Manager()->Alias()->ChestTroopsIdRef();
        auto& boxes = saves_->GetRequired<Meta::Managers::SaveData::Boxes::CampaignChestsSaveData>();
        // The chest is due 100 after the server's starting time, so it is still closed when a test
        // begins and open once the clock is set to 200 after it.
        boxes.BoxesOpenTimes.SetItem(chest->Key(), FeatureTesting::ServerNow + 100);
        boxes.AdsTimesLeft = 3;
        LobbyClientsTest::SetUp();
        meta_->Register<Client::ChampaignChestManagerClient>();
        client_ = &Get<Client::ChampaignChestManagerClient>();
    }

    // The frames, from the next one on, in which the client journaled an activation.
    std::vector<int> ActivationFrames(int frames) {
        // Each frame is run before the journal is measured, so commands journaled by the frame
        // itself are not counted, only those from UpdateService.
        std::vector<int> at;
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            const size_t before = JournalSize();
            client_->UpdateService();
            if (JournalSize() > before) at.push_back(Platform::Time::FrameCount());
        }
        return at;
    }

    // Borrowed from the registry, not owned; set at the end of SetUp.
    Client::ChampaignChestManagerClient* client_ = nullptr;
};

TEST_F(CampaignChestClientTest, ActivationIsJournaledOnlyOnEveryThirtiethFrameAndOnlyWhenAChestIsDue) {
    // Forty consecutive frames hold at least one multiple of 30 wherever the count starts, for
    // example 8 to 47 holds 30. An empty result therefore means the chest was not due, not that
    // the check was missed.
    EXPECT_TRUE(ActivationFrames(40).empty());  // the chest opens later
    cloud_->Initialize(FeatureTesting::ServerNow + 200);
    const auto frames = ActivationFrames(40);
    ASSERT_FALSE(frames.empty());
    for (int frame : frames) EXPECT_EQ(frame % 30, 0) << frame;
    EXPECT_EQ(JournalNames(JournalSize() - 1), (std::vector<std::string>{"CampaignChestActivateCommand"}));
}

TEST_F(CampaignChestClientTest, AWatchedAdSkipJournalsTheChestKey) {
    const auto* chest = config_.Manager()->Alias()->ChestTroopsIdRef();
    // The journal may already hold entries from set-up, so the test looks only at those added from
    // this index on.
    const size_t before = JournalSize();
    Publish(Meta::Managers::EventChestTimeSkipByAds(chest));
    ASSERT_EQ(JournalNames(before), (std::vector<std::string>{"CampaignChestSkipByAdsCommand"}));
    EXPECT_NE(FirstCommandData("CampaignChestSkipByAdsCommand").find(chest->Key()), std::string::npos);
}

TEST_F(LobbyClientsTest, TheIdleIncomeFullEventComesOncePerFilling) {
    struct Count {
        int full = 0;
        void On(const Client::EventPassiveRewardIsFull&) { ++full; }
    } count;
    // The bus keeps a pointer to a local, so the Unsubscribe at the end must be reached. The
    // checks between are EXPECTs, which do not leave the test early as an ASSERT would.
    Client::ServiceBus::Instance().Subscribe<Client::EventPassiveRewardIsFull>(&count, &Count::On);
    meta_->Register<Client::PassiveRewardManagerClient>();
    auto& client = Get<Client::PassiveRewardManagerClient>();
    // Far in the future every store is full.
    cloud_->Initialize(FeatureTesting::ServerNow + 10 * 365 * 86400);
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            client.UpdateService();
        }
    };
    // The store stays full through all 90 frames, yet one event is expected. The passive reward
    // event published next arms the client again, and 60 more frames bring the second event.
    run(90);
    EXPECT_EQ(count.full, 1);
    Publish(Meta::Managers::EventPassiveReward(1, 0));
    run(60);
    EXPECT_EQ(count.full, 2);
    Client::ServiceBus::Instance().Unsubscribe<Client::EventPassiveRewardIsFull>(&count, &Count::On);
}

}  // namespace
