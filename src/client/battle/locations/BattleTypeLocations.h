#pragma once
// The three kinds of location template: one fixed terrain, one terrain per missions
// difficulty, and a boss scene with its lobby decoration.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/battle/locations/AbstractBattleTypeLocation.h"
#include "client/battle/locations/BattleLocation.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class IMissionsManager2Client;

class ConstantLocation final : public AbstractBattleTypeLocation {
public:
    ~ConstantLocation() override;
    void Init() override;
    void ActivateBattleLocation() override;
    void DeactivateBattleLocation() override;
    const BattleLocation& GetBattleLocation() const override { return location_; }

    BattleLocation location_;
    static const Platform::SerializedMembers<ConstantLocation>& Serialized();
};

class MissionsLocation final : public AbstractBattleTypeLocation {
public:
    ~MissionsLocation() override;
    // Resolves the missions client.
    void Init() override;
    // Shows the terrain of the difficulty selected now.
    void ActivateBattleLocation() override;
    void DeactivateBattleLocation() override;
    // Reads the difficulty on every call.
    const BattleLocation& GetBattleLocation() const override;

    BattleLocation normal_;
    BattleLocation hard_;
    static const Platform::SerializedMembers<MissionsLocation>& Serialized();

private:
    bool IsNormal() const;

    std::shared_ptr<IMissionsManager2Client> missionsManager2_;
};

class BossLocation final : public AbstractBattleTypeLocation {
public:
    using Areas = std::vector<std::weak_ptr<BossUnitsSphereArea>>;

    ~BossLocation() override;
    void Init() override;
    // Enters the battle form once it is in it or the current battle is an AutoTestBoss one.
    void ActivateBattleLocation() override;
    // Hides both forms; the form stays as it was.
    void DeactivateBattleLocation() override;
    const BattleLocation& GetBattleLocation() const override { return dragonBoss_; }
    void SwitchType(bool isBattle);
    bool IsBattle() const { return isBattle_; }

    const std::vector<std::pair<std::string, Areas>>& ArmyAreas() const { return areas_; }
    std::shared_ptr<BossUnitsSphereArea> AwayArea() const { return awayArea_.lock(); }
    const Areas& PullAreas() const { return pullAreas_; }
    const std::vector<Platform::NodeHandle>& PuddlePositions() const { return puddlePositions_; }

    BossBattleLocation dragonBoss_;
    std::vector<std::pair<std::string, Areas>> areas_;
    std::weak_ptr<BossUnitsSphereArea> awayArea_;
    Areas pullAreas_;
    std::vector<Platform::NodeHandle> puddlePositions_;
    Platform::NodeHandle lobbyLocation_;
    static const Platform::SerializedMembers<BossLocation>& Serialized();

private:
    void ShowForm() const;

    bool isBattle_ = false;
};

// Registers the location component types with the template reader (once).
void RegisterLocationTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::ConstantLocation, "Client.ConstantLocation")
EMBER_TYPE_NAME(Client::MissionsLocation, "Client.MissionsLocation")
EMBER_TYPE_NAME(Client::BossLocation, "Client.BossLocation")
