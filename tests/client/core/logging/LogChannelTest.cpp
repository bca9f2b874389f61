/*
 * Follows a log call from a decorator or the channel itself to the writer and into the channel's
 * bounded buffer of entries. A capturing writer records the operation and the finished line, and
 * its two throw flags play a writer that breaks. Further tests cover entries outside the known
 * levels, refused constructor arguments and calls from several threads.
 */
#include "client/core/logging/LogChannel.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "CapturingLogWriter.h"
#include "client/core/logging/LogChannelDecorator.h"

namespace Client {
namespace {

using Tests::CapturingLogWriter;

// Reaches the channel's own write step, to hand it entries no public call makes.
class OpenLogChannel : public LogChannel {
public:
    using LogChannel::LogChannel;
    using LogChannel::Write;
};

struct LineCase {
    const char* name;
    std::function<void(ILog&)> call;
    const char* operation;
    const char* line;
};

// Goes through the decorator, so the calls need no channel name, and the name must not show up in
// the line. Braces stay plain text, and a null failure adds nothing to the message.
TEST(LogChannelTest, EachLevelWritesOneLineToItsWriterOperation) {
    const LineCase cases[] = {
        {"trace", [](ILog& log) { log.Trace("step"); }, "WriteLog", "Trace:> step"},
        {"debug", [](ILog& log) { log.Debug("probe"); }, "WriteLog", "Debug:> probe"},
        {"info", [](ILog& log) { log.Info("Loaded"); }, "WriteLog", "Info:> Loaded"},
        {"warning", [](ILog& log) { log.Warning("Low memory"); }, "WriteLogWarning", "Warning:> Low memory"},
        {"error", [](ILog& log) { log.Error("x"); }, "WriteLogError", "Error:> x"},
        {"empty message", [](ILog& log) { log.Info(""); }, "WriteLog", "Info:> "},
        {"braces are text", [](ILog& log) { log.Info("{0} {x}"); }, "WriteLog", "Info:> {0} {x}"},
        {"error without failure",
         [](ILog& log) { log.Error(nullptr, "quiet"); }, "WriteLogError", "Error:> quiet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto writer = std::make_shared<CapturingLogWriter>();
        LogChannelDecorator log("Tests.Channel", std::make_shared<LogChannel>(writer, 10));
        c.call(log);
        const auto calls = writer->Calls();
        // Stops here on a wrong count, as the next lines index into the list.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].Operation, c.operation);
        EXPECT_EQ(calls[0].Text, c.line);
    }
}

TEST(LogChannelTest, ErrorWithFailurePutsTheFailureTextDirectlyAfterTheMessage) {
    auto writer = std::make_shared<CapturingLogWriter>();
    LogChannel channel(writer, 10);
    const auto failure = std::make_exception_ptr(Ember::InvalidOperationException("disk full"));
    channel.Error("Saves", failure, "Save failed");
    const auto calls = writer->Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Operation, "WriteLogError");
    // The line has no separator between message and failure text, so a caller who wants one has to
    // put it in the message.
    EXPECT_EQ(calls[0].Text, "Error:> Save failedInvalidOperationException: disk full");
    // Equal exception pointers refer to the same exception object: the entry keeps the failure
    // itself, not just its text.
    EXPECT_EQ(channel.Entries().at(0).Exception(), failure);
}

TEST(LogChannelTest, DecoratorsShareTheChannelAndItsLineButNotTheirName) {
    auto writer = std::make_shared<CapturingLogWriter>();
    auto channel = std::make_shared<LogChannel>(writer, 10);
    LogChannelDecorator first("Client.First", channel);
    LogChannelDecorator second("Client.Second", channel);
    first.Warning("same");
    second.Warning("same");
    const auto calls = writer->Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Text, calls[1].Text);
    const auto entries = channel->Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Channel(), "Client.First");
    EXPECT_EQ(entries[1].Channel(), "Client.Second");
    // 3 is the level number of a warning.
    EXPECT_EQ(entries[1].Level(), 3);
    EXPECT_EQ(entries[1].Message(), "same");
}

TEST(LogChannelTest, AnEntryOutsideTheLevelsIsKeptButNotWritten) {
    auto writer = std::make_shared<CapturingLogWriter>();
    OpenLogChannel channel(writer, 10);
    // Levels 7 and -1 match none of the writer operations, but the entry goes into the buffer all
    // the same.
    channel.Write(LogEntry("Tests", 7, "odd", nullptr));
    channel.Write(LogEntry("Tests", -1, "odd", nullptr));
    EXPECT_TRUE(writer->Calls().empty());
    EXPECT_EQ(channel.Entries().size(), 2u);
}

TEST(LogChannelTest, AFailingWriterIsReportedToItselfAndTheCallReturns) {
    auto writer = std::make_shared<CapturingLogWriter>();
    writer->ThrowOnWrite = true;
    LogChannel channel(writer, 10);
    EXPECT_NO_THROW(channel.Info("Tests", "Loaded"));
    const auto calls = writer->Calls();
    // The first call is the WriteLog that was recorded and then threw; the second hands that
    // failure back to the same writer.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].Operation, "WriteException");
    EXPECT_EQ(calls[1].Text, "Exception when trying to write log");
    EXPECT_EQ(Ember::ExceptionText(calls[1].Error), "std::exception: WriteLog broke");
    EXPECT_EQ(channel.Entries().size(), 1u);
}

TEST(LogChannelTest, AWriterThatAlsoFailsToReportStillCostsTheCallerNothing) {
    auto writer = std::make_shared<CapturingLogWriter>();
    writer->ThrowOnWrite = true;
    writer->ThrowOnException = true;
    LogChannel channel(writer, 10);
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(channel.Error("Tests", "x"));
    EXPECT_NO_THROW(channel.Warning("Tests", "y"));
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    // Two log calls make two writer calls each, the write and the report of its failure; when the
    // report fails too, something is left on stderr.
    EXPECT_EQ(writer->Calls().size(), 4u);
}

TEST(LogChannelTest, CapacityAndWriterAreChecked) {
    EXPECT_THROW(LogChannel(std::make_shared<CapturingLogWriter>(), 0), Ember::ArgumentOutOfRangeException);
    EXPECT_THROW(LogChannel(nullptr, 10), Ember::ArgumentNullException);
}

TEST(LogChannelTest, CallsFromSeveralThreadsAllReachTheWriterAndTheBufferStaysBounded) {
    auto writer = std::make_shared<CapturingLogWriter>();
    auto channel = std::make_shared<LogChannel>(writer, 50);
    constexpr int kThreads = 4;
    constexpr int kCalls = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop changes it while the threads run.
        threads.emplace_back([&, t] {
            LogChannelDecorator log("Thread" + std::to_string(t), channel);
            for (int i = 0; i < kCalls; ++i) {
                log.Info("tick");
            }
        });
    }
    // Joining first makes the counts final: 4 * 500 = 2000 writer calls, of which the buffer keeps
    // 50 entries.
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(writer->Calls().size(), static_cast<size_t>(kThreads * kCalls));
    EXPECT_EQ(channel->Entries().size(), 50u);
}

}  // namespace
}  // namespace Client
