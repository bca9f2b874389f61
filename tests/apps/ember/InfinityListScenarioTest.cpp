// The program's client run over a window with a 1,000-row list, flung by the input beside this test:
// the dump shows the rows bound after the glide and the snap, one label per row in the window.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "ClientRunJob.h"
#include "InfinityListTestWindow.h"
#include "UiTestViews.h"
#include "client/ui/framework/UIHelper.h"
#include "client/ui/framework/UIManager.h"

namespace UiTests {
namespace {

namespace fs = std::filesystem;

TEST(InfinityListScenarioTest, AFlingScrollsTheListAndTheDumpShowsTheRowsOfTheWindow) {
    // Install hands back the manager that was in place; it is put back after the run, so that
    // later tests in this process don't meet this test's manager.
    const auto previous = Client::UIManager::Install(std::make_shared<Client::UIManager>());
    Client::UIHelper::Reset();
    const fs::path dump = fs::temp_directory_path() / ("ember-infinity-list-" + std::to_string(::getpid()) + ".txt");
    Ember::ClientRunOptions options;
    options.Frames = 120;
    options.Input = EMBER_SOURCE_DIR "/tests/client/ui/framework/infinity_scroll_list.jsonl";
    options.DumpUi = dump;
    // The job gets this as a callback because the canvas belongs to the run's engine, which
    // doesn't exist before the job starts. The ASSERT inside leaves only the lambda, not the test.
    const auto setUp = [&](Platform::HeadlessEngine& engine) {
        RegisterTestViews();
        RegisterInfinityListTestWindow();
        Platform::SceneNode* canvas = nullptr;
        for (auto* root : engine.SceneRoots()) {
            if (root->Name() == "Canvas") canvas = root;
        }
        ASSERT_NE(canvas, nullptr);
        MakeCoreCanvas(engine, canvas);
        Client::UIManager::Instance()->ActivateWindow<UIWindowInfinityListTest>(std::make_shared<UISetupTest>("list"));
    };
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(Ember::RunClientJob(options, out, err, setUp), 0) << err.str();
    Client::UIHelper::Reset();
    Client::UIManager::Install(previous);

    std::ifstream in(dump);
    std::stringstream text;
    text << in.rdbuf();
    fs::remove(dump);
    const std::string all = text.str();
    // A set makes the comparison independent of the order in which the dump lists the rows.
    std::set<int> bound;
    // Without a window line in the dump both stay -1, and the check for a start above 0 fails.
    int start = -1;
    int end = -1;
    const std::regex row(R"re(text="Row (\d+)")re");
    const std::regex window(R"re(rows="(\d+)\.\.(\d+) of 1000")re");
    std::istringstream lines(all);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_search(line, match, row)) bound.insert(std::stoi(match[1]));
        if (std::regex_search(line, match, window)) {
            start = std::stoi(match[1]);
            end = std::stoi(match[2]);
        }
    }
    ASSERT_GT(start, 0) << "the fling scrolled the list\n" << all;
    // Both bounds are inclusive: 1,500 / 150 = 10 rows fill the view, so a start of 12 gives an
    // end of 22, which is eleven bound rows.
    EXPECT_EQ(end, start + 10) << "ten rows of 150 fill the 1,500 view, and one more";
    std::set<int> expected;
    for (int i = start; i <= end; ++i) expected.insert(i);
    EXPECT_EQ(bound, expected) << all;
    // The checks above hold for any scrolled position; this one fixes where the glide and snap end
    // for this input.
    EXPECT_EQ(start, 12) << all;
}

}  // namespace
}  // namespace UiTests
