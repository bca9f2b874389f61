#pragma once
// The hero collection views: a collection's bonus line (current, or current and maximum) and
// its stained-glass illustration shown by stage.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/TypeName.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class Label;
}

namespace Client {

class UIHeroCollectionBonus final : public Platform::Component {
public:
    UIHeroCollectionBonus();
    ~UIHeroCollectionBonus() override;

    // The current bonus only.
    void SetContent(float damage, float health);
    void SetContent(float damage, float damageMax, float health, float healthMax);

    std::weak_ptr<Platform::Label> captionDamage_;
    Platform::NodeHandle objectDamage_;
    std::weak_ptr<Platform::Label> captionHealth_;
    Platform::NodeHandle objectHealth_;
    Platform::NodeHandle delimiter_;
    Platform::Color colorMax_{1.0f, 0.84f, 0.0f, 1.0f};
    static const Platform::SerializedMembers<UIHeroCollectionBonus>& Serialized();
};

class UIHeroCollectionIllustration final : public Platform::Component {
public:
    enum class Mode : int32_t { Empty = 0, Progress = 1, Full = 2, ProgressEmpty = 3 };

    UIHeroCollectionIllustration();
    ~UIHeroCollectionIllustration() override;

    void SetMode(Mode mode);
    // 0: empty; below the piece count: the first s pieces; the piece count: full, no shine.
    void SetStage(int32_t stage);
    int32_t PieceCount() const { return static_cast<int32_t>(pieces_.size()); }

    Platform::NodeHandle empty_;
    Platform::NodeHandle progress_;
    Platform::NodeHandle full_;
    Platform::NodeHandle shine_;
    std::vector<Platform::NodeHandle> pieces_;
    static const Platform::SerializedMembers<UIHeroCollectionIllustration>& Serialized();
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIHeroCollectionBonus, "Client.UIHeroCollectionBonus")
EMBER_TYPE_NAME(Client::UIHeroCollectionIllustration, "Client.UIHeroCollectionIllustration")
