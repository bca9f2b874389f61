/*
 * Checks how events travel from a typed Publish call to PublishEvent, and how click actions are
 * resolved from a service locator. RecordingPublisher overrides just PublishEvent and keeps the
 * type and payload it receives, which lets the tests see what Publish wrapped. Other tests cover
 * the dummy publisher, the single-instance events and the failure for an action that was not
 * registered.
 */
#include "meta/core/IBusPublisher.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "meta/core/AbstractInstanceEvent.h"
#include "meta/core/DummyBusPublisher.h"
#include "meta/core/EventShowUI.h"
#include "meta/core/MetaUIClickAction.h"
#include "services/ServiceLocatorCore.h"

namespace Tests {
namespace {

struct TestConfig {
    std::string Id;
};

}  // namespace
}  // namespace Tests

// This name ends up in the locator's error text, where the last test expects
// MetaUIClickAction<Tests.TestConfig>. The macro is used at global scope, which is why the
// namespaces close above it and open again below.
EMBER_TYPE_NAME(Tests::TestConfig, "Tests.TestConfig")

namespace Tests {
namespace {

using Meta::BusEvents::EventNewDay;
using Meta::BusEvents::BattlePass::EventBattlePassArenaReset;
using Meta::BusEvents::BlackTower::EventLibrarySeasonChanged;
using Meta::BusEvents::UI::EventShowUI;
using Meta::Core::Bus::DummyBusPublisher;
using Meta::Core::Bus::IBusPublisher;
using Meta::Core::ServiceLocation::ServiceLocatorCore;
using Meta::Utils::MetaUIClickAction;

struct CurrencyChanged {
    int Amount = 0;
};

// Keeps what it was handed, the way a buffering publisher does.
class RecordingPublisher final : public IBusPublisher {
public:
    // Both vectors grow together, so one index gives the type and the payload of the same event.
    // Moving Message out leaves the type already stored untouched.
    void PublishEvent(Meta::Core::Bus::BusMessage message) override {
        types.push_back(message.Type);
        messages.push_back(std::move(message.Message));
    }
    std::vector<std::type_index> types;
    std::vector<std::any> messages;
};

TEST(BusPublisherTest, DummyPublisherAcceptsEverything) {
    ServiceLocatorCore locator;
    // The class is registered first and the interface is then mapped to it, so the lookup by
    // interface ends at the dummy.
    locator.Register<DummyBusPublisher>();
    locator.RegisterInterface<IBusPublisher, DummyBusPublisher>();
    auto publisher = locator.GetInstance<IBusPublisher>();
    ASSERT_NE(publisher, nullptr);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NO_THROW(publisher->Publish(CurrencyChanged{i}));
        EXPECT_NO_THROW(publisher->Publish(EventNewDay::Instance()));
        EXPECT_NO_THROW(publisher->Publish(EventShowUI<TestConfig>(TestConfig{"rate"})));
        EXPECT_NO_THROW(publisher->Publish(std::string("any type")));
    }
}

TEST(BusPublisherTest, PublishHandsOverTheCallsEventType) {
    RecordingPublisher publisher;
    CurrencyChanged changed{5};
    publisher.Publish(changed);
    // Changing the caller's object after publishing must not reach the message, which still holds
    // 5 below.
    changed.Amount = 6;
    publisher.Publish(EventNewDay::Instance());
    publisher.Publish(EventNewDay::Instance());

    // Has to be an ASSERT, since the lines below index into the vectors.
    ASSERT_EQ(publisher.types.size(), 3u);
    EXPECT_EQ(publisher.types[0], std::type_index(typeid(CurrencyChanged)));
    // The payload is a std::any holding a shared pointer to const. any_cast needs exactly that
    // type and throws for anything else, including a pointer to non-const.
    EXPECT_EQ(std::any_cast<std::shared_ptr<const CurrencyChanged>>(publisher.messages[0])->Amount, 5);
    EXPECT_EQ(publisher.types[1], std::type_index(typeid(EventNewDay)));
    // An event that exists once per class is handed over as that one object.
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(std::any_cast<std::shared_ptr<const EventNewDay>>(publisher.messages[i]).get(), &EventNewDay::Instance());
    }
}

TEST(BusPublisherTest, InstanceEventsAndUiEvents) {
    EXPECT_EQ(&EventNewDay::Instance(), &EventNewDay::Instance());
    EXPECT_EQ(&EventLibrarySeasonChanged::Instance(), &EventLibrarySeasonChanged::Instance());
    // The two event classes are different types, so their addresses can be compared only as plain
    // void pointers.
    EXPECT_NE(static_cast<const void*>(&EventNewDay::Instance()),
              static_cast<const void*>(&EventLibrarySeasonChanged::Instance()));
    EXPECT_NE(static_cast<const void*>(&EventBattlePassArenaReset::Instance()),
              static_cast<const void*>(&EventLibrarySeasonChanged::Instance()));

    const EventShowUI<TestConfig> show(TestConfig{"rate_us"});
    EXPECT_EQ(show.Config().Id, "rate_us");
}

TEST(BusPublisherTest, ClickActionResolvedFromTheLocator) {
    ServiceLocatorCore locator;
    std::vector<std::string> invoked;
    // The handler captures the vector by reference, so the action must not be invoked once the
    // vector is gone.
    locator.Register(std::make_shared<MetaUIClickAction<TestConfig>>(
        [&](const TestConfig& config) { invoked.push_back(config.Id); }));

    auto action = locator.GetInstance<MetaUIClickAction<TestConfig>>();
    ASSERT_NE(action, nullptr);
    (*action)(TestConfig{"offer_window"});
    EXPECT_EQ(invoked, (std::vector<std::string>{"offer_window"}));

    ServiceLocatorCore server;
    try {
        // A second locator with nothing registered: the lookup throws instead of returning null,
        // and FAIL is reached only if it does not.
        server.GetInstance<MetaUIClickAction<TestConfig>>();
        FAIL() << "resolved an unregistered click action";
    } catch (const Ember::Exception& e) {
        // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(e.what(), "Meta.Utils.MetaUIClickAction<Tests.TestConfig> not registered!");
    }
    // An empty handler is refused when the action is built, not later when it is clicked.
    EXPECT_THROW(MetaUIClickAction<TestConfig>(nullptr), Ember::ArgumentNullException);
}

}  // namespace
}  // namespace Tests
