/*
 * Builds a device-like meta around a command processor, a journal and a loopback server, and reads
 * back what they recorded. SetUp brings up the engine, task pump and UI manager first, then
 * creates the meta, registers the client services in it and sends the command that initialises the
 * player state. TearDown drops the meta before the process-wide objects and the engine. Of the
 * query methods, the journal ones look at the records the client wrote, while the request ones
 * parse the batches the server received.
 */
#include "ClientMetaFixture.h"

#include <boost/json.hpp>

#include "base/Exceptions.h"
#include "client/core/AnalyticsManager.h"
#include "client/core/errors/IHasPublicErrorCode.h"
#include "client/core/BufferedBusPublisher.h"
#include "client/core/EngineLogger.h"
#include "client/core/ServiceBus.h"
#include "client/net/RequestManagers.h"
#include "client/net/ServiceAddressPolicy.h"
#include "client/persistence/journal/ClientCommandProcessor.h"
#include "client/persistence/journal/JournalContainerSaveData.h"
#include "client/persistence/replay/DummyDependencies.h"
#include "client/ui/framework/UIManager.h"
#include "meta/core/IBusPublisher.h"
#include "records/lifecycle/LifecycleCommands.h"

namespace FeatureTesting {

void ClientMetaFixture::SetUp() {
    HeadlessEngineFixture::SetUp();
    // The pump works on the running engine, so it is created after the base set-up and reset
    // before the base tear-down.
    pump_ = std::make_unique<Client::Tasks::EngineTaskPump>(engine_);
    previousManager_ = Client::UIManager::Install(std::make_shared<Client::UIManager>());
    server_.Route("POST", "/game", {.Body = R"({"ResponseCode":200})"});

    saves_->Add(std::make_unique<Client::JournalContainerSaveData>());
    cloud_->Initialize(ServerNow);
    authInfo_->SetUserId("u-4242");
    // The config manager is passed without ownership: it belongs to config_, and the pointer given
    // here never deletes it.
    meta_ = Client::DummyDependencies::CreateMeta(
        std::shared_ptr<Model::Configs::IConfigManager>(std::shared_ptr<void>(), config_.Manager()), saves_,
        std::make_shared<Client::EngineLogger>(), Client::AnalyticsManager::Instance(), clock_, cloud_);
    meta_->Register<Client::BufferedBusPublisher>(std::make_shared<Client::BufferedBusPublisher>());
    meta_->RegisterInterface<Meta::Core::Bus::IBusPublisher, Client::BufferedBusPublisher>();
    meta_->Register<Client::ClientCommandTimeManager>(clock_);
    meta_->Register<Client::JournalContainer>(journal_);
    meta_->Register<Client::AuthFlagsService>(auth_);
    meta_->Register<Client::CloudTimeManager>(cloud_);
    meta_->Register<Client::ClientCommandProcessor>();
    meta_->RegisterInterface<Client::IClientCommandProcessor, Client::ClientCommandProcessor>();
    meta_->Register<Client::Net::AuthInfoManager>(authInfo_);
    meta_->Register<Client::Net::ServerRequestSynchronizationContext>();
    auto game = std::make_shared<Client::Net::GameServerRequestManager>(
        Client::Net::ServiceAddressPolicy({server_.Url("/handshake")}, ""));
    // Address and token are given directly, so no handshake has to run before a batch can be sent.
    game->SetToken(server_.Url("/game"), "tok");
    meta_->Register<Client::Net::GameServerRequestManager>(game);
    // Sent last, because processing goes through the services registered above.
    Send(Meta::CommandProcessor::Commands::Managers::InitializePlayerStateCommand());
}

void ClientMetaFixture::TearDown() {
    // The meta goes while the bus, UI manager and engine are still there for its services; the
    // wipe then keeps leftover subscriptions from reaching the next test.
    meta_.reset();
    Client::ServiceBus::Instance().Wipe();
    Client::UIManager::Install(previousManager_);
    pump_.reset();
    HeadlessEngineFixture::TearDown();
}

std::vector<std::string> ClientMetaFixture::JournalNames(size_t from) const {
    std::vector<std::string> names;
    const auto records = journal_->GetJournal();
    // A start at or past the end gives an empty list: with 5 records, from = 3 returns the last
    // two and from = 5 none.
    for (size_t i = from; i < records.size(); ++i) {
        names.push_back(records[i]->CommandType);
    }
    return names;
}

size_t ClientMetaFixture::JournalSize() const { return journal_->GetJournal().size(); }

std::string ClientMetaFixture::FirstCommandData(const std::string& commandType) const {
    for (const auto& record : journal_->GetJournal()) {
        if (record->CommandType == commandType) return record->CommandData;
    }
    return {};
}

std::vector<std::string> ClientMetaFixture::Requests(const std::string& path) const {
    std::vector<std::string> out;
    for (const auto& request : server_.Requests()) {
        if (request.Path != path) continue;
        // A body that is not a JSON object with a "Requests" array throws here, which fails the
        // calling test.
        const auto batch = boost::json::parse(request.Body).as_object();
        for (const auto& item : batch.at("Requests").as_array()) {
            out.push_back(boost::json::serialize(item));
        }
    }
    return out;
}

std::vector<std::string> ClientMetaFixture::RequestNames(const std::string& path) const {
    std::vector<std::string> out;
    for (const auto& request : server_.Requests()) {
        if (request.Path != path) continue;
        const auto batch = boost::json::parse(request.Body).as_object();
        for (const auto& item : batch.at("Requests").as_array()) {
            // The name of a request is the key of its object, so {"A":{}} gives "A", and an item
            // with two members would give two names.
            for (const auto& member : item.as_object()) {
                out.emplace_back(member.key());
            }
        }
    }
    return out;
}

std::vector<std::string> ClientMetaFixture::ConsoleErrors() const {
    std::vector<std::string> out;
    for (const auto& line : const_cast<ClientMetaFixture*>(this)->Engine().ConsoleLines()) {
        if (line.Kind == Platform::HeadlessEngine::ConsoleKind::Error) out.push_back(line.Text);
    }
    return out;
}

std::string ClientMetaFixture::Seen(const std::exception_ptr& error) {
    if (!error) return "none";
    // Rethrowing is the way to get the exception's type back from the pointer; one that matches
    // neither handler leaves this function.
    try {
        std::rethrow_exception(error);
    } catch (const Ember::Exception& e) {
        // The public code comes from a separate interface that only some exceptions have; without
        // it the text ends after the message.
        const auto* coded = dynamic_cast<const Client::IHasPublicErrorCode*>(&e);
        return std::string(e.KindName()) + ": " + e.Message() + (coded ? " (" + coded->PublicErrorCode() + ")" : "");
    } catch (const std::exception& e) {
        return e.what();
    }
}

}  // namespace FeatureTesting
