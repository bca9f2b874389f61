#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/TypeName.h"
#include "records/modes/BattleMode.h"
#include "services/IServiceLocator.h"
#include "services/LazyService.h"

namespace Meta::Managers {

class BrambleSiegeService;
class ICommandTimeManager;
namespace SaveData {
class LevelAnalyticsSaveData;
}

// Battles started per mode, counted inside the battle-started command so the counts are part
// of the replayed state. Bramble Siege games are counted by that mode's own save.
class LevelAnalyticsManager : public Core::ServiceLocation::IServiceLocation {
public:
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    void OnGamesStarted(Modes::BattleMode mode);
    // Missions and MissionsHard share one count; 0 for any mode without one, Bramble Siege too.
    int32_t GetTotalGamesForMode(Modes::BattleMode mode) const;
    int32_t GetTotalGames() const;
    int64_t GetArenaAttackAt() const;

private:
    int32_t* Counter(Modes::BattleMode mode) const;

    SaveData::LevelAnalyticsSaveData* saveData_ = nullptr;
    std::shared_ptr<ICommandTimeManager> commandTime_;
    // The modes call progression back, so the Bramble Siege service is found when first used.
    std::optional<Core::ServiceLocation::LazyService<BrambleSiegeService>> brambleSiege_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::LevelAnalyticsManager, "Meta.Managers.LevelAnalyticsManager")
