#pragma once
// A saved stock of random nicknames from the server, for generated opponents and bots.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "client/core/Task.h"
#include "client/net/RequestManagers.h"
#include "client/net/responses/ArenaResponses.h"
#include "services/IServiceLocator.h"

namespace Client {
class PvpNicknameManagerSaveData;
}

namespace Client::Arena {

class PvpRegionManager;

class PvpNicknameManager : public Meta::Core::ServiceLocation::IServiceLocation {
public:
    static constexpr size_t RequestNicknamesLimit = 20;
    static constexpr int32_t MaxAttemptsCount = 3;

    PvpNicknameManager(std::shared_ptr<Net::ServerRequestManager> api, std::shared_ptr<PvpRegionManager> region);
    ~PvpNicknameManager() override;
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;

    // A nickname out of the stock, waiting for the server while the stock is empty.
    Tasks::Task<std::string> GetRandomNicknameAsync();
    // None when the stock is empty; asks for more in the background.
    std::optional<std::string> GetRegionNickname();
    void ScheduleNicknamesRequest();

    const std::vector<std::string>& Nicknames() const;
    int32_t Offset() const;

    void OnNetNicknameResponse(const Net::NetGetNicknamesResult& answer);
    void OnNetGetNicknamesFailed(const Net::NetGetNicknamesFailed& failure);

private:
    std::string TakeNickname();

    std::shared_ptr<Net::ServerRequestManager> api_;
    std::shared_ptr<PvpRegionManager> region_;
    PvpNicknameManagerSaveData* saveData_ = nullptr;
    std::optional<Tasks::Task<Net::RequestResult>> netRequest_;
};

}  // namespace Client::Arena

EMBER_TYPE_NAME(Client::Arena::PvpNicknameManager, "Client.Arena.PvpNicknameManager")
