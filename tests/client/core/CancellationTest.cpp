/*
 * Covers cooperative cancellation: a source is cancelled, its tokens report it, and callbacks
 * registered on them run inside the Cancel call. The tests follow order and disposal of
 * registrations, failures in callbacks, sources linked to parents, and the special cases of the
 * None token and disposed sources.
 */
#include "client/core/Cancellation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Exceptions.h"

namespace Client::Tasks {
namespace {

TEST(CancellationTest, RegistrationsRunOnceInsideCancelInRegistrationOrder) {
    CancellationTokenSource cts;
    CancellationToken token = cts.Token();
    std::vector<int> ran;
    // Declared ahead of the first callback, which captures it by reference; it receives its
    // registration further down, before Cancel runs.
    CancellationTokenRegistration fourth;
    token.Register([&] {
        ran.push_back(1);
        fourth.Dispose();  // not yet run: it never will
    });
    token.Register([&] { ran.push_back(2); });
    CancellationTokenRegistration third = token.Register([&] { ran.push_back(3); });
    fourth = token.Register([&] { ran.push_back(4); });
    // Disposed before the cancellation, so 3 is missing from the result; 4 is missing because the
    // first callback disposes it midway.
    third.Dispose();
    EXPECT_TRUE(ran.empty());

    cts.Cancel();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_TRUE(token.IsCancellationRequested());
    // A repeated Cancel neither fails nor runs the callbacks again.
    cts.Cancel();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));

    token.Register([&] { ran.push_back(5); });  // on a cancelled token: at once
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 5}));
}

TEST(CancellationTest, FailingCallbacksDoNotStopTheOthersAndComeOutTogether) {
    CancellationTokenSource cts;
    std::vector<int> ran;
    cts.Token().Register([] { throw Ember::FormatException("first"); });
    cts.Token().Register([&] { ran.push_back(2); });
    try {
        cts.Cancel();
        ADD_FAILURE() << "the failure was swallowed";
    } catch (const Ember::AggregateException& e) {
        // The failures are collected and thrown after the remaining callbacks have run; the
        // original exception can be rethrown from the aggregate.
        ASSERT_EQ(e.InnerExceptions().size(), 1u);
        EXPECT_THROW(std::rethrow_exception(e.InnerExceptions()[0]), Ember::FormatException);
    }
    EXPECT_EQ(ran, (std::vector<int>{2}));
}

TEST(CancellationTest, ALinkedSourceFollowsItsParentsButNeverLeadsThem) {
    CancellationTokenSource a;
    CancellationTokenSource b;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), b.Token()});
    // One cancelled parent is enough, and the other parent is left untouched.
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(a.IsCancellationRequested());

    auto other = CancellationTokenSource::CreateLinkedTokenSource({a.Token()});
    other.Cancel();
    EXPECT_FALSE(a.IsCancellationRequested());

    auto disposed = CancellationTokenSource::CreateLinkedTokenSource({a.Token()});
    // Disposal cuts the link, so the later cancellation of a does not get through.
    disposed.Dispose();
    a.Cancel();
    EXPECT_FALSE(disposed.IsCancellationRequested());

    // Linked to a token that is cancelled already: cancelled at once.
    EXPECT_TRUE(CancellationTokenSource::CreateLinkedTokenSource({b.Token()}).IsCancellationRequested());
}

TEST(CancellationTest, TheNoneTokenNeverCancelsAndADisposedSourceRefusesCancel) {
    CancellationToken none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    bool ran = false;
    // Registering on None still yields a registration that can be disposed.
    none.Register([&] { ran = true; }).Dispose();
    EXPECT_FALSE(ran);
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());

    CancellationTokenSource cts;
    cts.Cancel();
    try {
        cts.Token().ThrowIfCancellationRequested();
        ADD_FAILURE() << "no cancellation error";
    } catch (const Ember::OperationCanceledException& e) {
        EXPECT_EQ(e.Message(), "The operation was canceled.");
    }

    CancellationTokenSource disposed;
    disposed.Dispose();
    // Disposal makes Cancel throw, unlike a second Cancel on a live source, which is ignored.
    EXPECT_THROW(disposed.Cancel(), Ember::InvalidOperationException);
}

}  // namespace
}  // namespace Client::Tasks
