/*
 * Runs promo code commands through the real processor, with the wallet, heroes, analytics and
 * consume services replaced by recording doubles. The doubles write to one shared log, so a test
 * can check what was granted and also that the code was consumed before anything was granted. The
 * fixture fills the service locator and the config tables first and initializes the command last.
 * Each test then builds a JSON reward program, passes it to Run with a code, and compares the
 * returned error text and the log.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "../../config/TestRegistry.h"
#include "RulesFixture.h"
#include "base/Exceptions.h"
#include "config/battle/HeroConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/army/HeroesManager.h"
#include "meta/economy/PromoCodesService.h"
#include "meta/economy/processors/ProcessPromoCodeCommandProcessor.h"
#include "meta/state/IPromoCodesConsumeService.h"
#include "services/IAnalyticsManager.h"
#include "services/economy/IPlayerWalletManager.h"

namespace {

using Meta::CommandProcessor::CommandTask;
using Meta::CommandProcessor::Commands::PromoCodes::ProcessPromoCodeCommand;
using Meta::CommandProcessor::Commands::PromoCodes::ProcessPromoCodeCommandProcessor;
using Meta::Economy::CurrencyChangeInfo;
using Log = std::vector<std::string>;

// Each effect and each consume call, in order.
struct Wallet final : Meta::Managers::IPlayerWalletManager {
    explicit Wallet(Log& l) : log(l) {}
    void Add(const Model::Configs::CurrencyConfig& currency, int32_t count,
             const CurrencyChangeInfo* info) override {
        // Writes category, then item id, as in "wallet gold +100 promocode SPRING". A null info or
        // an unset field shows as "-"; info is tested first so that a null pointer is not
        // dereferenced.
        log.push_back("wallet " + currency.Key() + " +" + std::to_string(count) + " " +
                      (info && info->Category ? *info->Category : "-") + " " +
                      (info && info->ItemId ? *info->ItemId : "-"));
    }
    // Refers to the fixture's log and does not own it. Sharing one log is what makes the order
    // between different services visible.
    Log& log;
};
struct Heroes final : Meta::Managers::HeroesManager {
    explicit Heroes(Log& l) : log(l) {}
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void AddHeroCard(const std::string& heroKey, int32_t shards) override {
        log.push_back("hero " + heroKey + " +" + std::to_string(shards));
    }
    Log& log;
};
struct Analytics final : Meta::Managers::IAnalyticsManager {
    explicit Analytics(Log& l) : log(l) {}
    void CopyPayloadField(const void*, const void*, Meta::Managers::PayloadProperty) override {}
    void AddPayloadField(const void*, Meta::Managers::PayloadProperty property, std::any value) override {
        // The property goes in as its number. The cast needs the value to hold exactly a
        // std::string; a const char* inside the any would throw std::bad_any_cast.
        log.push_back("analytics " + std::to_string(static_cast<int32_t>(property)) + " " +
                      std::any_cast<std::string>(value));
    }
    Log& log;
};
struct PromoConsume final : Meta::Managers::IPromoCodesConsumeService {
    explicit PromoConsume(Log& l) : log(l) {}
    CommandTask Consume(const std::string& promoCode, const std::string& bonusAction) override {
        // Recorded before the outcome is chosen, so failed and pending calls are logged too. Only
        // the length of the program is kept, which the tests compare with the size of the text
        // they sent.
        log.push_back("consume " + promoCode + " " + std::to_string(bonusAction.size()));
        // Tested before fail, so a pending task is returned when both flags are set.
        if (pending)
            return CommandTask::Pending();
        if (fail)
            return CommandTask::Failed(std::make_exception_ptr(Ember::Exception("Promo code already used")));
        return CommandTask::Completed();
    }
    bool fail = false;
    bool pending = false;
    Log& log;
};

// Members are initialized in declaration order before the constructor body runs, so log must stay
// above consume, which takes a reference to it.
struct PromoCodesTest : ::testing::Test, RulesTesting::RulesFixture {
    PromoCodesTest() {
        locator.Register<Model::Configs::IConfigManager>(registry);
        locator.Register<Meta::Managers::IPlayerWalletManager>(std::make_shared<Wallet>(log));
        locator.Register<Meta::Managers::HeroesManager>(std::make_shared<Heroes>(log));
        locator.Register<Meta::Managers::IAnalyticsManager>(std::make_shared<Analytics>(log));
        locator.Register<Meta::Managers::IPromoCodesConsumeService>(consume);
        locator.Register<Meta::Managers::PromoCodesService>();
        // These two rows are the ids that the reward programs below name, "gold" and "mira".
        registry->Add(registry->Table<Model::Configs::CurrencyConfig>("currency"), "gold");
        registry->Add(registry->Table<Model::Configs::HeroConfig>("hero"), "mira");
        // Comes after the registrations and rows, so that whatever the processor looks up through
        // the locator is already there.
        command->Initialize(locator);
    }

    // Turns the outcome into text: empty when Process returns normally, otherwise the message of
    // the exception. Anything not derived from std::exception passes through to the test
    // framework.
    std::string Run(const std::string& code, const std::string& program) {
        try {
            command->Process(ProcessPromoCodeCommand(code, program));
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }

    // Money(100) gives {"moneyAdd":{"context":"global","currencyId":"gold","amount":100}}. The
    // amount is not checked here, which lets a test send a negative one.
    static std::string Money(int amount) {
        return R"({"moneyAdd":{"context":"global","currencyId":"gold","amount":)" + std::to_string(amount) +
               "}}";
    }

    Log log;
    std::shared_ptr<Model::Configs::Testing::TestRegistry> registry =
        std::make_shared<Model::Configs::Testing::TestRegistry>();
    std::shared_ptr<PromoConsume> consume = std::make_shared<PromoConsume>(log);
    std::shared_ptr<ProcessPromoCodeCommandProcessor> command =
        std::make_shared<ProcessPromoCodeCommandProcessor>();
};

TEST_F(PromoCodesTest, TheProgramsGrantsCarryTheCodeAndThePromoSource) {
    const std::string money = Money(100);
    EXPECT_EQ(Run("SPRING", money), "");
    // The consume entry has to come first, and the wallet entry carries the promo category with
    // the code as item id.
    EXPECT_EQ(log,
              (Log{"consume SPRING " + std::to_string(money.size()), "wallet gold +100 promocode SPRING"}));

    // The log grows across runs within one test, so it is emptied before the next expected list.
    log.clear();
    const std::string hero = R"({"addHero":{"context":"global","heroId":"mira","shardsAmount":5}})";
    EXPECT_EQ(Run("HERO", hero), "");
    // A hero grant reports its source through an analytics field before the cards are added, and
    // the code itself appears only in the consume entry.
    EXPECT_EQ(log,
              (Log{"consume HERO " + std::to_string(hero.size()), "analytics 0 promocode", "hero mira +5"}));
}

TEST_F(PromoCodesTest, AProgramThatIsNoJsonObjectFailsBeforeTheCodeIsUsed) {
    // The first and third texts are valid JSON but not objects, the second is not JSON, and the
    // last is cut off after the key. All four must fail in the same way.
    for (const std::string text : {"[1, 2]", "free gold", "\"text\"", "{\"moneyAdd\":"}) {
        SCOPED_TRACE(text);
        const std::string failure = Run("BAD", text);
        const std::string head = "Failed to parse reward json! Error: ";
        // Only the start and the end of the message are compared; the parser's own wording in
        // between is left open.
        EXPECT_EQ(failure.substr(0, head.size()), head);
        const std::string tail = "\nContents: " + text;
        // Without this stop, a message shorter than the tail would make the unsigned subtraction
        // below wrap around, and substr would throw.
        ASSERT_GE(failure.size(), tail.size());
        EXPECT_EQ(failure.substr(failure.size() - tail.size()), tail);
    }
    // Not even a consume entry is allowed, which shows that parsing comes before the code is used.
    EXPECT_TRUE(log.empty());
}

TEST_F(PromoCodesTest, AFailingConsumeGrantsNothingAndAFailingProgramIsWrapped) {
    consume->fail = true;
    // The consume error arrives with its own text, without the wrapper that a failing program
    // gets.
    EXPECT_EQ(Run("USED", Money(100)), "Promo code already used");
    consume->fail = false;
    consume->pending = true;
    // A task that is still pending counts as a failure, so the program does not run.
    EXPECT_EQ(Run("SLOW", Money(100)), "The promo code was not consumed in time");
    EXPECT_EQ(log.size(), 2u);  // the two consume calls only

    consume->pending = false;
    log.clear();
    // The program parses and the code is consumed, then the money command rejects -1. Its message
    // is placed inside the reward bonus error.
    EXPECT_EQ(Run("NEG", Money(-1)),
              "Failed to execute reward bonus! Details: Exception: MoneyAddCommand failed: amount is lesser "
              "than 0 (-1)");
    // The one entry is the consume call; the wallet was never reached.
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
