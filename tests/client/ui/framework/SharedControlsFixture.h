#pragma once
// The UI fixture with the shared control types registered, a copy of the controls template
// under the windows root, and the real wallet over a few currencies whose change events reach
// the client bus when the test flushes them, as the command processor does.

#include <memory>
#include <string>

#include "UiFrameworkFixture.h"
#include "client/core/BufferedBusPublisher.h"
#include "platform/SceneNode.h"

namespace Model::Configs {
class CurrencyConfig;
class IConfigManager;
}
namespace Meta::Managers {
class IPlayerWalletManager;
}

namespace Meta::Core::ServiceLocation {
class IServiceLocator;
}
namespace Client {
class BufferedBusPublisher;
}

namespace UiTests {

// The bundled tables' economy with the wallet over the locator's save, the passes quiet.
void RegisterWalletServices(Meta::Core::ServiceLocation::IServiceLocator& locator,
                            Model::Configs::IConfigManager& configs,
                            const std::shared_ptr<Client::BufferedBusPublisher>& publisher);

struct WalletState;

class SharedControlsFixture : public UiFrameworkFixture {
protected:
    SharedControlsFixture();
    ~SharedControlsFixture() override;
    void SetUp() override;
    void TearDown() override;

    // A copy of "UI/Tests/" + name under the windows root.
    Platform::SceneNode& Instantiate(const std::string& name);
    // The node at the path below root ("A/B").
    static Platform::SceneNode& At(Platform::SceneNode& root, const std::string& path);
    template <class C>
    static std::shared_ptr<C> Get(Platform::SceneNode& root, const std::string& path) {
        return At(root, path).GetComponent<C>();
    }

    const Model::Configs::CurrencyConfig& Currency(const std::string& key);
    // The bundled tables in English, with a few test texts; Localization reads them too.
    Model::Configs::IConfigManager& Configs();
    // Sets the saved amount, publishing nothing.
    void SetAmount(const std::string& key, int32_t amount);
    // A wallet change whose event reaches the client bus.
    void Add(const std::string& key, int32_t amount);

    Platform::SceneNode* controls_ = nullptr;

private:
    std::unique_ptr<WalletState> wallet_;
};

}  // namespace UiTests
