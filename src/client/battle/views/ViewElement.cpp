/*
 * Holds the shared behaviour behind unit view parts: the names of the baked pivots, the logging of
 * failed model event handlers, and the default show and hide of effect objects. Derived effects
 * that override Activate or Deactivate replace the node switching done here unless they call the
 * base.
 */
#include "client/battle/views/ViewElement.h"

#include <array>
#include <string_view>
#include <utility>

#include "client/core/LogManager.h"
#include "platform/Engine.h"

namespace Client {

// The argument is unnamed because only its type matters: it selects the overload for this enum.
EnumNames<BakedPivotType> SerializedEnumNames(BakedPivotType) {
    static const std::array<std::pair<std::string_view, BakedPivotType>, 5> names{
        {{"None", BakedPivotType::None},
         {"LeftHand", BakedPivotType::LeftHand},
         {"RightHand", BakedPivotType::RightHand},
         {"Chest", BakedPivotType::Chest},
         {"Tail", BakedPivotType::Tail}}};
    return names;
}

ViewElement::~ViewElement() = default;

// Called from the catch block in ListenTo. Nothing is rethrown, so the event's publisher carries
// on; the logger is fetched on the first failure and then kept.
void ViewElement::ReportHandlerFailure(std::exception_ptr error) {
    static const std::shared_ptr<ILog> log = LogManager::GetLogger<ViewElement>();
    log->Error(error, "A view element failed on a model event");
}
EffectView::~EffectView() = default;
IRangeAttackParameters::~IRangeAttackParameters() = default;

void EffectView::Activate(const Battle::Unit& /*unit*/, Platform::Transform& /*pivot*/) {
    if (Platform::SceneNode* node = Node()) {
        // The scale is reset before the node is shown, so a scale left from earlier use is never
        // visible.
        node->GetTransform().SetLocalScale(Platform::Vector3::One());
        Platform::Engine::Current()->SetActive(*node, true);
    }
}

void EffectView::Deactivate() {
    if (Platform::SceneNode* node = Node()) {
        Platform::Engine::Current()->SetActive(*node, false);
    }
}

const Platform::SerializedMembers<EffectView>& EffectView::Serialized() {
    // The base has no serialized fields of its own, hence the empty list.
    static const Platform::SerializedMembers<EffectView> members{};
    return members;
}

const Platform::SerializedMembers<PivotInfo>& PivotInfo::Serialized() {
    using M = Platform::SerializedMembers<PivotInfo>;
    static const M members{
        M::Member<&PivotInfo::TransformPivot>("TransformPivot"),
        M::Member<&PivotInfo::BakedPivot>("BakedPivot"),
    };
    return members;
}

}  // namespace Client
