/*
 * Keeps the player's attributes in the analytics profile up to date. EnableUserProfileAttributes
 * creates one shared sender and the handlers, subscribes them to the bus, then sends the start-up
 * values in two reports, the synchronous ones first and the awaited ones when they are ready.
 * After that a bus event makes its handler build a fresh value from IUserProfileState and send it
 * alone. IUserProfileState must be in the locator before start-up, since UserProfileStateOf throws
 * otherwise, and the subscriptions last only while the handlers are alive and not torn down.
 */
#include "client/features/analytics/UserProfileAttributes.h"

#include <utility>

#include "base/ExceptionText.h"
#include "base/Exceptions.h"
#include "base/Format.h"
#include "client/core/LogManager.h"
#include "client/core/MetricsWrapper.h"
#include "client/core/events/BusEvents.h"
#include "client/core/events/TransactionEvents.h"
#include "meta/army/EventSquadGained.h"
#include "meta/army/SquadEvents.h"
#include "meta/economy/EventCurrencyChanged.h"
#include "meta/progression/LevelEvents.h"

namespace Client {

IUserProfileState::~IUserProfileState() = default;
IAnalyticsUserProfileSender::~IAnalyticsUserProfileSender() = default;
IAnalyticsCustomUserProfileAttributeHandler::~IAnalyticsCustomUserProfileAttributeHandler() = default;
IAnalyticsCustomUserProfileAttributeCreateUpdate::~IAnalyticsCustomUserProfileAttributeCreateUpdate() = default;
IAnalyticsCustomUserProfileAttributeCreateUpdateAsync::~IAnalyticsCustomUserProfileAttributeCreateUpdateAsync() = default;

UserProfileAttributesSender::UserProfileAttributesSender(std::string userId) : userId_(std::move(userId)) {}

UserProfileAttributesSender::~UserProfileAttributesSender() = default;

// The flag flips on the first call, so one report per sender carries the user id and later ones
// get nullopt.
std::optional<std::string> UserProfileAttributesSender::SetUserProfile() {
    if (userProfileSet_) return std::nullopt;
    userProfileSet_ = true;
    return userId_;
}

// Goes through SendArray as a list of one, so a single update can also be the report that carries
// the user id.
void UserProfileAttributesSender::Send(const UserProfileUpdate& update) { SendArray({update}); }

void UserProfileAttributesSender::SendArray(const std::vector<UserProfileUpdate>& updates) {
    MetricsWrapper::Instance().ReportUserProfile(SetUserProfile(), updates);
}

IUserProfileState& UserProfileStateOf(ServiceLocatorPtr serviceLocator) {
    const auto state = serviceLocator != nullptr ? serviceLocator->GetInstance<IUserProfileState>() : nullptr;
    if (!state) throw Ember::InvalidOperationException("Client.IUserProfileState not registered!");
    return *state;
}

AbstractAnalyticsCustomUserProfileAttributeHandler::AbstractAnalyticsCustomUserProfileAttributeHandler(
    std::shared_ptr<IAnalyticsUserProfileSender> sender, ServiceLocatorPtr serviceLocator)
    : Sender(std::move(sender)), ServiceLocator(serviceLocator) {}

AbstractAnalyticsCustomUserProfileAttributeHandler::~AbstractAnalyticsCustomUserProfileAttributeHandler() = default;

IUserProfileState& AbstractAnalyticsCustomUserProfileAttributeHandler::State() const {
    return UserProfileStateOf(ServiceLocator);
}

AbstractAnalyticsCustomUserProfileAttributeHandlerEventMulti::AbstractAnalyticsCustomUserProfileAttributeHandlerEventMulti(
    std::shared_ptr<IAnalyticsUserProfileSender> sender, ServiceLocatorPtr serviceLocator, ServiceBus* bus,
    std::vector<UserProfileEventType> eventTypes)
    : AbstractAnalyticsCustomUserProfileAttributeHandler(std::move(sender), serviceLocator),
      bus_(bus),
      eventTypes_(std::move(eventTypes)) {}

// Destroying receivers_ releases the handles, and each handle unsubscribes as it goes, so the bus
// must still exist here.
AbstractAnalyticsCustomUserProfileAttributeHandlerEventMulti::~AbstractAnalyticsCustomUserProfileAttributeHandlerEventMulti() =
    default;

void AbstractAnalyticsCustomUserProfileAttributeHandlerEventMulti::Initialize() {
    // Handles already held mean the handler is subscribed, so a second call does not make each
    // event send twice. After TearDown the list is empty and eventTypes_ is intact, so the handler
    // can be initialised again.
    if (!receivers_.empty()) return;
    for (const auto& type : eventTypes_) {
        // The callback keeps a bare this, which works because its handle lives in receivers_ and
        // goes away with the handler.
        receivers_.push_back(type.Subscribe(*bus_, [this] { Sender->Send(CreateUpdate()); }));
    }
}

void AbstractAnalyticsCustomUserProfileAttributeHandlerEventMulti::TearDown() { receivers_.clear(); }

namespace {

// Numeric attributes travel as double, which holds every int32_t exactly.
UserProfileUpdate Number(std::string name, int32_t value) { return {std::move(name), static_cast<double>(value)}; }

class UserProfileAttributePayer final
    : public AbstractAnalyticsCustomUserProfileAttributeHandlerEventSingle<EventTransactionEnded> {
public:
    using AbstractAnalyticsCustomUserProfileAttributeHandlerEventSingle::AbstractAnalyticsCustomUserProfileAttributeHandlerEventSingle;
    UserProfileUpdate CreateUpdate() override { return {"payer", State().IsPayer()}; }
};

class UserProfileAttributeCurrentCampaignLevel final
    : public AbstractAnalyticsCustomUserProfileAttributeHandlerEventSingle<Meta::Managers::EventLevelCompleted> {
public:
    using AbstractAnalyticsCustomUserProfileAttributeHandlerEventSingle::AbstractAnalyticsCustomUserProfileAttributeHandlerEventSingle;
    UserProfileUpdate CreateUpdate() override { return Number("current_campaign_level", State().CurrentCampaignLevel()); }
};

// One class serves all the currencies, told apart by row and attribute name. Every subscribed
// instance hears each EventCurrencyChanged, and Validate lets through only a matching row, so a
// change of one balance does not send the others again.
class UserProfileAttributeHandlerEventCurrency final
    : public AbstractAnalyticsCustomUserProfileAttributeHandlerEventSingle<Meta::BusEvents::EventCurrencyChanged> {
public:
    UserProfileAttributeHandlerEventCurrency(std::shared_ptr<IAnalyticsUserProfileSender> sender,
                                             ServiceLocatorPtr serviceLocator, ServiceBus* bus,
                                             const Model::Configs::CurrencyConfig* currencyConfig, std::string attributeName)
        : AbstractAnalyticsCustomUserProfileAttributeHandlerEventSingle(std::move(sender), serviceLocator, bus),
          currencyConfig_(currencyConfig),
          attributeName_(std::move(attributeName)) {}
    UserProfileUpdate CreateUpdate() override {
        // A missing row is accepted at construction and throws here, when a value is first needed;
        // at start-up the exception leaves EnableUserProfileAttributes.
        if (currencyConfig_ == nullptr) throw Ember::InvalidOperationException("No currency for " + attributeName_);
        return Number(attributeName_, State().Balance(*currencyConfig_));
    }

protected:
    // By identity: the event's currency row is the handler's own.
    bool Validate(const Meta::BusEvents::EventCurrencyChanged& event) override {
        return event.CurrencyType == currencyConfig_;
    }

private:
    const Model::Configs::CurrencyConfig* currencyConfig_;
    std::string attributeName_;
};

class UserProfileAttributeHandlerPlayerArmyPower final
    : public AbstractAnalyticsCustomUserProfileAttributeHandlerEventSingle<Meta::Managers::EventSquadsChangedBattlefield> {
public:
    using AbstractAnalyticsCustomUserProfileAttributeHandlerEventSingle::AbstractAnalyticsCustomUserProfileAttributeHandlerEventSingle;
    UserProfileUpdate CreateUpdate() override { return Number("user_power", State().PlayerRating()); }
};

// Any of four squad events triggers the same update. Their contents are not read; the total is
// fetched anew from the state each time.
class UserProfileAttributeHandlerPlayerArmyPowerTotal final : public AbstractAnalyticsCustomUserProfileAttributeHandlerEventMulti {
public:
    UserProfileAttributeHandlerPlayerArmyPowerTotal(std::shared_ptr<IAnalyticsUserProfileSender> sender,
                                                    ServiceLocatorPtr serviceLocator, ServiceBus* bus)
        : AbstractAnalyticsCustomUserProfileAttributeHandlerEventMulti(
              std::move(sender), serviceLocator, bus,
              {UserProfileEventType::Of<Meta::Managers::EventSquadGained>(),
               UserProfileEventType::Of<Meta::Managers::EventSquadRemoved>(),
               UserProfileEventType::Of<Meta::Managers::EventSquadUpgraded>(),
               UserProfileEventType::Of<Meta::Managers::EventSquadUpgradedMergeAll>()}) {}
    UserProfileUpdate CreateUpdate() override { return Number("total_user_power", State().PlayerRatingTotal()); }
};

class UserProfileAttributeHandlerClanId final
    : public AbstractAnalyticsCustomUserProfileAttributeHandlerTask<EventClanMyClanChanged> {
public:
    using AbstractAnalyticsCustomUserProfileAttributeHandlerTask::AbstractAnalyticsCustomUserProfileAttributeHandlerTask;
    Tasks::Task<UserProfileUpdate> CreateUpdateAsync() override {
        // Nothing after the co_await touches the handler, which may be gone by then: SendWhenReady
        // holds it only weakly.
        std::string clanId = co_await State().GetMyClan();
        co_return UserProfileUpdate{"clan_id", std::move(clanId)};
    }
};

class UserProfileAttributeUserId final : public AbstractAnalyticsCustomUserProfileAttributeHandlerEventSingle<EventGameLoaded> {
public:
    using AbstractAnalyticsCustomUserProfileAttributeHandlerEventSingle::AbstractAnalyticsCustomUserProfileAttributeHandlerEventSingle;
    UserProfileUpdate CreateUpdate() override { return {"userId", State().UserId()}; }
};

class UserProfileAttributeArenaRating final
    : public AbstractAnalyticsCustomUserProfileAttributeHandlerTask<EventPlayerRatingChanged> {
public:
    using AbstractAnalyticsCustomUserProfileAttributeHandlerTask::AbstractAnalyticsCustomUserProfileAttributeHandlerTask;
    // The arena player's points as the request returns them, not the event's value.
    Tasks::Task<UserProfileUpdate> CreateUpdateAsync() override {
        const int32_t points = co_await State().GetArenaPoints();
        co_return Number("rating", points);
    }
};

// The second start-up report: the asynchronous updates in handler order; on a failure, what
// was collected so far.
Tasks::Task<void> SendAllAsync(std::shared_ptr<UserProfileAttributesSender> sender,
                               std::vector<std::shared_ptr<IAnalyticsCustomUserProfileAttributeHandler>> handlers) {
    // The sender and handlers come in by value, so the coroutine keeps them alive across its waits
    // even if the caller drops its own.
    std::vector<UserProfileUpdate> updates;
    try {
        for (const auto& handler : handlers) {
            // Synchronous handlers do not implement this interface, so the cast gives null and
            // they are passed over; clan_id and rating are the two that remain.
            if (auto* async = dynamic_cast<IAnalyticsCustomUserProfileAttributeCreateUpdateAsync*>(handler.get())) {
                UserProfileUpdate update = co_await async->CreateUpdateAsync();
                updates.push_back(std::move(update));
            }
        }
    } catch (...) {
        // A failure ends the loop. If the clan request succeeds and the arena one throws, clan_id
        // is still sent below; if the clan request throws, the arena one is not started and the
        // list is empty.
        LogManager::GetLogger("AnalyticsManager")
            ->Error(Ember::Format("AnalyticsManager+UserProfile exception, async sending failed: {0}",
                                  Ember::ExceptionText(std::current_exception())));
    }
    sender->SendArray(updates);
}

}  // namespace

std::vector<std::shared_ptr<IAnalyticsCustomUserProfileAttributeHandler>> MakeUserProfileHandlers(
    const std::shared_ptr<IAnalyticsUserProfileSender>& sender, ServiceLocatorPtr serviceLocator, ServiceBus* bus) {
    auto& state = UserProfileStateOf(serviceLocator);
    std::vector<std::shared_ptr<IAnalyticsCustomUserProfileAttributeHandler>> handlers;
    handlers.push_back(std::make_shared<UserProfileAttributePayer>(sender, serviceLocator, bus));
    handlers.push_back(std::make_shared<UserProfileAttributeCurrentCampaignLevel>(sender, serviceLocator, bus));
    using C = FullPayloadCurrency;
    // The reported names cannot be derived from the aliases: HuntMedal, for example, goes out as
    // crown_currency. The order here is also the order of the balances in the first report.
    const std::pair<C, const char*> currencies[] = {
        {C::Hard, "hard_balance"},        {C::Soft, "soft_balance"},      {C::HuntMedal, "crown_currency"},
        {C::LibraryCurrency, "key_currency"}, {C::TalentCurrency, "book_currency"}, {C::AutoBattle, "autobattle_balance"},
        {C::BadgesX2, "badgesX2_balance"}, {C::BadgesX4, "badgesX4_balance"},
    };
    for (const auto& [currency, name] : currencies) {
        // The row is looked up once, here, and the handler keeps the pointer for comparing events
        // and reading balances, so the row must outlive the handler.
        handlers.push_back(std::make_shared<UserProfileAttributeHandlerEventCurrency>(sender, serviceLocator, bus,
                                                                                      state.Currency(currency), name));
    }
    handlers.push_back(std::make_shared<UserProfileAttributeHandlerPlayerArmyPower>(sender, serviceLocator, bus));
    handlers.push_back(std::make_shared<UserProfileAttributeHandlerPlayerArmyPowerTotal>(sender, serviceLocator, bus));
    handlers.push_back(std::make_shared<UserProfileAttributeHandlerClanId>(sender, serviceLocator, bus));
    handlers.push_back(std::make_shared<UserProfileAttributeUserId>(sender, serviceLocator, bus));
    handlers.push_back(std::make_shared<UserProfileAttributeArenaRating>(sender, serviceLocator, bus));
    return handlers;
}

UserProfileAttributes EnableUserProfileAttributes(ServiceLocatorPtr serviceLocator) {
    UserProfileAttributes made;
    made.Sender = std::make_shared<UserProfileAttributesSender>(UserProfileStateOf(serviceLocator).UserId());
    made.Handlers = MakeUserProfileHandlers(made.Sender, serviceLocator, &ServiceBus::Instance());
    // Subscribing comes before reading the values, so a change raised while the first report is
    // being put together is sent by its handler instead of being missed.
    for (const auto& handler : made.Handlers) handler->Initialize();
    std::vector<UserProfileUpdate> updates;
    for (const auto& handler : made.Handlers) {
        if (auto* sync = dynamic_cast<IAnalyticsCustomUserProfileAttributeCreateUpdate*>(handler.get())) {
            updates.push_back(sync->CreateUpdate());
        }
    }
    // Sent before the asynchronous pass starts, so that pass cannot be the one to use up the user
    // id.
    made.Sender->SendArray(updates);
    // Start-up does not wait for this task, and a failed request is logged inside it rather than
    // thrown to the caller.
    static_cast<void>(SendAllAsync(made.Sender, made.Handlers));
    // The caller has to keep the handlers, as dropping them ends their subscriptions. The
    // asynchronous pass holds its own copies until it finishes, so TearDown is the way to stop
    // them at a definite moment.
    return made;
}

}  // namespace Client
