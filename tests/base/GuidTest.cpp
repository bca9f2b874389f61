/*
 * Draws a hundred ids and checks each for the lowercase version 4 text form, and through a set
 * that none repeats.
 */
#include "base/Guid.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

TEST(Guid, FreshStandardFormIds) {
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string id = Ember::NewGuidString();
        EXPECT_TRUE(std::regex_match(id, form)) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 100u);
}
