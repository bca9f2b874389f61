#pragma once
// The view of one model projectile, pooled per template: it plays what the projectile kind
// shows at its hit, and goes back to its template's pool a short real-time delay after the
// model projectile is done. It reads the model and reacts to its events; it never writes it.

#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "base/TypeName.h"
#include "battle/content/RangeProjectileSettings.h"
#include "math/F64.h"
#include "platform/Component.h"
#include "platform/Resource.h"
#include "platform/math/Vector3.h"
#include "platform/resources/SerializedMembers.h"

namespace Battle {
class Ballistic;
class IBattleService;
class RangeProjectile;
}  // namespace Battle

namespace Client {

class AbstractVFX;
class AudioClipsGroup;
class AudioManager;
class BallisticClient;
class VfxService;

// The editor's float as the battle data holds it: through its shortest decimal form, so 0.2
// is the fixed-point 0.2 that a hand-written document gives.
FixMath::F64 EditorValueToFixed(float value);

class RangeProjectileClient : public Platform::Component {
public:
    RangeProjectileClient();
    ~RangeProjectileClient() override;

    virtual float EffectAmount() const;
    virtual float StunTime() const;
    virtual int32_t AoeAngle() const;
    virtual float AoeRadius() const;

    // The settings record of the model that these editor values stand for.
    std::unique_ptr<Battle::RangeProjectileSettings> GetSettings() const;

    virtual void SetContent(Battle::RangeProjectile& projectile);
    virtual void SetContentBallistics(Battle::Ballistic& ballistic);
    void SetOwnTemplate(std::shared_ptr<const Platform::NodeTemplate> original) { ownTemplate_ = std::move(original); }
    const std::shared_ptr<const Platform::NodeTemplate>& OwnTemplate() const { return ownTemplate_; }
    // The release, destroyDelay of real time from now.
    void RestoreProjectile();
    void DestroyBehaviour() { Release(); }
    virtual void Release();

    Battle::RangeProjectile* Projectile() const { return projectile_.get(); }
    Battle::Ballistic* Ballistic() const { return ballistic_.get(); }
    BallisticClient* GetBallisticClient() const { return ballisticClient_.get(); }
    bool IsHitCalled() const { return isHitCalled_; }
    float ReleaseTs() const { return releaseTs_; }

    std::shared_ptr<const AudioClipsGroup> attackClip_;
    std::shared_ptr<const Platform::NodeTemplate> explosionTemplate_;
    float destroyDelay_ = 0.2f;
    bool isExplosionInProjectilePos_ = false;
    float defaultSphereRadius_ = 0.3f;
    bool isExplosionOnGround_ = true;
    bool applyEffectsOnHit_ = true;
    bool isAddOneHeight_ = true;

    static const Platform::SerializedMembers<RangeProjectileClient>& Serialized();

protected:
    // For handlers the model calls inside its step: a failure is logged, never thrown into it.
    template <typename F>
    static auto Guarded(F handler) {
        return [handler = std::move(handler)](auto&&... args) {
            try {
                handler(std::forward<decltype(args)>(args)...);
            } catch (const std::exception& error) {
                LogFailure(error);
            }
        };
    }
    static void LogFailure(const std::exception& error);

    virtual void InitializeBehaviour() {}
    virtual void ActivateBehaviour() {}
    virtual void DeactivateBehaviour() {}
    virtual void UpdateBehaviour() {}
    virtual std::unique_ptr<Battle::RangeProjectileSettings> CreateSettings() const;
    virtual void FillSettings(Battle::RangeProjectileSettings& settings) const;
    virtual void OnHit(Battle::Ballistic& ballistic);
    virtual void PerformExplosion();
    virtual std::shared_ptr<AbstractVFX> CreateExplosion();

    bool IsWarRunning() const;
    // Spawns through the effect service; an unset template gives nothing.
    std::shared_ptr<AbstractVFX> Spawn(const std::shared_ptr<const Platform::NodeTemplate>& original,
                                       Platform::Vector3 position, bool align) const;
    AudioManager* Audio() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    std::shared_ptr<BallisticClient> ballisticClient_;
    std::shared_ptr<VfxService> vfxService_;
    std::shared_ptr<Battle::IBattleService> battleService_;
    mutable std::shared_ptr<AudioManager> audioManager_;
    // Held until the release: the model lets go of both at its hit, the view reads them after.
    std::shared_ptr<Battle::RangeProjectile> projectile_;
    std::shared_ptr<Battle::Ballistic> ballistic_;
    std::shared_ptr<const Platform::NodeTemplate> ownTemplate_;
    bool isHitCalled_ = false;
    float releaseTs_ = -1.0f;

private:
    void UpdateRelease();
    int32_t hitSubscription_ = 0;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::RangeProjectileClient, "Client.RangeProjectileClient")
