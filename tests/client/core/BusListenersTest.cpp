/*
 * Exercises the ways of listening to the client bus: eavesdroppers that keep the last event or a
 * list, buffers that queue events for later use, and awaitable waits for one event. The tests
 * publish small probe events on the process-wide bus and read back what each listener holds. Much
 * of the attention goes to timing: listeners created, disposed or destroyed while a publication is
 * running, and coroutines that resume on a later frame. Handler failures are read from the shared
 * log channel, so the fixture measures them against a count taken before the test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/ClassEvent.h"
#include "base/Exceptions.h"
#include "base/TypeName.h"
#include "client/core/BusEavesdropper.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/core/ServiceBusEventsBuffer.h"
#include "client/core/Task.h"
#include "client/core/logging/LogChannel.h"
#include "platform/Engine.h"
#include "platform/HeadlessEngine.h"

namespace Client {
namespace {

using Tasks::Task;
using Tasks::TaskScheduler;

// A response record as the game API client publishes it.
struct NetProbeResult {
    int Value = 0;
    // Used by the coroutine test alone, where its length becomes the task's result.
    std::string Token;
};

// The class-event counterpart of the record above; both have an int Value, which is what the
// templates below rely on.
struct EventProbe : Ember::ClassEvent {
    EventProbe() = default;
    explicit EventProbe(int value) : Value(value) {}
    int Value = 0;
};

}  // namespace
}  // namespace Client

EMBER_TYPE_NAME(Client::NetProbeResult, "Net.Responses.NetProbeResult")
EMBER_TYPE_NAME(Client::EventProbe, "Client.Tests.EventProbe")

namespace Client {
namespace {

// Assigns Value after default construction, so one helper serves both probe types.
template <typename T>
T Make(int value) {
    T event;
    event.Value = value;
    return event;
}

// Reduces events to their numbers, so lists can be compared without an equality operator on the
// probe types.
template <typename T>
std::vector<int> Values(const std::vector<T>& events) {
    std::vector<int> values;
    for (const T& e : events) {
        values.push_back(e.Value);
    }
    return values;
}

class BusListenersTest : public testing::Test {
protected:
    void SetUp() override {
        previous_ = Platform::Engine::Install(engine_);
        bus().Wipe();
        // The baseline for BusErrors. Entries logged by earlier tests stay in the channel, so the
        // raw count would depend on which tests ran before.
        errorsBefore_ = LoggedBusErrors();
    }
    void TearDown() override {
        bus().Wipe();
        // Runs continuations that are still queued while this test's engine is installed; left in
        // the main scheduler, they would run during a later test.
        TaskScheduler::Main().RunPending();
        Platform::Engine::Install(previous_);
    }

    static ServiceBus& bus() { return ServiceBus::Instance(); }

    // The log channel is process-wide: count only what this test logged.
    size_t BusErrors() const { return LoggedBusErrors() - errorsBefore_; }
    static size_t LoggedBusErrors() {
        size_t count = 0;
        // Requires the manager's channel to be a LogChannel, since the cast result is used at once
        // to read its entries.
        for (auto& entry : std::dynamic_pointer_cast<LogChannel>(LogManager::LogChannel())->Entries()) {
            count += entry.Channel() == "Client.ServiceBus" ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<Platform::HeadlessEngine> engine_ = std::make_shared<Platform::HeadlessEngine>();
    std::shared_ptr<Platform::IEngine> previous_;
    size_t errorsBefore_ = 0;
};

template <typename T>
class BusListenersTypedTest : public BusListenersTest {};

using EventKinds = testing::Types<NetProbeResult, EventProbe>;
// Instantiates the typed test once per listed type: first the record, then the class event.
TYPED_TEST_SUITE(BusListenersTypedTest, EventKinds);

// The same listeners over a value record and over a class event.
TYPED_TEST(BusListenersTypedTest, TwoEventsOfOneReplyAndDisposal) {
    using T = TypeParam;
    BusEavesdropper<T> last;
    BusEavesdropperList<T> all;
    ServiceBusEventsBuffer<T> buffer;
    // Before the first event the result is a default object, so IsValid is what tells "nothing
    // heard" from a real event whose Value is 0.
    EXPECT_FALSE(last.IsValid());
    EXPECT_EQ(last.Result().Value, 0);
    EXPECT_FALSE(all.IsValid());
    // Taken before anything is published and read again afterwards, to show that the list grows in
    // place behind a stable reference.
    const std::vector<T>& view = all.Result();
    auto waited = ServiceBus::WaitForEventAsync<T>();

    // The bus is spelled out here because a typed test body is a template, where the fixture's
    // inherited bus() is not found by its bare name.
    ServiceBus::Instance().Publish(Make<T>(1));
    ServiceBus::Instance().Publish(Make<T>(2));

    EXPECT_TRUE(last.IsValid());
    EXPECT_EQ(last.Result().Value, 2);
    EXPECT_EQ(Values(view), (std::vector<int>{1, 2}));
    EXPECT_EQ(&view, &all.Result());
    EXPECT_EQ(Values(buffer.GetEvents()), (std::vector<int>{1, 2}));
    ASSERT_TRUE(waited.IsCompleted());
    // The wait ended with the first event, while the eavesdropper above moved on to the second.
    EXPECT_EQ(waited.Result().Value, 1);

    last.Dispose();
    all.Dispose();
    buffer.Unsubscribe();
    // Disposal stops the listening but keeps what was heard: 3 reaches none of them, and the old
    // values stay readable.
    ServiceBus::Instance().Publish(Make<T>(3));
    EXPECT_EQ(last.Result().Value, 2);
    EXPECT_TRUE(last.IsValid());
    EXPECT_EQ(Values(all.Result()), (std::vector<int>{1, 2}));
    EXPECT_EQ(Values(buffer.GetEvents()), (std::vector<int>{1, 2}));
    EXPECT_EQ(waited.Result().Value, 1);
}

// Listeners made, disposed and destroyed by a handler in the middle of a publication.
struct Dispatcher {
    enum class Act { CreateAndRepublish, DisposeAndRepublish };
    Dispatcher(Act a, int nested) : act(a), nestedValue(nested) {}
    Act act;
    int nestedValue;
    bool acted = false;
    std::unique_ptr<BusEavesdropper<NetProbeResult>> created;
    // Not owned. It must be set before a DisposeAndRepublish dispatcher hears its first event,
    // because the handler uses it unchecked.
    BusEavesdropperList<NetProbeResult>* disposed = nullptr;
    // Owned here so that the handler itself can end the listener's life during a delivery.
    std::unique_ptr<BusEavesdropper<NetProbeResult>> destroyed;
    std::unique_ptr<ServiceBusEventsBuffer<NetProbeResult>> destroyedBuffer;

    void OnProbe(const NetProbeResult&) {
        // The publication at the end of this handler comes back into it. Without this flag, set
        // before that call, the nesting would not stop.
        if (acted) {
            return;
        }
        acted = true;
        if (act == Act::CreateAndRepublish) {
            created = std::make_unique<BusEavesdropper<NetProbeResult>>();
        } else {
            // Covers two cases: this listener is disposed but its object lives on, while the two
            // below are destroyed outright.
            disposed->Dispose();
            destroyed.reset();
            destroyedBuffer.reset();
        }
        ServiceBus::Instance().Publish(Make<NetProbeResult>(nestedValue));
    }
};

TEST_F(BusListenersTest, AnEavesdropperMadeInsideAHandlerHearsOnlyLaterPublications) {
    Dispatcher dispatcher{Dispatcher::Act::CreateAndRepublish, 7};
    bus().Subscribe<NetProbeResult>(&dispatcher, &Dispatcher::OnProbe);
    bus().Publish(Make<NetProbeResult>(1));
    ASSERT_NE(dispatcher.created, nullptr);
    // Made while 1 was being delivered, it heard neither that event nor the nested 7; its
    // subscription counts from the next outer publication.
    EXPECT_FALSE(dispatcher.created->IsValid());

    bus().Publish(Make<NetProbeResult>(2));
    EXPECT_TRUE(dispatcher.created->IsValid());
    EXPECT_EQ(dispatcher.created->Result().Value, 2);
}

TEST_F(BusListenersTest, ListenersDisposedOrDestroyedInsideAHandlerStayCallableUntilTheCommit) {
    Dispatcher dispatcher{Dispatcher::Act::DisposeAndRepublish, 7};
    // Subscribed ahead of the listeners, so it acts on event 1 before that event reaches them.
    bus().Subscribe<NetProbeResult>(&dispatcher, &Dispatcher::OnProbe);
    BusEavesdropperList<NetProbeResult> disposed;
    dispatcher.disposed = &disposed;
    dispatcher.destroyed = std::make_unique<BusEavesdropper<NetProbeResult>>();
    dispatcher.destroyedBuffer = std::make_unique<ServiceBusEventsBuffer<NetProbeResult>>();

    // The nested publication still reaches all three; the sanitizers check the destroyed two.
    bus().Publish(Make<NetProbeResult>(1));
    // The nested 7 is delivered in full while the outer 1 is still at the dispatcher, so the list
    // receives 7 first and 1 afterwards, although it was already disposed.
    EXPECT_EQ(Values(disposed.Result()), (std::vector<int>{7, 1}));

    bus().Publish(Make<NetProbeResult>(2));
    EXPECT_EQ(Values(disposed.Result()), (std::vector<int>{7, 1}));
    // The removals were committed when the outer publication ended, so 2 changes nothing, and no
    // publication is left open.
    EXPECT_EQ(bus().Depth(), 0);
}

TEST_F(BusListenersTest, BufferQueuesAndHandsOutOneEventPerNext) {
    std::vector<int> consumed;
    ServiceBusEventsBuffer<NetProbeResult> buffer([&](const NetProbeResult& e) { consumed.push_back(e.Value); });
    // On an empty buffer Next returns false and leaves the consumer alone.
    EXPECT_FALSE(buffer.Next());
    EXPECT_TRUE(buffer.GetEvents().empty());
    EXPECT_TRUE(consumed.empty());

    for (int i = 1; i <= 3; ++i) {
        bus().Publish(Make<NetProbeResult>(i));
    }
    EXPECT_EQ(Values(buffer.GetEvents()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Values(buffer.GetEvents()), (std::vector<int>{1, 2, 3}));  // unchanged by reading
    // Hands over the oldest event only; 2 and 3 stay queued.
    EXPECT_TRUE(buffer.Next());
    EXPECT_EQ(consumed, (std::vector<int>{1}));

    buffer.Clear();
    EXPECT_FALSE(buffer.Next());
    bus().Publish(Make<NetProbeResult>(4));  // still subscribed after Clear
    bus().Publish(Make<NetProbeResult>(5));
    // Ends the subscription without touching the queue: 4 and 5 can still be consumed, whereas 6
    // is not heard.
    buffer.Unsubscribe();
    bus().Publish(Make<NetProbeResult>(6));
    EXPECT_TRUE(buffer.Next());
    EXPECT_TRUE(buffer.Next());
    EXPECT_FALSE(buffer.Next());
    EXPECT_EQ(consumed, (std::vector<int>{1, 4, 5}));
}

TEST_F(BusListenersTest, BufferWithoutConsumerDropsOnePerNextAndWipeEndsIt) {
    ServiceBusEventsBuffer<NetProbeResult> buffer;
    bus().Publish(Make<NetProbeResult>(1));
    bus().Publish(Make<NetProbeResult>(2));
    // With no consumer, Next still removes the oldest event and returns true, so 1 is simply
    // dropped.
    EXPECT_TRUE(buffer.Next());
    EXPECT_EQ(Values(buffer.GetEvents()), (std::vector<int>{2}));

    // Goes further than Clear: the queue is emptied and the subscription ends too, so 3 does not
    // arrive.
    buffer.Wipe();
    EXPECT_TRUE(buffer.GetEvents().empty());
    bus().Publish(Make<NetProbeResult>(3));
    EXPECT_FALSE(buffer.Next());
    EXPECT_TRUE(buffer.GetEvents().empty());
}

TEST_F(BusListenersTest, AConsumerThatThrowsLosesTheEventAndTheCallerSeesTheFailure) {
    std::vector<int> consumed;
    ServiceBusEventsBuffer<NetProbeResult> buffer([&](const NetProbeResult& e) {
        consumed.push_back(e.Value);
        if (e.Value == 1) {
            throw Ember::InvalidOperationException("consumer broke");
        }
    });
    bus().Publish(Make<NetProbeResult>(1));
    bus().Publish(Make<NetProbeResult>(2));
    EXPECT_THROW(buffer.Next(), Ember::InvalidOperationException);
    // The event left the queue although its consumer threw, so the next call moves on to 2 instead
    // of meeting the same failure again.
    EXPECT_EQ(Values(buffer.GetEvents()), (std::vector<int>{2}));
    EXPECT_TRUE(buffer.Next());
    EXPECT_EQ(consumed, (std::vector<int>{1, 2}));
}

TEST_F(BusListenersTest, AHolderDrainsBuffersOfSeveralTypesInListOrder) {
    std::vector<std::string> consumed;
    ServiceBusEventsBuffer<NetProbeResult> first([&](const NetProbeResult&) { consumed.push_back("net"); });
    ServiceBusEventsBuffer<EventProbe> second([&](const EventProbe&) { consumed.push_back("event"); });
    // Buffers of different event types can share a list because draining needs only the common
    // interface.
    std::vector<IServiceBusEventsBuffer*> buffers{&first, &second};
    // Consumes at most one event per call, from the first buffer that has any. List order
    // therefore beats publication order: the EventProbe is published first, yet "net" is consumed
    // first. The third call finds both buffers empty.
    auto drainOne = [&] {
        for (auto* buffer : buffers) {
            if (buffer->Next()) {
                return;
            }
        }
    };
    bus().Publish(EventProbe(1));
    bus().Publish(Make<NetProbeResult>(1));
    drainOne();
    drainOne();
    drainOne();
    EXPECT_EQ(consumed, (std::vector<std::string>{"net", "event"}));
}

TEST_F(BusListenersTest, DestroyingABufferUnsubscribesIt) {
    auto buffer = std::make_unique<ServiceBusEventsBuffer<NetProbeResult>>();
    bus().Publish(Make<NetProbeResult>(1));
    // The destructor has to end the subscription, or the next publication would call into freed
    // memory.
    buffer.reset();
    BusEavesdropper<NetProbeResult> later;  // may take the freed address: must hear the event
    bus().Publish(Make<NetProbeResult>(2));
    EXPECT_EQ(later.Result().Value, 2);
}

TEST_F(BusListenersTest, AWaitCompletesWithTheFirstAcceptedEvent) {
    auto even = ServiceBus::WaitForEventAsync<NetProbeResult>([](const NetProbeResult& e) { return e.Value % 2 == 0; });
    auto any = ServiceBus::WaitForEventAsync<NetProbeResult>();

    bus().Publish(Make<NetProbeResult>(1));
    // The selector refuses 1 and that wait stays open, while the wait without a selector accepts
    // it.
    EXPECT_FALSE(even.IsCompleted());
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.Result().Value, 1);

    bus().Publish(Make<NetProbeResult>(2));
    ASSERT_TRUE(even.IsCompleted());
    EXPECT_EQ(even.Result().Value, 2);
    // 4 would pass the selector as well, but the wait is already complete and keeps 2.
    bus().Publish(Make<NetProbeResult>(4));
    EXPECT_EQ(even.Result().Value, 2);
    EXPECT_EQ(any.Result().Value, 1);
    EXPECT_EQ(BusErrors(), 0u);
}

// Publishes a second event of the type from inside the first delivery.
struct Republisher {
    bool done = false;
    void OnProbe(const NetProbeResult&) {
        // The flag is raised before publishing, so the nested delivery finds it set and returns.
        if (!std::exchange(done, true)) {
            ServiceBus::Instance().Publish(Make<NetProbeResult>(9));
        }
    }
};

TEST_F(BusListenersTest, AWaitIgnoresEventsThatReachItBeforeItsRemovalIsCommitted) {
    // Begun before the republisher subscribes, so the wait is served 0 ahead of the handler that
    // publishes 9.
    auto wait = ServiceBus::WaitForEventAsync<NetProbeResult>();
    Republisher republisher;
    bus().Subscribe<NetProbeResult>(&republisher, &Republisher::OnProbe);
    // The wait takes 0 and stages its removal; the republisher's nested 9 still reaches it.
    bus().Publish(Make<NetProbeResult>(0));
    ASSERT_TRUE(republisher.done);
    EXPECT_EQ(wait.Result().Value, 0);
    EXPECT_EQ(BusErrors(), 0u);  // a second completion would have thrown and been logged
}

TEST_F(BusListenersTest, AFailingSelectorIsLoggedAndTheWaitGoesOn) {
    auto wait = ServiceBus::WaitForEventAsync<NetProbeResult>([](const NetProbeResult& e) {
        if (e.Value == 1) {
            throw Ember::FormatException("bad selector");
        }
        return true;
    });
    bus().Publish(Make<NetProbeResult>(1));
    EXPECT_FALSE(wait.IsCompleted());
    // The throw counts as neither acceptance nor the end of the wait: it leaves one log entry, and
    // the wait is still subscribed when 2 arrives.
    EXPECT_EQ(BusErrors(), 1u);
    bus().Publish(Make<NetProbeResult>(2));
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_EQ(wait.Result().Value, 2);
}

// The caller's vector is held by reference across the suspension, so it must outlive the
// coroutine.
Task<int> TokenLength(std::vector<std::string>& steps) {
    steps.push_back("waiting");
    const NetProbeResult result = co_await ServiceBus::WaitForEventAsync<NetProbeResult>();
    steps.push_back("resumed");
    co_return static_cast<int>(result.Token.size());
}

TEST_F(BusListenersTest, AnAwaitingCoroutineResumesOnTheNextFrameNotInsideThePublication) {
    std::vector<std::string> steps;
    Task<int> length = TokenLength(steps);
    // The call itself runs the body up to its wait, so the subscription exists before the
    // publication below.
    EXPECT_EQ(steps, (std::vector<std::string>{"waiting"}));

    NetProbeResult result;
    result.Token = "abcd";
    bus().Publish(result);
    // Publishing completes the wait but only queues the continuation, so the coroutine's code does
    // not run inside the bus's delivery.
    EXPECT_EQ(steps, (std::vector<std::string>{"waiting"}));
    EXPECT_FALSE(length.IsCompleted());

    // Stands in for the next frame: one continuation was queued, and running it carries the
    // coroutine to its end with the length of "abcd", 4.
    EXPECT_EQ(TaskScheduler::Main().RunPending(), 1u);
    EXPECT_EQ(steps, (std::vector<std::string>{"waiting", "resumed"}));
    ASSERT_TRUE(length.IsCompleted());
    EXPECT_EQ(length.Result(), 4);
}

}  // namespace
}  // namespace Client
