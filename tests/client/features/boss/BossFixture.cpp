/*
 * Sets up the boss managers against a scripted loopback server and records their expiry events as
 * short words. Scripted answers pass through one envelope, whether they come back over the route
 * or are published directly into the response parser. Tests move the clock and then run a frame,
 * since held results are dropped on ticks. What the client sent is read back from the server's
 * request log. The event bus, the service locator and the localization source are shared by the
 * whole process, so TearDown has to undo what SetUp attached to them.
 */
#include "BossFixture.h"

#include "../support/BossContentRows.h"

#include <boost/json.hpp>


#include "base/Exceptions.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/util/Localization.h"
#include "client/core/errors/IHasPublicErrorCode.h"
#include "client/core/events/BossEvents.h"
#include "client/features/boss/BossFinishBattleManager.h"
#include "client/features/boss/BossLeaderBoardManager.h"
#include "client/features/boss/BossSeasonConfigManager.h"
#include "client/features/boss/BossSeasonManager.h"
#include "client/features/boss/BossSeasonProgressManager.h"
#include "client/features/boss/BossStartBattleManager.h"
#include "client/features/boss/UserInfoManager.h"
#include "client/net/RequestManagers.h"
#include "client/persistence/sync/JournalSaveService.h"

namespace BossTesting {
namespace {

// Takes response objects joined by commas, without brackets. An empty string gives an empty list:
// a successful batch that answers nothing.
std::string Reply(const std::string& responses) {
    return R"({"ResponseCode":200,"Responses":[)" + responses + "]}";
}

}  // namespace

// With the destructors defined out of line, compilers that follow the Itanium ABI emit each
// class's vtable in this one object file.
SettablePower::~SettablePower() = default;
GameDataTexts::~GameDataTexts() = default;

// The qualification is needed: the unqualified name would find this member, which takes no
// argument.
void BossFixture::AddBossContent() { FeatureTesting::AddBossContent(config_); }

// Writes into the fixture's events_ through a borrowed pointer, so it must not be called after the
// fixture is gone. Tests compare the words and their order exactly.
struct BossFixture::Recorder {
    std::vector<std::string>* out;
    void Season(const Client::EventBossSeasonExpired&) { out->push_back("season"); }
    void Progress(const Client::EventBossSeasonProgressExpired&) { out->push_back("progress"); }
    void Config(const Client::EventBossSeasonConfigExpired&) { out->push_back("config"); }
    void Token(const Client::EventStartBattleTokenExpired&) { out->push_back("token"); }
};

void BossFixture::SetUp() {
    ClientMetaFixture::SetUp();
    Client::Localization::SetProcessSource(&texts_);
    // The reminder sources of the lobby reach the meta through the program's locator.
    Client::ServiceLocator::Instance().SetParent(meta_.get());
    // The default for batches that no AnswerTo matches: the managers then report a missing answer.
    AnswerOthers("");
    // The container shares this object with the fixture, so a test can set power_->Power at any
    // time after SetUp.
    meta_->Register<Client::IArmyPowerCache>(power_);
    meta_->Register<Client::JournalSaveService>();
    meta_->Register<Client::Boss::BossSeasonManager>();
    meta_->Register<Client::Boss::BossSeasonProgressManager>();
    meta_->Register<Client::Boss::BossSeasonConfigManager>();
    meta_->Register<Client::Boss::BossStartBattleManager>();
    meta_->Register<Client::Boss::BossFinishBattleManager>();
    meta_->Register<Client::Boss::BossLeaderBoardManager>();
    meta_->Register<Client::Boss::UserInfoManager>();
    // The bus is given the recorder's address, and TearDown passes the same address and methods to
    // unsubscribe, so recorder_ must not be replaced in between.
    recorder_ = std::make_shared<Recorder>(Recorder{&events_});
    auto& bus = Client::ServiceBus::Instance();
    bus.Subscribe<Client::EventBossSeasonExpired>(recorder_.get(), &Recorder::Season);
    bus.Subscribe<Client::EventBossSeasonProgressExpired>(recorder_.get(), &Recorder::Progress);
    bus.Subscribe<Client::EventBossSeasonConfigExpired>(recorder_.get(), &Recorder::Config);
    bus.Subscribe<Client::EventStartBattleTokenExpired>(recorder_.get(), &Recorder::Token);
}

void BossFixture::TearDown() {
    // One last frame runs while the managers, the locator and the recorder are all still in place.
    RunFrames(1);
    auto& bus = Client::ServiceBus::Instance();
    bus.Unsubscribe<Client::EventBossSeasonExpired>(recorder_.get(), &Recorder::Season);
    bus.Unsubscribe<Client::EventBossSeasonProgressExpired>(recorder_.get(), &Recorder::Progress);
    bus.Unsubscribe<Client::EventBossSeasonConfigExpired>(recorder_.get(), &Recorder::Config);
    bus.Unsubscribe<Client::EventStartBattleTokenExpired>(recorder_.get(), &Recorder::Token);
    // The locator and the localization hold plain pointers to meta_ and texts_, so both are
    // cleared before the base takes the fixture apart.
    Client::ServiceLocator::Instance().SetParent(nullptr);
    Client::Localization::SetProcessSource(nullptr);
    ClientMetaFixture::TearDown();
}

// The needle is matched anywhere in the body, so choose it with care: "UserInfo" is also found in
// a ranking request, which contains "WithUserInfo".
void BossFixture::AnswerTo(const std::string& needle, const std::string& responses, int times) {
    server_.RouteWhenBodyHas("POST", "/game", needle, {.Body = Reply(responses)}, times);
}

void BossFixture::AnswerOthers(const std::string& responses) {
    server_.Route("POST", "/game", {.Body = Reply(responses)});
}

void BossFixture::Publish(const std::string& responses) {
    auto& game = Get<Client::Net::GameServerRequestManager>();
    // The request text is an empty object, so the answers belong to no request. Parsing happens
    // inside this call, and events it causes are recorded by the time it returns.
    game.ParseResponseText("{}", Reply(responses));
}

void BossFixture::Step(int64_t seconds) {
    // The clock moves first, so that the ticks of this frame already see the new time.
    SetNow(Now() + seconds);
    RunFrames(1);
}

// Runs no frame, so a result that has now expired stays held until the next one.
void BossFixture::SetNow(int64_t now) { cloud_->Initialize(now); }

int64_t BossFixture::Now() const { return cloud_->NotRewoundTimestamp(); }

size_t BossFixture::Sent(const std::string& requestName) const {
    size_t count = 0;
    // Compares whole names, unlike the needle of AnswerTo.
    for (const auto& name : RequestNames()) count += name == requestName ? 1 : 0;
    return count;
}

// CommandData is itself JSON kept as a string and is returned unparsed, so callers compare its
// exact text, field order included. A record sent in two batches would be listed twice.
std::vector<std::string> BossFixture::SentCommands(const std::string& commandType) const {
    std::vector<std::string> out;
    for (const auto& request : server_.Requests()) {
        // Bodies for other paths need not have the batch layout, so they are skipped before
        // parsing.
        if (request.Path != "/game") continue;
        const auto batch = boost::json::parse(request.Body).as_object();
        for (const auto& item : batch.at("Requests").as_array()) {
            // Only the journal item is optional. The other fields are read with at, which throws
            // when one is absent and so fails the test.
            const auto* sync = item.as_object().if_contains("JournalSynchronize");
            if (sync == nullptr) continue;
            for (const auto& record : sync->as_object().at("Journal").as_array()) {
                const auto& fields = record.as_object();
                if (fields.at("CommandType").as_string() == commandType) {
                    out.emplace_back(fields.at("CommandData").as_string());
                }
            }
        }
    }
    return out;
}

}  // namespace BossTesting
