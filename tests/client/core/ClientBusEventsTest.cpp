// The client bus events: fields in constructor order, the two shared instances, publishing
// without handlers, the pause event's order and the handshake event's live lev flag.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/core/AuthFlagsService.h"
#include "client/core/ServiceBus.h"
#include "client/core/events/AbilityEvents.h"
#include "client/core/events/AdEvents.h"
#include "client/core/events/AuthEvents.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/EventApplicationPauseChanged.h"
#include "client/core/events/EventHandshakeResponse.h"
#include "client/core/events/LocalNotificationEvents.h"
#include "client/core/events/LocalizationEvents.h"
#include "client/core/events/LocationSkinEvents.h"
#include "client/core/events/PromoCodeEvents.h"
#include "client/core/events/QuestNotificationEvents.h"
#include "client/core/events/TempleFuseEvents.h"
#include "client/core/ITransaction.h"
#include "client/core/events/TransactionEvents.h"
#include "client/core/events/VirtualKeyboardEvents.h"
#include "client/core/events/WindowEvents.h"
#include "support/IdleTransaction.h"

namespace Client {
// The class has no pure virtual members, so std::make_shared can create one for the notification
// event below. It sits in Client itself, since inside the unnamed namespace it would be a separate
// type from Client::IUINotification.
class IUINotification {
public:
    virtual ~IUINotification() = default;
};
}  // namespace Client

namespace Client {
namespace {

TEST(ClientBusEvents, FieldsComeInConstructorOrder) {
    const Meta::Army::SquadData squad(7, "footman", 2, 11);
    const EventArmyDrag drag(true, squad, DragSource::Inventory);
    EXPECT_TRUE(drag.IsBeginDrag());
    EXPECT_EQ(drag.Squad(), squad);
    EXPECT_EQ(drag.DragSource(), DragSource::Inventory);

    const EventCameraLerp lerp(false, CameraTarget::BattleTypeMenu);
    EXPECT_FALSE(lerp.IsInProgress());
    EXPECT_EQ(lerp.Target(), CameraTarget::BattleTypeMenu);

    // A null currency and a negative change both pass through the constructor as given: -5 comes
    // back as -5, neither clamped nor made positive. The default CurrencyChangeInfo is needed to
    // build the event but is not checked.
    const EventCurrencyChangedDelayed delayed(nullptr, -5, Meta::Economy::CurrencyChangeInfo{});
    EXPECT_EQ(delayed.Currency(), nullptr);
    EXPECT_EQ(delayed.ChangeCount(), -5);

    const EventAdsBattleEndClicked ad(40, true, "arena");
    EXPECT_EQ(ad.RewardAmount(), 40);
    EXPECT_TRUE(ad.IsBadgeActive());
    EXPECT_EQ(ad.GameMode(), "arena");

    const EventPromoCodeActivationFailed promo("CODE", "expired_code");
    EXPECT_EQ(promo.PromoCode(), "CODE");
    EXPECT_EQ(promo.AnalyticsAction(), "expired_code");

    const EventTermLocalizationMissing missing("term", "de");
    EXPECT_EQ(missing.TermId(), "term");
    EXPECT_EQ(missing.Language(), "de");

    // The squads argument can be null here because the star count is the one value read back.
    const EventSquadsFused fused(nullptr, 3);
    EXPECT_EQ(fused.Stars(), 3);

    // Held as the interface type, so the check below compares two addresses: the event must hand
    // back this very transaction.
    std::shared_ptr<Shop::ITransaction> transaction = std::make_shared<TestSupport::IdleTransaction>();
    // Two std::exception_ptr values are equal when they refer to the same exception object, so the
    // event has to carry this one along. Another runtime_error with the text "declined" would not
    // match.
    const auto failure = std::make_exception_ptr(std::runtime_error("declined"));
    const EventTransactionFailed failed(transaction, failure);
    EXPECT_EQ(failed.Transaction(), transaction);
    EXPECT_EQ(failed.Exception(), failure);

    // The address of id serves as the key; its value 0 plays no part in the check.
    int id = 0;
    auto view = std::make_shared<IUINotification>();
    const EventNotificationCall call(&id, view);
    EXPECT_EQ(call.UniqId(), &id);
    EXPECT_EQ(call.UINotification(), view);

    EXPECT_EQ(EventScreenSwitched(ScreenIdentifier::BrambleSiegeMap).ScreenIdentifier(),
              ScreenIdentifier::BrambleSiegeMap);
    EXPECT_EQ(EventPageSwitched(PageIdentifier::Arena).PageIdentifier(), PageIdentifier::Arena);
    EXPECT_FLOAT_EQ(EventVirtualKeyboardHeightChanged(312.5F).Height(), 312.5F);
    EXPECT_EQ(EventWindowRacePageSwitched(2).PageId(), 2);
    EXPECT_EQ(EventLocalNotificationSet("chest").NotificationConfigKey(), "chest");
    EXPECT_TRUE(EventHandshakeClientVersionIsInvalid(true).IsVeryInvalid());
    EXPECT_EQ(EventUserExperienceChanged(12).Amount(), 12);
}

TEST(ClientBusEvents, TheNotificationInstancesAreSharedAndNamed) {
    // Comparing the addresses from two calls proves that Instance returns a reference to one
    // object instead of building a new one per call.
    EXPECT_EQ(&EventNotificationCallCompleted::Instance(), &EventNotificationCallCompleted::Instance());
    EXPECT_EQ(&EventNotificationCallSpeedup::Instance(), &EventNotificationCallSpeedup::Instance());
    EXPECT_EQ(Ember::TypeName<EventNotificationCallSpeedup>(), "Client.EventNotificationCallSpeedup");
    EXPECT_EQ(Ember::TypeName<EventGameLoaded>(), "Client.EventGameLoaded");

    struct Listener {
        // Addresses are recorded instead of copies, which lets the checks tell the shared object
        // from an equal one.
        std::vector<const void*> seen;
        void On(EventNotificationCallSpeedup& e) { seen.push_back(&e); }
    } listener;
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<EventNotificationCallSpeedup>(&listener, &Listener::On);
    bus.Publish(EventNotificationCallSpeedup::Instance());
    bus.Publish(EventNotificationCallSpeedup::Instance());
    // The bus outlives this test while listener is a local, so the handler must come off before
    // the function ends. It must also come off before the ASSERT_EQ, which returns from the test
    // on failure and would leave the bus with a pointer to a dead object.
    bus.Unsubscribe<EventNotificationCallSpeedup>(&listener, &Listener::On);
    ASSERT_EQ(listener.seen.size(), 2U);
    EXPECT_EQ(listener.seen[0], &EventNotificationCallSpeedup::Instance());
    EXPECT_EQ(listener.seen[1], listener.seen[0]);
}

TEST(ClientBusEvents, PublishingWithoutHandlersDoesNothingAndPauseArrivesInOrder) {
    auto& bus = ServiceBus::Instance();
    EXPECT_NO_THROW(bus.Publish(EventGameLoaded()));
    EXPECT_NO_THROW(bus.Publish(EventTutorialAbilityUsed()));
    EXPECT_NO_THROW(bus.Publish(EventLobbySkinUpdated()));

    struct Listener {
        // The flag is copied out during the call because the published events are temporaries that
        // end with their Publish statement; a stored pointer to one would dangle.
        std::vector<bool> paused;
        void On(EventApplicationPauseChanged& e) { paused.push_back(e.IsPaused()); }
    } listener;
    bus.Subscribe<EventApplicationPauseChanged>(&listener, &Listener::On);
    bus.Publish(EventApplicationPauseChanged(true));
    bus.Publish(EventApplicationPauseChanged(false));
    bus.Unsubscribe<EventApplicationPauseChanged>(&listener, &Listener::On);
    // The parentheses around the vector are required: without them the preprocessor would split
    // the macro argument at the comma inside the braces.
    EXPECT_EQ(listener.paused, (std::vector<bool>{true, false}));
}

TEST(ClientBusEvents, TheHandshakeEventReadsTheLevFlagNowAndKeepsItsReply) {
    auto flags = std::make_shared<AuthFlagsService>();
    flags->SetFlags(static_cast<int32_t>(HandshakeFlags::FlagLev));
    // The event shares ownership of flags and consults them again on each LevFlag call, so the
    // SetFlags calls below change its answer. The path and user id stay as given at construction.
    const EventHandshakeResponse event(std::string("configs-7"), std::string("u-1"), flags);
    EXPECT_TRUE(event.LevFlag());
    flags->SetFlags(static_cast<int32_t>(HandshakeFlags::UserFlagCheatPanel));
    EXPECT_FALSE(event.LevFlag());
    // The mask is 4 | 8 = 12, two bits at once, and the same event object goes from false back to
    // true.
    flags->SetFlags(4 | 8);
    EXPECT_TRUE(event.LevFlag());
    EXPECT_EQ(event.ConfigsPath(), "configs-7");
    EXPECT_EQ(event.UserID(), "u-1");

    // With no flags service given, the lev flag reads false instead of failing. The path and user
    // id are then optionals without a value, which is different from holding an empty string.
    const EventHandshakeResponse bare;
    EXPECT_FALSE(bare.LevFlag());
    EXPECT_FALSE(bare.ConfigsPath().has_value());
    EXPECT_FALSE(bare.UserID().has_value());
}

}  // namespace
}  // namespace Client
