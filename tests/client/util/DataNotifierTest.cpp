/*
 * Checks that a data notifier calls its handlers in subscription order on each set, skips an
 * unsubscribed one, and raises nothing on construction.
 */
#include "client/util/DataNotifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Client {
namespace {

TEST(DataNotifierTest, EverySetRaisesChangeToTheHandlersInTheOrderTheyWereAdded) {
    DataNotifier<int> notifier(4);
    IDataNotifier<int>& profile = notifier;
    std::vector<std::string> raised;
    profile.Change().Subscribe([&](const int& value) { raised.push_back("first " + std::to_string(value)); });
    // Subscribed between the other two, so removing it also shows that their order survives.
    auto removed = profile.Change().Subscribe([&](const int&) { raised.push_back("removed"); });
    profile.Change().Subscribe([&](const int& value) { raised.push_back("second " + std::to_string(value)); });
    profile.Change().Unsubscribe(removed);
    EXPECT_TRUE(raised.empty());  // the constructor raises nothing
    EXPECT_EQ(profile.Data(), 4);

    notifier.SetData(7);
    // Setting an equal value raises again; there is no comparison with the old one.
    notifier.SetData(7);
    EXPECT_EQ(raised, (std::vector<std::string>{"first 7", "second 7", "first 7", "second 7"}));
    EXPECT_EQ(profile.Data(), 7);
}

}  // namespace
}  // namespace Client
