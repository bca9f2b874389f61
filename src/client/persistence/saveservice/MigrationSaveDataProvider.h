#pragma once
// A save provider for the start-up's migration step: it reads a section straight from its file
// the first time it is asked for, keeps that one instance, and writes the ones it read back.
// It never loads everything and never talks to the server.

#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/persistence/saves/SaveDataProvider.h"
#include "meta/state/ISaveDataProvider.h"

namespace Client {

class MigrationSaveDataProvider final : public Meta::Managers::SaveData::ISaveDataProvider {
public:
    // overrideUser as for SaveDataProvider: a bad name fails here.
    MigrationSaveDataProvider(std::shared_ptr<Net::GameServerRequestManager> serverRequestManager,
                              std::string overrideUser);

    using ISaveDataProvider::Get;
    // Read on first use (section file, else root file, else a new section); a damaged file is
    // logged and raised, and nothing is cached for it.
    Meta::Managers::SaveData::AbstractSaveData* Get(std::type_index type) override;

    // Deletes the files of every server-held section; client-local ones stay.
    void DeleteAllLocalData();
    // Writes every section read so far, in reading order, each to its own file; the first
    // failure stops there and is raised.
    void SaveAll();

private:
    std::vector<std::pair<std::type_index, std::shared_ptr<Meta::Managers::SaveData::AbstractSaveData>>>
        dictionary_;
    SaveDataProvider saveDataProvider_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::MigrationSaveDataProvider, "Client.MigrationSaveDataProvider")
