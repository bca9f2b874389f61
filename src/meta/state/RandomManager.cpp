/*
 * Draws numbers in a range from a seed kept in the save data. InitializeSystem supplies a first
 * seed where none is saved, and Range replaces it with each number drawn, so both the number of
 * draws and their order shape later results. Initialize must run before either.
 */
#include "meta/state/RandomManager.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "meta/state/ISaveDataProvider.h"

namespace Meta::Managers {

void RandomManager::Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) {
    saveData_ =
        &serviceLocator.GetInstance<SaveData::ISaveDataProvider>()->GetRequired<SaveData::RandomData>();
    timeManager_ = serviceLocator.GetInstance<ICommandTimeManager>();
    rnd_ = std::make_unique<Random::Random>();
}

void RandomManager::InitializeSystem() {
    // Zero means no seed yet; any other value is kept, so a restart continues the saved sequence.
    if (saveData_->RandomSeed != 0) {
        return;
    }
    // The low 32 bits of the command time, read as signed.
    const auto timestamp = static_cast<uint64_t>(timeManager_->Timestamp());
    rnd_->SetSeed(static_cast<int32_t>(static_cast<uint32_t>(timestamp)));
    saveData_->RandomSeed = rnd_->Next();
}

int32_t RandomManager::Range(int32_t minValue, int32_t maxValue) {
    if (minValue > maxValue) {
        throw Ember::ArgumentOutOfRangeException("minValue", "Argument_MinMaxValue");
    }
    if (minValue == maxValue) {
        return minValue;
    }
    rnd_->SetSeed(saveData_->RandomSeed);
    const int32_t r = rnd_->Next();
    // Stored at once: the draw counts even if the span check below fails.
    saveData_->RandomSeed = r;
    // Widened to 64 bits because the distance between two 32-bit bounds may not fit in 32.
    const int64_t span = static_cast<int64_t>(maxValue) - minValue;
    if (span > INT32_MAX) {
        throw Ember::ArgumentOutOfRangeException(
            Ember::Format("max-min>Int32.MaxValue max:{0} min:{1}", maxValue, minValue));
    }
    // For bounds -3 and 4 the span is 7; a draw of 12 leaves 5, giving 2.
    return static_cast<int32_t>(minValue + r % span);
}

}  // namespace Meta::Managers
