/*
 * Drives a FramePrewarm by hand on a headless engine and checks which steps run in which frame.
 * Each step appends its name to one shared trace, and the frame helper appends a bar once the
 * engine's frame is over, so a single string shows both the order of the steps and the frame they
 * ran in.
 */
#include "client/core/FramePrewarm.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/HeadlessEngine.h"

namespace Client {
namespace {

class FramePrewarmTest : public testing::Test {
protected:
    void SetUp() override { previous_ = Platform::Engine::Install(engine_); }
    void TearDown() override { Platform::Engine::Install(previous_); }

    void RunFrame() {
        engine_->RunFrame(0.02);
        ran_.push_back("|");
    }
    FramePrewarm::Step Step(const std::string& name) {
        return [this, name] { ran_.push_back(name); };
    }
    std::string Ran() const {
        std::string text;
        for (const auto& step : ran_) text += step;
        return text;
    }

    std::shared_ptr<Platform::HeadlessEngine> engine_ = std::make_shared<Platform::HeadlessEngine>();
    std::shared_ptr<Platform::IEngine> previous_;
    std::vector<std::string> ran_;
};

TEST_F(FramePrewarmTest, RunsItsStepsInOrderAFewEachFrameUntilNoneIsLeft) {
    struct Case {
        size_t PerFrame;
        int32_t Wait;
        std::string Ran;  // "|" ends a frame
    };
    const std::vector<Case> cases = {
        {1, 0, "a|b|c|d|e||"},
        {2, 0, "ab|cd|e||||"},
        {5, 0, "abcde||||||"},
        // Taken as one: a prewarm always moves on.
        {0, 0, "a|b|c|d|e||"},
        {2, 1, "|ab|cd|e|||"},
        {5, 3, "|||abcde|||"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.PerFrame << " a frame after " << c.Wait);
        ran_.clear();
        FramePrewarm prewarm(*engine_, c.PerFrame, c.Wait);
        for (const char* name : {"a", "b", "c", "d", "e"}) prewarm.Add(Step(name));
        // Six frames cover the slowest row, five steps at one a frame, and leave at least one
        // empty frame to show that no step runs twice.
        for (int frame = 0; frame < 6; ++frame) RunFrame();
        EXPECT_EQ(Ran(), c.Ran);
        EXPECT_EQ(prewarm.Pending(), 0u);
    }
}

TEST_F(FramePrewarmTest, AFailingStepIsDroppedUnseenAndTheRestStillRun) {
    FramePrewarm prewarm(*engine_, 2);
    prewarm.Add(Step("a"));
    prewarm.Add([] { throw std::runtime_error("no such template"); });
    prewarm.Add(Step("b"));
    RunFrame();
    RunFrame();
    // The throwing step uses up a place in its frame: at two a frame, the first takes "a" and the
    // failure, so "b" has to wait for the second.
    EXPECT_EQ(Ran(), "a|b|");
    EXPECT_TRUE(engine_->ConsoleLines().empty());
}

TEST_F(FramePrewarmTest, StepsAddedOnceItIsDoneRunAgainAndNoneRunOnceItIsGone) {
    auto prewarm = std::make_unique<FramePrewarm>(*engine_, 1);
    prewarm->Add(Step("a"));
    RunFrame();
    RunFrame();
    prewarm->Add(Step("b"));
    RunFrame();
    prewarm->Add(Step("c"));
    // "c" is queued but has had no frame yet. Destroying the prewarm must drop it, so the last
    // frame adds only its bar.
    prewarm.reset();
    RunFrame();
    EXPECT_EQ(Ran(), "a||b||");
}

}  // namespace
}  // namespace Client
