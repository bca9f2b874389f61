#pragma once
// Collects what the player received while it listens: currency changes summed per currency,
// squads in arrival order and hero shards summed per hero.

#include "client/core/events/PromoCodeEvents.h"

namespace Meta::BusEvents {
class EventCurrencyChanged;
}
namespace Meta::Managers {
class EventSquadGained;
class EventHeroProgressAdded;
}  // namespace Meta::Managers

namespace Client {

class PromoCodesRequestListener final {
public:
    PromoCodesRequestListener();
    ~PromoCodesRequestListener();
    PromoCodesRequestListener(const PromoCodesRequestListener&) = delete;
    PromoCodesRequestListener& operator=(const PromoCodesRequestListener&) = delete;

    const PromoCodesResult& Result() const { return receiver_->result; }
    // Stops listening; what was collected stays.
    void Dispose();

private:
    struct Receiver {
        PromoCodesResult result;
        void OnCurrencyChanged(const Meta::BusEvents::EventCurrencyChanged& event);
        void OnSquadGained(const Meta::Managers::EventSquadGained& event);
        void OnHeroProgressAdded(const Meta::Managers::EventHeroProgressAdded& event);
    };
    // Kept alive by the bus past a publication that disposes the listener.
    std::shared_ptr<Receiver> receiver_;
    bool disposed_ = false;
};

}  // namespace Client
