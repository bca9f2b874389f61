// The client services row: what it creates, in which order, and that it completes at once.

#include "client/startup/StepLoaders.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AskedTypesLocator.h"
#include "services/IServiceLocator.h"

namespace Client::Startup {
namespace {

using Meta::Core::ServiceLocation::IService;
using Meta::Core::ServiceLocation::ServiceConstructor;
using Meta::Core::ServiceLocation::ServiceType;

using Testing::AskedTypesLocator;

// The locator records the name of each type it is asked for, so the row can be checked without
// real clients.
TEST(StepLoadersTest, TheClientServicesRowCreatesTheScheduleAndSkinClientsInOrder) {
    AskedTypesLocator locator;
    ClientServicesLoader loader(locator);
    EXPECT_EQ(loader.Name(), "ClientServicesLoader");
    // Constructing the loader asks for nothing; the requests start with Begin.
    EXPECT_TRUE(locator.asked.empty());
    loader.Begin();
    // Comparing whole vectors makes a missing, extra or reordered type fail alike.
    EXPECT_EQ(locator.asked, (std::vector<std::string>{"Client.RouletteServiceScheduleClient",
                                                       "Client.Shop.OfferServiceScheduleClient",
                                                       "Client.Races.RaceServiceScheduleClient",
                                                       "Client.Races.RaceLeaderboardServiceClient",
                                                       "Client.LocationSkinServiceClient"}));
    // Nothing runs between Begin and these checks, so the loader has to be complete, with progress
    // at 1, by the time Begin returns.
    EXPECT_TRUE(loader.IsComplete());
    EXPECT_EQ(loader.Progress(), 1.0f);
}

}  // namespace
}  // namespace Client::Startup
