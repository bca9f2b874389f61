#pragma once
// The hero collection views: a collection's bonus line (current, or current and maximum) and
// its stained-glass illustration shown by stage.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/TypeName.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/math/Vector2.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Image;
class Label;
class Material;
class Texture2D;
}  // namespace Platform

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
    enum class Mode : int32_t { Empty = 0, Progress = 1, ProgressEmpty = 2, Full = 3 };
    static constexpr const char* FadePositionProperty = "_FadePosition";
    static constexpr const char* MainTexProperty = "_MainTex";
    static constexpr const char* LinePosXProperty = "_LinePosX";

    UIHeroCollectionIllustration();
    ~UIHeroCollectionIllustration() override;

    void SetMode(Mode mode);
    // 0: empty; below the piece count: the first s pieces; the piece count: full, no shine.
    void SetStage(int32_t stage);
    // The pieces not yet shown fade in together; reaching the piece count then sweeps the shine.
    void SetStageAnimated(int32_t stage);
    int32_t PieceCount() const { return static_cast<int32_t>(pieces_.size()); }
    const Platform::SequenceHandle& Sequence() const { return sequence_; }
    // Every material this illustration made, released with it.
    const std::vector<std::shared_ptr<Platform::Material>>& Materials() const { return materials_; }

    Platform::NodeHandle empty_;
    Platform::NodeHandle progress_;
    Platform::NodeHandle full_;
    Platform::NodeHandle shine_;
    std::vector<Platform::NodeHandle> pieces_;
    std::string animationMaterialPiece_ = "UIStainedGlassPiece";
    Platform::Vector2 animationRangePiece_{-1.0f, 1.0f};
    float animationDurationPiece_ = 3.0f;
    std::string animationMaterialBlick_ = "UIStainedGlassBlick";
    Platform::Vector2 animationRangeBlick_{-1.0f, 1.0f};
    float animationDurationBlick_ = 2.0f;
    std::shared_ptr<const Platform::Texture2D> blickAnimationTexture_;
    static const Platform::SerializedMembers<UIHeroCollectionIllustration>& Serialized();

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Platform::Image> ImageOf(const Platform::NodeHandle& node) const;
    std::shared_ptr<Platform::Material> NewMaterial(const std::string& from);
    Platform::TweenHandle FloatTween(const std::shared_ptr<Platform::Material>& material, const char* property,
                                     float end, float duration);

    Platform::SequenceHandle sequence_;
    std::vector<std::shared_ptr<Platform::Material>> materials_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIHeroCollectionBonus, "Client.UIHeroCollectionBonus")
EMBER_TYPE_NAME(Client::UIHeroCollectionIllustration, "Client.UIHeroCollectionIllustration")
