// Row sizes by message kind: fixed for emoji, revenge and mail rows, measured in the layout's
// text templates for texts, formations and system messages, cached per message id until the
// player's clan changes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ClanChatRowsFixture.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/BusEvents.h"
#include "client/features/clans/chat/ChatHistoryUtilityServices.h"
#include "client/ui/clans/chat/ClanChatSizeProviderScene.h"
#include "client/ui/clans/chat/PageClanChatRequester.h"
#include "platform/Engine.h"
#include "platform/Resource.h"
#include "platform/ui/Label.h"

namespace ClanChatTesting {
namespace {

using namespace Client;
using Platform::Vector2;

class ClanChatSizeProviderTest : public ClanChatRowsFixture {
protected:
    // The base comes first because it registers the component types and creates canvas_, both
    // needed to instantiate the layout. A failed ASSERT in here makes gtest skip the test body, so
    // the tests can use root_ and sizes_ without checking them.
    void SetUp() override {
        ClanChatRowsFixture::SetUp();
        auto engine = Platform::Engine::Current();
        auto resource = std::dynamic_pointer_cast<const Platform::NodeTemplate>(
            engine->LoadResource("UI/Clans/ClanChatSizeProvider"));
        ASSERT_NE(resource, nullptr);
        root_ = &engine->Instantiate(*resource, canvas_);
        sizes_ = root_->GetComponent<ClanChatSizeProviderScene>();
        ASSERT_NE(sizes_, nullptr);
        requester_ = std::make_unique<PageClanChatRequester>(Locator());
        // The provider gets a plain pointer, so requester_ must stay alive for as long as sizes
        // are asked for. New histories go into this same object through Show.
        sizes_->SetRequester(requester_.get());
    }
    Platform::Label& Template(const std::string& name) {
        return *Child(*root_, name).GetComponent<Platform::Label>();
    }
    // Replaces the rows but leaves the size cache alone, which the caching test relies on.
    void Show(std::vector<std::shared_ptr<const IClanChatMessage>> history) {
        requester_->UpdateData(history, {});
    }

    std::unique_ptr<PageClanChatRequester> requester_;
    Platform::SceneNode* root_ = nullptr;
    std::shared_ptr<ClanChatSizeProviderScene> sizes_;
};

std::shared_ptr<const IClanChatMessage> Emoji(const std::string& id) {
    auto message = std::make_shared<ClanChatEmojiMessage>();
    message->MessageId = id;
    message->SenderId = "a";
    return message;
}

// The history gets the message inside its status wrapper, so the size has to be found for the
// wrapper type.
std::shared_ptr<const IClanChatMessage> Revenge(const std::string& id) {
    ClanChatRevengeMessage message;
    message.MessageId = id;
    message.UserId = "a";
    return std::make_shared<StatusWrapperClanChatRevenge>(message, true);
}

std::shared_ptr<const IClanChatMessage> Mail(const std::string& id) {
    auto message = std::make_shared<ClanChatMailShareSeasonBossMessage>();
    message->MessageId = id;
    message->SenderId = "a";
    return message;
}

std::shared_ptr<const IClanChatMessage> Formation(const std::string& id, const std::string& description) {
    auto message = std::make_shared<ClanChatFormationMessage>();
    message->MessageId = id;
    message->SenderId = "a";
    message->Description = description;
    return message;
}

// Works for message types that have MessageId and UserId. Only the acting user is set, so the
// other names a format may need stay unresolved.
template <class T>
std::shared_ptr<const IClanChatMessage> System(const std::string& id) {
    auto message = std::make_shared<T>();
    message->MessageId = id;
    message->UserId = "a";
    return message;
}

TEST_F(ClanChatSizeProviderTest, EachKindTakesItsSize) {
    // One word of 400 letters without a space, long enough to go past the minimum heights.
    const std::string longText(400, 'w');
    const int64_t t = Now();
    // The position in this list is the index used below. The texts at 3 and 5 open a group, one
    // after a mail and one after another sender, while 4 and 6 follow the same sender one second
    // later and are measured as follow-ups.
    Show({Emoji("e"), Revenge("r"), Mail("m"), TextOf("h", "a", t, "Hello there"),
          TextOf("f", "a", t + 1, "ok"), TextOf("h2", "b", t, longText), TextOf("f2", "b", t + 1, longText),
          Formation("fo", "Stack the archers"), System<ClanChatSystemCreateMessage>("c"),
          System<ClanChatSystemKickMessage>("k")});
    EXPECT_EQ(sizes_->GetElementSize(0), Vector2(50, 120)) << "emoji";
    EXPECT_EQ(sizes_->GetElementSize(1), Vector2(50, 120)) << "revenge";
    EXPECT_EQ(sizes_->GetElementSize(2), Vector2(50, 120)) << "mail";

    auto& header = Template("HeaderText");
    // The width is read from the layout, so the test keeps to the rule "template width, measured
    // height plus 85, at least 130" when the layout changes.
    const float headerWidth = Platform::RectTransform::Of(*header.Node())->GetRect().width;
    EXPECT_EQ(
        sizes_->GetElementSize(3),
        Vector2(headerWidth, std::max(130.0f, header.PreferredSizeFor("Hello there", headerWidth).y + 85)));
    auto& message = Template("MessageText");
    const float messageWidth = Platform::RectTransform::Of(*message.Node())->GetRect().width;
    const Vector2 shortSize = message.PreferredSizeFor("ok", messageWidth);
    // Unlike a header, a follow-up takes the width of its text. Its height is the measured one
    // plus 20, and "ok" stays below the minimum of 130.
    EXPECT_EQ(sizes_->GetElementSize(4), Vector2(shortSize.x, 130))
        << "a short follow-up is narrow and 130 high";
    const Vector2 headerLong = sizes_->GetElementSize(5);
    EXPECT_EQ(headerLong.x, headerWidth);
    // No minimum in this expectation: the long text has to be high enough for the measured height
    // plus 85 to count.
    EXPECT_EQ(headerLong.y, header.PreferredSizeFor(longText, headerWidth).y + 85);
    const Vector2 wrapped = message.PreferredSizeFor(longText, messageWidth);
    // Makes sure the next check really tests the measured height. At 130 or less the minimum would
    // decide and the padding of 20 would go unchecked.
    EXPECT_GT(wrapped.y + 20, 130) << "the long text wraps";
    EXPECT_EQ(sizes_->GetElementSize(6), Vector2(wrapped.x, wrapped.y + 20));
    EXPECT_LE(wrapped.x, messageWidth);

    auto& formation = Template("FormationText");
    const float formationWidth = Platform::RectTransform::Of(*formation.Node())->GetRect().width;
    // Formations have a larger padding of 195 and a minimum of 275, and take the full template
    // width however short the description is.
    EXPECT_EQ(
        sizes_->GetElementSize(7),
        Vector2(formationWidth,
                std::max(275.0f, formation.PreferredSizeFor("Stack the archers", formationWidth).y + 195)));
    EXPECT_EQ(sizes_->GetElementSize(8), Vector2(1080, 705)) << "clan created";

    auto& system = Template("SystemText");
    const float systemWidth = Platform::RectTransform::Of(*system.Node())->GetRect().width;
    // Twelve zeros, from NameMaxCharacters 12 in the fixture's clanConstants. System texts are
    // measured with this string in place of a name, so the size does not depend on whether the
    // name has been loaded: "{0} was removed" is measured as "000000000000 was removed".
    EXPECT_EQ(AbstractChatSizeProvider::MaxLenghtString(), std::string(12, '0'));
    EXPECT_EQ(
        sizes_->GetElementSize(9),
        Vector2(systemWidth,
                std::max(63.0f, system.PreferredSizeFor("000000000000 was removed", systemWidth).y + 2)));
}

TEST_F(ClanChatSizeProviderTest, PlaceholdersAreBraceDigitsBraceOnly) {
    struct Case {
        const char* Format;
        const char* Measured;
    };
    // "{12}" is replaced as a whole, not digit by digit. Empty braces, letters and an unclosed
    // brace stay as they are. Doubled braces are no escape here: in "{{0}}" the inner {0} is
    // replaced and the outer pair remains.
    const std::vector<Case> cases = {{"{0} kicked {1}", "ZZ kicked ZZ"},
                                     {"{12}", "ZZ"},
                                     {"{} {a} {0", "{} {a} {0"},
                                     {"{{0}}", "{ZZ}"},
                                     {"no names", "no names"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ChatSizeProviderNotifications::ReplacePlaceholders(c.Format, "ZZ"), c.Measured) << c.Format;
    }
}

TEST_F(ClanChatSizeProviderTest, SizesAreCachedPerMessageIdUntilTheClanChanges) {
    const int64_t t = Now();
    // A message kind without a size rule of its own, used to show that such a row gets 0 by 0.
    auto removal = std::make_shared<ClanChatRemoveMessages>();
    removal->MessageId = "x";
    Show({TextOf("1", "a", t, "first"), TextOf("2", "a", t + 10, "second"), removal});
    // Row 1 comes 10 s after a text of the same sender, so it is measured as a follow-up and
    // stored under the id "2".
    const Vector2 followUp = sizes_->GetElementSize(1);
    EXPECT_EQ(sizes_->GetElementSize(2), Vector2(0, 0)) << "no kind matches";
    // Two, because row 0 was never asked for: sizes are measured on request and not when the
    // history is set.
    EXPECT_EQ(sizes_->CachedCount(), 2U) << "the unmatched size is cached too";
    // The second text now opens a group, but keeps the size of its first measuring.
    Show({TextOf("2", "a", t + 10, "second")});
    // The row must really have become a header, otherwise an unchanged size would say nothing
    // about the cache.
    ASSERT_TRUE(requester_->GetItem(0).IsHeaderMessage);
    EXPECT_EQ(sizes_->GetElementSize(0), followUp);
    // The cache is empty right after Publish, with no frame in between, so the provider handles
    // the event during the call.
    ServiceBus::Instance().Publish(EventClanMyClanChanged());
    EXPECT_EQ(sizes_->CachedCount(), 0U);
    // A header takes the template's full width and a follow-up the width of "second", so the two
    // sizes differ even where both heights are at the minimum.
    EXPECT_NE(sizes_->GetElementSize(0), followUp) << "measured again as a header";
}

}  // namespace
}  // namespace ClanChatTesting
