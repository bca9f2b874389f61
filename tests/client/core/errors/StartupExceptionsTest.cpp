/*
 * Compares the message and the public code that each startup exception shows once it has been
 * thrown and caught through SeenOf. The exceptions are built while the table is filled, and the
 * loop then compares plain values.
 */
#include "client/core/errors/StartupExceptions.h"

#include <gtest/gtest.h>

#include "client/core/errors/CodedFailure.h"

namespace Client::Startup {
namespace {

using Tests::CodedFailure;
using Tests::SeenOf;

TEST(StartupExceptionsTest, MessagesAndPublicCodes) {
    // A handshake failure carries no public code, so nullopt is expected. The Game Center sign-in
    // failure keeps gg101 with and without a message of its own.
    const std::pair<CodedFailure, CodedFailure> cases[] = {
        {SeenOf(HandshakeException("Too many redirects")), {"Too many redirects", std::nullopt}},
        {SeenOf(GooglePlayServerTokenException("Get Google Play Server Token Internal Exception : x")),
         {"Get Google Play Server Token Internal Exception : x", "g101"}},
        {SeenOf(GooglePlayWebClientException("Google Play Web Client Exception : x")),
         {"Google Play Web Client Exception : x", "g102"}},
        {SeenOf(GameCenterAuthenticateException()),
         {"Exception of type 'Client.Startup.GameCenterAuthenticateException' was thrown.", "gg101"}},
        {SeenOf(GameCenterAuthenticateException("sign-in cancelled")), {"sign-in cancelled", "gg101"}},
        {SeenOf(GameCenterAuthDataException()),
         {"Exception of type 'Client.Startup.GameCenterAuthDataException' was thrown.", "gg102"}},
    };
    for (const auto& [seen, expected] : cases) {
        EXPECT_EQ(seen, expected);
    }
}

}  // namespace
}  // namespace Client::Startup
