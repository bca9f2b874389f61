/*
 * Checks that a token shares its source's state: a token taken before the cancel sees it
 * afterwards, while the None token and a new source's token stay uncancelled.
 */
#include <gtest/gtest.h>

#include <thread>

#include "base/CancellationToken.h"
#include "base/ExceptionText.h"

namespace Ember {
namespace {

TEST(CancellationTokenTest, TokensSeeTheirSourceCancelOnceFromAnyThread) {
    const CancellationToken none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());

    CancellationTokenSource source;
    const CancellationToken before = source.Token();
    EXPECT_TRUE(before.CanBeCanceled());
    EXPECT_FALSE(before.IsCancellationRequested());
    // Joining at once makes the other thread's cancel complete before the checks below, so they
    // cannot race with it. The second Cancel shows that repeating it is allowed.
    std::thread([&source] { source.Cancel(); }).join();
    source.Cancel();
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_TRUE(before.IsCancellationRequested());
    EXPECT_TRUE(source.Token().IsCancellationRequested());
    EXPECT_FALSE(CancellationTokenSource().Token().IsCancellationRequested());

    try {
        before.ThrowIfCancellationRequested();
        FAIL() << "a cancelled token throws";
    } catch (const OperationCanceledException&) {
        EXPECT_EQ(ExceptionText(std::current_exception()), "OperationCanceledException: The operation was canceled.");
    }
}

}  // namespace
}  // namespace Ember
