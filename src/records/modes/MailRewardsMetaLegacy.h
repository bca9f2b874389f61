/*
 * Holds one older-form season claim as plain data, with equality and a table of JSON names, and no
 * logic of its own. An object starts at defaults or comes from one of three constructors: one
 * takes all values, one a boss season, one an arena season. Whatever the chosen constructor
 * doesn't take stays at its member initialiser, so a boss claim has no season key and an arena
 * claim no boss id. Fields() then pairs each member with its JSON name.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "records/RecordJson.h"
#include "records/modes/MailData.h"

namespace Meta::Modes {

// The season a mail claim pays in the older form: an arena or a boss season, at defaults for a
// race letter.
struct MailRewardsMetaLegacy {
    int32_t SeasonNumber = 0;
    // Unset after the boss constructor. The arena constructor takes a plain string, so there the
    // key is set even when the text is empty.
    std::optional<std::string> SeasonKey;
    int64_t StartAt = 0;
    int64_t FinishAt = 0;
    int32_t Place = 0;
    std::optional<std::string> BossId;
    int32_t MaxPoints = 0;
    std::optional<std::string> LeagueId;
    int32_t RewardPointsThreshold = 0;
    std::optional<MailRewardMap> CurrencyLeague;
    std::optional<MailRewardMap> CurrencyPoints;

    // Has to be declared, since the constructors below suppress the implicit one.
    MailRewardsMetaLegacy() = default;
    // Parameters follow the member order. Several neighbours share a type, such as startAt and
    // finishAt, so swapped arguments still compile.
    MailRewardsMetaLegacy(int32_t seasonNumber, std::optional<std::string> seasonKey, int64_t startAt,
                          int64_t finishAt, int32_t place, std::optional<std::string> bossId,
                          int32_t maxPoints, std::optional<std::string> leagueId,
                          int32_t rewardPointsThreshold, std::optional<MailRewardMap> currencyLeague,
                          std::optional<MailRewardMap> currencyPoints)
        : SeasonNumber(seasonNumber),
          SeasonKey(std::move(seasonKey)),
          StartAt(startAt),
          FinishAt(finishAt),
          Place(place),
          BossId(std::move(bossId)),
          MaxPoints(maxPoints),
          LeagueId(std::move(leagueId)),
          RewardPointsThreshold(rewardPointsThreshold),
          CurrencyLeague(std::move(currencyLeague)),
          CurrencyPoints(std::move(currencyPoints)) {}

    // A boss season; the rest stays at defaults.
    MailRewardsMetaLegacy(int32_t seasonNumber, std::string bossId, int64_t startAt, int64_t finishAt,
                          int32_t place)
        : SeasonNumber(seasonNumber),
          StartAt(startAt),
          FinishAt(finishAt),
          Place(place),
          BossId(std::move(bossId)) {}

    // An arena season; the boss id stays at its default.
    MailRewardsMetaLegacy(int32_t seasonNumber, std::string seasonKey, int64_t startAt, int64_t finishAt,
                          int32_t place, int32_t maxPoints, std::string leagueId,
                          int32_t rewardPointsThreshold, std::optional<MailRewardMap> currencyLeague,
                          std::optional<MailRewardMap> currencyPoints)
        : SeasonNumber(seasonNumber),
          SeasonKey(std::move(seasonKey)),
          StartAt(startAt),
          FinishAt(finishAt),
          Place(place),
          MaxPoints(maxPoints),
          LeagueId(std::move(leagueId)),
          RewardPointsThreshold(rewardPointsThreshold),
          CurrencyLeague(std::move(currencyLeague)),
          CurrencyPoints(std::move(currencyPoints)) {}

    // Compares member by member. An unset map and a set but empty map are unequal, as are an unset
    // key and an empty one.
    friend bool operator==(const MailRewardsMetaLegacy&, const MailRewardsMetaLegacy&) = default;

    static constexpr auto Fields() {
        using Meta::Records::Json::Field;
        using D = MailRewardsMetaLegacy;
        // A new member needs its own entry here; equality picks it up without one.
        return std::make_tuple(
            Field("SeasonNumber", &D::SeasonNumber), Field("SeasonKey", &D::SeasonKey),
            Field("StartAt", &D::StartAt), Field("FinishAt", &D::FinishAt), Field("Place", &D::Place),
            Field("BossId", &D::BossId), Field("MaxPoints", &D::MaxPoints), Field("LeagueId", &D::LeagueId),
            Field("RewardPointsThreshold", &D::RewardPointsThreshold),
            Field("CurrencyLeague", &D::CurrencyLeague), Field("CurrencyPoints", &D::CurrencyPoints));
    }
};

}  // namespace Meta::Modes
