#pragma once
// The member lists of clans, one cached result per clan id, with only one list request in
// flight in the whole client. The lists are shared objects: the arena points heard on the bus
// are folded into them on every read, and join, leave and role answers from any reply change
// them in place. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "math/OrderedDictionary.h"
#include "services/IServiceLocator.h"

namespace Client::Net {
class ClanServerRequestManager;
struct ClanMembersResponseEntry;
struct NetGetClanMembersResponse;
struct NetGetClanMembersErrorResponse;
struct NetArenaPointsResponse;
struct NetClanJoinResponse;
struct NetClanLeaveResponse;
struct NetClanUpdateRoleResponse;
}  // namespace Client::Net

namespace Client {

class CloudTimeManager;
class ClanMyClanService;
class EventClanChatStartupStatusChanged;
class EventClanMyClanChanged;

class ClanMembersEntry {
public:
    ClanMembersEntry(std::string userId, std::string roleId) : UserId(std::move(userId)), RoleId(std::move(roleId)) {}

    std::string UserId;
    std::string RoleId;
    int32_t ArenaPoints = 0;
};

class ClanMembersDto {
public:
    using Members = Battle::Utils::OrderedCollections::OrderedDictionary<std::string, std::shared_ptr<ClanMembersEntry>>;

    // One entry per user id, in the answer's order; a user named twice keeps the later role.
    ClanMembersDto(const std::vector<Net::ClanMembersResponseEntry>& members, std::string clanId);
    ~ClanMembersDto();

    const Members& ClanMembers() const { return clanMembers_; }
    const std::string& ClanId() const { return clanId_; }

    // A user already listed is left as is.
    void AddUser(const Net::NetClanJoinResponse& joinResponse);
    void RemoveUser(const std::string& userId);
    void UpdateUserRole(const std::string& userId, const std::string& newRoleId);
    // KeyNotFoundException for a user who is not a member.
    const std::string& GetUserRole(const std::string& userId) const;
    int32_t GetTotalArenaPoints() const;

private:
    Members clanMembers_;
    std::string clanId_;
};

// The slot of one clan: the list, settled or in flight, and its deadline.
class ClanMembersCacheEntry {
public:
    explicit ClanMembersCacheEntry(std::string clanId) : ClanId(std::move(clanId)) {}
    ~ClanMembersCacheEntry();

    std::string ClanId;
    int64_t CacheLifetime = 0;
    std::optional<Tasks::TaskCompletionSource<std::shared_ptr<ClanMembersDto>>> ClanMembers;
};

class ClanMembersService : public virtual Meta::Core::ServiceLocation::IServiceLocation,
                           public virtual Meta::Core::ServiceLocation::IServiceLocationTear {
public:
    static constexpr const char* OwnerRoleId = "owner";
    static constexpr int64_t CacheCooldown = 5;
    static constexpr int64_t ReserveCooldown = 60;
    static constexpr int64_t CacheLifetime = 600;
    static constexpr const char* TickEntryId = "ClanMembers-Tick";

    ClanMembersService();
    ~ClanMembersService() override;

    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Stops listening and the tick, so a later instance can start its own.
    void TearDown() override;

    // The clan's list with the arena points known so far filled in.
    Tasks::Task<std::shared_ptr<ClanMembersDto>> GetClanMembers(std::string clanId);
    // Fails with KeyNotFoundException when the user is not in the clan's list.
    Tasks::Task<std::string> GetUserRole(std::string clanId, std::string userId);

    // For the tick's benchmark and tests: the slots held.
    size_t CachedClanCount() const { return clanMembersCache_.size(); }

private:
    using Entry = std::shared_ptr<ClanMembersCacheEntry>;

    std::shared_ptr<ClanMembersDto> InjectedDto(std::shared_ptr<ClanMembersDto> list) const;
    Entry FindEntry(const std::string& clanId) const;
    Entry GetOrAddEntry(const std::string& clanId);
    int64_t Now() const;

    void OnClanMembersResponse(const Net::NetGetClanMembersResponse& response);
    void OnClanMembersErrorResponse(const Net::NetGetClanMembersErrorResponse& response);
    void OnArenaPointsResponse(const Net::NetArenaPointsResponse& response);
    void OnClanJoinResponse(const Net::NetClanJoinResponse& response);
    void OnClanLeaveResponse(const Net::NetClanLeaveResponse& response);
    void OnClanUpdateRoleResponse(const Net::NetClanUpdateRoleResponse& response);
    void OnClanChatStartupStatusChanged(const EventClanChatStartupStatusChanged& event);
    void OnClanMyClanChanged(const EventClanMyClanChanged& event);
    static Tasks::Task<void> OnClanMyClanChangedAsync(ClanMembersService* self, std::weak_ptr<bool> alive);
    void Tick();

    std::shared_ptr<Net::ClanServerRequestManager> requestManager_;
    std::shared_ptr<CloudTimeManager> cloudTimeManager_;
    std::shared_ptr<ClanMyClanService> clanMyClanService_;
    std::map<std::string, Entry> clanMembersCache_;
    std::map<std::string, int32_t> arenaPoints_;
    std::optional<Tasks::TaskCompletionSource<std::shared_ptr<ClanMembersDto>>> currentTask_;
    std::optional<std::string> myClan_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ClanMembersService, "Client.ClanMembersService")
