/*
 * Stores the server's season and progress answers whole and reads single values out of them. The
 * two are set separately, so replacing one leaves the other as it was.
 */
#pragma once
// One boss season with the player's progress in it, read as plain values.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "base/TypeName.h"
#include "client/net/responses/BossResponses.h"
#include "platform/time/FrameClock.h"

namespace Client::Boss {

class BossEventData {
public:
    void SetupSeason(const Net::NetGetBossSeasonInfoResult& season) { season_ = season; }
    // Also takes the progress's attempts as the writable count.
    void SetupProgress(const Net::NetGetBossProgressResult& progress) {
        progress_ = progress;
        // Attempts can be changed from outside without altering the stored progress; the next
        // SetupProgress overwrites such a change.
        Attempts = progress.Attempts;
    }

    // Can be empty, so callers need to test it before use.
    const std::optional<std::string>& BossId() const { return season_.BossId; }
    int32_t SeasonNumber() const { return season_.SeasonNumber; }
    int64_t StartAt() const { return season_.StartAt; }
    int64_t FinishAt() const { return season_.FinishAt; }
    Platform::UtcTime StartAtDate() const { return FromUnix(season_.StartAt); }
    Platform::UtcTime FinishAtDate() const { return FromUnix(season_.FinishAt); }
    int64_t Damage() const { return progress_.Damage; }
    int32_t Place() const { return progress_.Place; }
    int32_t MaxAttempts() const { return progress_.MaxAttempts; }
    int64_t AttemptsResetAt() const { return progress_.AttemptsResetAt; }

    int32_t Attempts = 0;

private:
    // Widens whole Unix seconds to the microseconds the clock type is built from: 90 becomes
    // 90,000,000.
    static Platform::UtcTime FromUnix(int64_t seconds) {
        return Platform::UtcTime(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::seconds(seconds)));
    }

    Net::NetGetBossSeasonInfoResult season_;
    Net::NetGetBossProgressResult progress_;
};

}  // namespace Client::Boss

EMBER_TYPE_NAME(Client::Boss::BossEventData, "Client.Boss.BossEventData")
