#pragma once
// The badges the lobby puts on buttons, tabs, pages and widgets. A UIReminder is bound to a
// reminder source it does not own and shows one of its prepared views (new mark, counter or
// plain dot) from the source's data, coloured by the source's style. The look of each view
// comes from the layout: its node and a style provider that fills it.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/core/events/LobbyIdentifiers.h"
#include "client/ui/framework/ReminderModel.h"
#include "platform/Component.h"
#include "platform/SceneNode.h"
#include "platform/resources/Assets.h"
#include "platform/resources/SerializedMembers.h"

namespace Model::Configs {
class IPlacementLobby;
}

namespace Platform {
class ClipPlayer;
class Image;
class Label;
}  // namespace Platform

namespace Client {

// Fills the node of one badge view.
class AbstractUIReminderStyleEntryProviderScene : public Platform::Component {
public:
    ~AbstractUIReminderStyleEntryProviderScene() override;
    virtual void SetContent(const ReminderData& data) = 0;
    virtual void SetContentStyle(const ReminderStyle& style, ReminderStyleField field) = 0;
};

// A number on a dot that widens for three digits and more.
class CounterStyleReminderEntryProvider final : public AbstractUIReminderStyleEntryProviderScene {
public:
    static constexpr size_t CounterStyleTextLenght = 3;

    CounterStyleReminderEntryProvider();
    ~CounterStyleReminderEntryProvider() override;
    void SetContent(const ReminderData& data) override;
    void SetContentStyle(const ReminderStyle& style, ReminderStyleField field) override;
    static const Platform::SerializedMembers<CounterStyleReminderEntryProvider>& Serialized();

private:
    std::weak_ptr<Platform::Label> text_;
    std::weak_ptr<Platform::Image> imageDefault_;
    std::weak_ptr<Platform::Image> imageSliced_;
    std::shared_ptr<const Platform::Sprite> spriteDotRed_;
    std::shared_ptr<const Platform::Sprite> spriteDotBlue_;
};

class ImageStyleReminderEntryProvider final : public AbstractUIReminderStyleEntryProviderScene {
public:
    ImageStyleReminderEntryProvider();
    ~ImageStyleReminderEntryProvider() override;
    void SetContent(const ReminderData& data) override;
    void SetContentStyle(const ReminderStyle& style, ReminderStyleField field) override;
    static const Platform::SerializedMembers<ImageStyleReminderEntryProvider>& Serialized();

private:
    std::weak_ptr<Platform::Image> image_;
    std::shared_ptr<const Platform::Sprite> spriteDotRed_;
    std::shared_ptr<const Platform::Sprite> spriteDotBlue_;
};

class UIReminder : public Platform::Component {
public:
    struct UIReminderStyleEntry {
        Platform::NodeHandle EnableTarget;
        std::weak_ptr<AbstractUIReminderStyleEntryProviderScene> StyleProvider;
        static const Platform::SerializedMembers<UIReminderStyleEntry>& Serialized();
    };
    using CheckDelegate = bool (*)(const UIReminder& reminder, const ReminderData& data);
    using ActionDelegate = void (*)(UIReminder& reminder, const ReminderData& data, const ReminderStyle& style);
    struct ReminderCondition {
        CheckDelegate Checker;
        ActionDelegate Action;
    };

    UIReminder();
    ~UIReminder() override;

    // Binds and shows at once; an earlier source stays subscribed unless ClearContent ran.
    virtual void SetContent(const std::shared_ptr<IReminderSource>& source);
    void ClearContent();
    void UpdateData();
    virtual void Hide();
    virtual void SetActiveView(const ReminderData& data, const ReminderStyle& style, ReminderStyleField field);

    bool HasSource() const { return !source_.expired(); }
    // Empty until the first UpdateData.
    const std::vector<ReminderCondition>& ReminderConditions() const { return reminderConditions_; }
    int32_t MinCounter() const { return minCounter_; }
    bool IsNewViewAllowed() const { return isNewViewAllowed_; }
    void AfterRead();
    static const Platform::SerializedMembers<UIReminder>& Serialized();

protected:
    void OnDestroy() override;

    // The authored pairs, their keys as the field names.
    std::vector<std::pair<std::string, UIReminderStyleEntry>> viewEntries_;
    bool isNewViewAllowed_ = false;
    int32_t minCounter_ = 1;

private:
    void Unbind();

    // The field of each authored pair, in the authored order.
    std::vector<std::pair<ReminderStyleField, size_t>> views_;
    std::weak_ptr<IReminderSource> source_;
    ReminderUpdatedEvent::Token subscription_ = 0;
    std::vector<ReminderCondition> reminderConditions_;
};

// The shop button's badge: mirrors itself onto a second badge and animates while shown.
class UIAnimatedShopReminder final : public UIReminder {
public:
    UIAnimatedShopReminder();
    ~UIAnimatedShopReminder() override;
    void SetContent(const std::shared_ptr<IReminderSource>& source) override;
    void Hide() override;
    void SetActiveView(const ReminderData& data, const ReminderStyle& style, ReminderStyleField field) override;
    static const Platform::SerializedMembers<UIAnimatedShopReminder>& Serialized();

private:
    std::weak_ptr<Platform::ClipPlayer> animation_;
    std::weak_ptr<UIReminder> uiReminder_;
};

// A badge filled by its owner, with no source.
class UIReminderLike final : public Platform::Component {
public:
    enum class Mode : int32_t { Counter = 0, Exclamation = 1, New = 2 };

    UIReminderLike();
    ~UIReminderLike() override;
    void SetContent(int32_t count);
    void SetMode(Mode mode);
    void SetExclamation(bool show);
    static const Platform::SerializedMembers<UIReminderLike>& Serialized();

private:
    Platform::NodeHandle modeCounter_;
    Platform::NodeHandle modeExclamation_;
    Platform::NodeHandle modeNew_;
    std::weak_ptr<Platform::Label> captionNumber_;
    Platform::NodeHandle imageDefault_;
    Platform::NodeHandle imageSliced_;
};

// The exclamation of a lobby placement, checked again every 120th frame.
class UIReminderLikeExternal final : public Platform::Component {
public:
    UIReminderLikeExternal();
    ~UIReminderLikeExternal() override;
    void SetContent(const Model::Configs::IPlacementLobby* placement);
    void UpdateExclamation();
    static const Platform::SerializedMembers<UIReminderLikeExternal>& Serialized();

protected:
    void Update() override;

private:
    Platform::NodeHandle modeExclamation_;
    const Model::Configs::IPlacementLobby* placement_ = nullptr;
};

// Where the page badges find their pages' sources; the screen controller installs it.
class IPageReminderSources {
public:
    virtual ~IPageReminderSources();
    virtual std::shared_ptr<IReminderSource> PageReminderSource(PageIdentifier page) = 0;

    static std::shared_ptr<IPageReminderSources> Current();
    // Gives the previous one.
    static std::shared_ptr<IPageReminderSources> Install(std::shared_ptr<IPageReminderSources> next);
};

// Binds a tab's badge to its lobby page's source when created.
class UIReminderPageInitializer final : public Platform::Component {
public:
    UIReminderPageInitializer();
    ~UIReminderPageInitializer() override;
    static const Platform::SerializedMembers<UIReminderPageInitializer>& Serialized();

protected:
    void OnCreate() override;

private:
    PageIdentifier pageIdentifier_ = PageIdentifier::Territory;
    std::weak_ptr<UIReminder> reminder_;
};

// Registers the badge types with the resource types.
void RegisterReminderTypes();

std::span<const std::pair<std::string_view, UIReminderLike::Mode>> SerializedEnumNames(UIReminderLike::Mode);
std::span<const std::pair<std::string_view, PageIdentifier>> SerializedEnumNames(PageIdentifier);

}  // namespace Client

EMBER_TYPE_NAME(Client::AbstractUIReminderStyleEntryProviderScene, "Client.AbstractUIReminderStyleEntryProviderScene")
EMBER_TYPE_NAME(Client::CounterStyleReminderEntryProvider, "Client.CounterStyleReminderEntryProvider")
EMBER_TYPE_NAME(Client::ImageStyleReminderEntryProvider, "Client.ImageStyleReminderEntryProvider")
EMBER_TYPE_NAME(Client::UIReminder, "Client.UIReminder")
EMBER_TYPE_NAME(Client::UIReminder::UIReminderStyleEntry, "Client.UIReminder.UIReminderStyleEntry")
EMBER_TYPE_NAME(Client::UIAnimatedShopReminder, "Client.UIAnimatedShopReminder")
EMBER_TYPE_NAME(Client::UIReminderLike, "Client.UIReminderLike")
EMBER_TYPE_NAME(Client::UIReminderLikeExternal, "Client.UIReminderLikeExternal")
EMBER_TYPE_NAME(Client::UIReminderPageInitializer, "Client.UIReminderPageInitializer")
