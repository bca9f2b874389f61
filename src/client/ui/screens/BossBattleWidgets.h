#pragma once
// The boss battle's HUD pieces: the boss skills' cooldown area, shown only in boss battles,
// and the boss battle's player-ability button, which behaves as the ordinary one.

#include <memory>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/screens/UIPlayerAbility.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class UIBossSkillsCooldown final : public UIBase {
public:
    UIBossSkillsCooldown();
    ~UIBossSkillsCooldown() override;
    static const Platform::SerializedMembers<UIBossSkillsCooldown>& Serialized();

protected:
    // Decides its visibility each time it is enabled.
    void Activate() override;

private:
    Platform::NodeHandle inner_;
    Platform::NodeHandle skillsContainer_;
};

class HonorHuntUIPlayerAbility final : public UIPlayerAbility {
public:
    HonorHuntUIPlayerAbility();
    ~HonorHuntUIPlayerAbility() override;
    static const Platform::SerializedMembers<HonorHuntUIPlayerAbility>& Serialized();

protected:
    void Subscribe() override {}
    void Unsubscribe() override {}
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIBossSkillsCooldown, "Client.UIBossSkillsCooldown")
EMBER_TYPE_NAME(Client::HonorHuntUIPlayerAbility, "Client.HonorHuntUIPlayerAbility")
