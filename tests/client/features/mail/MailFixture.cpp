/*
 * Sets up the mail client with its text wrappers and clan shares on top of the client meta
 * fixture, answering requests from a loopback server. Texts enter the config in the constructor,
 * so a derived constructor can replace them before SetUp makes the fixture the process's text
 * source. SetUp then connects the clan client, registers the services and subscribes to cache
 * changes; TearDown releases these before the base goes down.
 */
#include "MailFixture.h"

#include <boost/json.hpp>

#include "client/core/ServiceBus.h"
#include "client/core/events/MailEvents.h"
#include "client/features/clans/ClanChatMailShareService.h"
#include "client/features/clans/chat/ClanChatMessageService.h"
#include "client/net/ClanServerRequestManager.h"
#include "client/net/ServiceAddressPolicy.h"
#include "client/util/Localization.h"

namespace MailTesting {
namespace {

// The argument is the inside of a JSON array, so an empty string gives a successful reply with no
// responses.
std::string Reply(const std::string& responses) {
    return R"({"ResponseCode":200,"Responses":[)" + responses + "]}";
}

}  // namespace

MailFixture::MailFixture() : ClientMetaFixture("en") { UseTexts(BaseTexts()); }
MailFixture::~MailFixture() = default;

std::shared_ptr<Model::Configs::IConfigManager> MailFixture::ConfigManager() const {
    // Not owned: the fixture outlives every read.
    return {std::shared_ptr<void>(), config_.Manager()};
}

std::vector<std::pair<std::string, std::string>> MailFixture::BaseTexts() {
    return {{"pvp_league_bronze", "Bronze"},
            {"boss_ash_golem_description", "Ash Golem"},
            {"race_temple_name", "Temple Race"}};
}

void MailFixture::UseTexts(const std::vector<std::pair<std::string, std::string>>& texts) {
    boost::json::object table;
    boost::json::object english;
    for (const auto& [key, text] : texts) {
        // The table maps each key to itself and the English file maps it to the text, so a lookup
        // goes through both.
        table[key] = boost::json::object{{"key", key}, {"value", key}};
        english[key] = text;
    }
    config_.SetTable("localization", boost::json::serialize(table));
    config_.SetFile("/localization/en.json", boost::json::serialize(english));
}

void MailFixture::SetUp() {
    ClientMetaFixture::SetUp();
    Client::Localization::SetProcessSource(this);
    clan_ = std::make_shared<Client::Net::ClanServerRequestManager>(
        Client::Net::ServiceAddressPolicy({server_.Url("/handshake")}, ""));
    clan_->Initialize(Locator());
    clan_->SetToken(server_.Url("/clan"), "tok");
    meta_->Register<Client::Net::ClanServerRequestManager>(clan_);
    meta_->Register<Client::ClanChatMessageService>();
    meta_->Register<Client::ClanChatMailShareService>();
    meta_->RegisterInterface<Client::Net::IClanChatMailShareService, Client::ClanChatMailShareService>();
    meta_->Register<Client::MailClientWrapperService>();
    meta_->Register<Client::MailServiceClient>();
    // A default empty answer, so the route exists before a test names its own.
    AnswerClan("");
    Client::ServiceBus::Instance().Subscribe<Client::EventMailClientCacheChanged>(this, &MailFixture::OnCacheChanged);
}

void MailFixture::TearDown() {
    // The bus holds a pointer to this fixture, which must be off it before the fixture is
    // destroyed.
    Client::ServiceBus::Instance().Unsubscribe<Client::EventMailClientCacheChanged>(this,
                                                                                    &MailFixture::OnCacheChanged);
    clan_.reset();
    Client::Localization::SetProcessSource(nullptr);
    ClientMetaFixture::TearDown();
}

void MailFixture::AnswerGame(const std::string& responses) {
    server_.Route("POST", "/game", {.Body = Reply(responses)});
}

void MailFixture::AnswerClan(const std::string& responses) {
    server_.Route("POST", "/clan", {.Body = Reply(responses)});
}

void MailFixture::SetNow(int64_t now) { cloud_->Initialize(now); }

}  // namespace MailTesting
