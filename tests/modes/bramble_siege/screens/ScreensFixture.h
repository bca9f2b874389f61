#pragma once
// The mode's screens over the shipped templates, chapters, levels and tracks: the player's
// progress lives in a small meta world, the journal is the recording command processor's
// lines, and the currency fly-in and the hints are recorded.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../gameplay/ShippedViewFixture.h"
#include "platform/math/Vector2.h"

namespace BrambleSiegeTesting {
struct World;
}
namespace Meta::Managers {
class BrambleSiegeService;
}
namespace Client {
class ICurrencyFlyIn;
class RecordingCurrencyFlyIn;
namespace Tasks {
class EngineTaskPump;
}
}  // namespace Client
namespace Model::Configs {
class BsChapterConfig;
}
namespace Platform {
class SceneNode;
}
namespace BrambleSiege::Gameplay {
class BrambleSiegeBattleManager;
}
namespace BrambleSiege::Screens {
class BrambleSiegeLobbyHooks;
}

namespace BrambleSiege::Testing {

class ScreensFixture : public ShippedViewFixture {
protected:
    ScreensFixture();
    ~ScreensFixture() override;
    void SetUp() override;
    void TearDown() override;
    // The client reads the meta world's rows, so that both sides hold the same row objects.
    std::shared_ptr<Model::Configs::IConfigManager> MakeConfigs() override;
    // The shipped text of one of the mode's tables, as this fixture's world is to read it.
    virtual std::string TableText(const std::string& /*table*/, std::string shipped) { return shipped; }

    BrambleSiegeTesting::World& World() { return *world_; }
    // The service the client was handed (set up over the world's locator).
    Meta::Managers::BrambleSiegeService& Service();
    const Model::Configs::BsChapterConfig& Chapter(const std::string& key);
    // The meta's own row of the level (the service compares rows of its own tables).
    void Win(const std::string& location, std::vector<int32_t> stars);
    Gameplay::BrambleSiegeBattleManager& Manager();

    // "command <name> <json>" of every command processed so far, in order.
    std::vector<std::string> Journal() const { return journal_; }
    void ClearJournal() { journal_.clear(); }
    // The texts of the hints on screen.
    std::vector<std::string> Hints() const;
    // Below a view's node, by child names joined with "/".
    static Platform::SceneNode* Find(Platform::SceneNode& root, const std::string& path);
    static std::string TextAt(Platform::SceneNode& root, const std::string& path);
    static bool ActiveAt(Platform::SceneNode& root, const std::string& path);
    void Tap(Platform::Vector2 at);
    float TimeScale() const;
    float ModeVolume() const;

    // The hard currency the wallet holds (the meta's wallet stays with its world).
    void SetGems(int32_t amount);

    std::shared_ptr<Client::RecordingCurrencyFlyIn> flyIn_;
    // Runs before each command is recorded with its name and JSON; throwing fails the command.
    std::function<void(const std::string&, const std::string&)> beforeCommand_;

private:
    std::unique_ptr<BrambleSiegeTesting::World> world_;
    std::unique_ptr<Client::Tasks::EngineTaskPump> pump_;
    std::shared_ptr<Client::ICurrencyFlyIn> previousFlyIn_;
    std::vector<std::string> journal_;
    struct Processor;
    std::shared_ptr<Processor> processor_;
    struct Gems;
    std::shared_ptr<Gems> gems_;
    struct Texts;
    std::unique_ptr<Texts> texts_;
    std::unique_ptr<Screens::BrambleSiegeLobbyHooks> lobbyHooks_;
};

}  // namespace BrambleSiege::Testing
