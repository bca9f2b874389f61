#pragma once
// The default lobby widgets' view of the community, roulette and boss season clients.

#include "client/features/widgets/Widget.h"

namespace Client {

class WidgetFeatureSources final : public IWidgetFeatureSources,
                                   public virtual Meta::Core::ServiceLocation::IServiceLocation {
public:
    WidgetFeatureSources();
    ~WidgetFeatureSources() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    bool IsCommunityAvailable() const override;
    bool IsRouletteAvailable() const override;
    WidgetSeasonState BossSeasonState() const override;

private:
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::WidgetFeatureSources, "Client.WidgetFeatureSources")
