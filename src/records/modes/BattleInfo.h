#pragma once
// The battle input record: what a battle is built from on the device, on the server and in
// the regression runner. Plain data; its JSON text is the one form in which a battle is
// stored, sent and replayed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "base/Exceptions.h"
#include "math/JsonSerializer.h"
#include "records/modes/BattleMode.h"
#include "records/modes/PvpFormationSquad.h"

namespace Meta::Modes {

struct BattleInfo {
    // The server's signed token for an arena battle, a fixed label for local ones. Never log it.
    std::optional<std::string> BattleToken;
    BattleMode Mode = BattleMode::None;
    int32_t Seed = 0;
    // Unix seconds.
    int64_t BattleStartTime = 0;
    bool IsVip = false;
    std::optional<std::string> LocationKey;
    int32_t PlayerLevel = 0;
    std::optional<PvpFormationSquad> PlayerSquad;
    std::optional<std::string> LibraryFloorKey;
    int32_t CampaignLevel = 0;
    std::optional<std::string> MissionsLevelKey;
    std::optional<std::string> BossId;
    std::optional<PvpFormationSquad> ArenaEnemySquad;
    int32_t PlayerArmyPower = 0;
    std::optional<std::string> AutoTestKey;

    friend bool operator==(const BattleInfo&, const BattleInfo&) = default;

    // All fifteen keys in declaration order, nulls written out.
    std::string ToJsonString() const { return JsonConverters::JsonSerializer({}).Serialize(*this); }

    // Keys match ignoring letter case; missing keys keep their defaults. Malformed text fails
    // with FormatException.
    static BattleInfo FromJsonString(std::string_view json) {
        return JsonConverters::JsonSerializer({}).Deserialize<BattleInfo>(json);
    }

    // Read-back of a record's text for the server. A record without a player formation fails
    // with FormatException.
    static std::string GetPlayerFormation(std::string_view serializedBattleInfo) {
        return RequiredPlayerSquad(FromJsonString(serializedBattleInfo)).SerializedString();
    }
    static int32_t GetPlayerPower(std::string_view serializedBattleInfo) {
        return FromJsonString(serializedBattleInfo).PlayerArmyPower;
    }
    // (formation text, its hash, army power).
    static std::tuple<std::string, int32_t, int32_t> GetPlayerFormationInfo(std::string_view serializedBattleInfo) {
        const BattleInfo info = FromJsonString(serializedBattleInfo);
        const PvpFormationSquad& squad = RequiredPlayerSquad(info);
        return {squad.SerializedString(), squad.CalculateHash(), info.PlayerArmyPower};
    }

    static constexpr auto JsonMembers() {
        using JsonConverters::Member;
        return std::make_tuple(
            Member("BattleToken", &BattleInfo::BattleToken), Member("Mode", &BattleInfo::Mode),
            Member("Seed", &BattleInfo::Seed), Member("BattleStartTime", &BattleInfo::BattleStartTime),
            Member("IsVip", &BattleInfo::IsVip), Member("LocationKey", &BattleInfo::LocationKey),
            Member("PlayerLevel", &BattleInfo::PlayerLevel), Member("PlayerSquad", &BattleInfo::PlayerSquad),
            Member("LibraryFloorKey", &BattleInfo::LibraryFloorKey),
            Member("CampaignLevel", &BattleInfo::CampaignLevel),
            Member("MissionsLevelKey", &BattleInfo::MissionsLevelKey), Member("BossId", &BattleInfo::BossId),
            Member("ArenaEnemySquad", &BattleInfo::ArenaEnemySquad),
            Member("PlayerArmyPower", &BattleInfo::PlayerArmyPower), Member("AutoTestKey", &BattleInfo::AutoTestKey));
    }

private:
    static const PvpFormationSquad& RequiredPlayerSquad(const BattleInfo& info) {
        if (!info.PlayerSquad.has_value()) {
            throw Ember::FormatException("The battle record has no player formation");
        }
        return *info.PlayerSquad;
    }
};

}  // namespace Meta::Modes
