/*
 * Checks the path of a log line from a logger to its two ends, the shared in-memory channel and
 * the engine console. A headless engine is installed for each test and records the console lines,
 * while the channel is reached through LogManager and isn't replaced by the fixture.
 */
#include "client/core/LogManager.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "client/core/EngineLogWriter.h"
#include "client/core/logging/LogChannel.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"

namespace Client {
namespace {

using Platform::HeadlessEngine;
using Line = HeadlessEngine::ConsoleLine;
using Kind = HeadlessEngine::ConsoleKind;

namespace Bus {
struct Relay {};
}  // namespace Bus

}  // namespace
}  // namespace Client

// Stands at global scope between two openings of the namespace. The string becomes the channel
// name of GetLogger<Bus::Relay>(), and differs from the C++ path by "Tests".
EMBER_TYPE_NAME(Client::Bus::Relay, "Client.Tests.Bus.Relay")

namespace Client {
namespace {

class LogManagerTest : public testing::Test {
protected:
    void SetUp() override { previous_ = Platform::Engine::Install(engine_); }
    void TearDown() override { Platform::Engine::Install(previous_); }

    // Works only while the shared channel is a LogChannel, since the cast gives null for another
    // type.
    std::vector<LogEntry> Entries() const {
        return std::dynamic_pointer_cast<Client::LogChannel>(LogManager::LogChannel())->Entries();
    }

    std::shared_ptr<HeadlessEngine> engine_ = std::make_shared<HeadlessEngine>();
    std::shared_ptr<Platform::IEngine> previous_;
};

TEST_F(LogManagerTest, LoggersAreDistinctButShareOneChannelOfTheLatestHundred) {
    auto first = LogManager::GetLogger("Tests.Same");
    auto second = LogManager::GetLogger("Tests.Same");
    EXPECT_NE(first, second);
    EXPECT_EQ(LogManager::LogChannel(), LogManager::LogChannel());

    auto typed = LogManager::GetLogger<Bus::Relay>();
    for (int i = 1; i <= 101; ++i) {
        (i % 2 ? first : typed)->Info(std::to_string(i));
    }
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 100u);
    EXPECT_EQ(entries.front().Message(), "2");
    EXPECT_EQ(entries.front().Channel(), "Client.Tests.Bus.Relay");
    EXPECT_EQ(entries.back().Message(), "101");
    EXPECT_EQ(entries.back().Channel(), "Tests.Same");
    EXPECT_EQ(engine_->ConsoleLines().size(), 101u);
}

TEST_F(LogManagerTest, LinesReachTheConsoleByKind) {
    auto log = LogManager::GetLogger("Tests");
    log->Info("Loaded");
    log->Warning("Low memory");
    log->Error(std::make_exception_ptr(Ember::GameDesignException("no row")), "Save failed");
    // The exception text, type name first, follows the message directly with no separator, hence
    // "Save failedGameDesignException".
    EXPECT_EQ(engine_->ConsoleLines(), (std::vector<Line>{
                                           {Kind::Log, "Info:> Loaded"},
                                           {Kind::Warning, "Warning:> Low memory"},
                                           {Kind::Error, "Error:> Save failedGameDesignException: no row"},
                                       }));
}

TEST_F(LogManagerTest, TheConsoleWriterReportsAFailureAsOneErrorLine) {
    EngineLogWriter writer;
    // Called on the writer itself, so the line starts with "Exception: " and not "Error:> ", and
    // the cause stands after a line break within the same console line.
    writer.WriteException(std::make_exception_ptr(Ember::FormatException("bad")), "Exception when trying to write log");
    EXPECT_EQ(engine_->ConsoleLines(),
              (std::vector<Line>{{Kind::Error, "Exception: Exception when trying to write log\nFormatException: bad"}}));
}

}  // namespace
}  // namespace Client
