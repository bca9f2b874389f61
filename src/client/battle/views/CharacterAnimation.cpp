#include "client/battle/views/CharacterAnimation.h"

namespace Client {
namespace {

// Assets take negative ids, apart from the positive ids of scene objects.
int32_t NextAssetId() {
    static int32_t next = 0;
    return --next;
}

}  // namespace

CharacterAnimation::CharacterAnimation() : instanceId_(NextAssetId()) {}
CharacterAnimation::~CharacterAnimation() = default;

}  // namespace Client
