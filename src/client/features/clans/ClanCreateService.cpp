/*
 * Turns one clan creation request into an id or an exception, depending on which answer was heard
 * on the bus. CreateClan builds a key from the arguments and hands the work to the shared
 * operation object, which gets Create as a callback. Create sets up its listeners, awaits the
 * batch and then checks them in turn, success first.
 */
#include "client/features/clans/ClanCreateService.h"

#include <string>
#include <utility>
#include <vector>

#include "client/core/BusEavesdropper.h"
#include "client/core/ServiceBus.h"
#include "client/features/clans/ClanEvents.h"
#include "client/net/ClanExceptions.h"
#include "client/net/ClanServerRequestManager.h"
#include "client/net/InternalErrors.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/requests/ClanRequests.h"
#include "client/net/responses/ClanResponses.h"

namespace Client {

ClanCreateService::ClanCreateService() = default;
ClanCreateService::~ClanCreateService() = default;

void ClanCreateService::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    requestManager_ = serviceLocator.GetInstance<Net::ClanServerRequestManager>();
}

void ClanCreateService::TearDown() {}

Tasks::Task<std::string> ClanCreateService::CreateClan(std::string name, std::string description, int32_t avatar,
                                                       int32_t avatarColor, std::string regionId) {
    // All five arguments go into the key, numbers as decimal text, so avatar 3 is passed as "3".
    // The strings are copied, not moved, because the lambda below still needs them.
    std::string key = ClanOperationKey(
        {name, description, std::to_string(avatar), std::to_string(avatarColor), regionId});
    return clanCreateResult_.Call(std::move(key), [this, name, description, avatar, avatarColor, regionId] {
        return Create(name, description, avatar, avatarColor, regionId);
    });
}

Tasks::Task<std::string> ClanCreateService::Create(std::string name, std::string description, int32_t avatar,
                                                   int32_t avatarColor, std::string regionId) {
    // The listeners must exist before the request goes out, since the answers arrive over the bus
    // during the await and are read from these objects afterwards.
    BusEavesdropper<Net::NetClanCreateResponse> created;
    BusEavesdropper<Net::NetClanCreateErrorResponse> refused;
    BusEavesdropper<Net::NetClanInfoInputErrorResponse> inputRefused;
    std::vector<Net::NetRequest> requests{
        Net::NetRequest(Net::NetClanCreate{std::move(name), std::move(description), avatar, avatarColor,
                                           std::move(regionId)})};
    // A failure of the batch leaves through this await, so no event is published.
    co_await requestManager_->RequestAsync(std::move(requests));
    if (created.IsValid()) {
        // A success without an id yields an empty string, which is both published and returned.
        std::string clanId = created.Result().ClanId.value_or(std::string());
        ServiceBus::Instance().Publish(EventClanCreated(clanId));
        co_return clanId;
    }
    if (refused.IsValid()) {
        throw ClanCreateException("AnotherClan", static_cast<ClanCreateErrorCode>(refused.Result().Code),
                                  "Clan Create Exception");
    }
    if (inputRefused.IsValid()) {
        throw ClanInputInfoException(inputRefused.Result().Field.value_or(std::string()),
                                     static_cast<ClanInputInfoErrorCode>(inputRefused.Result().Code),
                                     "Clan Input Info Exception");
    }
    // Reached when the batch completed but none of the three answers was heard.
    throw InternalLogicErrorException("Clan Create Error", InternalErrors::CLAN_CREATE);
}

}  // namespace Client
