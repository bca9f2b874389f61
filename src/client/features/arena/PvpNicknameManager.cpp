/*
 * Keeps a saved stock of nicknames for the player's region and refills it from the server.
 * ScheduleNicknamesRequest starts a refill, the bus handler adds the names that arrive, and
 * TakeNickname removes one at random. GetRegionNickname makes do with what is in stock, while
 * GetRandomNicknameAsync waits for a refill when there is none. Initialize must run first, as
 * nearly everything here reads the save data.
 */
#include "client/features/arena/PvpNicknameManager.h"

#include <utility>

#include "base/Format.h"
#include "client/core/LogManager.h"
#include "client/core/ServiceBus.h"
#include "client/features/arena/PvpRegionManager.h"
#include "client/net/NetworkExceptions.h"
#include "client/net/requests/MatchmakingRequests.h"
#include "client/persistence/sections/PvpNicknameManagerSaveData.h"
#include "meta/state/ISaveDataProvider.h"
#include "platform/EngineRandom.h"

namespace Client::Arena {

PvpNicknameManager::PvpNicknameManager(std::shared_ptr<Net::ServerRequestManager> api,
                                       std::shared_ptr<PvpRegionManager> region)
    : api_(std::move(api)), region_(std::move(region)) {}

PvpNicknameManager::~PvpNicknameManager() {
    auto& bus = ServiceBus::Instance();
    bus.Unsubscribe<Net::NetGetNicknamesResult>(this, &PvpNicknameManager::OnNetNicknameResponse);
    bus.Unsubscribe<Net::NetGetNicknamesFailed>(this, &PvpNicknameManager::OnNetGetNicknamesFailed);
}

void PvpNicknameManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    // Borrowed from the provider, which must keep the section alive as long as this manager.
    saveData_ = &serviceLocator.GetInstance<Meta::Managers::SaveData::ISaveDataProvider>()
                     ->GetRequired<PvpNicknameManagerSaveData>();
    auto& bus = ServiceBus::Instance();
    bus.Subscribe<Net::NetGetNicknamesResult>(this, &PvpNicknameManager::OnNetNicknameResponse);
    bus.Subscribe<Net::NetGetNicknamesFailed>(this, &PvpNicknameManager::OnNetGetNicknamesFailed);
}

const std::vector<std::string>& PvpNicknameManager::Nicknames() const { return saveData_->Nicknames; }
int32_t PvpNicknameManager::Offset() const { return saveData_->Offset; }

void PvpNicknameManager::ScheduleNicknamesRequest() {
    // Does nothing while the stock is full enough or a request is still running. A second request
    // now would carry the same offset and ask for the same names again.
    if (saveData_->Nicknames.size() >= RequestNicknamesLimit || (netRequest_ && !netRequest_->IsCompleted())) {
        return;
    }
    netRequest_ = api_->RequestAsync({Net::NetGetNicknames{saveData_->Offset, region_->GetRegion()}});
}

void PvpNicknameManager::OnNetNicknameResponse(const Net::NetGetNicknamesResult& answer) {
    if (!answer.Nicknames.has_value()) {
        return;
    }
    // Offset counts names received, not names used: 20 names at offset 40 move it to 60, where the
    // next request goes on. An empty list leaves it unchanged.
    saveData_->Offset += static_cast<int32_t>(answer.Nicknames->size());
    saveData_->Nicknames.insert(saveData_->Nicknames.end(), answer.Nicknames->begin(), answer.Nicknames->end());
}

// Only logged; a waiting GetRandomNicknameAsync notices the failure by finding the stock still
// empty.
void PvpNicknameManager::OnNetGetNicknamesFailed(const Net::NetGetNicknamesFailed& failure) {
    static const auto log = LogManager::GetLogger<PvpNicknameManager>();
    log->Debug(Ember::Format("NetGetNicknamesFailed({0}): {1}", failure.ErrorCode, failure.Error.value_or("")));
}

// The stock must not be empty, which both callers check first. Erasing the entry keeps it from
// being handed out again.
std::string PvpNicknameManager::TakeNickname() {
    auto& stock = saveData_->Nicknames;
    const auto index = static_cast<size_t>(Platform::EngineRandom::Range(0, static_cast<int32_t>(stock.size())));
    std::string nickname = std::move(stock[index]);
    stock.erase(stock.begin() + static_cast<std::ptrdiff_t>(index));
    return nickname;
}

std::optional<std::string> PvpNicknameManager::GetRegionNickname() {
    // The refill is started but not awaited, so an empty stock usually gives nullopt now and names
    // on a later call.
    ScheduleNicknamesRequest();
    if (saveData_->Nicknames.empty()) {
        return std::nullopt;
    }
    return TakeNickname();
}

Tasks::Task<std::string> PvpNicknameManager::GetRandomNicknameAsync() {
    int32_t attempts = 0;
    // A name is taken as soon as a request brought one; only a third empty answer fails.
    while (saveData_->Nicknames.empty()) {
        // Tested only while the stock is empty, so names brought by the last allowed request are
        // still used.
        if (attempts >= MaxAttemptsCount) {
            throw PublicCodeException("GetRandomNicknameAsync: too many attempts", "c202");
        }
        ScheduleNicknamesRequest();
        if (!netRequest_) {
            throw PublicCodeException("GetRandomNicknameAsync: _netRequest is null", "c399");
        }
        // A copy, because another call may replace netRequest_ during the await. Several callers
        // can wait on the same request, and each counts it as an attempt.
        const auto request = *netRequest_;
        co_await request;
        ++attempts;
    }
    // Nothing is awaited between the loop's last check and this call, so another waiter cannot
    // empty the stock in between.
    co_return TakeNickname();
}

}  // namespace Client::Arena
