/*
 * Builds exceptions and nested aggregates and checks which public codes are collected from them,
 * and in what order. Ptr and Aggregate turn them into exception pointers, the form
 * GetExceptionCodes takes, and the expected lists are compared with their order.
 */
#include "client/core/errors/ExceptionExtensionHandle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CodedFailure.h"
#include "base/Exceptions.h"
#include "client/core/errors/NoPvpOpponentsException.h"
#include "client/net/NetworkExceptions.h"

namespace Client {
namespace {

using testing::ElementsAreArray;

// An aggregate that is coded itself: its own code comes before those inside it.
class CodedAggregate : public Ember::AggregateException, public IHasPublicErrorCode {
public:
    using Ember::AggregateException::AggregateException;
    std::string PublicErrorCode() const override { return "x1"; }
};

// E must be the concrete type, as std::make_exception_ptr copies the static type and would slice a
// base.
template <class E>
std::exception_ptr Ptr(E e) {
    return std::make_exception_ptr(std::move(e));
}

std::exception_ptr Aggregate(std::vector<std::exception_ptr> inner) {
    return Ptr(Ember::AggregateException(std::move(inner)));
}

struct CodesCase {
    const char* name;
    std::exception_ptr exception;
    std::vector<std::string> codes;
};

TEST(ExceptionExtensionHandleTest, CollectsEachCodeOnceOuterFirstThenDepthFirst) {
    const auto failed3 = Ptr(OnFailedResponseException("x", 3));
    const auto noReply = Ptr(NoServerResponseException("no reply"));
    // The walk reports an exception's own code, then goes into each inner one before the next
    // sibling. For failed3 beside an aggregate of noReply and failed3 it meets s3, c404, s3 and
    // drops the second s3. A null pointer or an exception without a code gives an empty list, not
    // a failure.
    const CodesCase cases[] = {
        {"null", nullptr, {}},
        {"neither coded nor aggregate", Ptr(Ember::InvalidOperationException("x")), {}},
        {"not one of ours", Ptr(std::runtime_error("x")), {}},
        {"coded alone", noReply, {"c404"}},
        {"repeated codes once", Aggregate({failed3, Aggregate({noReply, failed3})}), {"s3", "c404"}},
        {"network and server error",
         Aggregate({Ptr(NetworkException(FailedWebRequest{"https://api.test/", "Bad gateway", 502})),
                    Ptr(ServerResponseException(500, "Internal", "log-1"))}),
         {"w502", "e500"}},
        {"depth before the next sibling",
         Aggregate({Aggregate({Aggregate({noReply})}), failed3, Ptr(NoPvpOpponentsException())}),
         {"c404", "s3", "c1001"}},
        {"uncoded kinds add nothing",
         Aggregate({Ptr(BossBattleLimitException()), Ptr(SeasonUnavailableException())}),
         {}},
        {"coded aggregate", Ptr(CodedAggregate({failed3})), {"x1", "s3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT(ExceptionExtensionHandle::GetExceptionCodes(c.exception), ElementsAreArray(c.codes));
    }
}

TEST(ExceptionExtensionHandleTest, NoPvpOpponentsHasTheDefaultMessageAndItsFixedCode) {
    // Made without arguments, so the message is the default one with the type name in it.
    EXPECT_EQ(
        Tests::SeenOf(NoPvpOpponentsException()),
        (Tests::CodedFailure{"Exception of type 'Client.NoPvpOpponentsException' was thrown.", "c1001"}));
}

}  // namespace
}  // namespace Client
