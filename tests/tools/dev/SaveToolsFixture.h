#pragma once
// The developer menu over a device whose save service talks to a loopback game API: the game
// client, the journal services, the user id "p_7" and a campaign level in the process
// locator, the UI manager over a core canvas (so hints and confirmations can be read), and
// frames pumped until a request ends.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <boost/json.hpp>

#include "DevMenuFixture.h"
#include "client/core/EngineTaskPump.h"
#include "client/core/Task.h"
#include "client/ui/framework/UIManager.h"
#include "standins/LoopbackServer.h"

namespace Client {
class SaveService;
struct UISetupPopupConfirmation;
namespace Net {
class AuthInfoManager;
class GameServerRequestManager;
class ServerRequestManager;
}  // namespace Net
}  // namespace Client

namespace DevTools::Tests {

class StubPlayers;

class SaveToolsFixture : public DevMenuFixture {
protected:
    Platform::PlatformSettings EngineSettings() const override;
    void SetUp() override;
    void TearDown() override;

    // The save service registered and loaded from an empty server save (or not loaded).
    void MakeSaveService(bool load = true);
    void LoadSaves();
    void SetLevel(int32_t level);

    template <typename T>
    void RunUntilDone(const Client::Tasks::Task<T>& task) {
        for (int i = 0; i < 5000 && !task.IsCompleted(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            RunFrames(1);
        }
        ASSERT_TRUE(task.IsCompleted());
    }
    void RunUntil(const std::function<bool()>& done);

    // The bodies of the named command in the requests the game API received, in order.
    std::vector<boost::json::object> Sent(const std::string& command) const;
    // Console lines holding the text.
    size_t LinesContaining(const std::string& text);
    // The text of the hint on screen, "" when none was shown yet (the first hint loads its view
    // in the next frame).
    std::string HintText();
    // The setups of the confirmations asked for, in order.
    std::vector<const Client::UISetupPopupConfirmation*> Confirmations() const;

    static std::string Replying(const std::string& responses);
    // The file with the text, its folders made.
    static void WriteText(const std::filesystem::path& file, const std::string& text);

    StandIns::LoopbackServer server_;
    std::shared_ptr<Client::SaveService> service_;
    std::shared_ptr<Client::Net::AuthInfoManager> authInfo_;
    std::shared_ptr<Client::Net::GameServerRequestManager> game_;
    std::shared_ptr<Client::Net::ServerRequestManager> matchmaking_;
    std::shared_ptr<StubPlayers> players_;

private:
    std::unique_ptr<Client::Tasks::EngineTaskPump> pump_;
    std::shared_ptr<Client::UIManager> previousUi_;
};

}  // namespace DevTools::Tests
