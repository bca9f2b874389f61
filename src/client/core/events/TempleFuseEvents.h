#pragma once
// Unit fusion.

#include <cstdint>
#include <utility>

#include "base/ClassEvent.h"
#include "base/TypeName.h"

namespace Model::Configs {
class TroopsConfig;
}  // namespace Model::Configs

namespace Client {

// The troop row of the fused card and its stars.
class EventSquadsFused final : public Ember::ClassEvent {
public:
    EventSquadsFused(const ::Model::Configs::TroopsConfig* troopsConfig, int32_t stars)
        : troopsConfig_(troopsConfig), stars_(stars) {}
    ~EventSquadsFused() override;

    const ::Model::Configs::TroopsConfig* TroopsConfig() const { return troopsConfig_; }
    int32_t Stars() const { return stars_; }

private:
    const ::Model::Configs::TroopsConfig* troopsConfig_;
    int32_t stars_;
};

// The fused-card presentation completed.
class EventCardsFusedPopupClosed final : public Ember::ClassEvent {
public:
    EventCardsFusedPopupClosed() = default;
    ~EventCardsFusedPopupClosed() override;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::EventSquadsFused, "Client.EventSquadsFused")
EMBER_TYPE_NAME(Client::EventCardsFusedPopupClosed, "Client.EventCardsFusedPopupClosed")
