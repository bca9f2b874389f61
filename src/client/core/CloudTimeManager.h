#pragma once
// The server-synchronised clock: the handshake's server time, plus the real time since the
// handshake, plus the player's own offset (TimeRider).

#include <cstdint>

#include "base/TypeName.h"
#include "client/core/DateTime.h"
#include "meta/state/IServerTimeManager.h"
#include "records/army/PlayerData.h"
#include "services/IServiceLocator.h"

namespace Client {

class CloudTimeManager final : public Meta::Core::ServiceLocation::IServiceLocation,
                               public Meta::Managers::IServerTimeManager {
public:
    enum class State : int32_t { NotInitialized = 0, Initialized = 2 };

    static constexpr DateTime Epoch{};

    CloudTimeManager();
    ~CloudTimeManager() override;

    // Keeps the locator whose save data InitializeTime attaches.
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Starts from the handshake's Unix seconds; real time counts from now.
    void Initialize(int64_t timeStamp);
    // Attaches the player section (of the kept locator, else the program-wide one).
    void InitializeTime();
    // Once per frame: the only reads of the engine's real time.
    void UpdateManager();

    State CurrentState() const { return currentState_; }
    // The synchronised time plus TimeRider; the offset counts as 0 until InitializeTime.
    DateTime NowDateTime() const;
    int64_t Timestamp() const { return notRewoundTimestamp_ + TimeRider(); }
    DateTime NotRewoundNow() const { return notRewoundNow_; }
    int64_t NotRewoundTimestamp() const { return notRewoundTimestamp_; }
    bool IsRewoundTime() const { return saveData_ != nullptr && saveData_->TimeRider != 0; }

    int64_t DayStartAt(int32_t dayNumber) const { return DayStartAt(NowDateTime(), dayNumber); }
    int64_t NotRewoundDayStartAt(int32_t dayNumber) const { return DayStartAt(notRewoundNow_, dayNumber); }
    // The Unix second at which the UTC day dayNumber days after that of now begins.
    static int64_t DayStartAt(DateTime now, int32_t dayNumber);

    // The meta's clock: the device's own UTC clock in Unix seconds, not the synchronised one.
    int64_t Now() override;

private:
    int64_t TimeRider() const { return saveData_ != nullptr ? saveData_->TimeRider : 0; }

    Meta::Core::ServiceLocation::IServiceLocator* locator_ = nullptr;
    DateTime serverDateTime_{};
    int64_t serverTime_ = 0;
    float initializeLocalTime_ = 0.0f;
    const Meta::Managers::SaveData::PlayerData* saveData_ = nullptr;
    State currentState_ = State::NotInitialized;
    DateTime notRewoundNow_{};
    int64_t notRewoundTimestamp_ = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::CloudTimeManager, "Client.CloudTimeManager")
