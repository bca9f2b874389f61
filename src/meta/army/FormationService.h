#pragma once
// The player's formation slots. Every campaign level change asks it to open the slots the new
// level reaches, and every army change asks it to follow; until the formations are kept here
// those asks change nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "math/OrderedDictionary.h"
#include "records/army/SquadData.h"
#include "services/IServiceLocator.h"

namespace Meta::Managers {

class FormationService : public virtual Core::ServiceLocation::IService {
public:
    using SquadPtr = std::shared_ptr<Army::SquadData>;
    // Consumed squad id to the id of the squad that consumed it, in merge order.
    using MergedIds = ::Battle::Utils::OrderedCollections::OrderedDictionary<int32_t, int32_t>;

    // Opens the slots the current campaign level has reached.
    virtual void RefreshAvailableFormations() {}
    // Copies the army into the current formation.
    virtual void UpdateCurrentFormation() {}
    // The formations that held the sacrificed squad now hold the target.
    virtual void UpdateFormations(const SquadPtr& target, const SquadPtr& sacrificed) {
        (void)target;
        (void)sacrificed;
    }
    virtual void UpdateFormations(const MergedIds& mergedIds) { (void)mergedIds; }
    // The formations forget the deleted squads.
    virtual void HandleSquadsDeleted(const std::vector<SquadPtr>& squads) { (void)squads; }
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::FormationService, "Meta.Managers.FormationService")
