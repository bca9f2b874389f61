/*
 * Adapts the clan services, the login data and the region table to the one interface that the clan
 * action report reads. It caches nothing itself, and a failure in a service passes through to
 * whoever awaits the result. A clan's country takes two steps: GetOrLoadInfoRegion turns the clan
 * id into a region id, and CountryOfRegion looks that id up.
 */
#include "client/features/clans/ClanAnalyticsSource.h"

#include <memory>

#include "base/Exceptions.h"
#include "client/features/clans/ClanInfoService.h"
#include "client/features/clans/ClanMembersService.h"
#include "client/features/clans/ClanMyClanService.h"
#include "client/net/AuthInfoManager.h"
#include "config/IConfigManager.h"
#include "config/economy/ClanRegionConfig.h"

namespace Client {

ClanAnalyticsSource::ClanAnalyticsSource(Meta::Core::ServiceLocation::IServiceLocator& locator) : locator_(locator) {}
ClanAnalyticsSource::~ClanAnalyticsSource() = default;

Tasks::Task<std::string> ClanAnalyticsSource::GetMyClan() {
    return locator_.GetInstance<ClanMyClanService>()->GetMyClan();
}

Tasks::Task<std::vector<AnalyticsClanMember>> ClanAnalyticsSource::GetClanMembers(const std::string& clanId) {
    // The local pointer keeps the service alive while the coroutine waits for its answer.
    const auto service = locator_.GetInstance<ClanMembersService>();
    const std::shared_ptr<ClanMembersDto> list = co_await service->GetClanMembers(clanId);
    std::vector<AnalyticsClanMember> members;
    members.reserve(static_cast<size_t>(list->ClanMembers().Count()));
    for (const auto& [userId, member] : list->ClanMembers()) {
        members.push_back({member->UserId, member->RoleId, member->ArenaPoints});
    }
    co_return members;
}

Tasks::Task<std::string> ClanAnalyticsSource::GetOrLoadInfoRegion(const std::string& clanId) {
    const auto service = locator_.GetInstance<ClanInfoService>();
    const auto info = co_await service->GetOrLoadInfo(clanId);
    // A clan without a region gives an empty id, not an exception.
    co_return info.RegionId.value_or("");
}

std::string ClanAnalyticsSource::CountryOfRegion(const std::string& regionId) {
    auto* table = locator_.GetInstance<Model::Configs::IConfigManager>()->ClanRegionTable();
    Model::Configs::ClanRegionConfig* region = nullptr;
    // A missing table, a missing row and a null row end in the same exception, while a row without
    // a country code gives an empty string.
    if (table == nullptr || !table->TryGetValue(regionId, region) || region == nullptr) {
        throw Ember::KeyNotFoundException("The clan region '" + regionId + "' is not in the region table");
    }
    return region->ContryIsoCode().value_or("");
}

std::string ClanAnalyticsSource::CurrentUserId() { return locator_.GetInstance<Net::AuthInfoManager>()->UserId(); }

}  // namespace Client
