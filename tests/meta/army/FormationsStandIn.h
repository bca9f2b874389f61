#pragma once
// A formation service that reads no state and does nothing; fixtures record the calls they
// care about by overriding them.

#include <vector>

#include "meta/army/FormationService.h"

namespace ArmyTesting {

struct FormationsStandIn : Meta::Managers::FormationService {
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
    void InitializeSystem() override {}
    void RefreshAvailableFormations() override {}
    void UpdateCurrentFormation() override {}
    void UpdateFormations(const SquadPtr&, const SquadPtr&) override {}
    void UpdateFormations(const MergedIds&) override {}
    void HandleSquadsDeleted(const std::vector<SquadPtr>&) override {}
};

}  // namespace ArmyTesting
