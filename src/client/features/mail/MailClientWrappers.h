/*
 * Lets callers handle season letters and shared chat messages through two untyped interfaces,
 * while each letter kind is implemented against its own record type. A call takes a letter to
 * GetWrapper or a message to GetChatWrapper and then goes to the wrapper returned; the abstract
 * template in between checks the record's type, casts it and forwards to the typed overload of the
 * same name. MailClientWrapperService owns the wrappers and must be initialized before either
 * lookup. A new kind needs a wrapper class, a member in the service and a branch in the matching
 * lookup.
 */
#pragma once
// The client's texts of the season letters (arena, boss, race): header, body lines, the season
// named for analytics, the gathered state of older letters, the reward records of the gather
// command and the clan-chat share; and the one-line text of a shared letter in the chat.

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/net/ClanChatMailShare.h"
#include "records/modes/MailData.h"
#include "records/modes/MailRewardsMeta.h"
#include "records/modes/MailRewardsMetaLegacy.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {
class PvpRewardManager;
class BossRewardsManager;
class ProfileManager;
}  // namespace Meta::Managers
namespace Model::Configs {
class IConfigManager;
}

namespace Client {

// Skip is a third answer next to yes and no: no gathered state is known for the letter. Callers
// should not treat it as NotGathered.
enum class MailDataClientWrapRewardStatus : int32_t { Skip = 0, Gathered = 1, NotGathered = 2 };

// What callers see of a letter wrapper. The operations take the general letter type, but each
// wrapper accepts just its own kind and throws for another, so obtain the wrapper from GetWrapper
// with the same letter.
class IMailDataClientWrap {
public:
    virtual ~IMailDataClientWrap();
    virtual std::string GetHeader(const Meta::Modes::IMailData& mailData) const = 0;
    // The number of entries depends on the kind: one for arena and boss, two for race.
    virtual std::vector<std::string> GetBody(const Meta::Modes::IMailData& mailData) const = 0;
    virtual std::string GetSeasonForAnalytics(const Meta::Modes::IMailData& mailData) const = 0;
    virtual MailDataClientWrapRewardStatus IsLegacyRewardGathered(const Meta::Modes::IMailData& mailData) const = 0;
    // Not supported for every kind: the race wrapper throws NotImplementedException from this and
    // from CreateRewardsLegacy.
    virtual Meta::Modes::MailRewardsMeta CreateRewards(const Meta::Modes::IMailData& mailData) const = 0;
    virtual Meta::Modes::MailRewardsMetaLegacy CreateRewardsLegacy(const Meta::Modes::IMailData& mailData) const = 0;
    // The id of the chat message the share became.
    virtual Tasks::Task<std::string> ShareRequest(const Meta::Modes::IMailData& mailData) = 0;
};

// A letter of another kind than T is a failed conversion.
template <class T>
const T& CastMailRecord(const Meta::Modes::IMailData& mailData) {
    // The pointer form of dynamic_cast gives null on a mismatch, which lets the failure be
    // reported with the project's own exception type instead of std::bad_cast.
    if (const auto* record = dynamic_cast<const T*>(&mailData)) return *record;
    throw Ember::InvalidCastException("Specified cast is not valid.");
}

// Bridges the untyped interface and the typed wrappers. The public overrides are final, so the
// cast cannot be bypassed, and subclasses fill in the protected overloads that take T.
template <class T>
class AbstractMailDataClientWrap : public IMailDataClientWrap {
public:
    // Cast returns a const T&, for which the overload taking T is the better match, so the call
    // moves on to the typed version. If that overload were removed, the reference would convert
    // back to IMailData and the method would call itself without end. The forwarders below depend
    // on the same rule.
    std::string GetHeader(const Meta::Modes::IMailData& mailData) const final { return GetHeader(Cast(mailData)); }
    std::vector<std::string> GetBody(const Meta::Modes::IMailData& mailData) const final {
        return GetBody(Cast(mailData));
    }
    std::string GetSeasonForAnalytics(const Meta::Modes::IMailData& mailData) const final {
        return GetSeasonForAnalytics(Cast(mailData));
    }
    MailDataClientWrapRewardStatus IsLegacyRewardGathered(const Meta::Modes::IMailData& mailData) const final {
        return IsLegacyRewardGathered(Cast(mailData));
    }
    Meta::Modes::MailRewardsMeta CreateRewards(const Meta::Modes::IMailData& mailData) const final {
        return CreateRewards(Cast(mailData));
    }
    Meta::Modes::MailRewardsMetaLegacy CreateRewardsLegacy(const Meta::Modes::IMailData& mailData) const final {
        return CreateRewardsLegacy(Cast(mailData));
    }
    // This forwarder is not itself a coroutine, so a letter of the wrong kind throws at the call
    // and not when the task is awaited.
    Tasks::Task<std::string> ShareRequest(const Meta::Modes::IMailData& mailData) final {
        return ShareRequest(Cast(mailData));
    }

protected:
    // The result refers to the same object as the argument; nothing is copied, so it is valid just
    // as long as the letter.
    static const T& Cast(const Meta::Modes::IMailData& mailData) { return CastMailRecord<T>(mailData); }

    // The typed half of the interface, one pure virtual per public operation. A subclass has to
    // implement them all, even those that make no sense for its kind, as the race wrapper does by
    // throwing.
    virtual std::string GetHeader(const T& mailData) const = 0;
    virtual std::vector<std::string> GetBody(const T& mailData) const = 0;
    virtual std::string GetSeasonForAnalytics(const T& mailData) const = 0;
    virtual MailDataClientWrapRewardStatus IsLegacyRewardGathered(const T& mailData) const = 0;
    virtual Meta::Modes::MailRewardsMeta CreateRewards(const T& mailData) const = 0;
    virtual Meta::Modes::MailRewardsMetaLegacy CreateRewardsLegacy(const T& mailData) const = 0;
    virtual Tasks::Task<std::string> ShareRequest(const T& mailData) = 0;
};

// The base's letter-kind operations stay visible beside the overrides.
#define EMBER_MAIL_WRAP_USING(Base)              \
    using Base::GetHeader;                        \
    using Base::GetBody;                          \
    using Base::GetSeasonForAnalytics;            \
    using Base::IsLegacyRewardGathered;           \
    using Base::CreateRewards;                    \
    using Base::CreateRewardsLegacy;              \
    using Base::ShareRequest

// Texts and rewards of arena letters. This kind merges two reward maps, rank and points, into one
// currency map.
class MailDataClientWrapArena final : public AbstractMailDataClientWrap<Meta::Modes::MailArena> {
public:
    explicit MailDataClientWrapArena(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator);
    ~MailDataClientWrapArena() override;
    // Without this the overrides below would hide the base overloads that take IMailData, and
    // those could not be called on an object of this concrete type.
    EMBER_MAIL_WRAP_USING(AbstractMailDataClientWrap<Meta::Modes::MailArena>);

    // The league's translated title; "unknown" without its row.
    std::string GetLeagueName(const std::string& leagueId) const;

protected:
    std::string GetHeader(const Meta::Modes::MailArena& mailData) const override;
    std::vector<std::string> GetBody(const Meta::Modes::MailArena& mailData) const override;
    std::string GetSeasonForAnalytics(const Meta::Modes::MailArena& mailData) const override;
    MailDataClientWrapRewardStatus IsLegacyRewardGathered(const Meta::Modes::MailArena& mailData) const override;
    Meta::Modes::MailRewardsMeta CreateRewards(const Meta::Modes::MailArena& mailData) const override;
    Meta::Modes::MailRewardsMetaLegacy CreateRewardsLegacy(const Meta::Modes::MailArena& mailData) const override;
    Tasks::Task<std::string> ShareRequest(const Meta::Modes::MailArena& mailData) override;

private:
    // Not owned: the locator must live at least as long as the wrapper, since league rows and the
    // nickname are looked up through it at each call.
    Meta::Core::ServiceLocation::IServiceLocator& locator_;
    // May be null if the manager was not available at construction; the gathered state is then
    // Skip.
    std::shared_ptr<Meta::Managers::PvpRewardManager> pvpRewardManager_;
    // Needed by ShareRequest alone, which dereferences it; the texts and reward records work
    // without it.
    std::shared_ptr<Net::IClanChatMailShareService> clanChatMessageService_;
};

// Texts and rewards of boss letters. The gathered state is looked up by season number, and the
// boss name comes from the boss table.
class MailDataClientWrapBoss final : public AbstractMailDataClientWrap<Meta::Modes::MailBoss> {
public:
    explicit MailDataClientWrapBoss(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator);
    ~MailDataClientWrapBoss() override;
    EMBER_MAIL_WRAP_USING(AbstractMailDataClientWrap<Meta::Modes::MailBoss>);

    // The boss's described name; "unknown" without its row.
    std::string GetBossName(const std::string& bossId) const;

protected:
    std::string GetHeader(const Meta::Modes::MailBoss& mailData) const override;
    std::vector<std::string> GetBody(const Meta::Modes::MailBoss& mailData) const override;
    std::string GetSeasonForAnalytics(const Meta::Modes::MailBoss& mailData) const override;
    MailDataClientWrapRewardStatus IsLegacyRewardGathered(const Meta::Modes::MailBoss& mailData) const override;
    Meta::Modes::MailRewardsMeta CreateRewards(const Meta::Modes::MailBoss& mailData) const override;
    Meta::Modes::MailRewardsMetaLegacy CreateRewardsLegacy(const Meta::Modes::MailBoss& mailData) const override;
    Tasks::Task<std::string> ShareRequest(const Meta::Modes::MailBoss& mailData) override;

private:
    Meta::Core::ServiceLocation::IServiceLocator& locator_;
    // May be null, with the same meaning as for arena: IsLegacyRewardGathered then answers Skip.
    std::shared_ptr<Meta::Managers::BossRewardsManager> bossRewardsManager_;
    std::shared_ptr<Net::IClanChatMailShareService> clanChatMessageService_;
};

// Texts of race letters. The race is known by its id and config row rather than by a season
// number, and neither kind of reward record can be created from such a letter.
class MailDataClientWrapRace final : public AbstractMailDataClientWrap<Meta::Modes::MailRace> {
public:
    explicit MailDataClientWrapRace(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator);
    ~MailDataClientWrapRace() override;
    EMBER_MAIL_WRAP_USING(AbstractMailDataClientWrap<Meta::Modes::MailRace>);

protected:
    std::string GetHeader(const Meta::Modes::MailRace& mailData) const override;
    std::vector<std::string> GetBody(const Meta::Modes::MailRace& mailData) const override;
    std::string GetSeasonForAnalytics(const Meta::Modes::MailRace& mailData) const override;
    MailDataClientWrapRewardStatus IsLegacyRewardGathered(const Meta::Modes::MailRace& mailData) const override;
    Meta::Modes::MailRewardsMeta CreateRewards(const Meta::Modes::MailRace& mailData) const override;
    Meta::Modes::MailRewardsMetaLegacy CreateRewardsLegacy(const Meta::Modes::MailRace& mailData) const override;
    Tasks::Task<std::string> ShareRequest(const Meta::Modes::MailRace& mailData) override;

private:
    Meta::Core::ServiceLocation::IServiceLocator& locator_;
    std::shared_ptr<Model::Configs::IConfigManager> configManager_;
    std::shared_ptr<Net::IClanChatMailShareService> clanChatMessageService_;
};

#undef EMBER_MAIL_WRAP_USING

struct MailClientWrapConstants {
    // Six hex digits without the leading '#', which ColoredPlace writes itself.
    static constexpr const char* ColorPlace = "FCEAC9";
};

// Turns a shared letter's message into its chat line. The line may be empty if the config row it
// needs is missing, so the chat should be prepared for that.
class IClanChatShareMailMessageClientWrap {
public:
    virtual ~IClanChatShareMailMessageClientWrap();
    // username: the sender's display name as the chat shows it; it is shown as typed.
    virtual std::string GetBody(const Net::IClanChatShareMailContent& message, const std::string& username) const = 0;
};

// The same bridge as for letters: the final override checks that the message really is a T and
// forwards to the typed overload.
template <class T>
class AbstractClanChatShareMailMessageClientWrap : public IClanChatShareMailMessageClientWrap {
public:
    std::string GetBody(const Net::IClanChatShareMailContent& message, const std::string& username) const final {
        // The cast is needed even though GetChatWrapper has chosen the wrapper, because that
        // choice rests on the type string and not on the object's class.
        const auto* record = dynamic_cast<const T*>(&message);
        if (record == nullptr) throw Ember::InvalidCastException("Specified cast is not valid.");
        return GetBody(*record, username);
    }

protected:
    virtual std::string GetBody(const T& message, const std::string& username) const = 0;
};

class ClanChatShareMailClientWrapArena final
    : public AbstractClanChatShareMailMessageClientWrap<Net::IClanChatShareMailArenaContent> {
public:
    // Reads the league table through the locator.
    explicit ClanChatShareMailClientWrapArena(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator);
    ~ClanChatShareMailClientWrapArena() override;
    using AbstractClanChatShareMailMessageClientWrap<Net::IClanChatShareMailArenaContent>::GetBody;

protected:
    std::string GetBody(const Net::IClanChatShareMailArenaContent& message, const std::string& username) const override;

private:
    Meta::Core::ServiceLocation::IServiceLocator& locator_;
};

// The one chat wrapper without a locator: its text needs nothing beyond the message and the
// sender's name, so it can be default-constructed.
class ClanChatShareMailClientWrapBoss final
    : public AbstractClanChatShareMailMessageClientWrap<Net::IClanChatShareMailBossContent> {
public:
    ~ClanChatShareMailClientWrapBoss() override;
    using AbstractClanChatShareMailMessageClientWrap<Net::IClanChatShareMailBossContent>::GetBody;

protected:
    std::string GetBody(const Net::IClanChatShareMailBossContent& message, const std::string& username) const override;
};

class ClanChatShareMailClientWrapRace final
    : public AbstractClanChatShareMailMessageClientWrap<Net::IClanChatShareMailRaceContent> {
public:
    // Reads the race table through the locator.
    explicit ClanChatShareMailClientWrapRace(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator);
    ~ClanChatShareMailClientWrapRace() override;
    using AbstractClanChatShareMailMessageClientWrap<Net::IClanChatShareMailRaceContent>::GetBody;

protected:
    std::string GetBody(const Net::IClanChatShareMailRaceContent& message, const std::string& username) const override;

private:
    Meta::Core::ServiceLocation::IServiceLocator& locator_;
};

// Owns one wrapper per letter kind and one per shared-message kind, and hands out references to
// them.
class MailClientWrapperService final : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    MailClientWrapperService();
    ~MailClientWrapperService() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // The wrapper comes back non-const from a const method because ShareRequest is not const. Chat
    // wrappers have just a const operation, so the next lookup returns a const reference.
    IMailDataClientWrap& GetWrapper(const Meta::Modes::IMailData& mailData) const;
    const IClanChatShareMailMessageClientWrap& GetChatWrapper(const Net::IClanChatShareMailContent& message) const;

private:
    // These six pointers are null until Initialize has run, and both lookups dereference them
    // without a check, so no lookup may come earlier.
    std::unique_ptr<MailDataClientWrapArena> arena_;
    std::unique_ptr<MailDataClientWrapBoss> boss_;
    std::unique_ptr<MailDataClientWrapRace> race_;
    std::unique_ptr<ClanChatShareMailClientWrapArena> chatArena_;
    std::unique_ptr<ClanChatShareMailClientWrapBoss> chatBoss_;
    std::unique_ptr<ClanChatShareMailClientWrapRace> chatRace_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::MailClientWrapperService, "Client.MailClientWrapperService")
