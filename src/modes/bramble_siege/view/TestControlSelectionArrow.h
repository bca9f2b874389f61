#pragma once
// A development scene's test of the selection arrow: the arrow drawn from a source node to a
// target node that the developer moves by hand. Setting the refresh switch reads the source
// again.

#include <memory>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace BrambleSiege {

class UIBrambleSiegeSelectionArrow;

class TestControlSelectionArrow final : public Platform::Component {
public:
    TestControlSelectionArrow();
    ~TestControlSelectionArrow() override;

    std::weak_ptr<UIBrambleSiegeSelectionArrow> arrow_;
    Platform::NodeHandle source_;
    Platform::NodeHandle targetPosition_;
    bool refreshSource_ = true;
    static const Platform::SerializedMembers<TestControlSelectionArrow>& Serialized();

protected:
    void Update() override;
};

}  // namespace BrambleSiege

EMBER_TYPE_NAME(BrambleSiege::TestControlSelectionArrow, "BrambleSiege.TestControlSelectionArrow")
