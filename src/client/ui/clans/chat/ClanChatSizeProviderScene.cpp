/*
 * Works out how much room each chat message needs in a scrolling list. GetElementSize fetches the
 * row, looks for a cached size under the message id, and otherwise runs it through a table of type
 * tests paired with size functions. Text and formations are measured with template labels, emoji,
 * revenge and mail rows use fixed sizes, and system messages go to a nested provider that measures
 * with names of the maximum length. The cache is emptied when the player's clan changes.
 */
#include "client/ui/clans/chat/ClanChatSizeProviderScene.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "client/core/ServiceBus.h"
#include "client/core/ServiceLocator.h"
#include "client/core/events/BusEvents.h"
#include "client/features/clans/chat/ChatHistoryUtilityServices.h"
#include "client/features/clans/chat/ClanChatMessages.h"
#include "client/ui/clans/chat/ClanChatCompositeDto.h"
#include "client/ui/framework/UIInfinityScroll2Template.h"
#include "client/util/Localization.h"
#include "config/IConfigManager.h"
#include "config/economy/ClanConstantsConfig.h"
#include "platform/SceneNode.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

namespace Client {
namespace {

// One value for the whole process. The optional separates "not computed yet" from a computed
// string that happens to be empty.
std::optional<std::string>& MaxLenght() {
    static std::optional<std::string> value;
    return value;
}

// Gives 0 when the label has no node or no rect, so callers need no check of their own before
// measuring.
float WidthOf(const Platform::Label& label) {
    auto* node = label.Node();
    const auto rect = node != nullptr ? node->GetComponent<Platform::RectTransform>() : nullptr;
    return rect != nullptr ? rect->GetRect().width : 0.0f;
}

// Also accepts classes derived from T and implementers of an interface T, unlike an exact typeid
// comparison. One message can therefore pass several tests.
template <class T>
bool Is(const IClanChatMessage& message) {
    return dynamic_cast<const T*>(&message) != nullptr;
}

}  // namespace

// ---- the measurers' base

AbstractChatSizeProvider::~AbstractChatSizeProvider() = default;

const std::string& AbstractChatSizeProvider::MaxLenghtString() {
    auto& value = MaxLenght();
    if (!value) {
        const auto configs = ServiceLocator::Instance().GetInstance<Model::Configs::IConfigManager>();
        const auto* constants = configs != nullptr ? configs->ClanConstants() : nullptr;
        const int32_t count = constants != nullptr ? constants->NameMaxCharacters() : 0;
        // The clamp must come before the cast, since a negative count turned into size_t would ask
        // for an enormous string.
        value = std::string(static_cast<size_t>(std::max(count, 0)), '0');
    }
    return *value;
}

// Makes the next MaxLenghtString call read the config again.
void AbstractChatSizeProvider::ResetMaxLenghtStringForTests() {
    MaxLenght().reset();
}

// ---- system messages

ChatSizeProviderNotifications::ChatSizeProviderNotifications() = default;
ChatSizeProviderNotifications::~ChatSizeProviderNotifications() = default;

// Replaces each {digits} slot with the same text, whatever its number: "{0} invited {1}" with
// "000" gives "000 invited 000". Other braces, such as "{}" or "{name}", are copied as they are.
std::string ChatSizeProviderNotifications::ReplacePlaceholders(const std::string& format,
                                                               const std::string& with) {
    std::string out;
    out.reserve(format.size());
    size_t i = 0;
    while (i < format.size()) {
        if (format[i] == '{') {
            size_t j = i + 1;
            // The cast matters for bytes above 127, as in UTF-8 text: isdigit is undefined for
            // negative values other than EOF.
            while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j])) != 0)
                ++j;
            // Needs at least one digit and a closing brace. The bounds test comes before the read,
            // so a format ending in "{0" is copied and not read past its end.
            if (j > i + 1 && j < format.size() && format[j] == '}') {
                out += with;
                i = j + 1;
                continue;
            }
        }
        // Only one character is copied before scanning resumes, so a slot right after a stray
        // brace is still found: "{{0}" becomes "{" followed by the replacement.
        out += format[i];
        ++i;
    }
    return out;
}

Platform::Vector2 ChatSizeProviderNotifications::GetElementSize(const ClanChatCompositeDto& row) const {
    const auto& message = *row.ClanChatMessage;
    // Answered before the template is looked up, so the creation message has its fixed size even
    // without a label.
    if (Is<ClanChatSystemCreateMessage>(message))
        return messageNotificationClanCreate_;
    const auto label = template_.lock();
    const auto* system = dynamic_cast<const IClanChatSystemMessage*>(&message);
    if (label == nullptr || system == nullptr)
        return {};
    const float width = WidthOf(*label);
    // Measures the localized format with every slot filled by the longest name, not the real
    // names. The height therefore depends on the format and not on who is mentioned.
    const std::string text =
        ReplacePlaceholders(Localization::Get(system->Provider().Format()), MaxLenghtString());
    const float height = label->PreferredSizeFor(text, width).y;
    // With a minimum of 60 and an addition of 20, a text height of 30 gives 60 and one of 50 gives
    // 70.
    return {width, std::max(messageSystemMinHeight_, height + messageSystemHeightAdd_)};
}

const Platform::SerializedMembers<ChatSizeProviderNotifications>&
ChatSizeProviderNotifications::Serialized() {
    using T = ChatSizeProviderNotifications;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::template_>("_template"),
                           M::Member<&T::messageNotificationClanCreate_>("_messageNotificationClanCreate"),
                           M::Member<&T::messageSystemMinHeight_>("_messageSystemMinHeight"),
                           M::Member<&T::messageSystemHeightAdd_>("_messageSystemHeightAdd")};
    return members;
}

// ---- the list's size provider

ClanChatSizeProviderScene::ClanChatSizeProviderScene() = default;
ClanChatSizeProviderScene::~ClanChatSizeProviderScene() = default;

void ClanChatSizeProviderScene::OnCreate() {
    ServiceBus::Instance().Subscribe<EventClanMyClanChanged>(this,
                                                             &ClanChatSizeProviderScene::OnMyClanChanged);
    subscribed_ = true;
}

// The flag makes a second call, or one without OnCreate, do nothing. The bus was given this
// object's pointer, so the subscription has to end before the object does.
void ClanChatSizeProviderScene::OnDestroy() {
    if (!subscribed_)
        return;
    subscribed_ = false;
    ServiceBus::Instance().Unsubscribe<EventClanMyClanChanged>(this,
                                                               &ClanChatSizeProviderScene::OnMyClanChanged);
}

// Drops all sizes at once; each message is measured again the next time its row is asked for.
void ClanChatSizeProviderScene::OnMyClanChanged(const EventClanMyClanChanged&) {
    cachedSize_.clear();
}

// Filled on first use, after the serialized sizes are in place. The emoji and revenge sizes are
// copied into their lambdas, so later changes to those two fields have no effect, while the other
// entries read this object on each call. Entry order is priority, with the last match winning.
void ClanChatSizeProviderScene::BuildProviders() const {
    if (!sizeProvidersByType_.empty())
        return;
    const Platform::Vector2 emoji = messageEmoji_;
    const Platform::Vector2 vengeance = messageUtilityVengeance_;
    sizeProvidersByType_ = {
        {Is<ClanChatEmojiMessage>, [emoji](const ClanChatCompositeDto&) { return emoji; }},
        {Is<StatusWrapperClanChatRevenge>, [vengeance](const ClanChatCompositeDto&) { return vengeance; }},
        {Is<ClanChatFormationMessage>,
         [this](const ClanChatCompositeDto& row) { return FormationSize(row); }},
        {Is<ClanChatTextMessage>, [this](const ClanChatCompositeDto& row) { return TextSize(row); }},
        {Is<IClanChatSystemMessage>,
         [this](const ClanChatCompositeDto& row) { return sizeNotifications_.GetElementSize(row); }},
        {Is<IClanChatShareMailMessage>, [this](const ClanChatCompositeDto& row) { return MailSize(row); }},
    };
}

// Sizes are cached by message id and not by index, so a message keeps its size when new rows shift
// its position. Without a requester the size is zero and nothing is cached.
Platform::Vector2 ClanChatSizeProviderScene::GetElementSize(int32_t dataIndex) const {
    if (chatRequester_ == nullptr)
        return {};
    const ClanChatCompositeDto row = chatRequester_->GetItem(dataIndex);
    const std::string id(row.ClanChatMessage->Id());
    if (const auto cached = cachedSize_.find(id); cached != cachedSize_.end())
        return cached->second;
    BuildProviders();
    // A message that passes no test keeps this zero size, which is cached like any other.
    Platform::Vector2 size{0.0f, 0.0f};
    // A later match replaces an earlier one.
    for (const auto& [test, function] : sizeProvidersByType_) {
        // There is no break on purpose: a message passing both the revenge test and the system
        // test ends with the notification size, because that entry comes later.
        if (test(*row.ClanChatMessage))
            size = function(row);
    }
    cachedSize_[id] = size;
    return size;
}

// A header row takes the full width of its template, while an ordinary message takes the preferred
// width of its text, so short messages get a narrow row. Both wrap at the template's width and
// have a minimum height.
Platform::Vector2 ClanChatSizeProviderScene::TextSize(const ClanChatCompositeDto& row) const {
    const auto* text = dynamic_cast<const ClanChatTextMessage*>(row.ClanChatMessage.get());
    if (text == nullptr)
        return {};
    const std::string body = text->Message.value_or("");
    if (row.IsHeaderMessage) {
        const auto label = richTextTemplateHeader_.lock();
        if (label == nullptr)
            return {};
        const float width = WidthOf(*label);
        return {width, std::max(headerMinHeight_, label->PreferredSizeFor(body, width).y + headerHeightAdd_)};
    }
    const auto label = richTextTemplateMessage_.lock();
    if (label == nullptr)
        return {};
    const Platform::Vector2 preferred = label->PreferredSizeFor(body, WidthOf(*label));
    return {preferred.x, std::max(messageMinHeight_, preferred.y + messageHeightAdd_)};
}

// Always as wide as the template. An empty description still gets at least the minimum height.
Platform::Vector2 ClanChatSizeProviderScene::FormationSize(const ClanChatCompositeDto& row) const {
    const auto* formation = dynamic_cast<const ClanChatFormationMessage*>(row.ClanChatMessage.get());
    const auto label = richTextTemplateFormation_.lock();
    if (formation == nullptr || label == nullptr)
        return {};
    const float width = WidthOf(*label);
    const float height = label->PreferredSizeFor(formation->Description.value_or(""), width).y;
    return {width, std::max(formationMinHeight_, height + formationHeightAdd_)};
}

// Fixed size for each shared result, since its text is not measured.
Platform::Vector2 ClanChatSizeProviderScene::MailSize(const ClanChatCompositeDto& row) const {
    return Is<IClanChatShareMailMessage>(*row.ClanChatMessage) ? messageMail_ : Platform::Vector2{};
}

// spacing_ and padding_ are loaded here but do not enter the sizes computed above. The cache, the
// provider table and the requester are run-time state and are not listed.
const Platform::SerializedMembers<ClanChatSizeProviderScene>& ClanChatSizeProviderScene::Serialized() {
    using T = ClanChatSizeProviderScene;
    using M = Platform::SerializedMembers<T>;
    static const M members{M::Member<&T::spacing_>("_spacing"),
                           M::Member<&T::padding_>("_padding"),
                           M::Member<&T::richTextTemplateHeader_>("_richTextTemplateHeader"),
                           M::Member<&T::headerMinHeight_>("_headerMinHeight"),
                           M::Member<&T::headerHeightAdd_>("_headerHeightAdd"),
                           M::Member<&T::richTextTemplateMessage_>("_richTextTemplateMessage"),
                           M::Member<&T::messageMinHeight_>("_messageMinHeight"),
                           M::Member<&T::messageHeightAdd_>("_messageHeightAdd"),
                           M::Member<&T::messageEmoji_>("_messageEmoji"),
                           M::Member<&T::messageUtilityVengeance_>("_messageUtilityVengeance"),
                           M::Member<&T::richTextTemplateFormation_>("_richTextTemplateFormation"),
                           M::Member<&T::formationMinHeight_>("_formationMinHeight"),
                           M::Member<&T::formationHeightAdd_>("_formationHeightAdd"),
                           M::Member<&T::messageMail_>("_messageMail"),
                           M::Member<&T::sizeNotifications_>("_sizeNotifications")};
    return members;
}

}  // namespace Client
