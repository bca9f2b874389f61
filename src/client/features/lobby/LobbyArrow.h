#pragma once
// An arrow of the lobby scenery: flies in an arc from its launch point to the target, then goes
// back to its template's pool a little after the hit.

#include <memory>

#include "base/TypeName.h"
#include "platform/Component.h"
#include "platform/Resource.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"

namespace Client {

class LobbyArrow;

// The effects pool the arrows come from, as the lobby sees it; the composition root installs
// the one over the client's lifetime pools.
class ILobbyArrowPool {
public:
    virtual ~ILobbyArrowPool();
    // Adds a pool for the template, without warm-up, when it has none.
    virtual void EnsurePool(const std::shared_ptr<const Platform::NodeTemplate>& arrowTemplate) = 0;
    virtual std::shared_ptr<LobbyArrow> Take(const Platform::NodeTemplate& arrowTemplate, Platform::Vector3 position,
                                             Platform::Quaternion rotation) = 0;
    virtual void Return(const Platform::NodeTemplate& arrowTemplate, LobbyArrow& arrow, float delay) = 0;

    static std::shared_ptr<ILobbyArrowPool> Current();
    static std::shared_ptr<ILobbyArrowPool> Install(std::shared_ptr<ILobbyArrowPool> next);
};

class LobbyArrow final : public Platform::Component {
public:
    LobbyArrow();
    ~LobbyArrow() override;

    void SetContent(std::shared_ptr<const Platform::NodeTemplate> ownTemplate, Platform::Vector3 startPosition,
                    Platform::Quaternion startRotation, Platform::Vector3 targetPosition);
    void OnHit();

    float Duration() const { return duration_; }
    float MaxBallisticUp() const { return maxBallisticUp_; }
    bool IsHitDone() const { return hitDone_; }

    float destroyDelay_ = 0.2f;
    float ballisticUpPerMeter_ = 0.14f;
    float minBallisticUp_ = 0.0f;
    float durationPerMeter_ = 0.04f;

    static const Platform::SerializedMembers<LobbyArrow>& Serialized();

protected:
    void Update() override;

private:
    std::shared_ptr<const Platform::NodeTemplate> ownTemplate_;
    float duration_ = 0.0f;
    float elapsed_ = 0.0f;
    Platform::Vector3 startPosition_;
    Platform::Vector3 targetPosition_;
    bool hitDone_ = true;
    float maxBallisticUp_ = 0.0f;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::LobbyArrow, "Client.LobbyArrow")
