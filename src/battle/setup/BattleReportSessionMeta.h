#pragma once
// One side's label in a battle report. The client's report service makes one per side, sets
// the player's from the profile and lets the mode's report starter fill in the rest.

#include <cstdint>
#include <optional>
#include <string>

#include "battle/setup/BattleReportSessionPlayer.h"
#include "records/modes/BattleMode.h"
#include "records/modes/MissionsDifficultyMode.h"
#include "records/modes/PvpFormationSquad.h"

namespace Battle {

class BattleReportSessionMeta {
public:
    explicit BattleReportSessionMeta(Meta::Modes::BattleMode battleMode) : battleMode_(battleMode) {}

    Meta::Modes::BattleMode BattleMode() const { return battleMode_; }
    std::optional<BattleReportSessionPlayer> Player;
    int32_t CampaignLevel = 0;
    std::optional<std::string> BossId;
    int32_t FloorLevel = 0;
    Meta::Modes::MissionsDifficultyMode MissionsDifficultyMode = Meta::Modes::MissionsDifficultyMode::Normal;
    std::optional<Meta::Modes::PvpFormationSquad> PvpFormationSquad;
    int32_t HeroLevel = 0;

private:
    Meta::Modes::BattleMode battleMode_;
};

}  // namespace Battle
