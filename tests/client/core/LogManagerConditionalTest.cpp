// Without CUSTOM_LOGGING the conditional calls are gone; conditional/ builds them with it.
#include "client/core/LogManagerConditional.h"

#include <gtest/gtest.h>

#include <string>

#include "client/core/DurationReporter.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"

namespace Client {
namespace {

#ifdef CUSTOM_LOGGING
#error "this program is built without CUSTOM_LOGGING"
#endif

// Satisfied only if L::Log can be called with a string_view. The compiler does the check, so a
// leftover declaration stops the build without any call being run.
template <typename L>
concept HasConditionalCalls = requires { L::Log(std::string_view()); };
static_assert(!HasConditionalCalls<LogManagerConditional>);

class ConditionalLoggingTest : public testing::Test {
protected:
    void SetUp() override { previous_ = Platform::Engine::Install(engine_); }
    void TearDown() override { Platform::Engine::Install(previous_); }

    std::shared_ptr<Platform::HeadlessEngine> engine_ = std::make_shared<Platform::HeadlessEngine>();
    std::shared_ptr<Platform::IEngine> previous_;
};

TEST_F(ConditionalLoggingTest, CallsVanishWithTheirArguments) {
    int evaluated = 0;
    // Counts its own calls. A macro that dropped only the output but still evaluated its argument
    // would leave the count above zero.
    auto message = [&] {
        ++evaluated;
        return std::string("never");
    };
    LOG_CONDITIONAL(message());
    LOG_CONDITIONAL_WARNING(message());
    LOG_CONDITIONAL_ERROR(message());
    // The form with an exception takes two arguments and message() stands in both, so neither may
    // be evaluated.
    LOG_CONDITIONAL_ERROR(std::make_exception_ptr(std::runtime_error(message())), message());
    EXPECT_EQ(evaluated, 0);
    EXPECT_TRUE(engine_->ConsoleLines().empty());
}

TEST_F(ConditionalLoggingTest, DurationReporterLogsTheRealTimeOfItsScopeOnceAlsoWhenItFails) {
    {
        DurationReporter timing("heroes_load_bundle", "LoadAssetAsync");
        // Three frames of 0.02 s make the 60ms. Dispose logs the line, and the destructor at the
        // closing brace must not log it again.
        for (int i = 0; i < 3; ++i) engine_->RunFrame(0.02);
        timing.Dispose();
    }
    try {
        DurationReporter timing("ui_load_bundle", "LoadAssetAsync");
        // One frame of 0.5 s makes the 500ms. Dispose isn't called here: the line comes from the
        // destructor while the exception unwinds the scope.
        engine_->RunFrame(0.5);
        throw std::runtime_error("failed");
    } catch (const std::runtime_error&) {
    }
    using Line = Platform::HeadlessEngine::ConsoleLine;
    using Kind = Platform::HeadlessEngine::ConsoleKind;
    EXPECT_EQ(engine_->ConsoleLines(),
              (std::vector<Line>{{Kind::Log, "Info:> LoadAssetAsync: heroes_load_bundle completed in 60ms"},
                                 {Kind::Log, "Info:> LoadAssetAsync: ui_load_bundle completed in 500ms"}}));
}

}  // namespace
}  // namespace Client
