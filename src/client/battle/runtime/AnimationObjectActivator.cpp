/*
 * Switches a fixed list of a unit view's pivots on or off when an animator state begins, after
 * climbing from the animator's node to the nearest UnitView.
 */
#include "client/battle/runtime/AnimationObjectActivator.h"

#include <utility>

#include "client/battle/views/UnitView.h"
#include "platform/Engine.h"
#include "platform/SceneNode.h"

namespace Client {

AnimationObjectActivator::AnimationObjectActivator(std::vector<std::string> pivots, bool isActive)
    : pivots_(std::move(pivots)), isActive_(isActive) {}

AnimationObjectActivator::~AnimationObjectActivator() = default;

void AnimationObjectActivator::OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo&) {
    // The view sits on the animator's node or one of its parents.
    std::shared_ptr<UnitView> view;
    for (Platform::SceneNode* node = animator.Node(); node != nullptr && !view; node = node->Parent()) {
        view = node->GetComponent<UnitView>();
    }
    // An animator outside a unit view is left alone. Only the start of a state is handled here, so
    // the pivots stay as set until something else changes them.
    if (!view) return;
    for (const auto& name : pivots_) {
        Platform::SceneNode& pivot = view->GetPivot(name).Node();
        Platform::Engine::Current()->SetActive(pivot, isActive_);
    }
}

}  // namespace Client
