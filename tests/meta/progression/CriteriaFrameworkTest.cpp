#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "../economy/NoOffers.h"
#include "NoDailyQuests.h"
#include "base/ClassEvent.h"
#include "meta/progression/criteria/CriteriaCheckers.h"
#include "meta/progression/criteria/CriteriaProcessors.h"
#include "meta/progression/criteria/ICriteriaUIHelper.h"
#include "services/ServiceLocatorCore.h"

namespace Fixture {

class CountedChecker;
class PingEvent final : public Ember::ClassEvent {};
class ManyChecker;
class EventA : public Ember::ClassEvent {};
class EventB final : public Ember::ClassEvent {};
class DerivedA final : public EventA {};

}  // namespace Fixture

EMBER_TYPE_NAME(Fixture::CountedChecker, "Fixture.CountedChecker")
EMBER_TYPE_NAME(Fixture::PingEvent, "Fixture.PingEvent")
EMBER_TYPE_NAME(Fixture::ManyChecker, "Fixture.ManyChecker")

namespace Fixture {

using Meta::Core::ServiceLocation::IServiceLocator;
using Meta::Core::ServiceLocation::ServiceLocatorCore;
using namespace Meta::Managers;

// Counts one per pass; a hook lets a test act from inside a pass.
class CountedChecker final : public AbstractCriteriaChecker<CountedChecker>, public IProcessableCriteriaChecker {
public:
    CountedChecker(std::string key, int32_t progress, int32_t target, IServiceLocator& locator)
        : AbstractCriteriaChecker("quest", std::move(key), progress, target, "desc", locator) {}
    void OnGoClick() override { CriteriaUIHelper->GoPlayArena(); }
    void Process() override {
        ++Visits;
        if (Hook) Hook(*this);
        IncreaseProgress(One);
    }
    int Visits = 0;
    std::function<void(CountedChecker&)> Hook;
};

class ManyChecker final : public EventManyCriteriaChecker<ManyChecker> {
public:
    ManyChecker(IServiceLocator& locator) : EventManyCriteriaChecker("quest", "m", 0, 10, "desc", locator) {}
    void OnGoClick() override {}
    std::vector<std::type_index> EventTypes() const override { return {typeid(EventA)}; }
};

class CountingService final : public ProgressionTesting::NoDailyQuests {};

class CriteriaFrameworkTest : public ::testing::Test {
protected:
    CriteriaFrameworkTest() {
        locator.Register<DailyQuestManager>([this] {
            ++questManagersBuilt;
            return std::make_shared<CountingService>();
        });
        locator.Register<OfferService>(EconomyTesting::NoOffersFactory());
        locator.Register<ICriteriaUIHelper>(std::make_shared<DummyCriteriaUIHelper>());
        locator.Register<BasicCriteriaProcessor<CountedChecker>>();
        locator.RegisterInterface<ICriteriaProcessor<CountedChecker>, BasicCriteriaProcessor<CountedChecker>>();
        locator.Register<EventManyCriteriaProcessor<ManyChecker>>();
        locator.RegisterInterface<ICriteriaProcessor<ManyChecker>, EventManyCriteriaProcessor<ManyChecker>>();
    }

    std::shared_ptr<CountedChecker> Make(const std::string& key, int32_t progress = 0, int32_t target = 100) {
        auto checker = std::make_shared<CountedChecker>(key, progress, target, locator);
        checker->Initialize();
        return checker;
    }
    BasicCriteriaProcessor<CountedChecker>& Processor() {
        return *locator.GetInstance<BasicCriteriaProcessor<CountedChecker>>();
    }

    ServiceLocatorCore locator;
    int questManagersBuilt = 0;
};

using Notice = std::tuple<std::string, std::string, int32_t, int32_t>;

TEST_F(CriteriaFrameworkTest, ProgressClampsAtTheTargetAndNotifiesOnlyRises) {
    auto checker = std::make_shared<CountedChecker>("q1", 6, 8, locator);
    std::vector<Notice> notices;
    checker->SubscribeProgressChanged([&](const std::string& g, const std::string& k, int32_t a, int32_t b) {
        notices.emplace_back(g, k, a, b);
    });
    struct Step {
        int32_t amount, progress;
        size_t notices;
    };
    // 6 +5 -> 8 (one notice), +1 at target, 0, then -4 lowers silently.
    for (const Step& step : {Step{5, 8, 1}, Step{1, 8, 1}, Step{0, 8, 1}, Step{-4, 4, 1}}) {
        checker->IncreaseProgress(step.amount);
        EXPECT_EQ(checker->Progress(), step.progress);
        EXPECT_EQ(notices.size(), step.notices);
    }
    EXPECT_EQ(notices.front(), Notice("quest", "q1", 6, 8));
    checker->IncreaseProgress(INT32_MAX);  // no wrap past the 32-bit range
    EXPECT_EQ(checker->Progress(), 8);
    EXPECT_TRUE(checker->IsCompleted());
    EXPECT_TRUE(std::make_shared<CountedChecker>("z", 0, 0, locator)->IsCompleted());
}

TEST_F(CriteriaFrameworkTest, TearDownUnregistersAndDropsSubscribers) {
    auto checker = Make("q");
    int notices = 0;
    checker->SubscribeProgressChanged([&](auto&&...) { ++notices; });
    checker->Initialize();  // twice: still one registration
    EXPECT_EQ(Processor().RegisteredCheckersCount(), 1);
    checker->TearDown();
    EXPECT_EQ(Processor().RegisteredCheckersCount(), 0);
    checker->IncreaseProgress(3);
    EXPECT_EQ(checker->Progress(), 3);
    EXPECT_EQ(notices, 0);
}

TEST_F(CriteriaFrameworkTest, AnEmptyPassStillCreatesTheOwnersFirst) {
    Processor().Process();
    EXPECT_EQ(questManagersBuilt, 1);
}

TEST_F(CriteriaFrameworkTest, APassWalksTheSnapshotTakenWhenItBegan) {
    auto a = Make("a"), b = Make("b");
    std::shared_ptr<CountedChecker> late;
    a->Hook = [&](CountedChecker&) {
        b->TearDown();
        if (!late) late = Make("late");
    };
    Processor().Process();
    EXPECT_EQ(b->Visits, 1);
    EXPECT_EQ(late->Visits, 0);
    Processor().Process();
    EXPECT_EQ(b->Visits, 1);
    EXPECT_EQ(late->Visits, 1);
}

TEST_F(CriteriaFrameworkTest, AFailingCheckerEndsThePass) {
    auto a = Make("a"), b = Make("b");
    a->Hook = [](CountedChecker&) { throw std::runtime_error("boom"); };
    EXPECT_THROW(Processor().Process(), std::runtime_error);
    EXPECT_EQ(b->Visits, 0);
}

TEST_F(CriteriaFrameworkTest, ManyEventCheckersCountOnlyTheExactListedType) {
    auto checker = std::make_shared<ManyChecker>(locator);
    checker->Initialize();
    auto& processor = *locator.GetInstance<EventManyCriteriaProcessor<ManyChecker>>();
    processor.ProcessEvent(EventA());
    processor.ProcessEvent(DerivedA());
    processor.ProcessEvent(EventB());
    EXPECT_EQ(checker->Progress(), 1);
}

TEST_F(CriteriaFrameworkTest, TheServerHelperRefusesEveryOperation) {
    DummyCriteriaUIHelper helper;
    EXPECT_THROW(helper.GetTranslation("k"), Ember::NotImplementedException);
    EXPECT_THROW(helper.Go(GoCriteriaType::GoClans), Ember::NotImplementedException);
    EXPECT_THROW(helper.GoExpeditions(), Ember::NotImplementedException);
    EXPECT_THROW(Make("q")->OnGoClick(), Ember::NotImplementedException);
}

TEST_F(CriteriaFrameworkTest, ClosedProcessorFormsAreNamedByTheirArguments) {
    EXPECT_EQ(Ember::TypeName<BasicCriteriaProcessor<CountedChecker>>(),
              "Meta.Managers.BasicCriteriaProcessor<Fixture.CountedChecker>");
    EXPECT_EQ((Ember::TypeName<EventCriteriaProcessor<CountedChecker, PingEvent>>()),
              "Meta.Managers.EventCriteriaProcessor<Fixture.CountedChecker,Fixture.PingEvent>");
}

}  // namespace Fixture
