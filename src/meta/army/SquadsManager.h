#pragma once
// The troop types found so far, the squad id counter and the squad lists of the "squadsData"
// section, whose names it translates between the file and run time.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "records/army/PlayerSquadsSaveData.h"
#include "services/IServiceLocator.h"
#include "services/army/ISquadsManager.h"

namespace Model::Configs {
class IConfigManager;
class TroopsConfig;
}  // namespace Model::Configs

namespace Meta::Managers {

class SquadsManager : public ISquadsManager, public Core::ServiceLocation::IServiceLocation {
public:
    using SquadList = SaveData::PlayerSquadsSaveData::SquadList;

    // Takes the section and builds its run-time lists.
    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    const SquadList& InventorySquads() const;
    const SquadList& BattlefieldSquads() const;
    const std::vector<std::string>& FoundSquads() const;
    const std::vector<Army::SquadData>& InventoryHeroes() const;

    virtual bool SquadIsFound(const std::string& unitKey) const;
    bool SquadIsFound(const Model::Configs::TroopsConfig& troops) const;
    // The troop type becomes found, once; a found one is left as it is.
    void FoundNewSquad(const Model::Configs::TroopsConfig& troops) override;
    // Fails with GameLogicMetaException for a key already found.
    virtual void FoundNewSquad(const std::string& unitKey);
    // The next squad id; ids are never handed out twice.
    virtual int32_t GetNextDataIdCounter();

    SaveData::PlayerSquadsSaveData& Data() const { return *saveData_; }

private:
    SaveData::PlayerSquadsSaveData* saveData_ = nullptr;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::SquadsManager, "Meta.Managers.SquadsManager")
