// The client services row: what it creates, in which order, and that it completes at once.

#include "client/startup/StepLoaders.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services/IServiceLocator.h"

namespace Client::Startup {
namespace {

using Meta::Core::ServiceLocation::IService;
using Meta::Core::ServiceLocation::ServiceConstructor;
using Meta::Core::ServiceLocation::ServiceType;

// Records the full name of every type asked for and holds nothing.
class AskedTypesLocator final : public Meta::Core::ServiceLocation::IServiceLocator {
public:
    std::shared_ptr<IService> GetInstance(const ServiceType& type) override {
        asked.push_back(type.FullName());
        return nullptr;
    }
    std::shared_ptr<IService> GetInstanceUnwrapped(const ServiceType& type) override { return GetInstance(type); }
    void RegisterConstructor(const ServiceType&, ServiceConstructor) override {}
    void RegisterInstance(const ServiceType&, std::shared_ptr<IService>) override {}
    void RegisterInterface(const ServiceType&, const ServiceType&) override {}
    void Wrap(const ServiceType&, ServiceConstructor) override {}
    void TryRegister(const ServiceType&, ServiceConstructor) override {}

    std::vector<std::string> asked;
};

TEST(StepLoadersTest, TheClientServicesRowCreatesTheScheduleAndSkinClientsInOrder) {
    AskedTypesLocator locator;
    ClientServicesLoader loader(locator);
    EXPECT_EQ(loader.Name(), "ClientServicesLoader");
    EXPECT_TRUE(locator.asked.empty());
    loader.Begin();
    EXPECT_EQ(locator.asked, (std::vector<std::string>{"Client.RouletteServiceScheduleClient",
                                                       "Client.Shop.OfferServiceScheduleClient",
                                                       "Client.Races.RaceServiceScheduleClient",
                                                       "Client.Races.RaceLeaderboardServiceClient",
                                                       "Client.LocationSkinServiceClient"}));
    EXPECT_TRUE(loader.IsComplete());
    EXPECT_EQ(loader.Progress(), 1.0f);
}

}  // namespace
}  // namespace Client::Startup
