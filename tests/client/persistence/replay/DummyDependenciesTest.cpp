// The device's no-op host checks and the meta composed over them.

#include "client/persistence/replay/DummyDependencies.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/core/AnalyticsManager.h"
#include "client/core/ClientCommandTimeManager.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/EngineLogger.h"
#include "client/persistence/replay/DummyValidators.h"
#include "config/battle/FixtureConfigManager.h"
#include "meta/composition/ServerDependencies.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "support/HeadlessEngineFixture.h"

namespace Client {
namespace {

namespace M = Meta::Managers;
using Meta::Core::ServiceLocation::IServiceLocator;

// Builds a meta from the configs and saves held here and lets each test choose which checks to
// supply. A test then asks the finished meta for an interface and looks at which class answers.
class DummyDependenciesTest : public TestSupport::HeadlessEngineFixture {
protected:
    // With no argument every optional service is absent, so CreateMeta has to fill all of them in.
    // The configs pointer has no owner and refers into config_, so a composed meta must not
    // outlive the fixture.
    std::unique_ptr<IServiceLocator> Compose(DummyDependencies::OptionalServices optional = {}) {
        return DummyDependencies::CreateMeta(
            std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config_.Manager()), saves_,
            std::make_shared<EngineLogger>(), AnalyticsManager::Instance(), std::make_shared<ClientCommandTimeManager>(),
            std::make_shared<CloudTimeManager>(), std::move(optional));
    }

    // Asks for the service by its interface, as the game code would, and checks the class behind
    // it. A null instance also gives false.
    template <class TDummy, class TInterface>
    static bool IsDummy(IServiceLocator& locator) {
        return std::dynamic_pointer_cast<TDummy>(locator.GetInstance<TInterface>()) != nullptr;
    }

    Model::Configs::Testing::FixtureConfigManager config_{EMBER_SOURCE_DIR "/data/configs"};
    // Shared by each meta that a test composes, while the clocks and the logger are made new for
    // each of them.
    std::shared_ptr<M::SaveData::InMemorySaveDataProvider> saves_ = std::make_shared<M::SaveData::InMemorySaveDataProvider>();
};

TEST_F(DummyDependenciesTest, EveryAbsentServiceIsItsNamedNoOp) {
    auto meta = Compose();
    // The extra parentheses are needed because the macro would otherwise take the comma between
    // the template arguments as a separator of its own.
    EXPECT_TRUE((IsDummy<DummyQuestPointWatcher, M::IQuestPointWatcher>(*meta)));
    EXPECT_TRUE((IsDummy<DummyJWTokenValidator, M::IJWTokenValidator>(*meta)));
    EXPECT_TRUE((IsDummy<DummySignatureValidator, M::ISignatureValidator>(*meta)));
    EXPECT_TRUE((IsDummy<DummyBossBattleFinisher, M::IBossBattleFinisher>(*meta)));
    EXPECT_TRUE((IsDummy<DummyPromoCodesConsumeService, M::IPromoCodesConsumeService>(*meta)));
    EXPECT_TRUE((IsDummy<DummyPvpExtraBattles, M::IPvpExtraBattles>(*meta)));
    EXPECT_TRUE((IsDummy<DummyRouletteValidator, M::IRouletteValidator>(*meta)));
    EXPECT_TRUE((IsDummy<DummyPvpFormationValidator, M::IPvpEnemyFormationValidator>(*meta)));
    EXPECT_TRUE((IsDummy<DummyArenaBattleRunner, M::IArenaBattleRunner>(*meta)));
    EXPECT_TRUE((IsDummy<DummyBattlePassArenaValidator, M::IBattlePassArenaValidator>(*meta)));
    EXPECT_TRUE((IsDummy<DummyOfferScheduleValidator, M::IOfferScheduleValidator>(*meta)));
    EXPECT_TRUE((IsDummy<DummyRaceValidator, M::IRaceValidator>(*meta)));
    EXPECT_TRUE((IsDummy<DummyRacePointsValidator, M::IRacePointsValidator>(*meta)));
    EXPECT_TRUE((IsDummy<DummyRacePointWatcher, M::IRacePointWatcher>(*meta)));
    // One mail dummy in all five slots.
    const auto mail = meta->GetInstance<M::MailValidationCollection>();
    // Stops the test here on null, as the next lines read the slots through this pointer.
    ASSERT_NE(mail, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<DummyMailValidationService>(mail->Standard), nullptr);
    // Compares the pointers, so the slots must hold the same object and not five dummies of one
    // class.
    for (const auto& slot : {mail->Arena, mail->Tournament, mail->Boss, mail->Race}) EXPECT_EQ(slot, mail->Standard);
}

TEST_F(DummyDependenciesTest, AGivenRouletteValidatorIsPassedThrough) {
    DummyDependencies::OptionalServices optional;
    auto given = std::make_shared<DummyRouletteValidator>();
    // Only this one service is supplied. The rest stay empty and are still filled with dummies,
    // which the race validator check at the end confirms.
    optional.RouletteValidator = given;
    auto meta = Compose(optional);
    // The given validator is itself of the dummy class, so a check of the type would pass even if
    // CreateMeta had made its own. Only the comparison with the given pointer tells them apart.
    EXPECT_EQ(std::dynamic_pointer_cast<DummyRouletteValidator>(meta->GetInstance<M::IRouletteValidator>()), given);
    EXPECT_TRUE((IsDummy<DummyRaceValidator, M::IRaceValidator>(*meta)));
}

TEST_F(DummyDependenciesTest, TheArenaRunnerIsCompleteAtOnceAndRacePointsScheduleASave) {
    DummyArenaBattleRunner runner;
    // Both calls return a task that is already complete, so code waiting on the arena goes
    // straight on. No battle result has to arrive from elsewhere.
    EXPECT_TRUE(runner.RunBattle("token", true, 100, std::nullopt, std::nullopt).IsCompleted());
    EXPECT_TRUE(runner.PrepareBattle("token", Meta::Modes::BattleInfo{}).IsCompleted());

    int scheduled = 0;
    // The callback holds a reference to the counter, which is declared first and so outlives the
    // watcher.
    DummyRacePointWatcher watcher([&scheduled] { ++scheduled; });
    watcher.Add("race-1", 5);
    watcher.Add("race-1", 2);
    // One save is scheduled for each Add, whatever the points: adding 5 and then 2 gives 2 calls,
    // not 7. A repeated race id is not merged either.
    EXPECT_EQ(scheduled, 2);
    // Outside the running game there is no save service: nothing happens.
    EXPECT_NO_THROW(DummyRacePointWatcher().Add("race-1", 1));
}

// Recording checks of the server's kind: composed through the engine-free entry, no client
// stand-in takes their place.
class RecordingTokens final : public M::IJWTokenValidator {
public:
    // Keeps the token it was given and reports success at once, so nothing in the composition has
    // to wait for it.
    Meta::CommandProcessor::CommandTask Validate(const std::string& jwt) override {
        seen = jwt;
        return Meta::CommandProcessor::CommandTask::Completed();
    }
    std::string seen;
};

TEST_F(DummyDependenciesTest, TheServerCompositionKeepsItsOwnChecks) {
    DummyDependencies::OptionalServices optional;
    auto tokens = std::make_shared<RecordingTokens>();
    optional.TokenValidator = tokens;
    auto client = Compose(optional);
    auto meta = Meta::ServerDependencies::CreateMeta(
        std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config_.Manager()), saves_,
        std::make_shared<EngineLogger>(), AnalyticsManager::Instance(), std::make_shared<ClientCommandTimeManager>(),
        std::make_shared<CloudTimeManager>(), client->GetInstance<M::IQuestPointWatcher>(), tokens,
        client->GetInstance<M::ISignatureValidator>(), client->GetInstance<M::IBossBattleFinisher>(),
        client->GetInstance<M::MailValidationCollection>(), client->GetInstance<M::IPromoCodesConsumeService>(),
        client->GetInstance<M::IPvpExtraBattles>(), client->GetInstance<M::IRouletteValidator>(),
        client->GetInstance<M::IPvpEnemyFormationValidator>(), client->GetInstance<M::IArenaBattleRunner>(),
        client->GetInstance<M::IBattlePassArenaValidator>(), client->GetInstance<M::IOfferScheduleValidator>(),
        client->GetInstance<M::IRaceValidator>(), client->GetInstance<M::IRacePointsValidator>(),
        client->GetInstance<M::IRacePointWatcher>());
    // The server entry must hand back the very object it was given. The comparison of pointers
    // rules out a second instance of the same class as well as a dummy.
    EXPECT_EQ(std::dynamic_pointer_cast<RecordingTokens>(meta->GetInstance<M::IJWTokenValidator>()), tokens);
    EXPECT_EQ(std::dynamic_pointer_cast<DummyJWTokenValidator>(meta->GetInstance<M::IJWTokenValidator>()), nullptr);
    // A missing check is refused, never filled in.
    EXPECT_THROW(Meta::ServerDependencies::CreateMeta(
                     std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config_.Manager()),
                     saves_, std::make_shared<EngineLogger>(), AnalyticsManager::Instance(),
                     std::make_shared<ClientCommandTimeManager>(), std::make_shared<CloudTimeManager>(), nullptr,
                     tokens, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr, nullptr, nullptr),
                 Ember::ArgumentNullException);
}

}  // namespace
}  // namespace Client
