/*
 * Splits restyling between one abstract base and five final stylers, one for each part of the pass
 * layout. The base keeps the name of the pass type to watch and the handler for its activation,
 * and leaves the colouring to the ApplyStyle hook. Each final class refers to its scene parts
 * through weak pointers, so it never keeps a part alive and has to lock a pointer before using it.
 * The Serialized tables list those parts for the resource system.
 */
#pragma once
// Components that recolour their own parts of a pass layout with the style of the current
// season of one pass type: on every showing, and on that type's activation from creation to
// destruction, so a hidden styler is restyled too.

#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "platform/SceneNode.h"
#include "platform/resources/SerializedMembers.h"

namespace Meta::BusEvents::BattlePass {
// Used only by reference in this header, so a declaration is enough; code that reads the event
// needs its full definition.
class EventBattlePassActivated;
}
namespace Platform {
class Image;
class Label;
}  // namespace Platform

namespace Client {

// Both may stay incomplete here: the style is passed by reference only, and std::weak_ptr accepts
// an incomplete type. A source file that reads the style or calls a gradient must include the real
// headers.
struct BattlePassStyle;
class SimpleGradient;

class AbstractBattlePassStyler : public UIBase {
public:
    ~AbstractBattlePassStyler() override;

    // The watched pass's current season style, or the default one for a style id without an
    // entry; nothing while that pass is inactive.
    void UpdateStyle();
    const std::string& WatchBattlePassType() const { return watchBattlePassType_; }
    // Stores the name and nothing more. A styler that is already showing keeps its colours until
    // UpdateStyle runs again, so call that after a change of type.
    void SetWatchBattlePassType(std::string type) { watchBattlePassType_ = std::move(type); }

protected:
    AbstractBattlePassStyler();
    // The one step a concrete styler has to supply. The style comes by const reference, so copy
    // out a value that must outlive the call.
    virtual void ApplyStyle(const BattlePassStyle& style) = 0;
    void Initialize() override;
    void Activate() override;
    void OnDestroy() override;

    // A styler whose type is never set watches the "normal" pass; one placed in another pass's
    // layout needs SetWatchBattlePassType.
    std::string watchBattlePassType_ = "normal";

private:
    void OnActivated(Meta::BusEvents::BattlePass::EventBattlePassActivated& event);
    // Starts false, because a new styler is not on the bus yet.
    bool subscribed_ = false;
};

class BattlePassStylerEndlessElement final : public AbstractBattlePassStyler {
public:
    BattlePassStylerEndlessElement();
    ~BattlePassStylerEndlessElement() override;
    static const Platform::SerializedMembers<BattlePassStylerEndlessElement>& Serialized();

protected:
    void ApplyStyle(const BattlePassStyle& style) override;

private:
    std::weak_ptr<Platform::Image> sliderBackground_;
    std::weak_ptr<Platform::Image> levelBackground_;
    std::weak_ptr<Platform::Image> currencyFrame_;
    std::weak_ptr<Platform::Image> squadFrame_;
    std::weak_ptr<Platform::Image> currencyFrameBorder_;
    std::weak_ptr<Platform::Image> squadFrameBorder_;
    std::weak_ptr<Platform::Image> premiumCurrencyFrame_;
    std::weak_ptr<Platform::Image> premiumCurrencyFrameShadow_;
};

class BattlePassStylerMainWindow final : public AbstractBattlePassStyler {
public:
    BattlePassStylerMainWindow();
    ~BattlePassStylerMainWindow() override;
    static const Platform::SerializedMembers<BattlePassStylerMainWindow>& Serialized();

protected:
    void ApplyStyle(const BattlePassStyle& style) override;

private:
    std::weak_ptr<SimpleGradient> bottomGradient_;
    std::weak_ptr<Platform::Image> closeButtonBackground_;
    std::weak_ptr<Platform::Label> closeButtonCaption_;
};

class BattlePassStylerPageBattlePass final : public AbstractBattlePassStyler {
public:
    BattlePassStylerPageBattlePass();
    ~BattlePassStylerPageBattlePass() override;
    static const Platform::SerializedMembers<BattlePassStylerPageBattlePass>& Serialized();

protected:
    void ApplyStyle(const BattlePassStyle& style) override;

private:
    std::weak_ptr<SimpleGradient> freeGradient_;
    std::weak_ptr<SimpleGradient> freeTopGradient_;
    std::weak_ptr<SimpleGradient> premiumGradient_;
    std::weak_ptr<SimpleGradient> premiumTopGradient_;
    std::weak_ptr<Platform::Image> endlessLevelBackground_;
    std::weak_ptr<Platform::Label> endlessLevelCaption_;
    std::weak_ptr<Platform::Image> tiledLeft_;
    std::weak_ptr<Platform::Image> tiledRight_;
    std::weak_ptr<Platform::Image> tiledCenter_;
    std::weak_ptr<Platform::Image> headerImage_;
};

class BattlePassStylerPageQuests final : public AbstractBattlePassStyler {
public:
    BattlePassStylerPageQuests();
    ~BattlePassStylerPageQuests() override;
    static const Platform::SerializedMembers<BattlePassStylerPageQuests>& Serialized();

protected:
    void ApplyStyle(const BattlePassStyle& style) override;

private:
    std::weak_ptr<SimpleGradient> backgroundGradient_;
};

class BattlePassStylerWidget final : public AbstractBattlePassStyler {
public:
    BattlePassStylerWidget();
    ~BattlePassStylerWidget() override;
    static const Platform::SerializedMembers<BattlePassStylerWidget>& Serialized();

protected:
    void ApplyStyle(const BattlePassStyle& style) override;

private:
    std::weak_ptr<Platform::Image> background_;
};

}  // namespace Client

// These stand outside the namespace, so the types are fully qualified. The text names use a dot
// where C++ has a double colon.
EMBER_TYPE_NAME(Client::BattlePassStylerEndlessElement, "Client.BattlePassStylerEndlessElement")
EMBER_TYPE_NAME(Client::BattlePassStylerMainWindow, "Client.BattlePassStylerMainWindow")
EMBER_TYPE_NAME(Client::BattlePassStylerPageBattlePass, "Client.BattlePassStylerPageBattlePass")
EMBER_TYPE_NAME(Client::BattlePassStylerPageQuests, "Client.BattlePassStylerPageQuests")
EMBER_TYPE_NAME(Client::BattlePassStylerWidget, "Client.BattlePassStylerWidget")
