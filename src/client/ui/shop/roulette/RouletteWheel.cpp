/*
 * Moves the roulette wheel one frame at a time, and also picks the spin buttons and formats
 * chances. StartRoll begins the wind-up and Advance carries it through free spin and landing back
 * to idle, reporting changes in the returned frame. The caller must report SyncFinished, or the
 * free spin never ends, and set the landing target once LandingStarted is reported.
 */
#include "client/ui/shop/roulette/RouletteWheel.h"

#include <cmath>
#include <cstdio>

namespace Client::Roulette {

// An angle of 350 gives 10, 90 gives -90, and 180 stays 180.
float RouletteWheel::AngleLeftToZero(float angle) {
    float left = std::fmod(-angle, 360.0f);
    if (left < 0.0f) left += 360.0f;
    // Adding 360 to a tiny negative remainder can round to exactly 360, which must become 0.
    if (left >= 360.0f) left -= 360.0f;
    if (left > 180.0f) left -= 360.0f;
    return left;
}

// Ray 4 with 2 turns and offset 10 gives 850, which is 130 within one turn, inside that ray's 120
// to 150 span.
float RouletteWheel::LandingTarget(int32_t ray, int32_t turns, float offset) {
    return static_cast<float>(ray) * RaySize + static_cast<float>(turns) * 360.0f + offset;
}

void RouletteWheel::StartRoll() {
    waitingForSync_ = true;
    speedup_ = false;
    phase_ = RouletteWheelPhase::WindUp;
    phaseStart_ = angle_;
    phaseEnd_ = angle_ + tuning_.Phase1Amount;
    phaseTime_ = 0.0f;
}

void RouletteWheel::Stop() { phase_ = RouletteWheelPhase::Idle; }

bool RouletteWheel::CheckTick() {
    const float sector = std::floor(angle_ / RaySize);
    // Ticks once per sector entered, and only near its start: with 0.2, 64 degrees can tick but 70
    // cannot.
    if (std::fabs(prevSector_ - sector) > 0.01f && angle_ / RaySize - sector <= tuning_.AudioPlaySectorDiff) {
        prevSector_ = sector;
        return true;
    }
    return false;
}

RouletteWheelFrame RouletteWheel::Advance(float dt, float realTime) {
    RouletteWheelFrame frame;
    if (phase_ == RouletteWheelPhase::FreeSpin) {
        const float speed = speedup_ ? tuning_.Phase2RotationSpeedSpeedup : tuning_.Phase2RotationSpeed;
        const float step = speed * dt;
        // Speed-up waives the minimum time but not the sync. At 480 degrees per second and 0.02 s
        // the step is 9.6, so 352 starts the landing and 345 spins on.
        if (!waitingForSync_ && (endPhase2Ts_ < realTime || speedup_) && std::fabs(AngleLeftToZero(angle_)) <= step) {
            // The landing starts from here; this frame neither turns nor ticks.
            phase_ = RouletteWheelPhase::Landing;
            phaseStart_ = angle_;
            // Until SetLandingTarget is called, the landing stays at this angle.
            phaseEnd_ = angle_;
            phaseTime_ = 0.0f;
            frame.LandingStarted = true;
            return frame;
        }
        // The wheel reads back its angle within one turn, as a transform would.
        angle_ = std::fmod(angle_ + step, 360.0f);
        if (angle_ < 0.0f) angle_ += 360.0f;
    }
    frame.Tick = CheckTick();

    if (phase_ == RouletteWheelPhase::WindUp || phase_ == RouletteWheelPhase::Landing) {
        const bool windUp = phase_ == RouletteWheelPhase::WindUp;
        const float duration = windUp ? tuning_.Phase1Duration : tuning_.Phase3Duration;
        const Platform::Ease ease = windUp ? tuning_.Phase1Ease : tuning_.Phase3Ease;
        phaseTime_ += dt;
        // Frame times summed in single precision fall a hair short of the duration.
        const bool done = phaseTime_ + 1e-5f >= duration;
        // A zero duration finishes at once, without a division.
        const float t = done || duration <= 0.0f ? 1.0f : phaseTime_ / duration;
        angle_ = phaseStart_ + (phaseEnd_ - phaseStart_) * Platform::Evaluate(ease, t);
        if (done) {
            angle_ = phaseEnd_;
            if (windUp) {
                phase_ = RouletteWheelPhase::FreeSpin;
                angle_ = std::fmod(angle_, 360.0f);
                if (angle_ < 0.0f) angle_ += 360.0f;
                endPhase2Ts_ = realTime + tuning_.Phase2Duration;
                frame.FreeSpinStarted = true;
            } else {
                phase_ = RouletteWheelPhase::Idle;
                frame.Landed = true;
            }
        }
    }
    return frame;
}

// A free roll hides all other buttons; otherwise the switch and exactly one purchase button show.
RouletteButtons ChooseRouletteButtons(bool isFreeRollAvailable, bool isSwitchOn, int32_t horseshoes,
                                      bool canAffordHorseshoe10) {
    RouletteButtons buttons;
    if (isFreeRollAvailable) {
        buttons.Free = true;
        return buttons;
    }
    buttons.MultiplySwitch = true;
    buttons.RebuildPurchases = true;
    if (!isSwitchOn) {
        (horseshoes > 0 ? buttons.Horseshoe1 : buttons.Gems1) = true;
    } else {
        (canAffordHorseshoe10 ? buttons.Horseshoe10 : buttons.Gems10) = true;
    }
    return buttons;
}

std::string FormatRouletteChance(int32_t weight, int32_t total) {
    // A total of 0 gives "0.00%"; 5 of 40 gives "12.50%".
    const float percent = total > 0 ? static_cast<float>(weight) / static_cast<float>(total) * 100.0f : 0.0f;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", static_cast<double>(percent));
    return text;
}

}  // namespace Client::Roulette
