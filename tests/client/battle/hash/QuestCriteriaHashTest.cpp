// The battle quests' counting attached to the client side of the harness, over the device's
// meta: no step's hash moves, and two runs of one record journal the same command.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleHashHarness.h"
#include "ClientMetaFixture.h"
#include "client/battle/effects/VfxService.h"
#include "client/core/ServiceLocator.h"
#include "client/features/quests/BattleQuestCriteriaManager.h"
#include "client/persistence/journal/JournalContainer.h"
#include "meta/progression/criteria/CriteriaCheckerFactory.h"
#include "platform/resources/AssetBundles.h"
#include "services/progression/ICriteriaChecker.h"

namespace Client::Tests {
namespace {

using Meta::Managers::CriteriaCheckerKind;

class QuestCriteriaHashTest : public FeatureTesting::ClientMetaFixture {
protected:
    void SetUp() override {
        ClientMetaFixture::SetUp();
        previousBundles_ = BattleHashHarness::InstallUnitBundles();
        VfxService::ClearPoolsForTests();
        meta_->Register<BattleQuestCriteriaManager>(std::make_shared<BattleQuestCriteriaManager>());
        for (auto kind : {CriteriaCheckerKind::CriteriaKillTroops, CriteriaCheckerKind::CriteriaKillHero,
                          CriteriaCheckerKind::CriteriaBattleHealCount}) {
            auto checker = factory_.CreateChecker(kind, "quest", "q" + std::to_string(checkers_.size()), nullptr, 0,
                                                  100000, "d", Locator());
            checker->Initialize();
            checkers_.push_back(checker);
        }
        static_cast<void>(Manager());
    }
    void TearDown() override {
        for (auto& checker : checkers_) checker->TearDown();
        checkers_.clear();
        ServiceLocator::Instance().Wipe();
        ServiceLocator::Instance().SetParent(nullptr);
        Platform::AssetBundles::Install(previousBundles_);
        VfxService::ClearPoolsForTests();
        ClientMetaFixture::TearDown();
    }

    BattleQuestCriteriaManager& Manager() { return Get<BattleQuestCriteriaManager>(); }
    // The record played with the manager's late update after every frame; the data of the
    // commands it journalled.
    std::vector<std::string> PlayCounted(HashRun& run) {
        const size_t before = JournalSize();
        // A run empties the client bus as it ends: the manager listens again for the next.
        Manager().TearDown();
        Manager().Initialize(Locator());
        run = BattleHashHarness::Play("campaign_valley", {0.02}, 4, 6000,
                                      [this](int32_t) { Manager().LateUpdateService(); });
        Manager().LateUpdateService();
        std::vector<std::string> sent;
        const auto records = journal_->GetJournal();
        for (size_t i = before; i < records.size(); ++i) {
            if (records[i]->CommandType == "SetBattleCriteriaProgressCommand") sent.push_back(records[i]->CommandData);
        }
        return sent;
    }

    Meta::Managers::CriteriaCheckerFactory factory_;
    std::vector<std::shared_ptr<Meta::Managers::ICriteriaChecker>> checkers_;

private:
    std::shared_ptr<Platform::AssetBundles> previousBundles_;
};

TEST_F(QuestCriteriaHashTest, CountingLeavesTheHashesAloneAndSendsTheSameCommandEachRun) {
    HashRun first;
    const auto sentFirst = PlayCounted(first);
    ASSERT_TRUE(first.ClientDone) << first.Frames << " frames";
    EXPECT_EQ(first.Client.StepHashes, first.Headless);
    ASSERT_EQ(sentFirst.size(), 1U);
    EXPECT_GT(Manager().KilledTroops().Count(), 0);

    HashRun second;
    const auto sentSecond = PlayCounted(second);
    ASSERT_TRUE(second.ClientDone);
    EXPECT_EQ(second.Client.StepHashes, first.Client.StepHashes);
    EXPECT_EQ(sentSecond, sentFirst);
}

}  // namespace
}  // namespace Client::Tests
