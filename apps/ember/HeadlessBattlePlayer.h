#pragma once
// Plays a recorded battle on a fresh headless battle locator: the bundled config tables and
// shared battle data are loaded once and shared by every battle the player plays.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>

#include "BattleOutcome.h"
#include "BattleRunJob.h"

namespace Model::Configs {
class IConfigManager;
}

namespace Meta::Managers {
class ILogger;
}

namespace Battle {
class BattleConfigsContainer;
}

namespace Ember {

class HeadlessBattlePlayer {
public:
    // The battles' warnings and errors go to `log`; nothing is loaded before the first Play.
    HeadlessBattlePlayer(std::filesystem::path dataDir, std::ostream& log);
    ~HeadlessBattlePlayer();
    HeadlessBattlePlayer(const HeadlessBattlePlayer&) = delete;
    HeadlessBattlePlayer& operator=(const HeadlessBattlePlayer&) = delete;

    // Steps until the war is over or `maxSteps` steps were played; the hash is read after the
    // last step, before the runner finishes.
    BattleOutcome Play(const BattleRecordText& record, int32_t workers, int32_t maxSteps);

private:
    void EnsureLoaded();

    std::filesystem::path dataDir_;
    std::ostream& log_;
    std::shared_ptr<Meta::Managers::ILogger> logger_;
    std::shared_ptr<Model::Configs::IConfigManager> configs_;
    std::unique_ptr<Battle::BattleConfigsContainer> container_;
};

}  // namespace Ember
