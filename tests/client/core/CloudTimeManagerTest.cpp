/*
 * Checks a clock that starts from a handshake timestamp and advances with the engine's real time.
 * The fixture registers the clock and a save data provider in a service locator, and the tests
 * then move engine frames, the save data offset or the device clock separately. The "NotRewound"
 * values leave out the TimeRider offset, while their counterparts add it once InitializeTime has
 * run.
 */
#include "client/core/CloudTimeManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <typeindex>

#include "platform/time/Time.h"
#include "services/ServiceLocatorCore.h"
#include "support/HeadlessEngineFixture.h"
#include "meta/state/ISaveDataProvider.h"

namespace Client {
namespace {

class OnePlayerSection final : public Meta::Managers::SaveData::ISaveDataProvider {
public:
    // Types other than PlayerData get null. The returned pointer refers to the member itself, so a
    // test can write to player and the clock sees the change without a new lookup or registration.
    Meta::Managers::SaveData::AbstractSaveData* Get(std::type_index type) override {
        return type == std::type_index(typeid(Meta::Managers::SaveData::PlayerData)) ? &player : nullptr;
    }
    Meta::Managers::SaveData::PlayerData player;
};

class CloudTimeManagerTest : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override {
        // This override replaces the base SetUp, so the base version has to be called explicitly,
        // and it comes first.
        HeadlessEngineFixture::SetUp();
        locator_.Register<Meta::Managers::SaveData::ISaveDataProvider>(provider_);
        locator_.Register<CloudTimeManager>(clock_);
        locator_.GetInstance<CloudTimeManager>();
    }

    static constexpr int64_t T = 1'768'000'000;  // a UTC midnight minus some hours
    Meta::Core::ServiceLocation::ServiceLocatorCore locator_;
    std::shared_ptr<OnePlayerSection> provider_ = std::make_shared<OnePlayerSection>();
    std::shared_ptr<CloudTimeManager> clock_ = std::make_shared<CloudTimeManager>();
};

TEST_F(CloudTimeManagerTest, CountsRealTimeFromTheHandshake) {
    EXPECT_EQ(clock_->CurrentState(), CloudTimeManager::State::NotInitialized);
    RunFrames(3, 0.5);  // real time before the handshake does not count
    clock_->Initialize(T);
    EXPECT_EQ(clock_->CurrentState(), CloudTimeManager::State::Initialized);
    // 13 frames of 0.2 s make 2.6 s, which whole-second timestamps cut to T + 2. Had the 1.5 s
    // before Initialize counted, the sum would be 4.1 s and the result T + 4.
    RunFrames(13, 0.2);
    clock_->UpdateManager();
    EXPECT_EQ(clock_->NotRewoundTimestamp(), T + 2);
    const auto expected = CloudTimeManager::Epoch + std::chrono::seconds(T) + std::chrono::milliseconds(2600);
    // The tolerance of a millisecond absorbs floating-point rounding from adding up the frame
    // times.
    EXPECT_NEAR(std::chrono::duration<double>(clock_->NotRewoundNow() - expected).count(), 0.0, 1e-3);
    // Without the save data the offset is 0.
    provider_->player.TimeRider = 86400;
    EXPECT_EQ(clock_->Timestamp(), T + 2);
    EXPECT_FALSE(clock_->IsRewoundTime());
}

TEST_F(CloudTimeManagerTest, TimeRiderShiftsTheRewoundValues) {
    clock_->Initialize(T);
    // This call makes the save data count: the previous test leaves it out, and there the same
    // TimeRider value has no effect.
    clock_->InitializeTime();
    provider_->player.TimeRider = 86400;
    EXPECT_EQ(clock_->Timestamp(), clock_->NotRewoundTimestamp() + 86400);
    EXPECT_TRUE(clock_->IsRewoundTime());
    // An offset of exactly one day moves the day start by 86400 whatever the time of day; a
    // shorter offset would move it only when it crosses midnight.
    EXPECT_EQ(clock_->DayStartAt(0), clock_->NotRewoundDayStartAt(0) + 86400);
    EXPECT_EQ(clock_->NowDateTime(), clock_->NotRewoundNow() + std::chrono::hours(24));
}

TEST_F(CloudTimeManagerTest, DayStartAtFloorsToTheUtcDay) {
    struct Case {
        int64_t at;
        int32_t day;
        int64_t expected;
    };
    constexpr int64_t M = 20'000 * 86400LL;
    const Case cases[] = {
        {M - 1, 1, M}, {M - 1, 0, M - 86400}, {M, 0, M}, {M, -1, M - 86400}, {-1, 0, -86400}, {-86400, 0, -86400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(CloudTimeManager::DayStartAt(CloudTimeManager::Epoch + std::chrono::seconds(c.at), c.day),
                  c.expected);
    }
    // A tick before midnight still belongs to the day before.
    EXPECT_EQ(CloudTimeManager::DayStartAt(CloudTimeManager::Epoch + std::chrono::seconds(M) - TimeSpan(1), 0),
              M - 86400);
}

TEST_F(CloudTimeManagerTest, DeviceClockMovesOnlyTheMetaNow) {
    clock_->Initialize(T);
    const int64_t before = clock_->Timestamp();
    const auto nowBefore = clock_->NowDateTime();
    const int64_t deviceBefore = clock_->Now();
    // No frames run after Initialize, so engine time stands still while the device clock jumps a
    // year. Timestamp and NowDateTime must not move, whereas Now follows the device and gains 365
    // * 86400 seconds.
    Platform::Time::SetUtcNow(Platform::Time::UtcNow() + std::chrono::hours(24 * 365));
    clock_->UpdateManager();
    EXPECT_EQ(clock_->Timestamp(), before);
    EXPECT_EQ(clock_->NowDateTime(), nowBefore);
    EXPECT_EQ(clock_->Now(), deviceBefore + 365 * 86400);
}

}  // namespace
}  // namespace Client
