/*
 * Builds the letter kinds and answers whether a letter carries a reward. Constructors take strings
 * and maps by value and move them into place; for standard, arena and boss letters a null map
 * becomes an empty one on the way, while a tournament letter keeps its nulls. An arena letter also
 * merges its two rewards once, at construction, so later reads only return the stored result.
 * Kinds without a given reward map hand out one shared empty map, and AnyRewards copes with both
 * null and empty maps.
 */
#include "records/modes/MailData.h"

#include <string>
#include <utility>

namespace Meta::Modes {

namespace {

// One empty map for every letter that carries none of a kind.
const MailRewardMapPtr& SharedEmptyMap() {
    // A function-local static is built once, on first use, and that step is thread-safe in C++.
    // Getters can therefore return a reference to it that does not depend on the letter's
    // lifetime.
    static const MailRewardMapPtr empty = std::make_shared<const MailRewardMap>();
    return empty;
}

// Turns "no map" into an empty map, so the result can be dereferenced without a null check. A map
// that is present is passed on as the same object, not copied.
MailRewardMapPtr OrEmpty(MailRewardMapPtr map) {
    return map ? std::move(map) : std::make_shared<const MailRewardMap>();
}

// Adds two maps into a new one and leaves both inputs untouched. For example, {gold 5, gem 2} and
// {gold 3, key 1} give {gold 8, gem 2, key 1}. Two empty inputs give an empty map, not null.
MailRewardMapPtr Merge(const MailRewardMap& first, const MailRewardMap& second) {
    auto merged = std::make_shared<MailRewardMap>();
    // The order of this list decides the key order of the result: keys of the first map come
    // before those found only in the second.
    for (const auto* part : {&first, &second}) {
        for (const auto& [key, amount] : *part) {
            int32_t current = 0;
            // A key already present came from the first map, so its amount is raised instead of
            // being added as a second entry.
            if (merged->TryGetValue(key, current)) {
                merged->SetItem(key, current + amount);
            } else {
                merged->Add(key, amount);
            }
        }
    }
    // The map was mutable while being filled; the return type makes it read-only from here on.
    return merged;
}

// Counts entries, not amounts: a null or empty map gives false, but a map with a single key of
// amount 0 gives true.
bool Holds(const MailRewardMapPtr& map) {
    return map && map->Count() > 0;
}

}  // namespace

// The switch has no default, so a compiler can warn when a new enumerator lacks a case.
std::string MailDataTypeName(MailDataType type) {
    switch (type) {
        case MailDataType::None:
            return "None";
        case MailDataType::Arena:
            return "Arena";
        case MailDataType::Boss:
            return "Boss";
        case MailDataType::Race:
            return "Race";
    }
    // Reached for a value without a case above, which is then shown as its number: 42 would become
    // "42".
    return std::to_string(static_cast<int32_t>(type));
}

// Each map goes through OrEmpty, so the reward getters of a newly built letter never return null.
MailStandard::MailStandard(std::string mailId, int64_t createAt, int64_t expireAt, bool isRewardGathered,
                           MailRewardMapPtr rewardCurrency, MailRewardMapPtr rewardSquad,
                           MailRewardMapPtr rewardHero, MailRewardMapPtr rewardChest, std::string iconId,
                           std::string text, std::string header)
    : mailId_(std::move(mailId)),
      createAt_(createAt),
      expireAt_(expireAt),
      isRewardGathered_(isRewardGathered),
      rewardCurrency_(OrEmpty(std::move(rewardCurrency))),
      rewardSquad_(OrEmpty(std::move(rewardSquad))),
      rewardHero_(OrEmpty(std::move(rewardHero))),
      rewardChest_(OrEmpty(std::move(rewardChest))),
      iconId_(std::move(iconId)),
      text_(std::move(text)),
      header_(std::move(header)) {}

// The maps skip OrEmpty here, so readers of this kind must test for null before dereferencing.
MailTournament::MailTournament(std::string mailId, int64_t createAt, int64_t expireAt, bool isRewardGathered,
                               MailRewardMapPtr rewardCurrency, MailRewardMapPtr rewardSquad,
                               MailRewardMapPtr rewardHero, MailRewardMapPtr rewardChest, int64_t dateStart,
                               int64_t dateEnd, int32_t place, int32_t seasonNumber, int32_t tournamentDay)
    : mailId_(std::move(mailId)),
      createAt_(createAt),
      expireAt_(expireAt),
      isRewardGathered_(isRewardGathered),
      rewardCurrency_(std::move(rewardCurrency)),
      rewardSquad_(std::move(rewardSquad)),
      rewardHero_(std::move(rewardHero)),
      rewardChest_(std::move(rewardChest)),
      dateStart_(dateStart),
      dateEnd_(dateEnd),
      place_(place),
      seasonNumber_(seasonNumber),
      tournamentDay_(tournamentDay) {}

// Members are initialised in the order the class declares them, not in the order written here.
// Merge dereferences rankReward_ and pointsReward_, so both must stay declared before
// rewardCurrency_, and both need OrEmpty to be non-null by then.
MailArena::MailArena(std::string mailId, int64_t letterCreateAt, int64_t letterExpireAt,
                     bool isRewardGathered, MailRewardMapPtr rankReward, MailRewardMapPtr pointsReward,
                     int64_t seasonStartAt, int64_t seasonFinishAt, int32_t seasonNumber,
                     std::string leagueId, int32_t place, std::string seasonKey, int32_t maxPoints,
                     int32_t rewardPointsThreshold)
    : mailId_(std::move(mailId)),
      letterCreateAt_(letterCreateAt),
      letterExpireAt_(letterExpireAt),
      isRewardGathered_(isRewardGathered),
      rankReward_(OrEmpty(std::move(rankReward))),
      pointsReward_(OrEmpty(std::move(pointsReward))),
      seasonStartAt_(seasonStartAt),
      seasonFinishAt_(seasonFinishAt),
      seasonNumber_(seasonNumber),
      leagueId_(std::move(leagueId)),
      place_(place),
      seasonKey_(std::move(seasonKey)),
      maxPoints_(maxPoints),
      rewardPointsThreshold_(rewardPointsThreshold),
      rewardCurrency_(Merge(*rankReward_, *pointsReward_)) {}

// Arena rewards are currency only; this getter and the next two return an empty map rather than
// null.
const MailRewardMapPtr& MailArena::DataRewardSquad() const {
    return SharedEmptyMap();
}
const MailRewardMapPtr& MailArena::DataRewardHero() const {
    return SharedEmptyMap();
}
const MailRewardMapPtr& MailArena::DataRewardChest() const {
    return SharedEmptyMap();
}

// Normalises its four maps as MailStandard does, so null input is accepted for any of them.
MailBoss::MailBoss(std::string mailId, int64_t letterCreateAt, int64_t letterExpireAt, bool isRewardGathered,
                   MailRewardMapPtr rewardCurrency, MailRewardMapPtr rewardSquad, MailRewardMapPtr rewardHero,
                   MailRewardMapPtr rewardChest, int64_t seasonStartAt, int64_t seasonFinishAt, int32_t place,
                   int32_t seasonNumber, std::string bossId)
    : mailId_(std::move(mailId)),
      letterCreateAt_(letterCreateAt),
      letterExpireAt_(letterExpireAt),
      isRewardGathered_(isRewardGathered),
      rewardCurrency_(OrEmpty(std::move(rewardCurrency))),
      rewardSquad_(OrEmpty(std::move(rewardSquad))),
      rewardHero_(OrEmpty(std::move(rewardHero))),
      rewardChest_(OrEmpty(std::move(rewardChest))),
      seasonStartAt_(seasonStartAt),
      seasonFinishAt_(seasonFinishAt),
      place_(place),
      seasonNumber_(seasonNumber),
      bossId_(std::move(bossId)) {}

// Takes reward ids instead of maps; an empty id means no reward on that side, as AnyRewards reads
// it.
MailRace::MailRace(std::string mailId, int64_t letterCreateAt, int64_t letterExpireAt, bool isRewardGathered,
                   int32_t placeLocal, int32_t placeGlobal, std::string raceConfigId, std::string raceId,
                   std::string globalLeagueRewardId, std::string localLeagueRewardId)
    : mailId_(std::move(mailId)),
      letterCreateAt_(letterCreateAt),
      letterExpireAt_(letterExpireAt),
      isRewardGathered_(isRewardGathered),
      placeLocal_(placeLocal),
      placeGlobal_(placeGlobal),
      raceConfigId_(std::move(raceConfigId)),
      raceId_(std::move(raceId)),
      globalLeagueRewardId_(std::move(globalLeagueRewardId)),
      localLeagueRewardId_(std::move(localLeagueRewardId)) {}

// All four getters return the same empty map, so a loop over a race letter's maps finds nothing
// even when it has a reward.
const MailRewardMapPtr& MailRace::DataRewardCurrency() const {
    return SharedEmptyMap();
}
const MailRewardMapPtr& MailRace::DataRewardSquad() const {
    return SharedEmptyMap();
}
const MailRewardMapPtr& MailRace::DataRewardHero() const {
    return SharedEmptyMap();
}
const MailRewardMapPtr& MailRace::DataRewardChest() const {
    return SharedEmptyMap();
}

}  // namespace Meta::Modes

namespace Meta::Modes::MailDataExtensions {

// Says whether the letter names or holds a reward; it does not look at whether that reward was
// already gathered.
bool AnyRewards(const IMailData& mailData) {
    // Race letters must be handled first: their maps are empty, so the test below would report
    // false for them.
    if (const auto* race = dynamic_cast<const MailRace*>(&mailData)) {
        return !race->LocalLeagueRewardId().empty() || !race->GlobalLeagueRewardId().empty();
    }
    // One non-empty map is enough, and the tests stop at the first. Holds accepts the null maps a
    // tournament letter may return.
    return Holds(mailData.DataRewardCurrency()) || Holds(mailData.DataRewardSquad()) ||
           Holds(mailData.DataRewardHero()) || Holds(mailData.DataRewardChest());
}

}  // namespace Meta::Modes::MailDataExtensions
