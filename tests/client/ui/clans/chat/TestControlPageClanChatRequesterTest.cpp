// The developer chat requester: its generated rows, their group headers and senders.

#include "client/ui/clans/chat/TestControlPageClanChatRequester.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ClanChatRowsFixture.h"
#include "base/Exceptions.h"
#include "client/features/player/AvatarCollection.h"

namespace {

using namespace Client;
using Fake = DevTest::TestControlPageClanChatRequester;

// Works on rows that belong to the requester class rather than to an instance, so the fixture
// empties them before and after a test. Without that, rows generated in one test would already be
// there in the next.
class TestControlPageClanChatRequesterTest : public ClanChatTesting::ClanChatRowsFixture {
protected:
    void SetUp() override {
        ClanChatRowsFixture::SetUp();
        meta_->Register<AvatarCollection>();
        Fake::Entries().clear();
    }
    void TearDown() override {
        Fake::Entries().clear();
        ClanChatRowsFixture::TearDown();
    }
};

TEST_F(TestControlPageClanChatRequesterTest, OneHundredRowsOfTheSixSendersWithTheirHeadersMadeOnce) {
    EXPECT_EQ(Fake::GenerateMessage(12, 2), "12: msg msg");
    EXPECT_EQ(Fake::GenerateMessage(7, 3), "7: msg msg msg");

    Fake requester;
    // The count is a fixed 100 even before generation, so a row can be counted and still be
    // absent; asking for it then throws.
    EXPECT_EQ(requester.TotalCount(), 100);
    EXPECT_THROW(static_cast<void>(requester.GetItem(0)), Ember::KeyNotFoundException);

    Fake::GenerateTest();
    ASSERT_EQ(Fake::Entries().size(), 100u);
    const std::string firstText = *std::dynamic_pointer_cast<const ClanChatTextMessage>(requester.GetItem(0).ClanChatMessage)->Message;
    // The second call must leave existing rows as they are. The text of row 0, taken before it, is
    // compared after the loop to prove this.
    Fake::GenerateTest();
    const std::set<std::string> senders{PlayerId, "player1", "player2", "player3", "player4", "player5"};
    std::string previous;
    for (int32_t i = 0; i < 100; ++i) {
        SCOPED_TRACE(i);
        const auto row = requester.GetItem(i);
        const auto message = std::dynamic_pointer_cast<const ClanChatTextMessage>(row.ClanChatMessage);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->MessageId, std::to_string(i));
        EXPECT_EQ(message->ClanId, "clanId");
        EXPECT_EQ(message->Type, "message");
        EXPECT_EQ(senders.count(*message->SenderId), 1u);
        EXPECT_EQ(message->Message->rfind(std::to_string(i) + ": msg", 0), 0u);
        EXPECT_GE(message->CreatedAt, 1);
        EXPECT_LT(message->CreatedAt, 1000000);
        // A header marks a change of sender: row 0 has one, and a later row has one just when its
        // sender differs from the row before.
        EXPECT_EQ(row.IsHeaderMessage, i == 0 || previous != *message->SenderId);
        EXPECT_EQ(row.ClanMembersEntry, nullptr);
        previous = *message->SenderId;
    }
    EXPECT_EQ(*std::dynamic_pointer_cast<const ClanChatTextMessage>(requester.GetItem(0).ClanChatMessage)->Message, firstText);

    // Load names the senders of the rows that have none, and keeps the names given before.
    requester.Load(0, 10);
    // The range runs past the end, 98 to 107 against a last row of 99, and has to be cut off
    // there: row 99 gets its name and nothing is thrown.
    requester.Load(98, 10);
    const auto named = requester.GetItem(3).UserInfo;
    ASSERT_TRUE(named.UserId.has_value());
    EXPECT_EQ(named.UserId->rfind("user_id", 0), 0u);
    EXPECT_EQ(named.Nickname, named.UserId);
    EXPECT_TRUE(requester.GetItem(99).UserInfo.UserId.has_value());
    EXPECT_FALSE(requester.GetItem(50).UserInfo.UserId.has_value());
    // Loading a named row again must not draw a new name.
    requester.Load(3, 1);
    EXPECT_EQ(requester.GetItem(3).UserInfo.UserId, named.UserId);
}

}  // namespace
