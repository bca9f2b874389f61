/*
 * Runs arena tests against a local server with scripted replies and a preferences file of their
 * own. Answer and PushThroughGame only set the reply of a route, /mm for arena batches and /game
 * for game batches; nothing is sent until a request is made. Push does the whole round for the
 * game route: it scripts the reply, sends a batch and waits for it.
 */
#include "ArenaFixture.h"

#include <fstream>
#include <sstream>

#include <unistd.h>

#include "base/ExceptionText.h"
#include "client/core/errors/IHasPublicErrorCode.h"
#include "client/net/ServiceAddressPolicy.h"
#include "client/net/requests/GameRequests.h"

namespace ArenaTesting {

void ArenaFixture::SetUp() {
    ClientMetaFixture::SetUp();
    // The process id and the fixture's address keep tests running at the same time on separate
    // files. Both can recur later, so a leftover file of that name is removed before the store
    // opens it.
    preferencesFile_ = std::filesystem::temp_directory_path() /
                       ("arena-prefs-" + std::to_string(::getpid()) + "-" +
                        std::to_string(reinterpret_cast<uintptr_t>(this)) + ".json");
    std::filesystem::remove(preferencesFile_);
    previousPreferences_ =
        Platform::Preferences::Install(std::make_shared<Platform::JsonFilePreferences>(preferencesFile_));
    api_ = std::make_shared<Client::Net::ServerRequestManager>(
        Client::Net::ServiceAddressPolicy({server_.Url("/handshake")}, ""));
    api_->SetToken(server_.Url("/mm"), "tok");
    meta_->Register<Client::Net::ServerRequestManager>(api_);
    // Gives the arena route a successful reply with an empty response list until a test scripts
    // its own.
    Answer("");
}

void ArenaFixture::TearDown() {
    // The base goes first, so its teardown still sees this test's preferences; the file is deleted
    // after the previous store is back.
    ClientMetaFixture::TearDown();
    Platform::Preferences::Install(previousPreferences_);
    std::filesystem::remove(preferencesFile_);
}

void ArenaFixture::Answer(const std::string& responses) {
    // The text is pasted between the brackets unchanged, so several objects need their own commas:
    // {"A":1},{"B":2} becomes a list of two.
    server_.Route("POST", "/mm", {.Body = R"({"ResponseCode":200,"Responses":[)" + responses + "]}"});
}

void ArenaFixture::PushThroughGame(const std::string& responses) {
    server_.Route("POST", "/game", {.Body = R"({"ResponseCode":200,"Responses":[)" + responses + "]}"});
}

Client::Tasks::Task<Client::Net::RequestResult> ArenaFixture::GameBatch() {
    return Get<Client::Net::GameServerRequestManager>().RequestAsync({Client::Net::NetGetMailList{}});
}

std::vector<std::string> ArenaFixture::ArenaRequests() const { return Requests("/mm"); }

std::vector<std::string> ArenaFixture::ArenaRequestNames() const { return RequestNames("/mm"); }

void ArenaFixture::Push(const std::string& responses) {
    PushThroughGame(responses);
    auto game = GameBatch();
    RunUntilDone(game);
    RunFrames(2);
}

std::string ArenaFixture::Text(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
        return Ember::ExceptionText(error);
    }
}

std::string ArenaFixture::Code(const std::exception_ptr& error) {
    try {
        // Rethrowing is what lets the catch clauses sort the failure by type. The pointer must
        // hold an exception.
        std::rethrow_exception(error);
    } catch (const Client::IHasPublicErrorCode& coded) {
        return coded.PublicErrorCode();
    } catch (...) {
        return "";
    }
}

void ArenaFixture::ReopenPreferences() {
    // The new store has only the file to read from, so values that were never written are gone.
    // previousPreferences_ is left alone, so TearDown still restores the store from before the
    // test.
    Platform::Preferences::Install(std::make_shared<Platform::JsonFilePreferences>(preferencesFile_));
}

std::string ArenaFixture::PreferencesText() const {
    // A file that does not exist gives an empty string.
    std::ifstream in(preferencesFile_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string ArenaFixture::OpenSeason(int32_t number) {
    return R"({"GetSeasonInfoResult":{"SeasonKey":"S","SeasonNumber":)" + std::to_string(number) + R"(,"EndAt":)" +
           std::to_string(FeatureTesting::ServerNow + 100000) + "}}";
}

std::shared_ptr<Client::Arena::PvpSeasonManager> ArenaFixture::MakeSeasons() {
    auto seasons = std::make_shared<Client::Arena::PvpSeasonManager>(api_);
    // Initialised before it is registered, so whoever gets it from the locator finds it ready.
    seasons->Initialize(Locator());
    meta_->Register<Client::Arena::PvpSeasonManager>(seasons);
    return seasons;
}

void ArenaFixture::SetServerTime(int64_t now) { cloud_->Initialize(now); }

}  // namespace ArenaTesting
