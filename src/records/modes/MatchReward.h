#pragma once
// One reward line of a battle result (plain data).

#include <cstdint>
#include <string>

namespace Meta::Modes {

enum class MatchRewardType : int32_t {
    None = 0,
    TroopsChest = 1,
    Money = 2,
    HeroChest = 3,
    Crystals = 4,
    OnlineRating = 5,
    HuntMedal = 6,
    BattlePassPoints = 7,
    BattlePassArenaPoints = 8,
};

struct MatchReward {
    Modes::MatchRewardType MatchRewardType = Modes::MatchRewardType::None;
    int32_t Count = 0;
    bool NeedWin = false;
    std::string ResourceBundleSpriteKey;
};

}  // namespace Meta::Modes
