/*
 * Builds the texts, reward records and share requests for arena, boss and race letters, and the
 * chat lines for letters that were shared. MailClientWrapperService creates one wrapper per kind
 * in Initialize and later picks one by the letter's data type or the message's type string. The
 * wrappers keep no state per letter: they combine the fields of the record passed in with config
 * rows, the player's nickname and localized templates. Config rows are looked up at each call,
 * while the reward managers and the share service are fetched once, in the wrappers' constructors.
 */
#include "client/features/mail/MailClientWrappers.h"

#include <utility>

#include "base/Format.h"
#include "client/util/Localization.h"
#include "client/util/format/TimeUtils.h"
#include "config/IConfigManager.h"
#include "config/LocalizationConfig.h"
#include "config/battle/BossConfig.h"
#include "config/economy/PvpLeagueConfig.h"
#include "config/economy/RaceConfig.h"
#include "meta/army/ProfileManager.h"
#include "meta/modes/BossRewardsManager.h"
#include "meta/modes/PvpRewardManager.h"
#include "platform/Device.h"
#include "platform/ui/RichText.h"

namespace Client {
namespace {

using Meta::Modes::MailArena;
using Meta::Modes::MailBoss;
using Meta::Modes::MailRace;
using Meta::Modes::MailRewardMap;
using Meta::Modes::MailRewardMapPtr;
using Meta::Modes::MailRewardsMeta;
using Meta::Modes::MailRewardsMetaLegacy;

// Inserted as it stands where a league or boss row is missing; it does not go through
// localization.
constexpr const char* Unknown = "unknown";

// The table's text for the key, else the English fallback in square brackets; then filled.
template <typename... Args>
std::string Localized(const std::string& key, const std::string& fallback, const Args&... args) {
    // Translation and fallback are filled from the same argument list, so the placeholder numbers
    // in both must follow the order of the arguments at the call site.
    return Ember::Format(Localization::Get(key, Localization::Wrap(fallback)), args...);
}

std::string Nickname(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    const auto profile = locator.GetInstance<Meta::Managers::ProfileManager>();
    // Escaped because the name ends up inside rich text, where markup in a nickname would
    // otherwise take effect. Without a profile or a nickname the result is empty, and the letter
    // greets nobody by name.
    return Platform::RichText::Escape(profile ? profile->Nickname().value_or("") : std::string());
}

std::string SeasonStart(int64_t seasonStartAt) {
    // The date follows the culture of the device's installed interface, so it may be written in
    // another style than the text around it.
    return DateTimeHelper::ToShortDateString(DateTimeHelper::GetTime(seasonStartAt),
                                             Platform::Device::InstalledUICulture());
}

std::string ColoredPlace(int32_t place) {
    // Place 3 becomes "<color=#FCEAC9>3</color>". The '#' belongs to this template, so the colour
    // constant must not bring its own.
    return Ember::Format("<color=#{0}>{1}</color>", MailClientWrapConstants::ColorPlace, place);
}

// Gives the reward record its own copy of the map. A null pointer stays "no map" and does not turn
// into an empty one, so the two cases remain distinguishable.
std::optional<MailRewardMap> Copy(const MailRewardMapPtr& map) {
    return map ? std::optional<MailRewardMap>(*map) : std::nullopt;
}

Model::Configs::IConfigManager& Configs(Meta::Core::ServiceLocation::IServiceLocator& locator) {
    // The manager must be registered with the locator. The shared pointer ends with this
    // statement, so the reference relies on the manager being kept alive by another owner.
    return *locator.GetInstance<Model::Configs::IConfigManager>();
}

const Model::Configs::PvpLeagueConfig* League(Meta::Core::ServiceLocation::IServiceLocator& locator,
                                              const std::string& leagueId) {
    const auto* table = Configs(locator).PvpLeagueTable();
    Model::Configs::PvpLeagueConfig* row = nullptr;
    // A table that is not there and an unknown id both give null, so callers have a single case to
    // test. The row still belongs to the table and must not be deleted.
    return table != nullptr && table->TryGetValue(leagueId, row) ? row : nullptr;
}

const Model::Configs::RaceConfig* Race(Meta::Core::ServiceLocation::IServiceLocator& locator,
                                       const std::string& raceConfigId) {
    const auto* table = Configs(locator).RaceTable();
    Model::Configs::RaceConfig* row = nullptr;
    // Works like League: null stands for a missing table as well as for an unknown race id.
    return table != nullptr && table->TryGetValue(raceConfigId, row) ? row : nullptr;
}

std::string LeagueTitle(const Model::Configs::PvpLeagueConfig& league) {
    // The row stores a localization key rather than the finished title, so the text depends on the
    // language in use.
    return Localization::Get(league.Title_Localized().value_or(""));
}

std::string RaceName(const Model::Configs::RaceConfig& race) {
    const auto* name = race.NameRef();
    // A row without a name reference gives an empty name, which is different from a missing row:
    // callers handle that before they get here.
    return name != nullptr ? name->Value() : std::string();
}

}  // namespace

IMailDataClientWrap::~IMailDataClientWrap() = default;
IClanChatShareMailMessageClientWrap::~IClanChatShareMailMessageClientWrap() = default;

// ---- arena letters

MailDataClientWrapArena::MailDataClientWrapArena(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator)
    : locator_(serviceLocator),
      pvpRewardManager_(serviceLocator.GetInstance<Meta::Managers::PvpRewardManager>()),
      clanChatMessageService_(serviceLocator.GetInstance<Net::IClanChatMailShareService>()) {}

MailDataClientWrapArena::~MailDataClientWrapArena() = default;

std::string MailDataClientWrapArena::GetLeagueName(const std::string& leagueId) const {
    const auto* league = League(locator_, leagueId);
    return league != nullptr ? LeagueTitle(*league) : std::string(Unknown);
}

std::string MailDataClientWrapArena::GetHeader(const MailArena& mailData) const {
    return Localized("caption_mail_header_arena_format", "arena season {0} rewards", mailData.SeasonNumber());
}

std::vector<std::string> MailDataClientWrapArena::GetBody(const MailArena& mailData) const {
    // A single text block. The arguments are numbered in call order, 0 for the nickname up to 5
    // for the result, and the place is passed twice, as {1} and as {5}, because the template shows
    // it in two spots. Inserting an argument shifts the later numbers in the template and its
    // translations.
    return {Localized("mail_generic_body_arena_format",
                      "Congratulations {0}!\n\nYou reached {1} place in current season\n\nSeason: {2}\n"
                      "Season start: {3}\nLeague: {4}\nResult: {5}",
                      Nickname(locator_), mailData.Place(), mailData.SeasonNumber(),
                      SeasonStart(mailData.SeasonStartAt()), GetLeagueName(mailData.LeagueId()), mailData.Place())};
}

std::string MailDataClientWrapArena::GetSeasonForAnalytics(const MailArena& mailData) const {
    return std::to_string(mailData.SeasonNumber());
}

MailDataClientWrapRewardStatus MailDataClientWrapArena::IsLegacyRewardGathered(const MailArena& mailData) const {
    // Skip means there is nothing to say about this season, either because the manager is absent
    // or because it has no entry under the season key. The entry check comes first so that a
    // season without an entry is not reported as gathered.
    if (!pvpRewardManager_ || !pvpRewardManager_->HasEntry(mailData.SeasonKey())) {
        return MailDataClientWrapRewardStatus::Skip;
    }
    // A reward still held by the manager means the player has not collected it; an entry with none
    // left counts as gathered.
    return pvpRewardManager_->AnyReward(mailData.SeasonKey()) ? MailDataClientWrapRewardStatus::NotGathered
                                                              : MailDataClientWrapRewardStatus::Gathered;
}

MailRewardsMeta MailDataClientWrapArena::CreateRewards(const MailArena& mailData) const {
    // Rank and points rewards are merged into one currency map by adding amounts under equal keys.
    // With rank {a: 100} and points {a: 50, b: 5} the first pass stores a = 100, and the second
    // raises it to 150 and adds b = 5.
    MailRewardMap currency;
    for (const auto* part : {mailData.RankReward().get(), mailData.PointsReward().get()}) {
        // Either part may be missing. If both are, the record still receives a currency map, an
        // empty one, whereas the squad, hero and chest maps stay absent when the letter has none.
        if (part == nullptr) continue;
        for (const auto& [key, amount] : *part) {
            int32_t current = 0;
            if (currency.TryGetValue(key, current)) {
                // The key was already stored, so the sum replaces the old amount; writing the
                // amount alone would lose the earlier part.
                currency.SetItem(key, current + amount);
            } else {
                currency.Add(key, amount);
            }
        }
    }
    return MailRewardsMeta(std::move(currency), Copy(mailData.DataRewardSquad()), Copy(mailData.DataRewardHero()),
                           Copy(mailData.DataRewardChest()));
}

MailRewardsMetaLegacy MailDataClientWrapArena::CreateRewardsLegacy(const MailArena& mailData) const {
    // The legacy record keeps the rank and points rewards apart, where CreateRewards sums them,
    // and carries the season data along with them. The arguments are positional and several are
    // numbers, so their order needs care when the record changes.
    return MailRewardsMetaLegacy(mailData.SeasonNumber(), mailData.SeasonKey(), mailData.SeasonStartAt(),
                                 mailData.SeasonFinishAt(), mailData.Place(), mailData.MaxPoints(),
                                 mailData.LeagueId(), mailData.RewardPointsThreshold(), Copy(mailData.RankReward()),
                                 Copy(mailData.PointsReward()));
}

Tasks::Task<std::string> MailDataClientWrapArena::ShareRequest(const MailArena& mailData) {
    // The id is copied into the coroutine before the await, and the letter, which is held by
    // reference, is not read again afterwards.
    std::string mailId = mailData.MailId();
    const auto response = co_await clanChatMessageService_->SendMailArenaSeasonShareAsync(std::move(mailId));
    // A response without a message id yields an empty string, so callers should test for that
    // before using the id.
    co_return response.MessageId.value_or("");
}

// ---- boss letters

MailDataClientWrapBoss::MailDataClientWrapBoss(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator)
    : locator_(serviceLocator),
      bossRewardsManager_(serviceLocator.GetInstance<Meta::Managers::BossRewardsManager>()),
      clanChatMessageService_(serviceLocator.GetInstance<Net::IClanChatMailShareService>()) {}

MailDataClientWrapBoss::~MailDataClientWrapBoss() = default;

std::string MailDataClientWrapBoss::GetBossName(const std::string& bossId) const {
    const auto* table = Configs(locator_).BossTable();
    Model::Configs::BossConfig* row = nullptr;
    // A missing table, an unknown id and a null row all end in "unknown". A row that exists but
    // has no description gives an empty string below instead.
    if (table == nullptr || !table->TryGetValue(bossId, row) || row == nullptr) return Unknown;
    const auto* description = row->DescriptionRef();
    return description != nullptr ? description->Value() : std::string();
}

std::string MailDataClientWrapBoss::GetHeader(const MailBoss& mailData) const {
    return Localized("caption_mail_header_boss_format", "boss season {0} rewards", mailData.SeasonNumber());
}

std::vector<std::string> MailDataClientWrapBoss::GetBody(const MailBoss& mailData) const {
    // Laid out like the arena letter, but with the boss name as {3}, directly after the season
    // number, and no league. The place again fills two slots, {1} and {5}.
    return {Localized("mail_generic_body_boss_format",
                      "Congratulations {0}!\n\nYou reached {1} place in current season\n\nSeason: {2} {3}\n"
                      "Season start: {4}\nResult: {5}",
                      Nickname(locator_), mailData.Place(), mailData.SeasonNumber(), GetBossName(mailData.BossId()),
                      SeasonStart(mailData.SeasonStartAt()), mailData.Place())};
}

std::string MailDataClientWrapBoss::GetSeasonForAnalytics(const MailBoss& mailData) const {
    return std::to_string(mailData.SeasonNumber());
}

MailDataClientWrapRewardStatus MailDataClientWrapBoss::IsLegacyRewardGathered(const MailBoss& mailData) const {
    // As with arena letters, no manager or no entry for the season means Skip; here the lookup
    // goes by season number and not by season key.
    if (!bossRewardsManager_ || !bossRewardsManager_->HasEventEntry(mailData.SeasonNumber())) {
        return MailDataClientWrapRewardStatus::Skip;
    }
    // The test runs the opposite way to the arena one: true from the manager means gathered here,
    // while true there means a reward is still waiting.
    return bossRewardsManager_->IsEventCompleted(mailData.SeasonNumber()) ? MailDataClientWrapRewardStatus::Gathered
                                                                          : MailDataClientWrapRewardStatus::NotGathered;
}

MailRewardsMeta MailDataClientWrapBoss::CreateRewards(const MailBoss& mailData) const {
    // The four maps are copied one to one without merging, so a boss letter with no currency
    // passes on an absent map, not an empty one.
    return MailRewardsMeta(Copy(mailData.RewardCurrency()), Copy(mailData.RewardSquad()), Copy(mailData.RewardHero()),
                           Copy(mailData.RewardChest()));
}

MailRewardsMetaLegacy MailDataClientWrapBoss::CreateRewardsLegacy(const MailBoss& mailData) const {
    // Unlike the arena record, this one takes no reward maps: it consists of the season, the boss,
    // the dates and the place.
    return MailRewardsMetaLegacy(mailData.SeasonNumber(), mailData.BossId(), mailData.SeasonStartAt(),
                                 mailData.SeasonFinishAt(), mailData.Place());
}

Tasks::Task<std::string> MailDataClientWrapBoss::ShareRequest(const MailBoss& mailData) {
    // Same flow as the arena share, through the boss request of the chat service; an absent id
    // again becomes an empty string.
    std::string mailId = mailData.MailId();
    const auto response = co_await clanChatMessageService_->SendMailBossSeasonShareAsync(std::move(mailId));
    co_return response.MessageId.value_or("");
}

// ---- race letters

MailDataClientWrapRace::MailDataClientWrapRace(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator)
    : locator_(serviceLocator),
      configManager_(serviceLocator.GetInstance<Model::Configs::IConfigManager>()),
      clanChatMessageService_(serviceLocator.GetInstance<Net::IClanChatMailShareService>()) {}

MailDataClientWrapRace::~MailDataClientWrapRace() = default;

std::string MailDataClientWrapRace::GetHeader(const MailRace& mailData) const {
    const auto* race = Race(locator_, mailData.RaceConfigId());
    // Without the race's row there is no name to put in the header, so the header is empty; league
    // and boss names fall back to "unknown" instead.
    if (race == nullptr) return {};
    return Localized("caption_mail_header_race_format", "{0} rewards", RaceName(*race));
}

std::vector<std::string> MailDataClientWrapRace::GetBody(const MailRace& mailData) const {
    // Two separate entries, each with its own localization key: the place in the local group
    // first, then the global one. Arena and boss bodies have one entry, so callers must not assume
    // a fixed length.
    return {Localized("mail_generic_body_race_1_format", "Dear {0}!\n\nYou reached {1} place in local group",
                      Nickname(locator_), mailData.PlaceLocal()),
            Localized("mail_generic_body_race_2_format", "Also {0} place in global group", mailData.PlaceGlobal())};
}

// Races are identified by a string id, so analytics receives that id where arena and boss letters
// report a season number.
std::string MailDataClientWrapRace::GetSeasonForAnalytics(const MailRace& mailData) const { return mailData.RaceId(); }

MailDataClientWrapRewardStatus MailDataClientWrapRace::IsLegacyRewardGathered(const MailRace&) const {
    // No manager is asked about races, so the answer does not depend on the letter.
    return MailDataClientWrapRewardStatus::Skip;
}

MailRewardsMeta MailDataClientWrapRace::CreateRewards(const MailRace&) const {
    // Race rewards cannot be built from the letter. Code that reaches this through GetWrapper has
    // to treat race letters separately or be ready for the exception.
    throw Ember::NotImplementedException("Required to use rewards from ServerConfig");
}

MailRewardsMetaLegacy MailDataClientWrapRace::CreateRewardsLegacy(const MailRace&) const {
    throw Ember::NotImplementedException("Required to use rewards from ServerConfig");
}

Tasks::Task<std::string> MailDataClientWrapRace::ShareRequest(const MailRace& mailData) {
    // Follows the same pattern as the arena and boss shares: copy the id, await the race request,
    // return the message id or an empty string.
    std::string mailId = mailData.MailId();
    const auto response = co_await clanChatMessageService_->SendMailRaceSeasonShareAsync(std::move(mailId));
    co_return response.MessageId.value_or("");
}

// ---- chat shares

ClanChatShareMailClientWrapArena::ClanChatShareMailClientWrapArena(
    Meta::Core::ServiceLocation::IServiceLocator& serviceLocator)
    : locator_(serviceLocator) {}
ClanChatShareMailClientWrapArena::~ClanChatShareMailClientWrapArena() = default;
ClanChatShareMailClientWrapBoss::~ClanChatShareMailClientWrapBoss() = default;
ClanChatShareMailClientWrapRace::ClanChatShareMailClientWrapRace(
    Meta::Core::ServiceLocation::IServiceLocator& serviceLocator)
    : locator_(serviceLocator) {}
ClanChatShareMailClientWrapRace::~ClanChatShareMailClientWrapRace() = default;

std::string ClanChatShareMailClientWrapArena::GetBody(const Net::IClanChatShareMailArenaContent& message,
                                                      const std::string& username) const {
    const auto* league = League(locator_, message.ShareLeagueId());
    // An unknown league leaves the chat line empty, although the letter itself would show
    // "unknown" for the same league.
    if (league == nullptr) return {};
    // The name is escaped so that markup typed into it shows as text, while ColoredPlace adds
    // markup on purpose and must stay unescaped. For Ann, place 3, league Gold and season 12, the
    // fallback reads "Ann reached 3 place in Gold Season Arena 12", with the 3 coloured.
    return Localized("mail_generic_body_chat_arena_format", "{0} reached {1} place in {2} Season Arena {3}",
                     Platform::RichText::Escape(username), ColoredPlace(message.SharePlace()), LeagueTitle(*league),
                     message.ShareSeasonNumber());
}

std::string ClanChatShareMailClientWrapBoss::GetBody(const Net::IClanChatShareMailBossContent& message,
                                                     const std::string& username) const {
    // All values come from the message or the sender's name, with no config row involved, so this
    // line has no empty case like the arena and race ones.
    return Localized("mail_generic_body_chat_boss_format", "{0} reached Place {1} in Season Boss {2}",
                     Platform::RichText::Escape(username), ColoredPlace(message.SharePlace()),
                     message.ShareSeasonNumber());
}

std::string ClanChatShareMailClientWrapRace::GetBody(const Net::IClanChatShareMailRaceContent& message,
                                                     const std::string& username) const {
    const auto* race = Race(locator_, message.ShareRaceConfigId());
    // The event name is part of the sentence, so without the race's row there is no text at all.
    if (race == nullptr) return {};
    // The place shown is the global one; the letter's own body lists the local and the global
    // place.
    return Localized("mail_generic_body_chat_race_format", "{0} reached {1} place at Global Rating in {2} event!",
                     Platform::RichText::Escape(username), ColoredPlace(message.SharePlaceGlobal()), RaceName(*race));
}

// ---- the service

MailClientWrapperService::MailClientWrapperService() = default;
MailClientWrapperService::~MailClientWrapperService() = default;

// The letter wrappers fetch their managers and the chat service while being constructed, so those
// services must be available from the locator by now; one registered later is not picked up. Most
// wrappers also keep a reference to the locator, which therefore has to outlive this service.
// Running Initialize again replaces the wrappers and invalidates references handed out before.
void MailClientWrapperService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    arena_ = std::make_unique<MailDataClientWrapArena>(serviceLocator);
    boss_ = std::make_unique<MailDataClientWrapBoss>(serviceLocator);
    race_ = std::make_unique<MailDataClientWrapRace>(serviceLocator);
    chatArena_ = std::make_unique<ClanChatShareMailClientWrapArena>(serviceLocator);
    chatBoss_ = std::make_unique<ClanChatShareMailClientWrapBoss>();
    chatRace_ = std::make_unique<ClanChatShareMailClientWrapRace>(serviceLocator);
}

// Returns a reference to a wrapper this service owns, shared by all letters of that kind, so
// callers must not keep it beyond the service's lifetime.
IMailDataClientWrap& MailClientWrapperService::GetWrapper(const Meta::Modes::IMailData& mailData) const {
    switch (mailData.DataType()) {
        case Meta::Modes::MailDataType::Arena:
            return *arena_;
        case Meta::Modes::MailDataType::Boss:
            return *boss_;
        case Meta::Modes::MailDataType::Race:
            return *race_;
        case Meta::Modes::MailDataType::None:
            throw Ember::NotImplementedException("MailDataType.None in not supported");
    }
    // Reached for a number outside the known kinds, such as one cast from foreign data. None is a
    // known value and has its own exception above.
    throw Ember::ArgumentOutOfRangeException("DataType", std::to_string(static_cast<int32_t>(mailData.DataType())),
                                             "Specified argument was out of the range of valid values.");
}

const IClanChatShareMailMessageClientWrap& MailClientWrapperService::GetChatWrapper(
    const Net::IClanChatShareMailContent& message) const {
    // The type string alone selects the wrapper, by exact, case-sensitive comparison. The wrapper
    // then casts the message to its own content type, so string and object must agree, or GetBody
    // throws an InvalidCastException.
    const std::string_view type = message.ShareMessageType();
    if (type == "SeasonArena") return *chatArena_;
    if (type == "SeasonBoss") return *chatBoss_;
    if (type == "SeasonRace") return *chatRace_;
    throw Ember::ArgumentOutOfRangeException("MessageType", std::string(type),
                                             "Specified argument was out of the range of valid values.");
}

}  // namespace Client
