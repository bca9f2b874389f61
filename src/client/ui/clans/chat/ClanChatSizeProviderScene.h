#pragma once
// The chat list's row sizes: fixed for emoji, revenge and mail rows, measured in hidden text
// templates of the row's font and width for texts, formations and system messages (those with
// every placeholder widened to the clan name limit). Each message id is measured once, until
// the player's clan changes. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/TypeName.h"
#include "client/ui/framework/InfinityScroll2Providers.h"
#include "platform/Component.h"
#include "platform/math/Vector2.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/Layout.h"

namespace Platform {
class Label;
}

namespace Client {

class ClanChatCompositeDto;
class EventClanMyClanChanged;
class IClanChatMessage;
template <class TData>
class IInfinityScroll2Requester;

class AbstractChatSizeProvider {
public:
    virtual ~AbstractChatSizeProvider();
    virtual Platform::Vector2 GetElementSize(const ClanChatCompositeDto& row) const = 0;

    // The digit 0 as many times as a clan name may have characters; built once per run.
    static const std::string& MaxLenghtString();
    static void ResetMaxLenghtStringForTests();
};

class ChatSizeProviderNotifications final : public AbstractChatSizeProvider {
public:
    ChatSizeProviderNotifications();
    ~ChatSizeProviderNotifications() override;

    Platform::Vector2 GetElementSize(const ClanChatCompositeDto& row) const override;
    // Every "{n}" placeholder replaced by the text.
    static std::string ReplacePlaceholders(const std::string& format, const std::string& with);

    void SetTemplate(std::weak_ptr<Platform::Label> label) { template_ = std::move(label); }

    static const Platform::SerializedMembers<ChatSizeProviderNotifications>& Serialized();

private:
    std::weak_ptr<Platform::Label> template_;
    Platform::Vector2 messageNotificationClanCreate_{1080.0f, 705.0f};
    float messageSystemMinHeight_ = 63.0f;
    float messageSystemHeightAdd_ = 2.0f;
};

class ClanChatSizeProviderScene final : public Platform::Component, public IInfinityScroll2SizeProvider {
public:
    ClanChatSizeProviderScene();
    ~ClanChatSizeProviderScene() override;

    Platform::Vector2 GetElementSize(int32_t dataIndex) const override;
    Platform::Vector2 Spacing() const override { return spacing_; }
    Platform::RectOffset Padding() const override { return padding_; }

    void SetRequester(const IInfinityScroll2Requester<ClanChatCompositeDto>* requester) {
        chatRequester_ = requester;
    }
    size_t CachedCount() const { return cachedSize_.size(); }
    // Every row is measured again on its next layout.
    void OnMyClanChanged(const EventClanMyClanChanged&);

    static const Platform::SerializedMembers<ClanChatSizeProviderScene>& Serialized();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    using SizeFunction = std::function<Platform::Vector2(const ClanChatCompositeDto&)>;
    using TypeTest = std::function<bool(const IClanChatMessage&)>;

    void BuildProviders() const;
    Platform::Vector2 TextSize(const ClanChatCompositeDto& row) const;
    Platform::Vector2 FormationSize(const ClanChatCompositeDto& row) const;
    Platform::Vector2 MailSize(const ClanChatCompositeDto& row) const;

    Platform::Vector2 spacing_{0.0f, 0.0f};
    Platform::RectOffset padding_{};
    std::weak_ptr<Platform::Label> richTextTemplateHeader_;
    float headerMinHeight_ = 130.0f;
    float headerHeightAdd_ = 85.0f;
    std::weak_ptr<Platform::Label> richTextTemplateMessage_;
    float messageMinHeight_ = 130.0f;
    float messageHeightAdd_ = 20.0f;
    Platform::Vector2 messageEmoji_{50.0f, 120.0f};
    Platform::Vector2 messageUtilityVengeance_{50.0f, 120.0f};
    std::weak_ptr<Platform::Label> richTextTemplateFormation_;
    float formationMinHeight_ = 275.0f;
    float formationHeightAdd_ = 195.0f;
    Platform::Vector2 messageMail_{50.0f, 120.0f};
    ChatSizeProviderNotifications sizeNotifications_;
    mutable std::vector<std::pair<TypeTest, SizeFunction>> sizeProvidersByType_;
    const IInfinityScroll2Requester<ClanChatCompositeDto>* chatRequester_ = nullptr;
    mutable std::unordered_map<std::string, Platform::Vector2> cachedSize_;
    bool subscribed_ = false;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::ChatSizeProviderNotifications, "Client.ChatSizeProviderNotifications")
EMBER_TYPE_NAME(Client::ClanChatSizeProviderScene, "Client.ClanChatSizeProviderScene")
