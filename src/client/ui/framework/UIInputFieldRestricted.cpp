/*
 * Wraps a platform input field held by a weak pointer and forwards calls to it, so owners need not
 * check whether it still exists: without it the getters return empty text, 0 or false and the
 * setters do nothing. Initialize links the field's callbacks to the two events, so the field has
 * to be assigned before that.
 */
#include "client/ui/framework/UIInputFieldRestricted.h"

#include "platform/ui/InputField.h"

namespace Client {

UIInputFieldRestricted::UIInputFieldRestricted() = default;
UIInputFieldRestricted::~UIInputFieldRestricted() = default;

void UIInputFieldRestricted::Initialize() {
    auto field = inputField_.lock();
    if (!field) return;
    // Each run of Initialize adds another pair of callbacks; a second run on the same field would
    // raise both events twice per change.
    field->AddOnValueChanged([this](const std::string& text) { OnValueChanged.Raise(text); });
    field->AddOnEndEdit([this](const std::string& text) { OnEndEdit.Raise(text); });
}

std::string UIInputFieldRestricted::Text() const {
    auto field = inputField_.lock();
    return field ? field->Text() : std::string();
}

void UIInputFieldRestricted::SetText(const std::string& text) {
    if (auto field = inputField_.lock()) field->SetText(text);
}

// The 0 for a missing field reads the same as a field without a limit.
int32_t UIInputFieldRestricted::CharacterLimit() const {
    auto field = inputField_.lock();
    return field ? field->CharacterLimit() : 0;
}

void UIInputFieldRestricted::SetCharacterLimit(int32_t limit) {
    if (auto field = inputField_.lock()) field->SetCharacterLimit(limit);
}

bool UIInputFieldRestricted::Interactable() const {
    auto field = inputField_.lock();
    return field && field->Interactable();
}

void UIInputFieldRestricted::SetInteractable(bool interactable) {
    if (auto field = inputField_.lock()) field->SetInteractable(interactable);
}

void UIInputFieldRestricted::MoveTextStart(bool shift) {
    if (auto field = inputField_.lock()) field->MoveTextStart(shift);
}

const Platform::SerializedMembers<UIInputFieldRestricted>& UIInputFieldRestricted::Serialized() {
    using M = Platform::SerializedMembers<UIInputFieldRestricted>;
    // The string is the key the member is listed under. It is separate from the C++ name, so
    // renaming the field does not change the key.
    static const M members{M::Member<&UIInputFieldRestricted::inputField_>("_inputField")};
    return members;
}

}  // namespace Client
