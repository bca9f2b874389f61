/*
 * Defines the reward kinds and a reward line that is described in two ways. Serialize() hands the
 * line to an encoder with the kind as text from MatchRewardTypeName(), while Fields() exposes the
 * same four members for JSON with the kind as the enum itself. A change to the enum therefore has
 * to reach the name table as well.
 */
#pragma once
// One reward line of a battle result.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "records/RecordJson.h"
#include "records/serialization/IEncodable.h"
#include "records/serialization/IEncoder.h"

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

// The member's name; a value outside the enum gives its decimal text, as the hash expects.
inline std::string MatchRewardTypeName(MatchRewardType type) {
    // Indexed by the enum's numeric value, so the order must follow the enum without gaps: 5 gives
    // "OnlineRating". A new kind needs a name at its own index.
    static constexpr std::array<std::string_view, 9> names = {
        "None",      "TroopsChest",  "Money",     "HeroChest",           "Crystals",
        "OnlineRating", "HuntMedal", "BattlePassPoints", "BattlePassArenaPoints"};
    const auto raw = static_cast<int32_t>(type);
    // Guards the array access at both ends: 8 is the last index, while 9 and -1 fall through and
    // give "9" and "-1".
    if (raw >= 0 && static_cast<size_t>(raw) < names.size()) {
        return std::string(names[static_cast<size_t>(raw)]);
    }
    return std::to_string(raw);
}

struct MatchReward : ET::Shared::Logic::Utils::Serialization::IEncodable {
    // The member has the same name as its type and hides it inside the struct, hence the Modes::
    // qualifier.
    Modes::MatchRewardType MatchRewardType = Modes::MatchRewardType::None;
    int32_t Count = 0;
    bool NeedWin = false;
    std::string ResourceBundleSpriteKey;

    MatchReward() = default;
    // A struct with virtual functions is not an aggregate, so setting the values in one expression
    // needs this constructor.
    MatchReward(Modes::MatchRewardType matchRewardType, int32_t count, bool needWin,
                std::string resourceBundleSpriteKey)
        : MatchRewardType(matchRewardType),
          Count(count),
          NeedWin(needWin),
          ResourceBundleSpriteKey(std::move(resourceBundleSpriteKey)) {}

    void Serialize(ET::Shared::Logic::Utils::Serialization::IEncoder& encoder) const override {
        encoder.Encode("MatchRewardType", MatchRewardTypeName(MatchRewardType));
        encoder.Encode("Count", Count);
        encoder.Encode("NeedWin", NeedWin);
        encoder.Encode("ResourceBundleSpriteKey", ResourceBundleSpriteKey);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("MatchRewardType", &MatchReward::MatchRewardType),
                               Field("Count", &MatchReward::Count), Field("NeedWin", &MatchReward::NeedWin),
                               Field("ResourceBundleSpriteKey", &MatchReward::ResourceBundleSpriteKey));
    }
};

}  // namespace Meta::Modes
