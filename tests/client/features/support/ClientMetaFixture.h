#pragma once
// The device's meta over the bundled game data and an in-memory save: the whole meta with the
// client command processor and its journal, meta events on the client bus, the game API client
// talking to a loopback server that answers every batch with an empty reply and records what
// it received, the task pump, and a fresh UI manager that records the popups asked for.

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "client/core/AuthFlagsService.h"
#include "client/core/ClientCommandTimeManager.h"
#include "client/core/CloudTimeManager.h"
#include "client/core/EngineTaskPump.h"
#include "client/core/Task.h"
#include "client/net/AuthInfoManager.h"
#include "client/persistence/journal/JournalContainer.h"
#include "config/battle/FixtureConfigManager.h"
#include "meta/state/InMemorySaveDataProvider.h"
#include "services/IServiceLocator.h"
#include "support/HeadlessEngineFixture.h"
#include "standins/LoopbackServer.h"

namespace Client {
class UIManager;
}

namespace FeatureTesting {

inline constexpr int64_t ServerNow = 1'768'024'800;

class ClientMetaFixture : public TestSupport::HeadlessEngineFixture {
protected:
    ClientMetaFixture() = default;
    // The game data's texts in that language ("en" reads data/localization/en.json).
    explicit ClientMetaFixture(const std::string& language) : config_(EMBER_SOURCE_DIR "/data/configs", language) {}

    void SetUp() override;
    void TearDown() override;

    Meta::Core::ServiceLocation::IServiceLocator& Locator() { return *meta_; }
    template <class T>
    T& Get() {
        return *meta_->GetInstance<T>();
    }
    template <class T>
    T& Section() {
        return saves_->GetRequired<T>();
    }
    template <class T>
    void Send(const T& command);

    // Command names of the journal, in order, from the given record on.
    std::vector<std::string> JournalNames(size_t from = 0) const;
    size_t JournalSize() const;
    // The data of the first journalled command of that type, empty when there is none.
    std::string FirstCommandData(const std::string& commandType) const;
    // The request names of every batch the server received on the path, in order.
    std::vector<std::string> RequestNames(const std::string& path = "/game") const;
    // The requests of every batch on the path, each as compact JSON of its member.
    std::vector<std::string> Requests(const std::string& path = "/game") const;
    // Frames until the sent batches have been answered.
    void Settle(int frames = 3) { RunFrames(frames); }
    // Frames until the task has ended.
    template <typename T>
    void RunUntilDone(const Client::Tasks::Task<T>& task) {
        for (int i = 0; i < 200 && !task.IsCompleted(); ++i) RunFrames(1);
        ASSERT_TRUE(task.IsCompleted());
    }
    // The task's failure, null when it succeeded.
    template <typename T>
    static std::exception_ptr Failure(const Client::Tasks::Task<T>& task) {
        try {
            task.Result();
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }
    std::vector<std::string> ConsoleErrors() const;
    // "<kind>: <message> (<public code>)" of a failure, "none" without one.
    static std::string Seen(const std::exception_ptr& error);

    Model::Configs::Testing::FixtureConfigManager config_{EMBER_SOURCE_DIR "/data/configs"};
    std::shared_ptr<Meta::Managers::SaveData::InMemorySaveDataProvider> saves_ =
        std::make_shared<Meta::Managers::SaveData::InMemorySaveDataProvider>();
    std::shared_ptr<Client::ClientCommandTimeManager> clock_ = std::make_shared<Client::ClientCommandTimeManager>();
    std::shared_ptr<Client::CloudTimeManager> cloud_ = std::make_shared<Client::CloudTimeManager>();
    std::shared_ptr<Client::JournalContainer> journal_ = std::make_shared<Client::JournalContainer>();
    std::shared_ptr<Client::AuthFlagsService> auth_ = std::make_shared<Client::AuthFlagsService>();
    std::shared_ptr<Client::Net::AuthInfoManager> authInfo_ = std::make_shared<Client::Net::AuthInfoManager>();
    std::unique_ptr<Meta::Core::ServiceLocation::IServiceLocator> meta_;
    StandIns::LoopbackServer server_;

private:
    std::unique_ptr<Client::Tasks::EngineTaskPump> pump_;
    std::shared_ptr<Client::UIManager> previousManager_;
};

}  // namespace FeatureTesting

#include "client/core/IClientCommandProcessor.h"

template <class T>
void FeatureTesting::ClientMetaFixture::Send(const T& command) {
    Client::ServiceLocatorExtensions::ProcessCommand(*meta_, command);
}
