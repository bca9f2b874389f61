/*
 * Sends four conditional log calls to a headless console and compares the lines, their kinds and
 * their order. It then checks that none of them reached the channel shared through LogManager, so
 * the conditional calls keep a channel of their own.
 */
#include "client/core/LogManagerConditional.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/Exceptions.h"
#include "client/core/LogManager.h"
#include "client/core/logging/LogChannel.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"

namespace Client {
namespace {

using Line = Platform::HeadlessEngine::ConsoleLine;
using Kind = Platform::HeadlessEngine::ConsoleKind;

TEST(CustomLoggingTest, ConditionalCallsWriteThroughTheirOwnChannel) {
    auto engine = std::make_shared<Platform::HeadlessEngine>();
    auto previous = Platform::Engine::Install(engine);
    // Counts how often the macros evaluate their message argument: four calls must give four
    // evaluations, not more.
    int evaluated = 0;
    auto message = [&](const char* text) {
        ++evaluated;
        return std::string(text);
    };
    LOG_CONDITIONAL(message("traced"));
    LOG_CONDITIONAL_WARNING(message("warned"));
    LOG_CONDITIONAL_ERROR(message("failed"));
    LOG_CONDITIONAL_ERROR(std::make_exception_ptr(Ember::FormatException("bad")), message("broken"));
    Platform::Engine::Install(previous);

    EXPECT_EQ(evaluated, 4);
    // The failure text follows the message without a separator, hence brokenFormatException.
    EXPECT_EQ(engine->ConsoleLines(), (std::vector<Line>{{Kind::Log, "Trace:> traced"},
                                                         {Kind::Warning, "Warning:> warned"},
                                                         {Kind::Error, "Error:> failed"},
                                                         {Kind::Error, "Error:> brokenFormatException: bad"}}));
    EXPECT_EQ(LogManagerConditional::LogInstance(), LogManagerConditional::LogInstance());
    // The cast reaches Entries() on the concrete channel type.
    const auto shared = std::dynamic_pointer_cast<LogChannel>(LogManager::LogChannel())->Entries();
    EXPECT_TRUE(std::none_of(shared.begin(), shared.end(), [](const LogEntry& e) { return e.Message() == "traced"; }));
    EXPECT_TRUE(shared.empty());
}

}  // namespace
}  // namespace Client
