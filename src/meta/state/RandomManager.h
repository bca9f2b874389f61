#pragma once

#include <cstdint>
#include <memory>

#include "meta/state/ICommandTimeManager.h"
#include "meta/state/Random.h"
#include "records/core/RandomData.h"
#include "services/IServiceLocator.h"
#include "services/ServiceLocationInitializeOrderAttribute.h"

namespace Meta::Managers {

// The only source of chance in the meta rules. Its whole state is the saved seed: every draw
// reseeds the generator from it and saves the drawn number as the next seed, so a journal
// replayed on the server draws exactly what the device drew. Range is virtual so that tests
// can script and count the draws.
class RandomManager : public Core::ServiceLocation::IServiceLocation,
                            public Core::ServiceLocation::IServiceLocationInitialize {
public:
    // Its InitializeSystem runs before every other one.
    static constexpr Core::ServiceLocation::ServiceLocationInitializeOrderAttribute InitializeOrder{
        INT32_MIN};

    void Initialize(Core::ServiceLocation::IServiceLocator& serviceLocator) override;
    // Gives a player without a seed its first one, from the command clock.
    void InitializeSystem() override;

    // minValue inclusive to maxValue exclusive; equal bounds return minValue without a draw.
    virtual int32_t Range(int32_t minValue, int32_t maxValue);

private:
    SaveData::RandomData* saveData_ = nullptr;
    std::unique_ptr<Random::Random> rnd_;
    std::shared_ptr<ICommandTimeManager> timeManager_;
};

}  // namespace Meta::Managers

EMBER_TYPE_NAME(Meta::Managers::RandomManager, "Meta.Managers.RandomManager")
