/*
 * Gathers what the player gains while the listener is alive: a shared receiver subscribes to three
 * meta events and adds them to one result, summing currencies and hero shards by key and listing
 * squads one by one. Collection starts in the constructor and stops at Dispose or destruction.
 */
#include "client/features/promo_codes/PromoCodesRequestListener.h"

#include "client/core/ServiceBus.h"
#include "meta/army/EventHeroProgressAdded.h"
#include "meta/army/EventSquadGained.h"
#include "meta/economy/EventCurrencyChanged.h"

namespace Client {

namespace {

// Adds to the running sum of a key, or starts one: changes of 50 and -20 for the same currency end
// as 30.
template <class TKey>
void AddTo(Battle::Utils::OrderedCollections::OrderedDictionary<TKey, int32_t>& sums, TKey key, int32_t amount) {
    int32_t sum = 0;
    if (sums.TryGetValue(key, sum)) {
        sums.SetItem(key, sum + amount);
    } else {
        sums.Add(key, amount);
    }
}

}  // namespace

PromoCodesRequestListener::PromoCodesRequestListener() : receiver_(std::make_shared<Receiver>()) {
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Meta::BusEvents::EventCurrencyChanged>(receiver_.get(), &Receiver::OnCurrencyChanged);
    bus.Subscribe<Meta::Managers::EventSquadGained>(receiver_.get(), &Receiver::OnSquadGained);
    bus.Subscribe<Meta::Managers::EventHeroProgressAdded>(receiver_.get(), &Receiver::OnHeroProgressAdded);
}

PromoCodesRequestListener::~PromoCodesRequestListener() {
    // Must precede the move below, because Dispose unsubscribes through receiver_, which is null
    // afterwards.
    Dispose();
    // The bus takes over the receiver instead of it being freed here, as the listener may be
    // destroyed while an event is still being published.
    ServiceBus::Instance().ReleaseAfterPublication(std::move(receiver_));
}

void PromoCodesRequestListener::Dispose() {
    // The destructor calls Dispose too, so an earlier explicit call must not unsubscribe twice.
    // The collected result is left untouched.
    if (disposed_) return;
    disposed_ = true;
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Meta::BusEvents::EventCurrencyChanged>(receiver_.get(), &Receiver::OnCurrencyChanged);
    bus.Unsubscribe<Meta::Managers::EventSquadGained>(receiver_.get(), &Receiver::OnSquadGained);
    bus.Unsubscribe<Meta::Managers::EventHeroProgressAdded>(receiver_.get(), &Receiver::OnHeroProgressAdded);
}

void PromoCodesRequestListener::Receiver::OnCurrencyChanged(const Meta::BusEvents::EventCurrencyChanged& event) {
    AddTo(result.Currency, event.CurrencyType, event.ChangeCount);
}

void PromoCodesRequestListener::Receiver::OnSquadGained(const Meta::Managers::EventSquadGained& event) {
    // Squads are not merged: two gains of the same squad give two entries.
    result.Troops.push_back(event.SquadData);
}

void PromoCodesRequestListener::Receiver::OnHeroProgressAdded(const Meta::Managers::EventHeroProgressAdded& event) {
    AddTo(result.Heroes, event.HeroConfig, event.Shards);
}

}  // namespace Client
