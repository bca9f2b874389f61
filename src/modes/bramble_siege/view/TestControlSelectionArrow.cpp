/*
 * Feeds an arrow from two scene nodes: the target's position every frame, the source only while
 * the switch is on. The switch starts on, so by default the first frame with the arrow and both
 * nodes present sets the source before the end position.
 */
#include "modes/bramble_siege/view/TestControlSelectionArrow.h"

#include "modes/bramble_siege/view/UIBrambleSiegeSelectionArrow.h"
#include "platform/Transform.h"

namespace BrambleSiege {

TestControlSelectionArrow::TestControlSelectionArrow() : Platform::Component(Platform::ComponentUpdates::Update) {}
TestControlSelectionArrow::~TestControlSelectionArrow() = default;

void TestControlSelectionArrow::Update() {
    auto arrow = arrow_.lock();
    const auto* source = source_.Get();
    const auto* target = targetPosition_.Get();
    if (!arrow || source == nullptr || target == nullptr) return;
    // Tested after the early return, so a request made while a reference is missing stays pending
    // until all three are there.
    if (refreshSource_) {
        // Makes the request one-shot; a source that moves later is passed on again only when the
        // switch is set once more.
        refreshSource_ = false;
        arrow->SetSource(source->GetTransform());
    }
    arrow->SetEndPosition(target->GetTransform().Position());
}

const Platform::SerializedMembers<TestControlSelectionArrow>& TestControlSelectionArrow::Serialized() {
    using M = Platform::SerializedMembers<TestControlSelectionArrow>;
    static const M members{M::Member<&TestControlSelectionArrow::arrow_>("_arrow"),
                           M::Member<&TestControlSelectionArrow::source_>("_source"),
                           M::Member<&TestControlSelectionArrow::targetPosition_>("_targetPosition"),
                           M::Member<&TestControlSelectionArrow::refreshSource_>("_refreshSource")};
    return members;
}

}  // namespace BrambleSiege
