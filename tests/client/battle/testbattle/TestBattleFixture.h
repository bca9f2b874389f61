#pragma once
// A test battle on the device's meta: the battle composition over the bundled shared data on
// the client's locator (the meta as its parent), the client's battle service with the headless
// move and animation services, the sandbox service and its player army, and a frame loop that
// runs the engine's frame and then the step driver's update and late update.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ClientMetaFixture.h"
#include "battle/world/CharacterGroup.h"
#include "platform/math/Vector3.h"

namespace Battle {
class Battlefield;
class BattleConfigsContainer;
class Unit;
}  // namespace Battle
namespace Model::Configs {
class IUnit;
class IUnitStats;
}  // namespace Model::Configs

namespace Client {
class BattleServiceClient;
class SystemsManagerUpdater;
class TestBattleService;
}  // namespace Client

namespace Client::Tests {

class TestBattleFixture : public FeatureTesting::ClientMetaFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs before the meta reads its tables: the place for table texts of a test's own.
    virtual void PrepareTables() {}

    // The player's saved army: two squads on the grid (the archers' by their squad-info name)
    // and, unless empty, the active hero on point 1 with its first talent at that saved level.
    void GivePlayerArmy(const std::string& heroKey = "ember_knight", int32_t talentLevel = 0);

    // The battle services on the client locator; extra services go in before the war starts.
    void WireBattle();
    // Engine frames of dt seconds, each followed by the step driver.
    void StepFrames(int32_t frames, double dt = 0.02);
    // Frames until the battle has made that many steps more (at most twice as many frames).
    void Steps(int32_t steps);

    Battle::Battlefield* Battlefield() const;
    // The selection of the unit key's row at its first level.
    void Select(const std::string& unitKey, int32_t level = 1);
    const Model::Configs::IUnit& UnitRow(const std::string& unitKey);
    // The battlefield's world point of a side's army-frame offset.
    Platform::Vector3 WorldPoint(Battle::CharacterGroup group, float x, float z) const;
    int32_t Hash() const;
    int32_t CurrentStep() const;
    // Starts the war through the Battle game state, as the settings screen's start does.
    void StartWar();

    std::shared_ptr<Client::TestBattleService> service_;
    std::shared_ptr<Client::BattleServiceClient> battle_;
    std::shared_ptr<Client::SystemsManagerUpdater> driver_;
};

}  // namespace Client::Tests
