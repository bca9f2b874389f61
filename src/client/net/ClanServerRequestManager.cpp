/*
 * Sends batches of clan commands over the inherited transport, steering each with a balancer seed.
 * RequestAsync settles the seed in a member and starts the send, during which
 * SetupEngineWebRequest copies that member into the header. The two response tables work as a
 * pair: one parses a reply's entry into a record, the other turns certain records into the
 * exception that ends the call. Both tables are built on first use and kept. Initialize has to run
 * first for the player's id to be available as the fallback seed.
 */
#include "client/net/ClanServerRequestManager.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <typeindex>
#include <utility>

#include "base/Exceptions.h"
#include "client/net/AuthInfoManager.h"
#include "client/net/responses/ChatResponses.h"
#include "services/IServiceLocator.h"

namespace Client::Net {
namespace {

// An empty string counts as blank too, because all_of holds for an empty range. The character is
// taken as unsigned since isspace is undefined for negative values.
bool IsBlank(const std::optional<std::string>& text) {
    return !text ||
           std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Wraps a maker for one record type as a delegate that accepts any record. The pointer form of
// any_cast gives null on a mismatch instead of throwing, and it matches the exact type only, so a
// record of another type yields the generic exception below.
template <class T, class Make>
ServerSupportedResponseParseAndThrowDelegate AsException(Make make) {
    return [make](const std::any& record) {
        if (const auto* value = std::any_cast<T>(&record)) {
            return make(*value);
        }
        return std::make_exception_ptr(Ember::Exception("Default response exception"));
    };
}

}  // namespace

// The table pairs each request type with its command name. The names do not follow from the types
// by one rule (NetGetMyClan is "ClanMyClan", NetClanRevengeRequest is "ClanRevenge"), so a new
// request needs its own entry.
CommandTable ClanCommands() {
    CommandTable table;
    table.Add(typeid(NetClanCreate), "ClanCreate");
    table.Add(typeid(NetGetMyClan), "ClanMyClan");
    table.Add(typeid(NetGetClanMatching), "ClanMatching");
    table.Add(typeid(NetClanSearch), "ClanSearch");
    table.Add(typeid(NetGetClanInfo), "ClanInfo");
    table.Add(typeid(NetClanJoin), "ClanJoin");
    table.Add(typeid(NetClanLeave), "ClanLeave");
    table.Add(typeid(NetClanChatMessage), "ClanChatMessage");
    table.Add(typeid(NetClanChatEmoji), "ClanChatEmoji");
    table.Add(typeid(NetGetClanChatHistory), "ClanChatHistory");
    table.Add(typeid(NetClanChangeInfo), "ClanChangeInfo");
    table.Add(typeid(NetClanChangeRole), "ClanChangeRole");
    table.Add(typeid(NetClanTransferOwnership), "ClanTransferOwnership");
    table.Add(typeid(NetClanKick), "ClanKick");
    table.Add(typeid(NetGetClanMembers), "ClanMembers");
    table.Add(typeid(NetClanGetChest), "ClanGetChest");
    table.Add(typeid(NetClanClaimChest), "ClanClaimChest");
    table.Add(typeid(NetClanRevengeRequest), "ClanRevenge");
    table.Add(typeid(NetClanChatRemoveMessages), "ClanChatRemoveMessages");
    table.Add(typeid(NetClanChatFormationMessage), "ClanChatFormation");
    table.Add(typeid(NetClanChatMailBossSeasonShare), "MailBossSeasonShare");
    table.Add(typeid(NetClanChatMailArenaSeasonShare), "MailArenaSeasonShare");
    table.Add(typeid(NetClanChatMailRaceSeasonShare), "MailRaceSeasonShare");
    return table;
}

void ClanServerRequestManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    GameServerRequestManager::Initialize(serviceLocator);
    // Only the provider is kept; the id is read at each send that needs it, so a later change of
    // player is picked up.
    authInfo_ = serviceLocator.GetInstance<AuthInfoManager>();
}

// The send at the end names the base class on purpose: an unqualified call would pick this class's
// two-argument override, which comes back here, and the calls would never end.
Tasks::Task<RequestResult> ClanServerRequestManager::RequestAsync(
    const std::optional<std::string>& clanBalancerSeed, Tasks::CancellationToken cancellation,
    std::vector<NetRequest> requests) {
    // Without an AuthInfoManager, as before Initialize, the fallback seed is an empty string.
    if (IsBlank(clanBalancerSeed)) {
        balancerSeed_ = authInfo_ ? authInfo_->UserId() : std::string();
    } else {
        // A seed with any visible character is used as given, with surrounding blanks kept.
        balancerSeed_ = *clanBalancerSeed;
    }
    // The transport builds and prepares the batch before it first yields, so the seed is read
    // into this call's header now.
    return ServerRequestManager::RequestAsync(cancellation, std::move(requests));
}

Tasks::Task<RequestResult> ClanServerRequestManager::RequestAsync(
    const std::optional<std::string>& clanBalancerSeed, std::vector<NetRequest> requests) {
    return RequestAsync(clanBalancerSeed, Tasks::CancellationToken::None(), std::move(requests));
}

// Overriding the inherited form makes calls through a base reference settle the seed as well;
// otherwise they would send whatever seed the previous call left in the member. The empty string
// passed here counts as blank and so selects the player's id.
Tasks::Task<RequestResult> ClanServerRequestManager::RequestAsync(Tasks::CancellationToken,
                                                                  std::vector<NetRequest> requests) {
    return RequestAsync(std::string(), Tasks::CancellationToken::None(), std::move(requests));
}

const ServerSupportedResponses::ResponseMap& ClanServerRequestManager::SupportedResponses() const {
    if (!responses_) {
        ServerSupportedResponses::ResponseMap map = ServerSupportedResponses::AllResponses();
        // The whole table wins over a clan entry of the same name.
        if (!map.ContainsKey("ResponseNotInClan")) {
            map.Add("ResponseNotInClan",
                    &ServerSupportedResponses::ParseResponse<NetExceptionResponseNotInClan>);
        }
        if (!map.ContainsKey("ResponseChatSpam")) {
            map.Add("ResponseChatSpam",
                    &ServerSupportedResponses::ParseResponse<NetExceptionResponseChatSpam>);
        }
        // Stored only once complete, so an exception while building leaves the member empty and
        // the next call starts over. The reference returned stays good for this object's lifetime,
        // as the map is never rebuilt.
        responses_.emplace(std::move(map));
    }
    return *responses_;
}

// The names and record types here must match those SupportedResponses parses, or AsException falls
// back to its generic exception. Callers get a copy, so changing it leaves the kept map alone.
ServerSupportedResponses::ExceptionMap ClanServerRequestManager::ResponsesAsExceptions() const {
    if (!responsesAsExceptions_) {
        ServerSupportedResponses::ExceptionMap map = ServerSupportedResponses::CommonResponsesAsExceptions();
        map.Add("ResponseNotInClan", AsException<NetExceptionResponseNotInClan>([](const auto&) {
                    return std::make_exception_ptr(ResponseNotInClanException());
                }));
        map.Add("ResponseChatSpam", AsException<NetExceptionResponseChatSpam>([](const auto& spam) {
                    return std::make_exception_ptr(ResponseChatSpamException(spam.RetryAt));
                }));
        responsesAsExceptions_.emplace(std::move(map));
    }
    return *responsesAsExceptions_;
}

void ClanServerRequestManager::SetupEngineWebRequest(Platform::WebRequest& request,
                                                     const boost::json::object& batch,
                                                     std::string& requestText) {
    // The game client's preparation with this call's seed in place of the player's id: the
    // platform adds a header a second time rather than replacing it.
    ServerRequestManager::SetupEngineWebRequest(request, batch, requestText);
    request.SetRequestHeader("X-Balancer-Seed", balancerSeed_);
}

}  // namespace Client::Net
