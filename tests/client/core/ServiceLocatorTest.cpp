#include "client/core/ServiceLocator.h"

#include <gtest/gtest.h>

namespace Client {
namespace {

TEST(ServiceLocatorTest, TheNamedHolderReachesTheProgramWideLocator) {
    EXPECT_EQ(&ServiceLocator::Instance(),
              &SingletonMandatory<Meta::Core::ServiceLocation::ServiceLocatorCore>::Instance());
}

}  // namespace
}  // namespace Client
