// The scroll-list test scene as the client run plays it from its template: two frames of
// one-shot switches, then the dumped rows.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "ClientRunJob.h"
#include "client/ui/framework/FrameworkComponentTypes.h"
#include "platform/HeadlessEngine.h"
#include "platform/time/Time.h"
#include "support/TextFile.h"
#include "tools/dev/DevSceneTools.h"
#include "tools/dev/TestControls.h"

namespace Ember::Tests {
namespace {

namespace fs = std::filesystem;

TEST(TestControlSceneTest, TwoSwitchFramesMoveTheListAndTheDumpShowsTheRowsThere) {
    const fs::path dump = fs::temp_directory_path() / ("ember-test-control-" + std::to_string(::getpid()) + ".txt");
    ClientRunOptions options;
    options.Frames = 6;
    options.DumpUi = dump;
    // Held outside the setup so that the hook can reach the component during the run and the
    // checks can read it afterwards.
    std::shared_ptr<DevTools::TestControlInfinity> scene;
    Platform::HookHandle switches;
    const auto setUp = [&](Platform::HeadlessEngine& engine) {
        // Both registrations come before the template is loaded and instantiated, as its
        // TestControlInfinity component is looked up by type below.
        Client::RegisterFrameworkComponentTypes();
        DevTools::RegisterDevToolTypes();
        auto scroll = std::dynamic_pointer_cast<const Platform::NodeTemplate>(engine.LoadResource("dev/TestControlInfinity"));
        ASSERT_NE(scroll, nullptr);
        Platform::SceneNode* canvas = nullptr;
        for (auto* root : engine.SceneRoots()) {
            if (root->Name() == "Canvas") canvas = root;
        }
        ASSERT_NE(canvas, nullptr);
        scene = engine.Instantiate(*scroll, canvas).GetComponent<DevTools::TestControlInfinity>();
        // The hook sets the switches just before rendering on two successive frames: a jump to 40,
        // then one to 70. The last one has to win, and the remaining frames of the six leave the
        // list time to settle.
        switches = engine.AddFrameHook(Platform::FrameStep::BeforeRender, [&scene] {
            const int frame = Platform::Time::FrameCount();
            if (frame == 2) {
                scene->switches_.targetIndex_ = 40;
                scene->switches_.doIndexInstant_ = true;
            } else if (frame == 3) {
                scene->switches_.targetIndex_ = 70;
                scene->switches_.doIndexInstant_ = true;
            }
        });
    };
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunClientJob(options, out, err, setUp);
    // The hook refers to the local scene pointer, so it is removed before the status check, which
    // may leave the test early.
    switches.Remove();
    ASSERT_EQ(status, 0) << err.str();
    const std::string ui = TestSupport::ReadTextFile(dump);
    fs::remove(dump);
    // An ASSERT failing inside setUp returns only from that lambda; scene is then still null and
    // the test stops here instead of dereferencing it.
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Content().size(), 100U);
    // The test only ever sets this flag to true, so false shows that the list took the request and
    // cleared it.
    EXPECT_FALSE(scene->switches_.doIndexInstant_);
    // The list stands at row 70: its rows show 70 onwards, none of the first screen.
    EXPECT_NE(ui.find("text=70"), std::string::npos) << ui;
    EXPECT_NE(ui.find("text=71"), std::string::npos) << ui;
    EXPECT_EQ(ui.find("text=0\n"), std::string::npos) << ui;
    // Row 40 was the first jump's target; its absence shows that the second jump replaced it. The
    // newline limits the match to a value ending its line.
    EXPECT_EQ(ui.find("text=40\n"), std::string::npos) << ui;
    // The range begins at the last target, 70, and its total agrees with the 100 content entries
    // checked above.
    EXPECT_NE(ui.find("rows=\"70..78 of 100\""), std::string::npos) << ui;
}

}  // namespace
}  // namespace Ember::Tests
