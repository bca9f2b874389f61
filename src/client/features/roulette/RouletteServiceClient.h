#pragma once
// The roulette client, in the form the lobby needs so far: the current run's row, which the
// server picks, and whether the roulette is open.

#include <cstdint>

#include "base/TypeName.h"
#include "services/IServiceLocator.h"

namespace Model::Configs {
class RouletteConfig;
}

namespace Client {

class RouletteServiceClient : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    RouletteServiceClient();
    ~RouletteServiceClient() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // Null while the server has no run for the player.
    const Model::Configs::RouletteConfig* CurrentRouletteConfig() const { return currentRouletteConfig_; }
    void SetCurrentRoulette(const Model::Configs::RouletteConfig* config, int64_t finishAt);
    // Unix seconds; 0 without a run.
    int64_t FinishAt() const { return finishAt_; }
    // A current run exists and the roulette content is unlocked.
    bool IsRouletteAvailable() const;

private:
    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    const Model::Configs::RouletteConfig* currentRouletteConfig_ = nullptr;
    int64_t finishAt_ = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::RouletteServiceClient, "Client.RouletteServiceClient")
