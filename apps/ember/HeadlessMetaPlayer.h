#pragma once
// The meta job's player: each journal replayed on the headless meta host.

#include <filesystem>
#include <memory>
#include <ostream>

#include "MetaRunJob.h"
#include "config/IConfigManager.h"

namespace Ember {

// Replays journals on the meta over DIR/configs (loaded once, at the first replay), each on a
// new in-memory save; the meta's error and warning logs go to `log`.
class HeadlessMetaPlayer final : public MetaJobPlayer {
public:
    HeadlessMetaPlayer(std::filesystem::path dataDir, std::ostream& log);
    MetaReplayResult Replay(const MetaJournal& journal, bool allowCheats) override;
    bool HoldsCheats(const MetaJournal& journal) override;

private:
    std::filesystem::path dataDir_;
    std::ostream& log_;
    std::shared_ptr<Model::Configs::IConfigManager> configs_;
};

}  // namespace Ember
