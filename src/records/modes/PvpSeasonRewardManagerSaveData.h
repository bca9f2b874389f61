/*
 * Records arena season rewards in three layers: a section holds a history of seasons, and each
 * season holds two lists of currency amounts, one for the league and one for points. Each list has
 * its own taken flag, and the two HasRewards...ToGather() methods combine list and flag to tell
 * whether a claim is still open. Every layer passes its members to an encoder in Serialize() and
 * names the same members for JSON in Fields(), so a new member belongs in both.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "records/RecordJson.h"
#include "records/core/AbstractSaveData.h"

namespace Meta::Managers::SaveData::Pvp {

// One currency amount of an arena season reward.
struct PvpSeasonRewardAmountDto : ET::Shared::Logic::Utils::Serialization::IEncodable {
    std::string CurrencyId;
    int32_t Amount = 0;

    // Declared because the constructor below suppresses the implicit one.
    PvpSeasonRewardAmountDto() = default;
    PvpSeasonRewardAmountDto(std::string currencyId, int32_t amount)
        : CurrencyId(std::move(currencyId)), Amount(amount) {}

    void Serialize(ET::Shared::Logic::Utils::Serialization::IEncoder& encoder) const override {
        encoder.Encode("CurrencyId", CurrencyId);
        encoder.Encode("Amount", Amount);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        return std::make_tuple(Field("CurrencyId", &PvpSeasonRewardAmountDto::CurrencyId),
                               Field("Amount", &PvpSeasonRewardAmountDto::Amount));
    }
};

// The end rewards of one arena season as the server reported them.
struct PvpSeasonRewardDto : ET::Shared::Logic::Utils::Serialization::IEncodable {
    std::string SeasonKey;
    int32_t SeasonNumber = 0;
    int64_t StartAt = 0;
    int64_t EndAt = 0;
    int32_t GlobalLeaderboardPlace = 0;
    int32_t MaxPoints = 0;
    std::string LeagueId;
    int32_t RewardPointsThreshold = 0;
    // Null in a file means none.
    std::optional<std::vector<PvpSeasonRewardAmountDto>> RewardsLeague;
    // Like the league list, null and empty both mean there is nothing to claim.
    std::optional<std::vector<PvpSeasonRewardAmountDto>> RewardsPoints;
    // One flag for each list, so either can be claimed while the other still waits. The amounts
    // need not be erased after a claim, because the flag alone closes it.
    bool RewardTakenLeague = false;
    bool RewardTakenPoints = false;
    std::string Signature;

    // False for a null list, an empty list or one already taken. With one amount and the flag
    // unset it is true; once RewardTakenLeague is set it turns false although the amount is still
    // there. The has_value() test guards the dereference after it.
    bool HasRewardsLeagueToGather() const {
        return RewardsLeague.has_value() && !RewardsLeague->empty() && !RewardTakenLeague;
    }
    // Looks only at the points list and its flag: two point amounts not yet taken give true even
    // when RewardTakenLeague is set.
    bool HasRewardsPointsToGather() const {
        return RewardsPoints.has_value() && !RewardsPoints->empty() && !RewardTakenPoints;
    }

    void Serialize(ET::Shared::Logic::Utils::Serialization::IEncoder& encoder) const override {
        encoder.Encode("SeasonKey", SeasonKey);
        encoder.Encode("SeasonNumber", SeasonNumber);
        encoder.Encode("StartAt", StartAt);
        encoder.Encode("EndAt", EndAt);
        encoder.Encode("GlobalLeaderboardPlace", GlobalLeaderboardPlace);
        encoder.Encode("MaxPoints", MaxPoints);
        encoder.Encode("LeagueId", LeagueId);
        encoder.Encode("RewardPointsThreshold", RewardPointsThreshold);
        // Both lists go in as optionals, so null and empty reach the encoder as different values
        // although the gather checks treat them alike.
        encoder.EncodeList("RewardsLeague", RewardsLeague);
        encoder.EncodeList("RewardsPoints", RewardsPoints);
        // The flags are encoded too, so claiming a reward changes what the encoder receives for
        // the season.
        encoder.Encode("RewardTakenLeague", RewardTakenLeague);
        encoder.Encode("RewardTakenPoints", RewardTakenPoints);
        encoder.Encode("Signature", Signature);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        using D = PvpSeasonRewardDto;
        // The names are the members' own. The end time is "EndAt" here but "FinishAt" in
        // MailRewardsMetaLegacy, so the two records' JSON names do not match up one to one.
        return std::make_tuple(Field("SeasonKey", &D::SeasonKey), Field("SeasonNumber", &D::SeasonNumber),
                               Field("StartAt", &D::StartAt), Field("EndAt", &D::EndAt),
                               Field("GlobalLeaderboardPlace", &D::GlobalLeaderboardPlace),
                               Field("MaxPoints", &D::MaxPoints), Field("LeagueId", &D::LeagueId),
                               Field("RewardPointsThreshold", &D::RewardPointsThreshold),
                               Field("RewardsLeague", &D::RewardsLeague), Field("RewardsPoints", &D::RewardsPoints),
                               Field("RewardTakenLeague", &D::RewardTakenLeague),
                               Field("RewardTakenPoints", &D::RewardTakenPoints), Field("Signature", &D::Signature));
    }
};

// Save section "pvpSeasonRewards": the arena seasons' end rewards and the last rewarded battle.
class PvpSeasonRewardManagerSaveData : public AbstractSaveData {
public:
    static constexpr std::string_view SavableName = "pvpSeasonRewards";
    static constexpr std::string_view DefaultSavablePath = "SaveData/pvpSeasonRewards";
    // The path constant repeats the section name as text, so renaming the section means editing
    // both constants above.
    static constexpr SaveDataEntryAttribute SaveDataEntry{SavableName, DefaultSavablePath, true};

    int32_t LastRequestedSeason = 0;
    // Holds the seasons by value. Growing the vector may move them, so a pointer or reference to
    // an entry must not be kept across an insertion.
    std::vector<PvpSeasonRewardDto> History;
    int64_t LastBattleRewardsTimestamp = 0;

    void Serialize(IEncoder& encoder) const override {
        encoder.Encode("LastRequestedSeason", LastRequestedSeason);
        // Hands over the whole history, so a flag changed in any season also changes what this
        // section encodes.
        encoder.EncodeList("History", History);
        encoder.Encode("LastBattleRewardsTimestamp", LastBattleRewardsTimestamp);
    }

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        using D = PvpSeasonRewardManagerSaveData;
        return std::make_tuple(Field("LastRequestedSeason", &D::LastRequestedSeason),
                               Field("History", &D::History),
                               Field("LastBattleRewardsTimestamp", &D::LastBattleRewardsTimestamp));
    }
};

}  // namespace Meta::Managers::SaveData::Pvp

// Stands outside the namespaces and therefore names the class in full. The dotted text is a
// separate literal and does not follow a rename of the class.
EMBER_TYPE_NAME(Meta::Managers::SaveData::Pvp::PvpSeasonRewardManagerSaveData,
                "Meta.Managers.SaveData.Pvp.PvpSeasonRewardManagerSaveData")
