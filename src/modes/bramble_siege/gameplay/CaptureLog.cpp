/*
 * Turns capture events from the service bus into text lines for one battlefield. The object is
 * subscribed from construction to destruction, and its handler drops events for towers outside its
 * own battlefield before it formats a line.
 */
#include "modes/bramble_siege/gameplay/CaptureLog.h"

#include <algorithm>

#include <fmt/format.h>

#include "client/core/ServiceBus.h"
#include "modes/bramble_siege/model/Battlefield.h"

namespace BrambleSiege::Gameplay {

std::string_view FactionName(Data::Faction faction) {
    switch (faction) {
        case Data::Faction::Self:
            return "Self";
        case Data::Faction::Neutral:
            return "Neutral";
        case Data::Faction::Enemy:
            return "Enemy";
    }
    // Reached only by a value outside the three enumerators.
    return "?";
}

// The battlefield is kept by address, so it must stay alive while events can still arrive.
CaptureLog::CaptureLog(const Data::Battlefield& battlefield) : battlefield_(&battlefield) {
    Client::ServiceBus::Instance().Subscribe<Data::EventBrambleSiegeTowerBeforeCapture>(this,
                                                                                       &CaptureLog::OnBeforeCapture);
}

CaptureLog::~CaptureLog() {
    // The bus was given this object's address, so the subscription has to end with it.
    Client::ServiceBus::Instance().Unsubscribe<Data::EventBrambleSiegeTowerBeforeCapture>(this,
                                                                                         &CaptureLog::OnBeforeCapture);
}

// Three decimals are printed even for round values: 12.5 gives "12.500".
std::string CaptureLog::FormatTime(float seconds) {
    return fmt::format("{:.3f}", seconds);
}

void CaptureLog::OnBeforeCapture(const Data::EventBrambleSiegeTowerBeforeCapture& event) {
    // Another battlefield's towers are not ours to log.
    const auto& towers = battlefield_->TowerList();
    if (std::find(towers.begin(), towers.end(), event.Tower()) == towers.end()) {
        return;
    }
    lines_.push_back(fmt::format("{} capture {} {} from {} (level {})", FormatTime(battlefield_->TotalTime()),
                                 event.Tower()->Id(), FactionName(event.FactionInvader()),
                                 FactionName(event.FactionOwner()), event.Tower()->Level()));
}

}  // namespace BrambleSiege::Gameplay
