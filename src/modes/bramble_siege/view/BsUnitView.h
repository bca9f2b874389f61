#pragma once
// The animated model of a unit group: one animator per side, of which the group's side shows;
// it runs at the group's pace and plays its death before it goes.

#include <cstdint>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/battle/views/UnitAnimator.h"
#include "client/util/SerializableDictionary.h"
#include "math/IEngineObject.h"
#include "modes/bramble_siege/model/Faction.h"
#include "modes/bramble_siege/view/BrambleSiegeViewTypes.h"
#include "platform/Component.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {
class AnimationServiceClient;
}

namespace BrambleSiege {

class BsUnitView : public Platform::Component, public Battle::Utils::OrderedCollections::IEngineObject {
public:
    using AnimatorTable = Client::SerializableDictionary<Gameplay::Data::Faction, std::weak_ptr<Client::UnitAnimator>>;

    BsUnitView();
    ~BsUnitView() override;
    int32_t GetInstanceID() const override { return Platform::Component::GetInstanceID(); }

    void SetFaction(Gameplay::Data::Faction faction);
    void Run(float speed);
    // Plays the death clip, then destroys the model when it ends (at once without an animator).
    void Die();

    std::shared_ptr<Client::UnitAnimator> CurrentAnimator() const { return current_.lock(); }
    const std::string& UnitKey() const { return unitKey_; }
    const AnimatorTable& FactionAnimators() const { return factionAnimators_; }

    static const Platform::SerializedMembers<BsUnitView>& Serialized();

protected:
    void Update() override;

private:
    float ClipLength(Model::Configs::CharacterAnimationType type);

    AnimatorTable factionAnimators_;
    std::string unitKey_;
    std::weak_ptr<Client::UnitAnimator> current_;
    std::shared_ptr<Client::AnimationServiceClient> animations_;
    bool dying_ = false;
    float destroyAt_ = 0.0f;
};

}  // namespace BrambleSiege

EMBER_TYPE_NAME(BrambleSiege::BsUnitView, "BrambleSiege.BsUnitView")
