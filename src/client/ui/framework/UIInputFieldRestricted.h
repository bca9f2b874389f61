#pragma once
// The text input field popups type into (nickname, formation name, clan settings, promo
// codes). It filters nothing itself: each owner sets its character limit.

#include <cstdint>
#include <memory>
#include <string>

#include "base/TypeName.h"
#include "client/ui/framework/UIBase.h"
#include "client/ui/framework/UIEvent.h"
#include "platform/resources/SerializedMembers.h"

namespace Platform {
class InputField;
}

namespace Client {

class UIInputFieldRestricted : public UIBase {
public:
    UIInputFieldRestricted();
    ~UIInputFieldRestricted() override;

    std::string Text() const;
    void SetText(const std::string& text);
    // 0: any length.
    int32_t CharacterLimit() const;
    void SetCharacterLimit(int32_t limit);
    bool Interactable() const;
    void SetInteractable(bool interactable);
    void MoveTextStart(bool shift);
    // For fields put together in code: set before the view is created.
    void SetInputField(const std::shared_ptr<Platform::InputField>& field) { inputField_ = field; }

    UIEvent<const std::string&> OnValueChanged;
    UIEvent<const std::string&> OnEndEdit;

    static const Platform::SerializedMembers<UIInputFieldRestricted>& Serialized();

protected:
    void Initialize() override;

private:
    std::weak_ptr<Platform::InputField> inputField_;
};

}  // namespace Client

EMBER_TYPE_NAME(Client::UIInputFieldRestricted, "Client.UIInputFieldRestricted")
