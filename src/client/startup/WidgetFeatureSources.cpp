/*
 * Answers the lobby widgets' availability questions by asking the feature clients through the
 * service locator given to Initialize. Until then every query has a quiet answer: false, or
 * Unknown for the boss season.
 */
#include "client/startup/WidgetFeatureSources.h"

#include "client/features/boss/BossSeasonManager.h"
#include "client/features/player/CommunityServiceClient.h"
#include "client/features/roulette/RouletteServiceClient.h"

namespace Client {

WidgetFeatureSources::WidgetFeatureSources() = default;
WidgetFeatureSources::~WidgetFeatureSources() = default;

void WidgetFeatureSources::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // Kept as a plain pointer without ownership, so the locator must outlive this object's
    // queries.
    locator_ = &serviceLocator;
}

bool WidgetFeatureSources::IsCommunityAvailable() const {
    // The null test comes first and short-circuits, so no lookup happens before Initialize.
    return locator_ != nullptr && locator_->GetInstance<CommunityServiceClient>()->IsCommunityAvailable();
}

bool WidgetFeatureSources::IsRouletteAvailable() const {
    return locator_ != nullptr && locator_->GetInstance<RouletteServiceClient>()->IsRouletteAvailable();
}

WidgetSeasonState WidgetFeatureSources::BossSeasonState() const {
    if (locator_ == nullptr) return WidgetSeasonState::Unknown;
    switch (locator_->GetInstance<Boss::BossSeasonManager>()->SeasonAvailability()) {
        case Boss::BossSeasonAvailable::Available:
            return WidgetSeasonState::Available;
        case Boss::BossSeasonAvailable::NotAvailable:
            return WidgetSeasonState::NotAvailable;
        // Leaves the switch for the shared return below, which also catches a value outside the
        // listed cases.
        case Boss::BossSeasonAvailable::Unknown:
            break;
    }
    return WidgetSeasonState::Unknown;
}

}  // namespace Client
