#pragma once
// The user's profile attributes in the analytics SDK: one handler per attribute builds its
// update and sends it again after the bus events that may change it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/core/ServiceBus.h"
#include "client/core/Task.h"
#include "client/features/analytics/FullPayloadEnhancer.h"
#include "platform/Analytics.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class CurrencyConfig;
}
namespace Meta::BusEvents {
class EventCurrencyChanged;
}

namespace Client {

// One profile update: the attribute's name, kind and value.
using UserProfileUpdate = Platform::ProfileAttribute;

// What the attributes read, looked up in the locator at every update; the composition root
// registers it over the services of the layers above the features.
class IUserProfileState : public virtual Meta::Core::ServiceLocation::IService {
public:
    ~IUserProfileState() override;
    virtual bool IsPayer() = 0;
    virtual int32_t CurrentCampaignLevel() = 0;
    // The currency row of an alias (CurrencyAlias), and the player's balance of a row.
    virtual const Model::Configs::CurrencyConfig* Currency(FullPayloadCurrency currency) = 0;
    virtual int32_t Balance(const Model::Configs::CurrencyConfig& currency) = 0;
    virtual int32_t PlayerRating() = 0;
    virtual int32_t PlayerRatingTotal() = 0;
    virtual std::string UserId() = 0;
    // The player's clan id, "" for none.
    virtual Tasks::Task<std::string> GetMyClan() = 0;
    // The arena player's points.
    virtual Tasks::Task<int32_t> GetArenaPoints() = 0;
};

class IAnalyticsUserProfileSender {
public:
    virtual ~IAnalyticsUserProfileSender();
    virtual void Send(const UserProfileUpdate& update) = 0;
};

class IAnalyticsCustomUserProfileAttributeHandler {
public:
    virtual ~IAnalyticsCustomUserProfileAttributeHandler();
    virtual void Initialize() = 0;
    virtual void TearDown() = 0;
};

class IAnalyticsCustomUserProfileAttributeCreateUpdate {
public:
    virtual ~IAnalyticsCustomUserProfileAttributeCreateUpdate();
    virtual UserProfileUpdate CreateUpdate() = 0;
};

class IAnalyticsCustomUserProfileAttributeCreateUpdateAsync {
public:
    virtual ~IAnalyticsCustomUserProfileAttributeCreateUpdateAsync();
    virtual Tasks::Task<UserProfileUpdate> CreateUpdateAsync() = 0;
};

// Sends through MetricsWrapper, which holds profile reports like events until consent.
class UserProfileAttributesSender final : public IAnalyticsUserProfileSender {
public:
    explicit UserProfileAttributesSender(std::string userId);
    ~UserProfileAttributesSender() override;

    // One profile report each; the first of this sender sets the profile id.
    void Send(const UserProfileUpdate& update) override;
    void SendArray(const std::vector<UserProfileUpdate>& updates);

private:
    // The profile id to set with this report: the user id the first time only.
    std::optional<std::string> SetUserProfile();

    std::string userId_;
    bool userProfileSet_ = false;
};

using ServiceLocatorPtr = Meta::Core::ServiceLocation::IServiceLocator*;

// One receiver's method on one bus event type, switched on and off.
template <class T, class R>
class BusEventSubscription {
public:
    BusEventSubscription(ServiceBus* bus, R* receiver, void (R::*method)(const T&))
        : bus_(bus), receiver_(receiver), method_(method) {}
    void On() {
        if (on_) return;
        bus_->Subscribe<T>(receiver_, method_);
        on_ = true;
    }
    void Off() {
        if (!on_) return;
        bus_->Unsubscribe<T>(receiver_, method_);
        on_ = false;
    }

private:
    ServiceBus* bus_;
    R* receiver_;
    void (R::*method_)(const T&);
    bool on_ = false;
};

class AbstractAnalyticsCustomUserProfileAttributeHandler : public IAnalyticsCustomUserProfileAttributeHandler,
                                                           public IAnalyticsCustomUserProfileAttributeCreateUpdate {
public:
    AbstractAnalyticsCustomUserProfileAttributeHandler(std::shared_ptr<IAnalyticsUserProfileSender> sender,
                                                       ServiceLocatorPtr serviceLocator);
    ~AbstractAnalyticsCustomUserProfileAttributeHandler() override;
    void Initialize() override {}
    void TearDown() override {}

protected:
    IUserProfileState& State() const;

    std::shared_ptr<IAnalyticsUserProfileSender> Sender;
    ServiceLocatorPtr ServiceLocator;
};

template <class T>
class AbstractAnalyticsCustomUserProfileAttributeHandlerEventSingle
    : public AbstractAnalyticsCustomUserProfileAttributeHandler {
public:
    AbstractAnalyticsCustomUserProfileAttributeHandlerEventSingle(std::shared_ptr<IAnalyticsUserProfileSender> sender,
                                                                  ServiceLocatorPtr serviceLocator, ServiceBus* bus)
        : AbstractAnalyticsCustomUserProfileAttributeHandler(std::move(sender), serviceLocator),
          subscription_(bus, this, &AbstractAnalyticsCustomUserProfileAttributeHandlerEventSingle::OnEvent) {}
    ~AbstractAnalyticsCustomUserProfileAttributeHandlerEventSingle() override { subscription_.Off(); }

    void Initialize() override { subscription_.On(); }
    void TearDown() override { subscription_.Off(); }

protected:
    virtual bool Validate(const T&) { return true; }

private:
    void OnEvent(const T& event) {
        if (Validate(event)) Sender->Send(CreateUpdate());
    }

    BusEventSubscription<T, AbstractAnalyticsCustomUserProfileAttributeHandlerEventSingle> subscription_;
};

// One bus event type as a multi-event handler listens to it.
struct UserProfileEventType {
    // Subscribes onEvent; the subscription lasts as long as the returned handle.
    std::function<std::shared_ptr<void>(ServiceBus&, std::function<void()> onEvent)> Subscribe;

    template <class E>
    static UserProfileEventType Of();
};

class AbstractAnalyticsCustomUserProfileAttributeHandlerEventMulti : public AbstractAnalyticsCustomUserProfileAttributeHandler {
public:
    AbstractAnalyticsCustomUserProfileAttributeHandlerEventMulti(std::shared_ptr<IAnalyticsUserProfileSender> sender,
                                                                 ServiceLocatorPtr serviceLocator, ServiceBus* bus,
                                                                 std::vector<UserProfileEventType> eventTypes);
    ~AbstractAnalyticsCustomUserProfileAttributeHandlerEventMulti() override;
    void Initialize() override;
    void TearDown() override;

private:
    ServiceBus* bus_;
    std::vector<UserProfileEventType> eventTypes_;
    std::vector<std::shared_ptr<void>> receivers_;
};

template <class T>
class AbstractAnalyticsCustomUserProfileAttributeHandlerTask : public IAnalyticsCustomUserProfileAttributeHandler,
                                                               public IAnalyticsCustomUserProfileAttributeCreateUpdateAsync,
                                                               public std::enable_shared_from_this<
                                                                   AbstractAnalyticsCustomUserProfileAttributeHandlerTask<T>> {
public:
    AbstractAnalyticsCustomUserProfileAttributeHandlerTask(std::shared_ptr<IAnalyticsUserProfileSender> sender,
                                                           ServiceLocatorPtr serviceLocator, ServiceBus* bus)
        : subscription_(bus, this, &AbstractAnalyticsCustomUserProfileAttributeHandlerTask::OnEvent),
          Sender(std::move(sender)),
          ServiceLocator(serviceLocator) {}
    ~AbstractAnalyticsCustomUserProfileAttributeHandlerTask() override { subscription_.Off(); }

    void Initialize() override { subscription_.On(); }
    void TearDown() override { subscription_.Off(); }

protected:
    IUserProfileState& State() const;

private:
    // Each event starts its own step; the steps send in the order their requests finish. A
    // failed request ends its step without a report.
    static Tasks::Task<void> SendWhenReady(std::weak_ptr<AbstractAnalyticsCustomUserProfileAttributeHandlerTask> weak,
                                           Tasks::Task<UserProfileUpdate> update) {
        auto made = co_await update;
        if (const auto self = weak.lock()) self->Sender->Send(made);
    }
    void OnEvent(const T&) { static_cast<void>(SendWhenReady(this->weak_from_this(), CreateUpdateAsync())); }

    BusEventSubscription<T, AbstractAnalyticsCustomUserProfileAttributeHandlerTask> subscription_;

protected:
    std::shared_ptr<IAnalyticsUserProfileSender> Sender;
    ServiceLocatorPtr ServiceLocator;
};

IUserProfileState& UserProfileStateOf(ServiceLocatorPtr serviceLocator);

template <class T>
IUserProfileState& AbstractAnalyticsCustomUserProfileAttributeHandlerTask<T>::State() const {
    return UserProfileStateOf(ServiceLocator);
}

template <class E>
UserProfileEventType UserProfileEventType::Of() {
    struct Receiver {
        std::function<void()> OnEventAction;
        void OnEvent(const E&) { OnEventAction(); }
    };
    return UserProfileEventType{[](ServiceBus& bus, std::function<void()> onEvent) -> std::shared_ptr<void> {
        auto receiver = std::make_shared<Receiver>();
        receiver->OnEventAction = std::move(onEvent);
        bus.Subscribe<E>(receiver.get(), &Receiver::OnEvent);
        return std::shared_ptr<void>(receiver.get(), [receiver, &bus](void*) mutable {
            bus.Unsubscribe<E>(receiver.get(), &Receiver::OnEvent);
            receiver.reset();
        });
    }};
}

// The 15 handlers in their order, and the start-up sending of them all.
std::vector<std::shared_ptr<IAnalyticsCustomUserProfileAttributeHandler>> MakeUserProfileHandlers(
    const std::shared_ptr<IAnalyticsUserProfileSender>& sender, ServiceLocatorPtr serviceLocator, ServiceBus* bus);

// Builds the sender and the handlers, initialises them, sends the synchronous updates as one
// report and starts the asynchronous ones, sent together as a second report.
struct UserProfileAttributes {
    std::shared_ptr<UserProfileAttributesSender> Sender;
    std::vector<std::shared_ptr<IAnalyticsCustomUserProfileAttributeHandler>> Handlers;
};
UserProfileAttributes EnableUserProfileAttributes(ServiceLocatorPtr serviceLocator);

}  // namespace Client

EMBER_TYPE_NAME(Client::IUserProfileState, "Client.IUserProfileState")
