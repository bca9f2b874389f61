#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Label.h"
#include "platform/ui/Selectable.h"

namespace Platform {

// A line of text the player types. A click focuses it (it also takes the selection); while
// focused it takes the typed text of each frame, and the submit key ends the edit. A password
// or pin field shows one "*" per glyph on its label and "***" in the UI dump.
class InputField : public Selectable, public IPointerClickHandler, public ITextInputHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password, Pin };

    const std::string& Text() const { return text_; }
    // Keeps what the content type and the limit allow; listeners hear a change.
    void SetText(std::string_view text);
    // The same, heard by no listener.
    void SetTextWithoutNotify(std::string_view text);
    // In glyphs; 0 for none.
    int32_t CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int32_t limit);
    ContentType GetContentType() const { return contentType_; }
    void SetContentType(ContentType type);
    // A multi-line field keeps the line breaks of the text it is given; typing one still submits.
    bool MultiLine() const { return multiLine_; }
    void SetMultiLine(bool multiLine) { multiLine_ = multiLine; }
    std::shared_ptr<Label> TextComponent() const { return textComponent_.lock(); }
    void SetTextComponent(const std::shared_ptr<Label>& label);
    // Shown while the text is empty.
    std::shared_ptr<Graphic> Placeholder() const { return placeholder_.lock(); }
    void SetPlaceholder(const std::shared_ptr<Graphic>& placeholder);
    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    // Ends the edit (raising end-edit) if focused.
    void DeactivateInputField();
    // The caret and the other end of the selection, in glyphs; typing leaves both at the end.
    int32_t CaretPosition() const { return caretPosition_; }
    int32_t SelectionAnchor() const { return selectionAnchor_; }
    // The caret to the start; with extendSelection the selection runs from there to where it was.
    void MoveTextStart(bool extendSelection);

    void AddOnValueChanged(std::function<void(const std::string&)> listener) {
        onValueChanged_.push_back(std::move(listener));
    }
    void AddOnEndEdit(std::function<void(const std::string&)> listener) { onEndEdit_.push_back(std::move(listener)); }

    void OnPointerClick(PointerEventData& data) override;
    void OnTextInput(std::string_view text) override;
    void OnSubmit() override;
    void OnDeselect() override;

    std::string DumpKind() const override { return "InputField"; }
    void DumpValues(DumpedValues& values) const override;
    static const SerializedMembers<InputField>& Serialized();

protected:
    void OnEnable() override { UpdateLabel(); }

private:
    bool Masked() const { return contentType_ == ContentType::Password || contentType_ == ContentType::Pin; }
    // The text with the glyphs typed appended, as the type and the limit allow.
    std::string Appended(std::string text, std::string_view typed) const;
    void Change(std::string text, bool notify = true);
    void UpdateLabel();

    std::string text_;
    int32_t characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    std::weak_ptr<Label> textComponent_;
    std::weak_ptr<Graphic> placeholder_;
    bool focused_ = false;
    int32_t caretPosition_ = 0;
    int32_t selectionAnchor_ = 0;
    std::vector<std::function<void(const std::string&)>> onValueChanged_;
    std::vector<std::function<void(const std::string&)>> onEndEdit_;
    bool multiLine_ = false;
};

}  // namespace Platform

EMBER_TYPE_NAME(Platform::InputField, "Platform.InputField")
