// Values of the shipped screen templates that their components refuse at start: a pass
// experience bar tweens experience times its resolution scale, which must not be 0 (the bar
// logs an error and falls back to 1).

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "support/TextFile.h"

namespace Ember {
namespace {

namespace fs = std::filesystem;

TEST(TemplateValuesTest, NoShippedPassBarHasAZeroResolutionScale) {
    const std::regex zero(R"re("_sliderResolutionScale"\s*:\s*0\s*[,}\n])re");
    int read = 0;
    for (const auto& entry : fs::directory_iterator(EMBER_SOURCE_DIR "/data/templates/UI")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        ++read;
        const std::string text = TestSupport::ReadTextFile(entry.path());
        EXPECT_FALSE(std::regex_search(text, zero)) << entry.path().filename().string();
    }
    EXPECT_GT(read, 0);
}

}  // namespace
}  // namespace Ember
