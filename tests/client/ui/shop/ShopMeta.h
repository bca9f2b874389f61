#pragma once
// The device's meta for shop tests: the bundled game data, an in-memory save, the client
// command processor with its journal and a server clock the test sets. While it lives the
// process locator reaches it.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/IServiceLocator.h"

namespace Client {
class BufferedBusPublisher;
class ClientCommandTimeManager;
class CloudTimeManager;
class JournalContainer;
}  // namespace Client
namespace Model::Configs {
class IConfigManager;
}
namespace Model::Configs::Testing {
class FixtureConfigManager;
}
namespace Meta::Managers::SaveData {
class InMemorySaveDataProvider;
}

namespace ShopTests {

class ShopTexts;

class ShopMeta {
public:
    static constexpr int64_t Start = 1'768'024'800;

    ShopMeta();
    // With these data files (path, text) in place of the bundled ones from the start.
    explicit ShopMeta(const std::vector<std::pair<std::string, std::string>>& files);
    ~ShopMeta();
    ShopMeta(const ShopMeta&) = delete;
    ShopMeta& operator=(const ShopMeta&) = delete;

    Meta::Core::ServiceLocation::IServiceLocator& Locator() { return *meta_; }
    Model::Configs::IConfigManager& Configs();
    // The server clock reads exactly this from now on.
    void SetNow(int64_t timestamp);
    // Journal records as "<type> <data>".
    std::vector<std::string> Journal() const;
    // Unlocks a content row and hands its event to the client bus.
    void Unlock(const std::string& contentKey);
    // Registers the row's offer as a command would, with no expiry.
    void AddOffer(const std::string& offerKey);
    void RemoveOffer(const std::string& offerKey);
    // The bundled data's files, which a test can replace or add to.
    Model::Configs::Testing::FixtureConfigManager& Fixture() { return *config_; }
    // Hands the meta events published outside a command to the client bus now.
    void FlushBus();

private:
    std::unique_ptr<Model::Configs::Testing::FixtureConfigManager> config_;
    std::shared_ptr<Meta::Managers::SaveData::InMemorySaveDataProvider> saves_;
    std::shared_ptr<Client::JournalContainer> journal_;
    std::shared_ptr<Client::CloudTimeManager> cloud_;
    std::shared_ptr<Client::BufferedBusPublisher> bus_;
    std::shared_ptr<Client::ClientCommandTimeManager> clock_;
    std::unique_ptr<Meta::Core::ServiceLocation::IServiceLocator> meta_;
    std::unique_ptr<ShopTexts> texts_;
};

}  // namespace ShopTests
