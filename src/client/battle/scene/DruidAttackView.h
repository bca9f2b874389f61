#pragma once
// The druid's swing hits, driven by the hit events of its two forms' animators. The bleed
// attack lists the units it hit for this view; the view remembers where the current swing's
// entries begin and leaves the list to the model.

#include <memory>
#include <optional>

#include "base/TypeName.h"
#include "client/battle/views/AttackEffectView.h"
#include "platform/resources/SerializedMembers.h"

namespace Battle {
class BleedMachineState;
class SpiritDruidMachineState;
}  // namespace Battle

namespace Client {

class AnimatorEventsHandler;
class VfxService;

class DruidDefaultAttackView : public AttackEffectView {
public:
    ~DruidDefaultAttackView() override;
    void SetModel(const Battle::Unit& unit) override;
    void OnStateChanged(Battle::AttackState from, Battle::AttackState to) override;
    int32_t CurrentHit() const { return currentHit_; }
    size_t SwingStart() const { return swingStart_; }

    EffectTemplateRef hitTemplate_;
    EffectTemplateRef hitBearTemplate_;
    int32_t numHits_ = 1;
    std::weak_ptr<AnimatorEventsHandler> animatorEventsHandlerDruid_;
    std::weak_ptr<AnimatorEventsHandler> animatorEventsHandlerBear_;

    static const Platform::SerializedMembers<DruidDefaultAttackView>& Serialized();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHit();

    std::shared_ptr<VfxService> vfxService_;
    const Battle::BleedMachineState* bleedMachineState_ = nullptr;
    const Battle::SpiritDruidMachineState* spirit_ = nullptr;
    int32_t currentHit_ = 0;
    size_t swingStart_ = 0;
    std::optional<int32_t> druidToken_;
    std::optional<int32_t> bearToken_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::DruidDefaultAttackView, "Client.DruidDefaultAttackView")
