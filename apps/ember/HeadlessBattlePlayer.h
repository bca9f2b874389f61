#pragma once
// Plays and checks recorded battles and plays auto-test scenarios headless through the batch
// runner: the bundled config tables and shared battle data are loaded once, walked whole, and
// shared by every battle, up to 200 at once, each on a fresh locator.

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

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

class HeadlessBattlePlayer final : public BattleJobPlayer {
public:
    // The battles' warnings and errors go to `log`; nothing is loaded before the first battle.
    HeadlessBattlePlayer(std::filesystem::path dataDir, std::ostream& log);
    ~HeadlessBattlePlayer() override;
    HeadlessBattlePlayer(const HeadlessBattlePlayer&) = delete;
    HeadlessBattlePlayer& operator=(const HeadlessBattlePlayer&) = delete;

    // Each record steps until its war is over or the budget is spent, with no validation; the
    // hash is read after the last step.
    std::vector<BattlePlayResult> PlayRecords(const std::vector<BattleRecordText>& records,
                                              const BattleRunOptions& options) override;
    // Each case replays once, up to its recorded steps, on a fresh locator; --workers and
    // --concurrent apply as for playing.
    std::vector<BattleCheckResult> CheckRecords(const std::vector<Battle::BattleAutoTestsContainer::RequestInfo>& records,
                                                const BattleRunOptions& options) override;
    std::vector<std::string> SelectAutoTests(const std::vector<std::string>& keys,
                                             std::vector<std::string>& unknown) override;
    std::vector<AutoTestRunResult> PlayAutoTests(const std::vector<std::string>& keys,
                                                 const BattleRunOptions& options) override;

private:
    void EnsureLoaded();

    std::filesystem::path dataDir_;
    std::ostream& log_;
    std::shared_ptr<Meta::Managers::ILogger> logger_;
    std::shared_ptr<Model::Configs::IConfigManager> configs_;
    std::unique_ptr<Battle::BattleConfigsContainer> container_;
};

}  // namespace Ember
