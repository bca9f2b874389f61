/*
 * Turns mail replies into letter values in two steps, since a letter has no members that could be
 * filled one after another. An Args struct collects the constructor parameters by name through its
 * Fields(), then Make() passes them to the letter's constructor by position. The ConstructorArgs
 * specialisations link each letter type to its Args struct, and they have to be seen before
 * anything reads that letter. Missing strings become empty ones on the way, while missing reward
 * maps become null pointers. The list reply holds the finished letters, and the new mail reply is
 * a plain record with a rule of its own for its count.
 */
#pragma once
// The replies of the mail. The letters are immutable values, read through their constructors.
// Read by Reader::Read; see client/net/ResponseReader.h for the rules.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/net/ResponseReader.h"
#include "records/modes/MailData.h"

namespace Client::Net::Letters {

// Turns an optional map into a shared pointer to a const copy. An unset optional gives null, but a
// map that is present and empty gives a valid pointer to an empty map, so users of a letter must
// treat these as two cases.
inline Meta::Modes::MailRewardMapPtr Shared(const std::optional<Meta::Modes::MailRewardMap>& map) {
    // The map is copied, not moved, because the source is const. The letter thus owns its data and
    // stays valid when the Args struct is destroyed.
    return map ? std::make_shared<const Meta::Modes::MailRewardMap>(*map) : nullptr;
}

// The parameters of the MailStandard constructor, under their own names.
struct MailStandardArgs {
    // The lower case names follow the constructor parameters, unlike the capitalised names in the
    // list reply at the end. Unset strings stay unset up to Make(), where the letter receives an
    // empty string, so a letter without an id cannot be recognised later except by that.
    std::optional<std::string> mailId;
    int64_t createAt = 0;
    int64_t expireAt = 0;
    // Starts as false, so a letter whose flag was not filled counts as one with its reward still
    // to collect.
    bool isRewardGathered = false;
    // The four reward maps are separate optionals, and any subset can be set. Each becomes its own
    // pointer, so null has to be checked per kind.
    std::optional<Meta::Modes::MailRewardMap> rewardCurrency;
    std::optional<Meta::Modes::MailRewardMap> rewardSquad;
    std::optional<Meta::Modes::MailRewardMap> rewardHero;
    std::optional<Meta::Modes::MailRewardMap> rewardChest;
    std::optional<std::string> iconId;
    std::optional<std::string> text;
    std::optional<std::string> header;

    // Const and without side effects: the Args struct stays unchanged, and each call builds a new
    // letter with its own copies of the maps.
    Meta::Modes::MailStandard Make() const {
        // The arguments go by position, and neighbours share a type: two times, four map pointers,
        // three strings. Swapping two of them compiles and yields a wrong letter, so check this
        // order against the constructor whenever either changes.
        return Meta::Modes::MailStandard(mailId.value_or(""), createAt, expireAt, isRewardGathered,
                                         Letters::Shared(rewardCurrency), Letters::Shared(rewardSquad),
                                         Letters::Shared(rewardHero), Letters::Shared(rewardChest),
                                         iconId.value_or(""), text.value_or(""), header.value_or(""));
    }

    // The order of the pairs need not match the constructor, because a value is bound to a member
    // here and to a position only in Make(). A new constructor parameter needs three edits: the
    // member, its pair and the argument.
    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("mailId", &MailStandardArgs::mailId),
                               Reader::Field("createAt", &MailStandardArgs::createAt),
                               Reader::Field("expireAt", &MailStandardArgs::expireAt),
                               Reader::Field("isRewardGathered", &MailStandardArgs::isRewardGathered),
                               Reader::Field("rewardCurrency", &MailStandardArgs::rewardCurrency),
                               Reader::Field("rewardSquad", &MailStandardArgs::rewardSquad),
                               Reader::Field("rewardHero", &MailStandardArgs::rewardHero),
                               Reader::Field("rewardChest", &MailStandardArgs::rewardChest),
                               Reader::Field("iconId", &MailStandardArgs::iconId),
                               Reader::Field("text", &MailStandardArgs::text),
                               Reader::Field("header", &MailStandardArgs::header));
    }
};

// The parameters of the MailTournament constructor, under their own names.
struct MailTournamentArgs {
    std::optional<std::string> mailId;
    int64_t createAt = 0;
    int64_t expireAt = 0;
    bool isRewardGathered = false;
    std::optional<Meta::Modes::MailRewardMap> rewardCurrency;
    std::optional<Meta::Modes::MailRewardMap> rewardSquad;
    std::optional<Meta::Modes::MailRewardMap> rewardHero;
    std::optional<Meta::Modes::MailRewardMap> rewardChest;
    // The dates of the tournament, not of the letter; createAt and expireAt above belong to the
    // letter. All four are int64_t, so the compiler cannot tell them apart.
    int64_t dateStart = 0;
    int64_t dateEnd = 0;
    int32_t place = 0;
    int32_t seasonNumber = 0;
    int32_t tournamentDay = 0;

    Meta::Modes::MailTournament Make() const {
        // Place, season number and tournament day close the list, three int32_t in a row.
        // MailArena takes the season number before the place, so do not copy the tail from one
        // Make() to the other.
        return Meta::Modes::MailTournament(mailId.value_or(""), createAt, expireAt, isRewardGathered,
                                           Letters::Shared(rewardCurrency), Letters::Shared(rewardSquad),
                                           Letters::Shared(rewardHero), Letters::Shared(rewardChest),
                                           dateStart, dateEnd, place, seasonNumber, tournamentDay);
    }

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("mailId", &MailTournamentArgs::mailId),
                               Reader::Field("createAt", &MailTournamentArgs::createAt),
                               Reader::Field("expireAt", &MailTournamentArgs::expireAt),
                               Reader::Field("isRewardGathered", &MailTournamentArgs::isRewardGathered),
                               Reader::Field("rewardCurrency", &MailTournamentArgs::rewardCurrency),
                               Reader::Field("rewardSquad", &MailTournamentArgs::rewardSquad),
                               Reader::Field("rewardHero", &MailTournamentArgs::rewardHero),
                               Reader::Field("rewardChest", &MailTournamentArgs::rewardChest),
                               Reader::Field("dateStart", &MailTournamentArgs::dateStart),
                               Reader::Field("dateEnd", &MailTournamentArgs::dateEnd),
                               Reader::Field("place", &MailTournamentArgs::place),
                               Reader::Field("seasonNumber", &MailTournamentArgs::seasonNumber),
                               Reader::Field("tournamentDay", &MailTournamentArgs::tournamentDay));
    }
};

// The parameters of the MailArena constructor, under their own names.
struct MailArenaArgs {
    std::optional<std::string> mailId;
    // The arena, boss and race letters use letterCreateAt and letterExpireAt, where the standard
    // and tournament letters have createAt and expireAt. The names are matched as text, so a pair
    // copied between the two groups would miss its value.
    int64_t letterCreateAt = 0;
    int64_t letterExpireAt = 0;
    bool isRewardGathered = false;
    // Rewards are split by what earned them, rank or points, and not by currency, squad, hero and
    // chest as in the standard, tournament and boss letters. Each of the two can be unset on its
    // own and then becomes null.
    std::optional<Meta::Modes::MailRewardMap> rankReward;
    std::optional<Meta::Modes::MailRewardMap> pointsReward;
    int64_t seasonStartAt = 0;
    int64_t seasonFinishAt = 0;
    int32_t seasonNumber = 0;
    std::optional<std::string> leagueId;
    int32_t place = 0;
    std::optional<std::string> seasonKey;
    // Both point values default to 0, so a threshold that was not filled is reached by any score
    // of 0 or more. Code comparing against it should keep that in mind.
    int32_t maxPoints = 0;
    int32_t rewardPointsThreshold = 0;

    Meta::Modes::MailArena Make() const {
        // The strings leagueId and seasonKey sit between the numbers, with the season number
        // before the league and the place after it. The last two arguments are both int32_t, first
        // the maximum and then the threshold.
        return Meta::Modes::MailArena(mailId.value_or(""), letterCreateAt, letterExpireAt, isRewardGathered,
                                      Letters::Shared(rankReward), Letters::Shared(pointsReward),
                                      seasonStartAt, seasonFinishAt, seasonNumber, leagueId.value_or(""),
                                      place, seasonKey.value_or(""), maxPoints, rewardPointsThreshold);
    }

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("mailId", &MailArenaArgs::mailId),
                               Reader::Field("letterCreateAt", &MailArenaArgs::letterCreateAt),
                               Reader::Field("letterExpireAt", &MailArenaArgs::letterExpireAt),
                               Reader::Field("isRewardGathered", &MailArenaArgs::isRewardGathered),
                               Reader::Field("rankReward", &MailArenaArgs::rankReward),
                               Reader::Field("pointsReward", &MailArenaArgs::pointsReward),
                               Reader::Field("seasonStartAt", &MailArenaArgs::seasonStartAt),
                               Reader::Field("seasonFinishAt", &MailArenaArgs::seasonFinishAt),
                               Reader::Field("seasonNumber", &MailArenaArgs::seasonNumber),
                               Reader::Field("leagueId", &MailArenaArgs::leagueId),
                               Reader::Field("place", &MailArenaArgs::place),
                               Reader::Field("seasonKey", &MailArenaArgs::seasonKey),
                               Reader::Field("maxPoints", &MailArenaArgs::maxPoints),
                               Reader::Field("rewardPointsThreshold", &MailArenaArgs::rewardPointsThreshold));
    }
};

// The parameters of the MailBoss constructor, under their own names.
struct MailBossArgs {
    std::optional<std::string> mailId;
    int64_t letterCreateAt = 0;
    int64_t letterExpireAt = 0;
    bool isRewardGathered = false;
    std::optional<Meta::Modes::MailRewardMap> rewardCurrency;
    std::optional<Meta::Modes::MailRewardMap> rewardSquad;
    std::optional<Meta::Modes::MailRewardMap> rewardHero;
    std::optional<Meta::Modes::MailRewardMap> rewardChest;
    // The season's own span, kept apart from the life of the letter, which is given by
    // letterCreateAt and letterExpireAt.
    int64_t seasonStartAt = 0;
    int64_t seasonFinishAt = 0;
    int32_t place = 0;
    int32_t seasonNumber = 0;
    std::optional<std::string> bossId;

    Meta::Modes::MailBoss Make() const {
        // Here the place comes before the season number, as for the tournament and opposite to the
        // arena. Both are int32_t, so a mix-up shows only in the displayed letter.
        return Meta::Modes::MailBoss(mailId.value_or(""), letterCreateAt, letterExpireAt, isRewardGathered,
                                     Letters::Shared(rewardCurrency), Letters::Shared(rewardSquad),
                                     Letters::Shared(rewardHero), Letters::Shared(rewardChest), seasonStartAt,
                                     seasonFinishAt, place, seasonNumber, bossId.value_or(""));
    }

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("mailId", &MailBossArgs::mailId),
                               Reader::Field("letterCreateAt", &MailBossArgs::letterCreateAt),
                               Reader::Field("letterExpireAt", &MailBossArgs::letterExpireAt),
                               Reader::Field("isRewardGathered", &MailBossArgs::isRewardGathered),
                               Reader::Field("rewardCurrency", &MailBossArgs::rewardCurrency),
                               Reader::Field("rewardSquad", &MailBossArgs::rewardSquad),
                               Reader::Field("rewardHero", &MailBossArgs::rewardHero),
                               Reader::Field("rewardChest", &MailBossArgs::rewardChest),
                               Reader::Field("seasonStartAt", &MailBossArgs::seasonStartAt),
                               Reader::Field("seasonFinishAt", &MailBossArgs::seasonFinishAt),
                               Reader::Field("place", &MailBossArgs::place),
                               Reader::Field("seasonNumber", &MailBossArgs::seasonNumber),
                               Reader::Field("bossId", &MailBossArgs::bossId));
    }
};

// The parameters of the MailRace constructor, under their own names.
struct MailRaceArgs {
    std::optional<std::string> mailId;
    int64_t letterCreateAt = 0;
    int64_t letterExpireAt = 0;
    bool isRewardGathered = false;
    // Two places of the same type, local first. An unfilled place is 0, which cannot be told from
    // a 0 that was sent.
    int32_t placeLocal = 0;
    int32_t placeGlobal = 0;
    std::optional<std::string> raceConfigId;
    std::optional<std::string> raceId;
    // This letter has no reward maps; it names its rewards by id instead, so Shared() is not used
    // for it. The global id is declared first, although the places above start with the local one.
    std::optional<std::string> globalLeagueRewardId;
    std::optional<std::string> localLeagueRewardId;

    Meta::Modes::MailRace Make() const {
        // Watch the changing order: the places go local then global, the reward ids global then
        // local. Making them uniform here without changing the constructor would swap the two
        // rewards.
        return Meta::Modes::MailRace(mailId.value_or(""), letterCreateAt, letterExpireAt, isRewardGathered,
                                     placeLocal, placeGlobal, raceConfigId.value_or(""), raceId.value_or(""),
                                     globalLeagueRewardId.value_or(""), localLeagueRewardId.value_or(""));
    }

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("mailId", &MailRaceArgs::mailId),
                               Reader::Field("letterCreateAt", &MailRaceArgs::letterCreateAt),
                               Reader::Field("letterExpireAt", &MailRaceArgs::letterExpireAt),
                               Reader::Field("isRewardGathered", &MailRaceArgs::isRewardGathered),
                               Reader::Field("placeLocal", &MailRaceArgs::placeLocal),
                               Reader::Field("placeGlobal", &MailRaceArgs::placeGlobal),
                               Reader::Field("raceConfigId", &MailRaceArgs::raceConfigId),
                               Reader::Field("raceId", &MailRaceArgs::raceId),
                               Reader::Field("globalLeagueRewardId", &MailRaceArgs::globalLeagueRewardId),
                               Reader::Field("localLeagueRewardId", &MailRaceArgs::localLeagueRewardId));
    }
};

}  // namespace Client::Net::Letters

// Written at global scope because a specialisation has to be declared in a namespace that encloses
// the template, and Letters does not. It must also come before the first use that would
// instantiate the primary template for this letter type.
template <>
struct Client::Net::Reader::ConstructorArgs<Meta::Modes::MailStandard> {
    using Type = Client::Net::Letters::MailStandardArgs;
};
template <>
struct Client::Net::Reader::ConstructorArgs<Meta::Modes::MailTournament> {
    using Type = Client::Net::Letters::MailTournamentArgs;
};
template <>
struct Client::Net::Reader::ConstructorArgs<Meta::Modes::MailArena> {
    using Type = Client::Net::Letters::MailArenaArgs;
};
template <>
struct Client::Net::Reader::ConstructorArgs<Meta::Modes::MailBoss> {
    using Type = Client::Net::Letters::MailBossArgs;
};
// A new kind of letter needs the same set: an Args struct with Fields() and Make(), a
// specialisation like this one, and a vector in the list reply below.
template <>
struct Client::Net::Reader::ConstructorArgs<Meta::Modes::MailRace> {
    using Type = Client::Net::Letters::MailRaceArgs;
};

namespace Client::Net {

// "MailListResponse": the player's letters by kind.
struct NetGetMailListResponse {
    // One vector per kind, because the letter types are unrelated as far as this record goes. Any
    // of them may be unset, so code that counts or merges the letters has to check the five
    // optionals one by one.
    std::optional<std::vector<Meta::Modes::MailStandard>> StandardLetters;
    std::optional<std::vector<Meta::Modes::MailArena>> ArenaLetters;
    std::optional<std::vector<Meta::Modes::MailTournament>> TournamentLetters;
    std::optional<std::vector<Meta::Modes::MailBoss>> BossLetters;
    std::optional<std::vector<Meta::Modes::MailRace>> RaceLetters;

    // Only the lists are named here. What a letter contains is described by its Args struct, so a
    // change to a letter leaves this function alone.
    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("StandardLetters", &NetGetMailListResponse::StandardLetters),
                               Reader::Field("ArenaLetters", &NetGetMailListResponse::ArenaLetters),
                               Reader::Field("TournamentLetters", &NetGetMailListResponse::TournamentLetters),
                               Reader::Field("BossLetters", &NetGetMailListResponse::BossLetters),
                               Reader::Field("RaceLetters", &NetGetMailListResponse::RaceLetters));
    }
};

// "NewMailResponse": new letters have arrived. A count of 0 (or none) is stored as 1.
struct NetNewMailResponse {
    // Starts at 1 and not at 0, so a record that never receives a count already obeys the rule of
    // the constructor.
    int32_t Count = 1;

    // Has to be declared, since the constructor below would otherwise suppress the default one,
    // and a record filled member by member must first be created empty.
    NetNewMailResponse() = default;
    // Only 0 is replaced: 0 becomes 1, 5 stays 5, and a negative count such as -2 passes
    // unchanged. AfterRead() sends the filled Count through here again; repeating it changes
    // nothing more, as the result is never 0.
    explicit NetNewMailResponse(int32_t count) : Count(count == 0 ? 1 : count) {}

    // The constructor's rule, for a record filled member by member.
    void AfterRead() { *this = NetNewMailResponse(Count); }

    static constexpr auto Fields() {
        return std::make_tuple(Reader::Field("Count", &NetNewMailResponse::Count));
    }
};

}  // namespace Client::Net

// Only the two replies are named here. The Args structs are passing helpers for building letters
// and have no entry.
EMBER_TYPE_NAME(Client::Net::NetGetMailListResponse, "Client.Net.NetGetMailListResponse")
EMBER_TYPE_NAME(Client::Net::NetNewMailResponse, "Client.Net.NetNewMailResponse")
