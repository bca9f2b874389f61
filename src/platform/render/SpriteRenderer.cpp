/*
 * Lists the sprite, its tint and its sorting order as serialized members, and defines the
 * constructor and destructor outside the header, which only forward-declares Sprite.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/resources/Assets.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {

SpriteRenderer::SpriteRenderer() = default;
SpriteRenderer::~SpriteRenderer() = default;

const SerializedMembers<SpriteRenderer>& SpriteRenderer::Serialized() {
    using M = SerializedMembers<SpriteRenderer>;
    static const M members{M::Member<&SpriteRenderer::sprite_>("sprite"), M::Member<&SpriteRenderer::color_>("color"),
                           M::Member<&SpriteRenderer::sortingOrder_>("sortingOrder")};
    return members;
}

}  // namespace Platform
