#pragma once
// The roulette wheel's motion, frame by frame: a wind-up turn, a free spin that lasts at least
// a while and until the roll's save has reached the server, then a landing turn on the saved
// ray. Kept apart from the window so the frames can be checked on their own.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/tween/Ease.h"

namespace Client::Roulette {

struct RouletteWheelTuning {
    float Phase1Duration = 1.0f;
    float Phase1Amount = 360.0f;
    Platform::Ease Phase1Ease = Platform::Ease::InQuad;
    float Phase2Duration = 3.0f;
    float Phase2RotationSpeed = 480.0f;
    float Phase2RotationSpeedSpeedup = 360.0f;
    float Phase3Duration = 1.0f;
    int32_t Phase3Count = 2;
    Platform::Ease Phase3Ease = Platform::Ease::OutQuad;
    float AudioPlaySectorDiff = 0.2f;
};

enum class RouletteWheelPhase { Idle, WindUp, FreeSpin, Landing };

// What one frame did, for the window to react to.
struct RouletteWheelFrame {
    bool FreeSpinStarted = false;
    bool LandingStarted = false;
    bool Landed = false;
    bool Tick = false;
};

class RouletteWheel {
public:
    static constexpr float RaySize = 30.0f;
    static constexpr float LandingOffsetMin = 7.5f;
    static constexpr float LandingOffsetMax = 15.0f;

    RouletteWheel() = default;
    explicit RouletteWheel(RouletteWheelTuning tuning) : tuning_(tuning) {}

    // Degrees left to turn to reach 0, within (-180, 180].
    static float AngleLeftToZero(float angle);
    // ray × 30 + turns × 360 + offset, offset drawn within [7.5, 15].
    static float LandingTarget(int32_t ray, int32_t turns, float offset);

    float Angle() const { return angle_; }
    // Also the rest position; a running roll is not touched by it.
    void SetAngle(float angle) { angle_ = angle; }
    RouletteWheelPhase Phase() const { return phase_; }
    bool IsRolling() const { return phase_ == RouletteWheelPhase::FreeSpin; }
    bool IsWaitingForSync() const { return waitingForSync_; }
    bool IsSpeedup() const { return speedup_; }
    float EndPhase2Time() const { return endPhase2Ts_; }

    // Starts the wind-up from the present angle; the save is awaited and the speed-up cleared.
    void StartRoll();
    void SyncFinished() { waitingForSync_ = false; }
    // Stays set until the next roll starts.
    void Speedup() { speedup_ = true; }
    // The landing's target, set in the frame the landing starts.
    void SetLandingTarget(float target) {
        if (phase_ == RouletteWheelPhase::Landing) phaseEnd_ = target;
    }
    // Drops the roll where it is, without landing.
    void Stop();

    // One frame: dt of game time, realTime since start-up.
    RouletteWheelFrame Advance(float dt, float realTime);

private:
    bool CheckTick();

    RouletteWheelTuning tuning_;
    RouletteWheelPhase phase_ = RouletteWheelPhase::Idle;
    float angle_ = 0.0f;
    float phaseStart_ = 0.0f;
    float phaseEnd_ = 0.0f;
    float phaseTime_ = 0.0f;
    float endPhase2Ts_ = 0.0f;
    float prevSector_ = 0.0f;
    bool waitingForSync_ = false;
    bool speedup_ = false;
};

// Which spin buttons show, from the free roll, the ×10 switch, the horseshoes held and
// whether the wallet holds the horseshoe pack's price.
struct RouletteButtons {
    bool Free = false;
    bool MultiplySwitch = false;
    bool Horseshoe1 = false;
    bool Horseshoe10 = false;
    bool Gems1 = false;
    bool Gems10 = false;
    // The purchase buttons are made again.
    bool RebuildPurchases = false;

    bool operator==(const RouletteButtons&) const = default;
};

RouletteButtons ChooseRouletteButtons(bool isFreeRollAvailable, bool isSwitchOn, int32_t horseshoes,
                                      bool canAffordHorseshoe10);

// weight / total × 100 in single precision with two decimals and a percent sign.
std::string FormatRouletteChance(int32_t weight, int32_t total);

}  // namespace Client::Roulette
