/*
 * Keeps a server-based clock by adding the engine's real time since the handshake to the server's
 * timestamp. The timestamp overload of Initialize sets the base values, and UpdateManager
 * refreshes two cached readings, a DateTime and a whole-second stamp, which the getters use until
 * the next call. InitializeTime attaches the save data whose TimeRider offset is added on reading,
 * so the cached values themselves stay free of it.
 */
#include "client/core/CloudTimeManager.h"

#include <chrono>

#include "base/Exceptions.h"
#include "client/core/ServiceLocator.h"
#include "meta/state/ISaveDataProvider.h"
#include "platform/time/Time.h"

namespace Client {

CloudTimeManager::CloudTimeManager() = default;
CloudTimeManager::~CloudTimeManager() = default;

void CloudTimeManager::Initialize(Meta::Core::ServiceLocation::IServiceLocator& serviceLocator) {
    locator_ = &serviceLocator;
}

void CloudTimeManager::Initialize(int64_t timeStamp) {
    currentState_ = State::Initialized;
    initializeLocalTime_ = Platform::Time::RealtimeSinceStartup();
    serverTime_ = timeStamp;
    serverDateTime_ = Epoch + std::chrono::seconds(timeStamp);
    // Needs the base fields set above; it fills the cached readings at once, so they are valid
    // before the first frame's update.
    UpdateManager();
}

void CloudTimeManager::InitializeTime() {
    Meta::Core::ServiceLocation::IServiceLocator& locator =
        locator_ != nullptr ? *locator_ : ServiceLocator::Instance();
    auto provider = locator.GetInstance<Meta::Managers::SaveData::ISaveDataProvider>();
    if (provider == nullptr) {
        throw Ember::InvalidCastException("The registered save data provider is not an ISaveDataProvider");
    }
    // Only a bare pointer is kept, so the player section must outlive its use here.
    saveData_ = &provider->GetRequired<Meta::Managers::SaveData::PlayerData>();
}

void CloudTimeManager::UpdateManager() {
    const float elapsed = Platform::Time::RealtimeSinceStartup() - initializeLocalTime_;
    notRewoundNow_ = serverDateTime_ + std::chrono::duration_cast<TimeSpan>(
                                           std::chrono::duration<double>(static_cast<double>(elapsed)));
    const float again = Platform::Time::RealtimeSinceStartup() - initializeLocalTime_;
    // The cast drops the fraction: server time 1000 with 2.9 s elapsed gives 1002.
    notRewoundTimestamp_ = serverTime_ + static_cast<int64_t>(again);
}

DateTime CloudTimeManager::NowDateTime() const { return notRewoundNow_ + std::chrono::seconds(TimeRider()); }

int64_t CloudTimeManager::DayStartAt(DateTime now, int32_t dayNumber) {
    constexpr int64_t ticksPerDay = 86400LL * 10'000'000LL;
    const int64_t ticks = now.time_since_epoch().count();
    // Floor division, so a moment before 1970 falls on its own day.
    int64_t day = ticks / ticksPerDay;
    // For ticks of -1 the division gives 0 and the remainder is negative, so day becomes -1 and
    // dayNumber 0 returns -86400.
    if (ticks % ticksPerDay < 0) --day;
    return (day + dayNumber) * 86400LL;
}

int64_t CloudTimeManager::Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(Platform::Time::UtcNow().time_since_epoch()).count();
}

}  // namespace Client
