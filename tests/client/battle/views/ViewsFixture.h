#pragma once
// The client's battle services with unit views over a headless engine: the battle's own
// services, the bundled tables and shared data, the unit templates of the bundles, the
// lifetime pool, and the view, animation, move and effect-view services. Units are placed by
// hand with stub agents; nothing steps.

#include <memory>
#include <string>
#include <vector>

#include "battle/combat/StunService.h"
#include "battle/kit/StubAgent.h"
#include "battle/world/CharacterAnimationType.h"
#include "battle/world/CharacterGroup.h"
#include "battle/world/Unit.h"
#include "client/battle/driver/SystemsManagerUpdater.h"
#include "client/core/IClientCommandProcessor.h"
#include "client/ui/framework/SquadDragServices.h"
#include "math/F64Vec3.h"
#include "support/HeadlessEngineFixture.h"

namespace Platform {
class AssetBundles;
}
namespace Battle {
class IBattleServiceBus;
}

namespace Client {
class UnitView;
}

namespace Client::Tests {

// Stuns set by hand.
class HandStuns final : public Battle::StunService {
public:
    void Initialize(Battle::IServiceLocator&) override {}
    void Stun(Battle::Unit& unit) { statuses_.SetItem(&unit, {}); }
    void Unstun(Battle::Unit& unit) { statuses_.Remove(&unit); }
};

// The step driver's factor held by the test; it steps nothing.
class HeldFactorUpdater final : public SystemsManagerUpdater {
public:
    void Initialize(Meta::Core::ServiceLocation::IServiceLocator&) override {}
};

// Screen pixels straight down onto the ground: a hundred pixels a metre.
class TopDownRay final : public IBattleCameraRay {
public:
    ~TopDownRay() override;
    std::optional<Platform::Ray> GetRay(Platform::Vector3 screen) const override;
};

// Keeps each command's name and data.
class RecordingCommands final : public IClientCommandProcessor {
public:
    ~RecordingCommands() override;
    void ProcessInvocation(ICommandInvocation& command) override;
    std::vector<std::string> Sent;
};

class ViewsFixture : public TestSupport::HeadlessEngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A unit of that row ("troops", "hero" or "boss" config), active, with a stub agent.
    Battle::Unit& AddUnit(const std::string& key, Battle::CharacterGroup group = Battle::CharacterGroup::Player,
                          FixMath::F64Vec3 position = FixMath::F64Vec3::Zero());
    Battle::TestKit::StubAgent& Agent(Battle::Unit& unit) const;
    // The meta layer over an empty save, its commands kept by the recorder instead of run.
    void AddMetaLayer(const std::shared_ptr<RecordingCommands>& commands);
    // The view the model's creation event registers for the unit.
    UnitView& ViewOf(Battle::Unit& unit);
    static Battle::CharacterAnimationType Playing(UnitView& view);
    // The battle bus bridge the model publishes on.
    Battle::IBattleServiceBus& Bus() const;
    // The first handler error of a publication on the bridge, as text; empty without one.
    template <typename T>
    std::string PublishFailure(const T& event) const {
        try {
            Bus().Publish(event);
        } catch (...) {
            return Describe(std::current_exception());
        }
        return {};
    }
    static std::string Describe(std::exception_ptr error);

    std::shared_ptr<HandStuns> stuns_ = std::make_shared<HandStuns>();
    std::shared_ptr<HeldFactorUpdater> updater_ = std::make_shared<HeldFactorUpdater>();

private:
    std::vector<std::unique_ptr<Battle::Unit>> units_;
    std::shared_ptr<Platform::AssetBundles> previousBundles_;
};

}  // namespace Client::Tests
