/*
 * Defines five kinds of letter behind one interface, IMailData, which exposes the id, times,
 * gathered flag, four reward maps and a sort key. Code that treats letters alike works through the
 * interface; code that needs a kind's own details calls Cast to get a typed copy. Copies share the
 * reward maps through pointers to const, so copying a letter does not copy its maps. DataType does
 * not separate every kind, and a race letter's rewards do not appear in its maps, so use Cast for
 * the first and AnyRewards for the second.
 */
#pragma once
// The player's letters as the server lists them. Each kind is a small immutable value; its
// reward maps are shared read-only, so a letter can be read from any thread.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "records/modes/MailDataType.h"

namespace Meta::Modes {

// Config key to count: currency, troop level, hero or reward chest keys.
using MailRewardMap = ::Battle::Utils::OrderedCollections::OrderedDictionary<std::string, int32_t>;
// Null where the server sent no map.
using MailRewardMapPtr = std::shared_ptr<const MailRewardMap>;

// The common view of a letter. Getters that return references point into the letter or to a shared
// static map; copy the string or pointer to keep it after the letter is gone.
class IMailData {
public:
    // Virtual, so a letter can be deleted through a pointer to this interface.
    virtual ~IMailData() = default;

    virtual const std::string& DataMailId() const = 0;
    // A coarse label: standard and tournament letters both report None. To tell those two apart,
    // test the concrete class.
    virtual MailDataType DataType() const = 0;
    virtual int64_t DataLetterCreateAt() const = 0;
    // The letter is expired once the current time is not below this.
    virtual int64_t DataLetterExpireAt() const = 0;
    // Fixed at construction; there is no setter, so a letter gathered later needs a new object to
    // show it.
    virtual bool DataIsRewardGathered() const = 0;
    // This and the next three getters can return null for a tournament letter, so test the pointer
    // before using the map.
    virtual const MailRewardMapPtr& DataRewardCurrency() const = 0;
    virtual const MailRewardMapPtr& DataRewardSquad() const = 0;
    virtual const MailRewardMapPtr& DataRewardHero() const = 0;
    virtual const MailRewardMapPtr& DataRewardChest() const = 0;
    // Secondary sort key of the inbox.
    virtual int64_t TimeOrder() const = 0;

protected:
    // Protected, as are the copy operations, so only the concrete kinds use them. Assigning one
    // letter to another through IMailData references does not compile, which prevents a copy that
    // would silently leave the derived fields out.
    IMailData() = default;
    IMailData(const IMailData&) = default;
    IMailData& operator=(const IMailData&) = default;
};

// A letter that brings its own icon, header and text. It has no season, so it gives a constant
// sort key.
class MailStandard final : public IMailData {
public:
    // Any of the four maps may be null; the constructor replaces it with an empty map.
    MailStandard(std::string mailId, int64_t createAt, int64_t expireAt, bool isRewardGathered,
                 MailRewardMapPtr rewardCurrency, MailRewardMapPtr rewardSquad, MailRewardMapPtr rewardHero,
                 MailRewardMapPtr rewardChest, std::string iconId, std::string text, std::string header);

    const std::string& IconId() const { return iconId_; }
    const std::string& Text() const { return text_; }
    const std::string& Header() const { return header_; }

    const std::string& DataMailId() const override { return mailId_; }
    // The same value as MailTournament, so this alone does not identify a standard letter.
    MailDataType DataType() const override { return MailDataType::None; }
    int64_t DataLetterCreateAt() const override { return createAt_; }
    int64_t DataLetterExpireAt() const override { return expireAt_; }
    bool DataIsRewardGathered() const override { return isRewardGathered_; }
    const MailRewardMapPtr& DataRewardCurrency() const override { return rewardCurrency_; }
    const MailRewardMapPtr& DataRewardSquad() const override { return rewardSquad_; }
    const MailRewardMapPtr& DataRewardHero() const override { return rewardHero_; }
    const MailRewardMapPtr& DataRewardChest() const override { return rewardChest_; }
    // Standard letters tie with each other and with tournament letters on this key, and sit below
    // the 0 of a race letter.
    int64_t TimeOrder() const override { return -1; }

private:
    std::string mailId_;
    int64_t createAt_;
    int64_t expireAt_;
    bool isRewardGathered_;
    // The four maps are non-null once constructed and are shared by copies of the letter.
    MailRewardMapPtr rewardCurrency_;
    MailRewardMapPtr rewardSquad_;
    MailRewardMapPtr rewardHero_;
    MailRewardMapPtr rewardChest_;
    std::string iconId_;
    std::string text_;
    std::string header_;
};

// Its reward maps are kept as given: a null map stays null.
class MailTournament final : public IMailData {
public:
    // Five arguments at the end have plain integer types, so swapped dates or numbers would still
    // compile; keep to the order given here.
    MailTournament(std::string mailId, int64_t createAt, int64_t expireAt, bool isRewardGathered,
                   MailRewardMapPtr rewardCurrency, MailRewardMapPtr rewardSquad, MailRewardMapPtr rewardHero,
                   MailRewardMapPtr rewardChest, int64_t dateStart, int64_t dateEnd, int32_t place,
                   int32_t seasonNumber, int32_t tournamentDay);

    int64_t DateStart() const { return dateStart_; }
    int64_t DateEnd() const { return dateEnd_; }
    int32_t Place() const { return place_; }
    int32_t SeasonNumber() const { return seasonNumber_; }
    int32_t TournamentDay() const { return tournamentDay_; }

    const std::string& DataMailId() const override { return mailId_; }
    // No separate enumerator is used for tournaments; MailDataTypeName therefore gives "None" for
    // this kind as well.
    MailDataType DataType() const override { return MailDataType::None; }
    int64_t DataLetterCreateAt() const override { return createAt_; }
    int64_t DataLetterExpireAt() const override { return expireAt_; }
    bool DataIsRewardGathered() const override { return isRewardGathered_; }
    // May be null, unlike in the other four kinds. AnyRewards tolerates that, but a direct
    // dereference does not.
    const MailRewardMapPtr& DataRewardCurrency() const override { return rewardCurrency_; }
    const MailRewardMapPtr& DataRewardSquad() const override { return rewardSquad_; }
    const MailRewardMapPtr& DataRewardHero() const override { return rewardHero_; }
    const MailRewardMapPtr& DataRewardChest() const override { return rewardChest_; }
    // A constant, although the letter has a start date: dateStart_ plays no part in this key.
    int64_t TimeOrder() const override { return -1; }

private:
    std::string mailId_;
    int64_t createAt_;
    int64_t expireAt_;
    bool isRewardGathered_;
    MailRewardMapPtr rewardCurrency_;
    MailRewardMapPtr rewardSquad_;
    MailRewardMapPtr rewardHero_;
    MailRewardMapPtr rewardChest_;
    int64_t dateStart_;
    int64_t dateEnd_;
    int32_t place_;
    int32_t seasonNumber_;
    int32_t tournamentDay_;
};

// Its currency is the rank reward and the points reward merged (rank keys first, amounts of
// one currency added); it carries no units or chests.
class MailArena final : public IMailData {
public:
    // Takes the two reward parts, not the total; a null part counts as empty. The total is
    // computed once and kept.
    MailArena(std::string mailId, int64_t letterCreateAt, int64_t letterExpireAt, bool isRewardGathered,
              MailRewardMapPtr rankReward, MailRewardMapPtr pointsReward, int64_t seasonStartAt,
              int64_t seasonFinishAt, int32_t seasonNumber, std::string leagueId, int32_t place,
              std::string seasonKey, int32_t maxPoints, int32_t rewardPointsThreshold);

    int32_t MaxPoints() const { return maxPoints_; }
    int32_t RewardPointsThreshold() const { return rewardPointsThreshold_; }
    const std::string& MailId() const { return mailId_; }
    int64_t LetterCreateAt() const { return letterCreateAt_; }
    int64_t LetterExpireAt() const { return letterExpireAt_; }
    bool IsRewardGathered() const { return isRewardGathered_; }
    // A part of what DataRewardCurrency returns. Granting this or PointsReward in addition to the
    // merged map would count the amounts twice.
    const MailRewardMapPtr& RankReward() const { return rankReward_; }
    const MailRewardMapPtr& PointsReward() const { return pointsReward_; }
    int64_t SeasonStartAt() const { return seasonStartAt_; }
    int64_t SeasonFinishAt() const { return seasonFinishAt_; }
    int32_t SeasonNumber() const { return seasonNumber_; }
    const std::string& LeagueId() const { return leagueId_; }
    int32_t Place() const { return place_; }
    const std::string& SeasonKey() const { return seasonKey_; }

    const std::string& DataMailId() const override { return mailId_; }
    // Only this class reports Arena among the five kinds, so here the label does identify the
    // class.
    MailDataType DataType() const override { return MailDataType::Arena; }
    int64_t DataLetterCreateAt() const override { return letterCreateAt_; }
    int64_t DataLetterExpireAt() const override { return letterExpireAt_; }
    bool DataIsRewardGathered() const override { return isRewardGathered_; }
    // Returns the merged map: a rank reward of 100 and a points reward of 50 in one currency read
    // as 150.
    const MailRewardMapPtr& DataRewardCurrency() const override { return rewardCurrency_; }
    // Defined in the source file, where the shared empty map lives; the result is empty but never
    // null.
    const MailRewardMapPtr& DataRewardSquad() const override;
    const MailRewardMapPtr& DataRewardHero() const override;
    const MailRewardMapPtr& DataRewardChest() const override;
    // Orders by season start rather than by the time the letter was created, so letters of one
    // season tie.
    int64_t TimeOrder() const override { return seasonStartAt_; }

private:
    std::string mailId_;
    int64_t letterCreateAt_;
    int64_t letterExpireAt_;
    bool isRewardGathered_;
    // Both parts must stay declared above rewardCurrency_, because the constructor reads them to
    // build it.
    MailRewardMapPtr rankReward_;
    MailRewardMapPtr pointsReward_;
    int64_t seasonStartAt_;
    int64_t seasonFinishAt_;
    int32_t seasonNumber_;
    std::string leagueId_;
    int32_t place_;
    std::string seasonKey_;
    int32_t maxPoints_;
    int32_t rewardPointsThreshold_;
    // Derived from the two parts at construction. All three are read-only afterwards, so the total
    // cannot drift from them.
    MailRewardMapPtr rewardCurrency_;
};

// A boss season letter, with all four reward maps, the place reached and the boss id. Its typed
// getters and the interface getters return the same members.
class MailBoss final : public IMailData {
public:
    // Null maps are accepted and become empty ones.
    MailBoss(std::string mailId, int64_t letterCreateAt, int64_t letterExpireAt, bool isRewardGathered,
             MailRewardMapPtr rewardCurrency, MailRewardMapPtr rewardSquad, MailRewardMapPtr rewardHero,
             MailRewardMapPtr rewardChest, int64_t seasonStartAt, int64_t seasonFinishAt, int32_t place,
             int32_t seasonNumber, std::string bossId);

    const std::string& MailId() const { return mailId_; }
    int64_t LetterCreateAt() const { return letterCreateAt_; }
    int64_t LetterExpireAt() const { return letterExpireAt_; }
    bool IsRewardGathered() const { return isRewardGathered_; }
    // The same pointer as DataRewardCurrency, not an additional reward; this also holds for the
    // three getters that follow.
    const MailRewardMapPtr& RewardCurrency() const { return rewardCurrency_; }
    const MailRewardMapPtr& RewardSquad() const { return rewardSquad_; }
    const MailRewardMapPtr& RewardHero() const { return rewardHero_; }
    const MailRewardMapPtr& RewardChest() const { return rewardChest_; }
    int64_t SeasonStartAt() const { return seasonStartAt_; }
    int64_t SeasonFinishAt() const { return seasonFinishAt_; }
    int32_t Place() const { return place_; }
    int32_t SeasonNumber() const { return seasonNumber_; }
    const std::string& BossId() const { return bossId_; }

    const std::string& DataMailId() const override { return mailId_; }
    MailDataType DataType() const override { return MailDataType::Boss; }
    int64_t DataLetterCreateAt() const override { return letterCreateAt_; }
    int64_t DataLetterExpireAt() const override { return letterExpireAt_; }
    bool DataIsRewardGathered() const override { return isRewardGathered_; }
    const MailRewardMapPtr& DataRewardCurrency() const override { return rewardCurrency_; }
    const MailRewardMapPtr& DataRewardSquad() const override { return rewardSquad_; }
    const MailRewardMapPtr& DataRewardHero() const override { return rewardHero_; }
    const MailRewardMapPtr& DataRewardChest() const override { return rewardChest_; }
    // The season start, as for arena letters, so both kinds compare on the same scale.
    int64_t TimeOrder() const override { return seasonStartAt_; }

private:
    std::string mailId_;
    int64_t letterCreateAt_;
    int64_t letterExpireAt_;
    bool isRewardGathered_;
    MailRewardMapPtr rewardCurrency_;
    MailRewardMapPtr rewardSquad_;
    MailRewardMapPtr rewardHero_;
    MailRewardMapPtr rewardChest_;
    int64_t seasonStartAt_;
    int64_t seasonFinishAt_;
    int32_t place_;
    int32_t seasonNumber_;
    std::string bossId_;
};

// A race letter names its rewards by reward ids; its reward maps are all empty.
class MailRace final : public IMailData {
public:
    // Two places, then four ids, all of matching types: the global reward id comes before the
    // local one, while the local place comes before the global one.
    MailRace(std::string mailId, int64_t letterCreateAt, int64_t letterExpireAt, bool isRewardGathered,
             int32_t placeLocal, int32_t placeGlobal, std::string raceConfigId, std::string raceId,
             std::string globalLeagueRewardId, std::string localLeagueRewardId);

    const std::string& MailId() const { return mailId_; }
    int64_t LetterCreateAt() const { return letterCreateAt_; }
    int64_t LetterExpireAt() const { return letterExpireAt_; }
    bool IsRewardGathered() const { return isRewardGathered_; }
    int32_t PlaceLocal() const { return placeLocal_; }
    int32_t PlaceGlobal() const { return placeGlobal_; }
    const std::string& RaceConfigId() const { return raceConfigId_; }
    const std::string& RaceId() const { return raceId_; }
    // Empty when there is no such reward. One non-empty id of the two is enough for AnyRewards:
    // with "" here and "r1" in the local id it returns true.
    const std::string& GlobalLeagueRewardId() const { return globalLeagueRewardId_; }
    const std::string& LocalLeagueRewardId() const { return localLeagueRewardId_; }

    const std::string& DataMailId() const override { return mailId_; }
    MailDataType DataType() const override { return MailDataType::Race; }
    int64_t DataLetterCreateAt() const override { return letterCreateAt_; }
    int64_t DataLetterExpireAt() const override { return letterExpireAt_; }
    bool DataIsRewardGathered() const override { return isRewardGathered_; }
    // Empty for all four getters, so code that sums maps must treat race letters separately
    // through the two reward ids.
    const MailRewardMapPtr& DataRewardCurrency() const override;
    const MailRewardMapPtr& DataRewardSquad() const override;
    const MailRewardMapPtr& DataRewardHero() const override;
    const MailRewardMapPtr& DataRewardChest() const override;
    // A constant: race letters tie with each other, one step above the -1 of standard and
    // tournament letters.
    int64_t TimeOrder() const override { return 0; }

private:
    std::string mailId_;
    int64_t letterCreateAt_;
    int64_t letterExpireAt_;
    bool isRewardGathered_;
    int32_t placeLocal_;
    int32_t placeGlobal_;
    std::string raceConfigId_;
    std::string raceId_;
    std::string globalLeagueRewardId_;
    std::string localLeagueRewardId_;
};

}  // namespace Meta::Modes

// Placed at global scope with fully qualified names. The strings are written by hand and do not
// follow a rename of the class.
EMBER_TYPE_NAME(Meta::Modes::MailStandard, "Meta.Modes.MailStandard")
EMBER_TYPE_NAME(Meta::Modes::MailTournament, "Meta.Modes.MailTournament")
EMBER_TYPE_NAME(Meta::Modes::MailArena, "Meta.Modes.MailArena")
EMBER_TYPE_NAME(Meta::Modes::MailBoss, "Meta.Modes.MailBoss")
EMBER_TYPE_NAME(Meta::Modes::MailRace, "Meta.Modes.MailRace")

namespace Meta::Modes::MailDataExtensions {

// Limits Cast to the five concrete kinds at compile time. IMailData itself is refused, and a new
// kind has to be added here before Cast accepts it.
template <class T>
concept MailKind = std::is_same_v<T, MailStandard> || std::is_same_v<T, MailTournament> ||
    std::is_same_v<T, MailArena> || std::is_same_v<T, MailBoss> || std::is_same_v<T, MailRace>;

// The letter as the requested kind, copied; another kind is an argument error.
template <MailKind T>
T Cast(const IMailData& mailData) {
    // The pointer form gives null on a mismatch instead of throwing std::bad_cast, which leaves
    // the choice of exception to this function. The check uses the real class, so it separates
    // standard from tournament letters.
    if (const auto* kind = dynamic_cast<const T*>(&mailData)) {
        // The copy has its own strings and shares the reward maps, so it stays valid after the
        // source letter is destroyed.
        return *kind;
    }
    // The message names the kind that was asked for, not the one the letter has.
    throw Ember::ArgumentException(
        Ember::Format("MailData is not {0}", std::string(Ember::ShortTypeName<T>())));
}

// A race letter has rewards when it names a reward id; any other when one of its maps holds something.
bool AnyRewards(const IMailData& mailData);

}  // namespace Meta::Modes::MailDataExtensions
