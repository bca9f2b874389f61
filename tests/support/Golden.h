#pragma once
// Compares a table of results with its committed golden file, line by line so a failure names
// the first line that differs. With EMBER_UPDATE_GOLDEN set it rewrites the file instead.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace TestSupport {

inline void ExpectMatchesGolden(const std::string& path, const std::string& actual) {
    if (std::getenv("EMBER_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(path) << actual;
        GTEST_SKIP() << "golden written to " << path;
    }
    std::ifstream in(path);
    ASSERT_TRUE(in) << "missing " << path;
    std::stringstream expected;
    expected << in.rdbuf();
    std::istringstream want(expected.str());
    std::istringstream got(actual);
    std::string w;
    std::string g;
    int line = 0;
    while (std::getline(want, w)) {
        ++line;
        ASSERT_TRUE(std::getline(got, g)) << "output ends before line " << line;
        ASSERT_EQ(g, w) << "first difference at line " << line;
    }
    EXPECT_FALSE(std::getline(got, g)) << "output longer than the golden";
}

}  // namespace TestSupport
