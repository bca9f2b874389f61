#pragma once
// What the shared controls ask of subsystems that sit above the UI framework: each behind a
// small interface with a process slot (Current / Install, the previous one returned). Until
// a subsystem registers its own, the slot holds a settable or recording stand-in.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/ui/framework/NotEnoughCurrencyMode.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "records/modes/BattleMode.h"

namespace Model::Configs {
class CurrencyConfig;
class LibraryLevelCombatConfig;
class ResourceBundleSpriteConfig;
class ResourceConfig;
}  // namespace Model::Configs
namespace Platform {
class Sprite;
class Transform;
}  // namespace Platform

namespace Client {

// The missing-currency redirect: nothing, the shop section of the currency, or its hint.
class ICurrencyRedirector {
public:
    virtual ~ICurrencyRedirector();
    virtual void NotEnoughCurrencyAction(NotEnoughCurrencyMode mode, const Model::Configs::CurrencyConfig* currency,
                                         const std::string& analyticsSource) = 0;

    static std::shared_ptr<ICurrencyRedirector> Current();
    static std::shared_ptr<ICurrencyRedirector> Install(std::shared_ptr<ICurrencyRedirector> next);
};

class RecordingCurrencyRedirector final : public ICurrencyRedirector {
public:
    struct Call {
        NotEnoughCurrencyMode Mode;
        const Model::Configs::CurrencyConfig* Currency;
        std::string AnalyticsSource;
        friend bool operator==(const Call&, const Call&) = default;
    };
    ~RecordingCurrencyRedirector() override;
    void NotEnoughCurrencyAction(NotEnoughCurrencyMode mode, const Model::Configs::CurrencyConfig* currency,
                                 const std::string& analyticsSource) override;
    std::vector<Call> Calls;
};

// The running battle as the UI reads it: its mode and, in a tower battle, the floor.
class IBattleStateSource {
public:
    virtual ~IBattleStateSource();
    virtual std::optional<Meta::Modes::BattleMode> CurrentBattleMode() const = 0;
    virtual const Model::Configs::LibraryLevelCombatConfig* CurrentLevelConfig() const = 0;

    static std::shared_ptr<IBattleStateSource> Current();
    static std::shared_ptr<IBattleStateSource> Install(std::shared_ptr<IBattleStateSource> next);
};

class SettableBattleStateSource final : public IBattleStateSource {
public:
    ~SettableBattleStateSource() override;
    std::optional<Meta::Modes::BattleMode> CurrentBattleMode() const override { return Mode; }
    const Model::Configs::LibraryLevelCombatConfig* CurrentLevelConfig() const override { return Level; }
    std::optional<Meta::Modes::BattleMode> Mode;
    const Model::Configs::LibraryLevelCombatConfig* Level = nullptr;
};

// The main camera controller: its alignment target's forward direction and world-to-screen.
class IMainCameraSource {
public:
    virtual ~IMainCameraSource();
    virtual Platform::Vector3 AlignForward() const = 0;
    virtual Platform::Vector2 WorldToScreenPoint(Platform::Vector3 position) const = 0;

    static std::shared_ptr<IMainCameraSource> Current();
    static std::shared_ptr<IMainCameraSource> Install(std::shared_ptr<IMainCameraSource> next);
};

// Screen = world x and y plus Offset, unless a test sets otherwise.
class SettableMainCameraSource final : public IMainCameraSource {
public:
    ~SettableMainCameraSource() override;
    Platform::Vector3 AlignForward() const override { return Forward; }
    Platform::Vector2 WorldToScreenPoint(Platform::Vector3 position) const override {
        return {position.x + Offset.x, position.y + Offset.y};
    }
    Platform::Vector3 Forward{0, 0, 1};
    Platform::Vector2 Offset;
};

// Sound effects.
class ISfxPlayer {
public:
    virtual ~ISfxPlayer();
    virtual void PlaySFX(const std::string& clip) = 0;

    static std::shared_ptr<ISfxPlayer> Current();
    static std::shared_ptr<ISfxPlayer> Install(std::shared_ptr<ISfxPlayer> next);
};

class RecordingSfxPlayer final : public ISfxPlayer {
public:
    ~RecordingSfxPlayer() override;
    void PlaySFX(const std::string& clip) override { Played.push_back(clip); }
    std::vector<std::string> Played;
};

// Sprites named by bundle sprite rows.
class IBundleSprites {
public:
    virtual ~IBundleSprites();
    // Null when it does not load.
    virtual std::shared_ptr<const Platform::Sprite> LoadSprite(const Model::Configs::ResourceBundleSpriteConfig* config) = 0;

    static std::shared_ptr<IBundleSprites> Current();
    static std::shared_ptr<IBundleSprites> Install(std::shared_ptr<IBundleSprites> next);
};

// Answers every row with one sprite named after the row's key (or null without a row).
class SettableBundleSprites final : public IBundleSprites {
public:
    ~SettableBundleSprites() override;
    std::shared_ptr<const Platform::Sprite> LoadSprite(const Model::Configs::ResourceBundleSpriteConfig* config) override;
    std::vector<const Model::Configs::ResourceBundleSpriteConfig*> Requested;
};

// Sprites named by resource rows.
class IResourceSprites {
public:
    virtual ~IResourceSprites();
    // Null when it does not load.
    virtual std::shared_ptr<const Platform::Sprite> GetSprite(const Model::Configs::ResourceConfig* config) = 0;

    static std::shared_ptr<IResourceSprites> Current();
    static std::shared_ptr<IResourceSprites> Install(std::shared_ptr<IResourceSprites> next);
};

// Answers every row with one sprite named after the row's key (or null without a row).
class SettableResourceSprites final : public IResourceSprites {
public:
    ~SettableResourceSprites() override;
    std::shared_ptr<const Platform::Sprite> GetSprite(const Model::Configs::ResourceConfig* config) override;
    std::vector<const Model::Configs::ResourceConfig*> Requested;
};

}  // namespace Client
