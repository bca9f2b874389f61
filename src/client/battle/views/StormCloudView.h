#pragma once
// The storm cloud the storm partner spawns, sizes and stops: a chain of phases, each showing
// its own node, and lightning sounds in the editor's rhythm until it stops. It never ends by
// its lifetime; it ends through its End phase and its pool.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/battle/effects/UnitAttackVFX.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class AudioClipsGroup;

class StormCloudView : public DefaultAttackVFX {
public:
    enum class Phase { Start = 0, Loop = 1, End = 2 };

    struct PhaseTransition {
        Phase ToPhase = Phase::Loop;
        // None unless positive.
        float Delay = 0.0f;
        static const Platform::SerializedMembers<PhaseTransition>& Serialized();
    };

    struct PhaseInfo {
        Platform::NodeHandle Obj;
        float FadeInDelay = 0.0f;
        PhaseTransition Transition;
        static const Platform::SerializedMembers<PhaseInfo>& Serialized();
    };

    StormCloudView();
    ~StormCloudView() override;

    void Initialize(float radius);
    void Stop();
    void StartSfx();

    Phase CurrentPhase() const { return phase_; }
    int32_t CurrentSfxIndex() const { return currentSfxIndex_; }
    const std::string& SfxTimer() const { return sfxTimer_; }

    // By phase name ("Start", "Loop", "End").
    std::vector<std::pair<std::string, PhaseInfo>> phases_;
    float uniformScale_ = 0.1f;
    std::vector<float> sfxDelays_;
    std::shared_ptr<const AudioClipsGroup> lightningHitSfx_;

    static const Platform::SerializedMembers<StormCloudView>& Serialized();

protected:
    // No lifetime check: the cloud lasts until it is stopped.
    void Update() override {}

private:
    const PhaseInfo& InfoOf(Phase phase) const;
    void SetPhase(Phase phase);
    void SetPhaseImmediate(Phase phase);
    void ScheduleSfx();
    void KillTransitions();

    Phase phase_ = Phase::Start;
    int32_t currentSfxIndex_ = 0;
    std::string sfxTimer_;
    std::vector<std::string> transitionTimers_;
};

std::span<const std::pair<std::string_view, StormCloudView::Phase>> SerializedEnumNames(StormCloudView::Phase);

void RegisterSpecialSystemViewTypes();

}  // namespace Client

EMBER_TYPE_NAME(Client::StormCloudView, "Client.StormCloudView")
EMBER_TYPE_NAME(Client::StormCloudView::PhaseTransition, "Client.StormCloudView.PhaseTransition")
EMBER_TYPE_NAME(Client::StormCloudView::PhaseInfo, "Client.StormCloudView.PhaseInfo")
