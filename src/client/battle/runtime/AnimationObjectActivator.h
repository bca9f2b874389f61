#pragma once
// Shows or hides named pivots of a unit view when an animation state that carries it begins.

#include <string>
#include <vector>

#include "platform/anim/Animator.h"

namespace Client {

class AnimationObjectActivator final : public Platform::StateMachineBehaviour {
public:
    AnimationObjectActivator(std::vector<std::string> pivots, bool isActive);
    ~AnimationObjectActivator() override;

    void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo& state) override;

private:
    std::vector<std::string> pivots_;
    bool isActive_;
};

}  // namespace Client
