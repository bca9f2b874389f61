#pragma once
// A sprite drawn in the world: its picture, a tint whose alpha fades it, and a sorting order.

#include <cstdint>
#include <memory>

#include "base/TypeName.h"
#include "platform/Color.h"
#include "platform/render/Renderer.h"

namespace Platform {

class Sprite;

class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();
    ~SpriteRenderer() override;

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    int32_t SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int32_t order) { sortingOrder_ = order; }

    static const SerializedMembers<SpriteRenderer>& Serialized();

private:
    std::shared_ptr<const Sprite> sprite_;
    Color color_{1.0f, 1.0f, 1.0f, 1.0f};
    int32_t sortingOrder_ = 0;
};

}  // namespace Platform

EMBER_TYPE_NAME(Platform::SpriteRenderer, "Platform.SpriteRenderer")
