#pragma once
// Named attachment points of a unit view for effects and projectiles, and the range-attack
// parameters of each shooting pivot.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/battle/views/ViewElement.h"
#include "platform/Component.h"
#include "platform/Resource.h"
#include "platform/SceneNode.h"
#include "platform/Transform.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class ViewPivotSource : public Platform::Component {
public:
    class RangeAttackParameters final : public IRangeAttackParameters {
    public:
        const PivotInfo& Pivot() const override { return pivotInfo_; }
        const std::shared_ptr<const Platform::NodeTemplate>& ProjectileTemplate() const override {
            return projectileTemplate_;
        }
        float TargetHeight() const override { return targetHeight_; }
        Platform::SceneNode* MuzzleVfx() const override { return muzzleVfx_.Get(); }

        PivotInfo pivotInfo_;
        Platform::NodeHandle pivot_;
        std::shared_ptr<const Platform::NodeTemplate> projectileTemplate_;
        float targetHeight_ = 0.0f;
        Platform::NodeHandle muzzleVfx_;
        static const Platform::SerializedMembers<RangeAttackParameters>& Serialized();
    };

    ~ViewPivotSource() override;

    // The transform under the key, else this object's own.
    Platform::Transform& GetPivot(const std::string& key) const;
    bool TryGetPivot(const std::string& key, Platform::Transform*& pivot) const;
    const RangeAttackParameters& GetRangeAttackParameters(const std::string& key) const;
    const RangeAttackParameters* TryGetRangeAttackParameters(const std::string& key) const;
    // Hides every muzzle effect.
    void Dispose();
    // Carries the older single pivot of each entry over into its pivot info.
    void MigratePivots();

    std::vector<std::pair<std::string, Platform::NodeHandle>> pivots_;
    std::vector<std::pair<std::string, RangeAttackParameters>> rangeAttackParameters_;

    static const Platform::SerializedMembers<ViewPivotSource>& Serialized();

protected:
    // The projectile templates get their pools before the first shot.
    void OnCreate() override;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ViewPivotSource, "Client.ViewPivotSource")
EMBER_TYPE_NAME(Client::ViewPivotSource::RangeAttackParameters, "Client.ViewPivotSource.RangeAttackParameters")
