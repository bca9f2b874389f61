#pragma once
// The clan clients as the clan action report reads them: the player's clan, a clan's members
// with their arena points, its region and the region's country.

#include <string>
#include <vector>

#include "client/core/AnalyticsManager.h"
#include "services/IServiceLocator.h"

namespace Client {

class ClanAnalyticsSource final : public IAnalyticsClans {
public:
    // The services are looked up in the locator on each use.
    explicit ClanAnalyticsSource(Meta::Core::ServiceLocation::IServiceLocator& locator);
    ~ClanAnalyticsSource() override;

    Tasks::Task<std::string> GetMyClan() override;
    Tasks::Task<std::vector<AnalyticsClanMember>> GetClanMembers(const std::string& clanId) override;
    Tasks::Task<std::string> GetOrLoadInfoRegion(const std::string& clanId) override;
    // KeyNotFoundException for a region the table lacks.
    std::string CountryOfRegion(const std::string& regionId) override;
    std::string CurrentUserId() override;

private:
    Meta::Core::ServiceLocation::IServiceLocator& locator_;
};

}  // namespace Client
