/*
 * Runs a promo code through activation: the typed code goes to a loopback game server, the
 * prepared reply becomes either a journalled bonus command or an exception, the server save is
 * awaited, and the result is announced on the bus. The fixture puts a recording save into the meta
 * and subscribes an observer to the success and failure events. A test prepares the reply first,
 * then calls Activate(), which runs frames until the task is done and turns its outcome into one
 * string. The journal, the save's call count and the observed events then show how far the
 * activation got.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/GameDataTexts.h"
#include "../support/ClientMetaFixture.h"
#include "base/Exceptions.h"
#include "client/core/IServerSave.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/PromoCodeEvents.h"
#include "client/features/promo_codes/PromoCodesServiceClient.h"
#include "client/net/RequestManagers.h"
#include "config/IConfigManager.h"
#include "config/battle/HeroConfig.h"
#include "config/economy/CurrencyConfig.h"
#include "meta/economy/EventCurrencyChanged.h"
#include "records/army/SquadData.h"
#include "client/util/ILocalizationSource.h"
#include "client/util/Localization.h"
#include "support/CoreCanvasStandIn.h"
#include "support/SceneSearch.h"
#include "client/config/Globals.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "client/ui/framework/UIButtons.h"
#include "client/ui/framework/UIHintGradient.h"
#include "platform/IEngine.h"
#include "platform/SceneNode.h"
#include "platform/ui/Label.h"

namespace {

using Client::EventPromoCodeActivated;
using Client::EventPromoCodeActivationFailed;

// The server save as the activation awaits it: counted, and failing or granting on request.
class RecordingServerSave final : public Client::IServerSave {
public:
    ~RecordingServerSave() override = default;
    Client::Tasks::Task<void> SaveAllToServerAsync() override {
        // Counted before either flag is looked at, so a refused save still shows up as a call.
        ++Calls;
        if (GrantMeanwhile) {
            // Published while the activation is waiting for the save, with amounts that no bonus
            // in these tests grants, so it would stand out if it slipped into the result.
            Meta::BusEvents::EventCurrencyChanged unrelated(nullptr, 999, 999, std::nullopt, false);
            Client::ServiceBus::Instance().Publish(unrelated);
        }
        if (Fail) throw Ember::InvalidOperationException("save refused");
        co_return;
    }
    int Calls = 0;
    bool Fail = false;
    bool GrantMeanwhile = false;
};

// Both handlers write to one shared list, which shows the sequence across the two event kinds.
// Failures carry their analytics action there, as in "failed wrong_code".
struct Observed {
    std::vector<std::string> order;
    std::vector<EventPromoCodeActivated> activated;
    std::vector<EventPromoCodeActivationFailed> failed;
    void OnActivated(const EventPromoCodeActivated& event) {
        order.push_back("activated");
        activated.push_back(event);
    }
    void OnFailed(const EventPromoCodeActivationFailed& event) {
        order.push_back("failed " + event.AnalyticsAction());
        failed.push_back(event);
    }
};

// Takes the responses already joined by commas; an empty text gives a valid reply with an empty
// list.
std::string Reply(const std::string& responses) { return R"({"ResponseCode":200,"Responses":[)" + responses + "]}"; }
// The bonus is JSON carried as a string inside JSON. Serializing it through boost escapes its
// quotes, which plain concatenation would not, and this also lets a broken bonus travel in a
// well-formed reply.
std::string Accepted(const std::string& bonus) {
    boost::json::object body{{"Token", "t-1"}, {"BonusAction", bonus}};
    return boost::json::serialize(boost::json::object{{"PromoCodeActivateResponse", body}});
}
std::string Refused(const std::string& code) {
    return R"({"PromoCodeActivateErrorResponse":{"ErrorCode":")" + code + R"("}})";
}

const std::string Gold50 = R"({"moneyAdd":{"context":"global","currencyId":"gold","amount":50}})";

class PromoCodesServiceClientTest : public FeatureTesting::ClientMetaFixture {
protected:
    PromoCodesServiceClientTest() : ClientMetaFixture("en") {}

    void SetUp() override {
        ClientMetaFixture::SetUp();
        // The canvas and the component types are there for the hint that a failed save puts into
        // the scene.
        TestSupport::MakeCoreCanvas(Engine());
        Client::RegisterFrameworkComponentTypes();
        Client::RegisterSharedControlTypes();
        // Globals takes the process's texts on its first read (the hint's view reads it): let
        // that happen before ours.
        static_cast<void>(Client::Globals::Instance());
        Client::Localization::SetProcessSource(&texts_);
        // The meta and the fixture share this object, so a test can set its flags before the
        // activation and read its count afterwards.
        meta_->Register<Client::IServerSave>(save_);
        meta_->Register<Client::PromoCodesServiceClient>();
        auto& bus = Client::ServiceBus::Instance();
        bus.Subscribe<EventPromoCodeActivated>(&seen_, &Observed::OnActivated);
        bus.Subscribe<EventPromoCodeActivationFailed>(&seen_, &Observed::OnFailed);
    }

    void TearDown() override {
        // The process-wide source points at texts_, a member of this fixture, and has to be
        // cleared before that member is destroyed.
        Client::Localization::SetProcessSource(nullptr);
        ClientMetaFixture::TearDown();
    }

    void Answer(const std::string& responses) {
        server_.RouteWhenBodyHas("POST", "/game", "PromoCodeActivate", {.Body = Reply(responses)}, -1);
    }

    // Gives "ok" or the failure as type and message, for example "InvalidOperationException: No
    // events after NetPromoCodeActivate". The task must have finished before its failure is read.
    std::string Activate(const std::string& code) {
        auto task = Get<Client::PromoCodesServiceClient>().CallPromoCode(code);
        RunUntilDone(task);
        const auto failure = Failure(task);
        return failure ? ClientMetaFixture::Seen(failure) : "ok";
    }

    // The result's currencies are keyed by config row, so a lookup needs the table's own row and
    // not just the key text.
    const Model::Configs::CurrencyConfig* Currency(const std::string& key) {
        return config_.Manager()->CurrencyTable()->Item(key);
    }


    std::shared_ptr<RecordingServerSave> save_ = std::make_shared<RecordingServerSave>();
    Observed seen_;
    // config_ belongs to the base class and is therefore already built when this initializer runs.
    FeatureTesting::GameDataTexts texts_{config_.Manager()};
};

TEST_F(PromoCodesServiceClientTest, TheServerIsAskedForTheTypedCodeAlone) {
    Answer(Accepted(Gold50));
    // The spaces around the code reach the server as typed; the client neither trims nor changes
    // the case.
    EXPECT_EQ(Activate(" Spring-24 "), "ok");
    EXPECT_EQ(Requests(), (std::vector<std::string>{R"({"PromoCodeActivate":{"PromoCode":" Spring-24 "}})"}));
}

TEST_F(PromoCodesServiceClientTest, RefusalsReportTheTwoKnownCodesAndFailWithTheServersCode) {
    struct Case {
        std::string code;
        std::vector<std::string> events;
    };
    // Two server codes are translated into an analytics action. Any other, such as "Banned",
    // publishes no event but still fails the activation.
    for (const Case& c : std::vector<Case>{{"NoPromoCode", {"failed wrong_code"}},
                                           {"AlreadyUsed", {"failed expired_code"}},
                                           {"Banned", {}}}) {
        SCOPED_TRACE(c.code);
        // The observer lives for the whole test, so each round starts by clearing what the
        // previous one recorded.
        seen_ = {};
        server_.RouteWhenBodyHas("POST", "/game", "PromoCodeActivate", {.Body = Reply(Refused(c.code))}, 1);
        const size_t journal = JournalSize();
        EXPECT_EQ(Activate("CODE1"), "PublicCodeException: PromoCode request failed: " + c.code + " (" + c.code + ")");
        EXPECT_EQ(seen_.order, c.events);
        // The "Banned" round leaves this list empty, and front() on an empty vector is undefined.
        if (!seen_.failed.empty()) {
            EXPECT_EQ(seen_.failed.front().PromoCode(), "CODE1");
        }
        EXPECT_EQ(JournalSize(), journal);
        EXPECT_EQ(save_->Calls, 0);
    }
}

TEST_F(PromoCodesServiceClientTest, ARefusalWinsOverAnAcceptanceInTheSameReply) {
    // The acceptance stands first in the reply, so the refusal cannot win merely by being read
    // earlier.
    Answer(Accepted(Gold50) + "," + Refused("NoPromoCode"));
    EXPECT_EQ(Activate("BOTH"), "PublicCodeException: PromoCode request failed: NoPromoCode (NoPromoCode)");
    EXPECT_TRUE(seen_.activated.empty());
    EXPECT_TRUE(JournalNames(JournalSize()).empty());
}

TEST_F(PromoCodesServiceClientTest, AReplyWithNeitherAnswerFails) {
    // The request itself succeeds with code 200; it is the empty response list that makes the
    // activation fail.
    Answer("");
    EXPECT_EQ(Activate("SILENT"), "InvalidOperationException: No events after NetPromoCodeActivate");
}

TEST_F(PromoCodesServiceClientTest, ANetworkErrorFailsTheActivation) {
    server_.RouteWhenBodyHas("POST", "/game", "PromoCodeActivate", {.Status = 503, .Body = "down"}, -1);
    // The exact error text is left open here. What counts is that a transport failure neither
    // publishes an event nor reaches the save, unlike a refusal with a known code.
    EXPECT_NE(Activate("OFFLINE"), "ok");
    EXPECT_TRUE(seen_.order.empty());
    EXPECT_EQ(save_->Calls, 0);
}

TEST_F(PromoCodesServiceClientTest, AnAcceptedCodeJournalsItsBonusUnchangedSavesAndAnnouncesWhatItGranted) {
    // Two equal gold grants and one hero grant in a single bonus, to see amounts for the same
    // currency added up.
    const std::string bonus =
        R"({"all":{"context":"global","items":[)" + Gold50 + "," + Gold50 +
        R"(,{"addHero":{"context":"global","heroId":"ash_mage","shardsAmount":5}}]}})";
    Answer(Accepted(bonus));
    const size_t journal = JournalSize();
    EXPECT_EQ(Activate("GOLDEN"), "ok");
    EXPECT_EQ(JournalNames(journal), (std::vector<std::string>{"ProcessPromoCodeCommand"}));
    const auto data = boost::json::parse(FirstCommandData("ProcessPromoCodeCommand")).as_object();
    EXPECT_EQ(data.at("PromoCode").as_string(), "GOLDEN");
    // Compared as text: the bonus must be passed on exactly as the server sent it, not parsed and
    // written out again.
    EXPECT_EQ(data.at("BonusAction").as_string(), bonus);
    EXPECT_EQ(save_->Calls, 1);
    ASSERT_EQ(seen_.activated.size(), 1u);
    const auto& result = seen_.activated.front().Result();
    EXPECT_EQ(seen_.activated.front().PromoCode(), "GOLDEN");
    ASSERT_EQ(result.Currency.Count(), 1);
    // 50 + 50 gold ends up as one entry of 100, since the result sums the changes for each
    // currency.
    EXPECT_EQ(result.Currency[Currency("gold")], 100);
    ASSERT_EQ(result.Heroes.Count(), 1);
    EXPECT_EQ(result.Heroes[config_.Manager()->HeroTable()->Item("ash_mage")], 5);
    EXPECT_TRUE(result.Troops.empty());
}

TEST_F(PromoCodesServiceClientTest, ABonusThatGrantsNothingAnnouncesAnEmptyResult) {
    Answer(Accepted(R"({"all":{"context":"global","items":[]}})"));
    EXPECT_EQ(Activate("EMPTY"), "ok");
    // Success is announced even when there is nothing to show, so a listener has to cope with a
    // result whose parts are all empty.
    ASSERT_EQ(seen_.activated.size(), 1u);
    const auto& result = seen_.activated.front().Result();
    EXPECT_EQ(result.Currency.Count(), 0);
    EXPECT_EQ(result.Heroes.Count(), 0);
    EXPECT_TRUE(result.Troops.empty());
}

TEST_F(PromoCodesServiceClientTest, ACurrencyChangeWhileTheSaveIsAwaitedIsNotCountedIntoTheResult) {
    save_->GrantMeanwhile = true;
    Answer(Accepted(Gold50));
    EXPECT_EQ(Activate("LATE"), "ok");
    ASSERT_EQ(seen_.activated.size(), 1u);
    const auto& result = seen_.activated.front().Result();
    ASSERT_EQ(result.Currency.Count(), 1);
    // The grants are collected while the bonus command runs and no longer while the save is
    // awaited. Otherwise the 999 from the save would appear as a second entry or inside this sum.
    EXPECT_EQ(result.Currency[Currency("gold")], 50);
}

TEST_F(PromoCodesServiceClientTest, AFailingBonusCommandFailsTheActivationWithoutSaving) {
    // The bonus is cut off in the middle, yet the reply around it stays valid JSON because
    // Accepted() escapes it. The failure therefore comes from the command that processes the
    // bonus.
    Answer(Accepted(R"({"moneyAdd":)"));
    const auto outcome = Activate("BROKEN");
    EXPECT_NE(outcome.find("Failed to parse reward json!"), std::string::npos) << outcome;
    EXPECT_EQ(save_->Calls, 0);
    EXPECT_TRUE(seen_.activated.empty());
}

TEST_F(PromoCodesServiceClientTest, AFailedSaveShowsAHintAndEndsNormallyWithoutAnnouncement) {
    save_->Fail = true;
    Answer(Accepted(Gold50));
    // The service handles the refused save itself, so the caller sees a normal end; the missing
    // announcement and the hint are the only signs.
    EXPECT_EQ(Activate("NOSAVE"), "ok");
    RunFrames(3);
    EXPECT_TRUE(seen_.activated.empty());
    // The bonus command is journalled before the save is tried and is not taken back, so it is
    // still the last entry.
    EXPECT_EQ(JournalNames(JournalSize() - 1), (std::vector<std::string>{"ProcessPromoCodeCommand"}));
    // The save handler's description for a failure it has no text of its own for.
    const auto hints = Platform::FindComponentsOfType<Client::UIHintGradient>(Engine());
    ASSERT_EQ(hints.size(), 1u);
    auto* text = TestSupport::FindDescendant(*hints.front()->Node(), "Text");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetComponent<Platform::Label>()->Text(), Client::Localization::Get("caption_internal_error"));
    // Keeps the comparison above from passing on two empty texts.
    EXPECT_FALSE(Client::Localization::Get("caption_internal_error").empty());
}

}  // namespace
