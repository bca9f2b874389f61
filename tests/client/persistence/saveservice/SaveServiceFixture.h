/*
 * Gives the save service tests a complete client whose time moves only when a test steps it. SetUp
 * ends in Wire, which registers everything but the save service; a test then calls MakeService for
 * an unloaded service or MakeLoaded for a loaded one with its journal. Load and journal sync post
 * to the same path, so the reply has to be routed again before each phase. TearDown puts back the
 * preferences and UI manager that SetUp replaced.
 */
#pragma once
// A save service over a fresh persistent folder, its journal services and the server clock in
// one locator, the game client talking to a loopback game API. Tests step frames by hand:
// each Step runs one engine frame of the given length, then the service's frame checks.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/core/CloudTimeManager.h"
#include "client/net/AuthInfoManager.h"
#include "client/net/LoopbackClientFixture.h"
#include "client/net/RequestManagers.h"
#include "client/persistence/journal/JournalContainer.h"
#include "client/persistence/saves/SaveDataProvider.h"
#include "client/persistence/saveservice/SaveService.h"
#include "client/persistence/sync/JournalSaveService.h"
#include "client/ui/framework/UIManager.h"
#include "platform/Application.h"
#include "platform/DevicePreferences.h"
#include "platform/time/Time.h"
#include "records/core/JournalRecord.h"
#include "services/ServiceLocatorCore.h"

namespace Client::SaveTesting {

namespace fs = std::filesystem;
using ConsoleKind = Platform::HeadlessEngine::ConsoleKind;
using Reply = StandIns::LoopbackServer::Reply;

// SaveServiceTest searches console lines and popup failures for this text, so it must be one that
// cannot turn up by chance.
inline constexpr const char* GameToken = "tok-SECRET-77";
// Server time in seconds. Record stamps are counted back from it: an age of 10 gives 1799999990.
inline constexpr int64_t ServerNow = 1'800'000'000;

// The argument is pasted in as it is, so it must be valid JSON, with commas between several
// responses.
inline std::string Replying(const std::string& responses) {
    return R"({"ResponseCode":200,"Responses":[)" + responses + "]}";
}
inline Reply UserData(const std::string& userData = "{}") {
    return {.Body = Replying(R"({"GetUserDataResponse":{"UserData":)" + userData + "}}")};
}
// One id acknowledges all records up to it: Processed(2) clears records 1 and 2.
inline Reply Processed(int64_t id) {
    return {.Body = Replying(R"({"JournalSynchronizeResponse":{"ProcessedId":)" + std::to_string(id) + "}}")};
}
// The envelope says 200, so the failure can be seen only from the kind of response inside.
inline Reply DesyncReply() {
    return {.Body = Replying(R"({"JournalDesyncResponse":{"LogId":"L1","ExpectedHash":3,"Hash":4}})")};
}
// Unlike Http500, whose body is not JSON, this failure has a readable envelope, and the wait popup
// words the two differently.
inline Reply ErrorEnvelope() {
    return {.Status = 555, .Body = R"({"ResponseCode":555,"Error":"busy","LogId":"L9"})"};
}
inline Reply Http500() {
    return {.Status = 500, .Body = "down"};
}
inline Reply Dropped() {
    return {.DropConnection = true};
}

inline std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
inline void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The stream is a temporary that is closed at the end of the statement, so the file is
    // complete when the function returns.
    std::ofstream(file, std::ios::binary) << text;
}
// Every file under the folder with its bytes.
inline std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    // A missing folder gives the same empty map as an empty one, where the iterator would throw.
    if (!fs::exists(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = ReadText(entry.path());
    }
    return files;
}

class SaveServiceFixture : public NetTesting::LoopbackClientFixture {
protected:
    void SetUp() override {
        LoopbackClientFixture::SetUp();
        StartEngine(Platform::WebRequestMode::Free);
        // Install hands back what was there before; it is kept so that TearDown can restore it.
        previousPreferences_ = Platform::Preferences::Install(
            std::make_shared<Platform::JsonFilePreferences>(TempDir() / "preferences.json"));
        previousUi_ = UIManager::Install(nullptr);
        Platform::Application::ResetQuitCalls();

        Wire();
    }
    // A fresh locator, game client, journal services and popups; no save service yet.
    void Wire() {
        // The old service and journal are let go before the parts they were wired to are replaced.
        // Tests that loop over cases call Wire again for each one; the files on disk and the
        // server's request list carry over.
        service_.reset();
        journal_.reset();
        UIManager::Install(std::make_shared<UIManager>());
        locator_ = std::make_shared<Meta::Core::ServiceLocation::ServiceLocatorCore>();
        locator_->Register<Net::ServerRequestSynchronizationContext>();
        auto authInfo = std::make_shared<Net::AuthInfoManager>();
        authInfo->SetUserId("u-1");
        locator_->Register<Net::AuthInfoManager>(authInfo);
        game_ = std::make_shared<Net::GameServerRequestManager>(
            Net::ServiceAddressPolicy({server_.Url("/handshake")}, ""));
        locator_->Register<Net::GameServerRequestManager>(game_);
        ASSERT_EQ(locator_->GetInstance<Net::GameServerRequestManager>(), game_);
        game_->SetToken(server_.Url("/game"), GameToken);
        // Registered by type, so these two are not built until something asks for them. The
        // failed-load test relies on that.
        locator_->Register<JournalContainer>();
        locator_->Register<JournalSaveService>();
        clock_ = std::make_shared<CloudTimeManager>();
        clock_->Initialize(ServerNow);
        locator_->Register<CloudTimeManager>(clock_);
    }
    void TearDown() override {
        // The service goes first, while the locator, UI manager and preferences it was set up with
        // are still in place.
        service_.reset();
        locator_.reset();
        UIManager::Install(previousUi_);
        Platform::Preferences::Install(previousPreferences_);
        Platform::Application::ResetQuitCalls();
        LoopbackClientFixture::TearDown();
    }

    // A service registered as itself and as the save data provider, initialised.
    void MakeService() {
        service_ = std::make_shared<SaveService>();
        locator_->Register<SaveService>(service_);
        locator_->RegisterInterface<Meta::Managers::SaveData::ISaveDataProvider, SaveService>();
        // Asking for the instance is what initialises it; registering alone does not.
        ASSERT_EQ(locator_->GetInstance<SaveService>(), service_);
    }
    // The load with an empty server save; its failure, or null.
    std::exception_ptr Load(Reply reply = UserData()) {
        // Replaces the reply for the game path, so a reply meant for the journal must be routed
        // after Load or MakeLoaded, not before.
        server_.Route("POST", "/game", std::move(reply));
        const auto task = service_->LoadAllAsync();
        RunUntilDone(task);
        return task.IsFaulted() ? task.Exception() : nullptr;
    }
    void MakeLoaded() {
        MakeService();
        ASSERT_EQ(Load(), nullptr);
        // Fetched after the load, since asking for the container builds it.
        journal_ = locator_->GetInstance<JournalContainer>();
        ASSERT_NE(journal_, nullptr);
    }

    // Records stamped ageSeconds before the server clock.
    void AddRecords(std::initializer_list<int64_t> ids, int64_t ageSeconds = 10) {
        // Needs MakeLoaded first, as journal_ is null until then. The marker text in each record
        // is what the log checks search for.
        for (const int64_t id : ids) {
            journal_->AddToJournal(std::make_shared<const Meta::Journal::JournalRecord>(
                id, ServerNow - ageSeconds, "Cmd", R"({"hidden":"RECORD-CONTENT"})"));
        }
    }

    static float Now() { return Platform::Time::RealtimeSinceStartup(); }
    // One frame, then the frame checks, as the lobby root runs them.
    void Step(double dt = 0.02) {
        // Engine time moves by dt alone; the real millisecond gives the loopback server and other
        // threads a chance to run between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        RunFrames(1, dt);
        service_->UpdateService();
    }
    void StepFor(double seconds, double dt = 0.1) {
        // The margin absorbs rounding: ten additions of 0.1 give 0.9999999999999999, which would
        // otherwise allow an eleventh step for one second.
        for (double t = 0; t < seconds - 1e-9; t += dt)
            Step(dt);
    }
    void StepUntil(const std::function<bool()>& done, double dt = 0.02) {
        // The condition is tested before each frame, so one that already holds costs no step. The
        // cap of 5000 frames is 100 engine seconds at the default length.
        for (int i = 0; i < 5000 && !done(); ++i)
            Step(dt);
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_TRUE(done());
    }

    size_t JournalRequests() const {
        size_t count = 0;
        for (const auto& request : server_.Requests()) {
            if (request.Path == "/game" && request.Body.find("JournalSynchronize") != std::string::npos)
                ++count;
        }
        return count;
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (const auto& line : Engine().ConsoleLines())
            out.push_back(line.Text);
        return out;
    }
    // Lines that end with the text.
    size_t LinesEndingWith(const std::string& text) {
        size_t count = 0;
        for (const auto& line : Lines()) {
            // The size test comes first, because the subtraction would wrap around for a line
            // shorter than the text. Matching at the end keeps "SaveService.SaveAll" from counting
            // "SaveService.SaveAll completed".
            if (line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0)
                ++count;
        }
        return count;
    }
    size_t LinesContaining(const std::string& text) {
        size_t count = 0;
        for (const auto& line : Lines())
            count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
    // The reference belongs to the installed manager, so do not hold it across Wire, which
    // installs another.
    const std::vector<UIManager::PopupActivation>& Popups() const {
        return UIManager::Instance()->Activations();
    }

    fs::path Saves() const { return SaveDataProvider::SaveDataPath(); }

    std::shared_ptr<Meta::Core::ServiceLocation::ServiceLocatorCore> locator_ =
        std::make_shared<Meta::Core::ServiceLocation::ServiceLocatorCore>();
    std::shared_ptr<Net::GameServerRequestManager> game_;
    std::shared_ptr<CloudTimeManager> clock_ = std::make_shared<CloudTimeManager>();
    std::shared_ptr<SaveService> service_;
    std::shared_ptr<JournalContainer> journal_;

private:
    std::shared_ptr<Platform::IPreferences> previousPreferences_;
    std::shared_ptr<UIManager> previousUi_;
};

}  // namespace Client::SaveTesting
