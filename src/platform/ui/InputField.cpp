/*
 * Filters typed or assigned text into the field's stored text and shows it on a label. Appended
 * drops glyphs the content type or limit refuses; Change stores the result, moves the caret to the
 * end, refreshes the label and then calls the value listeners. Setting the limit or content type
 * sends the stored text down the same path again. Only a focused field takes typing, and submit
 * and deselection both end the focus through DeactivateInputField.
 */
#include "platform/ui/InputField.h"

#include "base/Format.h"
#include "base/Utf8.h"
#include "platform/SceneNode.h"
#include "platform/ui/EventSystem.h"

namespace Platform {

namespace {

// The byte lengths of the text's glyphs; a byte that starts no sequence is a glyph of its own.
std::vector<size_t> GlyphLengths(std::string_view text) {
    std::vector<size_t> lengths;
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        size_t length = 1;
        Ember::DecodeUtf8(text, i, cp, length);
        lengths.push_back(length);
        i += length;
    }
    return lengths;
}

bool IsDigit(char32_t cp) { return cp >= U'0' && cp <= U'9'; }
bool IsLetter(char32_t cp) { return (cp >= U'a' && cp <= U'z') || (cp >= U'A' && cp <= U'Z'); }

}  // namespace

std::string InputField::Appended(std::string text, std::string_view typed) const {
    size_t count = GlyphLengths(text).size();
    for (size_t i = 0; i < typed.size();) {
        char32_t cp = 0;
        size_t length = 1;
        const bool decoded = Ember::DecodeUtf8(typed, i, cp, length);
        const std::string_view glyph = typed.substr(i, length);
        i += length;
        // Backspace arrives as a typed character and removes the last glyph with all its bytes, so
        // no partial UTF-8 sequence stays behind.
        if (cp == U'\b') {
            if (!text.empty()) {
                text.erase(text.size() - GlyphLengths(text).back());
                --count;
            }
            continue;
        }
        bool allowed = decoded && ((cp >= 0x20 && cp != 0x7F) || (multiLine_ && cp == U'\n'));
        // The number, alphanumeric and pin types replace the test above, so they refuse a line
        // feed even in a multi-line field.
        switch (contentType_) {
        case ContentType::IntegerNumber:
            allowed = IsDigit(cp) || (cp == U'-' && text.empty());
            break;
        case ContentType::DecimalNumber:
            allowed = IsDigit(cp) || (cp == U'-' && text.empty()) || (cp == U'.' && text.find('.') == std::string::npos);
            break;
        case ContentType::Alphanumeric:
            allowed = IsDigit(cp) || IsLetter(cp);
            break;
        case ContentType::Pin:
            allowed = IsDigit(cp);
            break;
        case ContentType::Standard:
        case ContentType::Password:
            break;
        }
        // A refused glyph is skipped without ending the loop, because a later backspace can make
        // room. With limit 3 and "ab", typing c, d, backspace, e gives "abc", "abc", "ab", "abe".
        if (!allowed || (characterLimit_ > 0 && count >= static_cast<size_t>(characterLimit_))) {
            continue;
        }
        text.append(glyph);
        ++count;
    }
    return text;
}

void InputField::SetText(std::string_view text) { Change(Appended({}, text)); }

void InputField::SetTextWithoutNotify(std::string_view text) { Change(Appended({}, text), false); }

void InputField::SetCharacterLimit(int32_t limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Refilters from empty, so a lower limit keeps the leading glyphs: "hello" at 3 becomes "hel".
    Change(Appended({}, text_));
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    Change(Appended({}, text_));
    // Change returns early when the text is the same, yet masking may have switched, so the label
    // is refreshed here too.
    UpdateLabel();
}

void InputField::SetTextComponent(const std::shared_ptr<Label>& label) {
    textComponent_ = label;
    UpdateLabel();
}

void InputField::SetPlaceholder(const std::shared_ptr<Graphic>& placeholder) {
    placeholder_ = placeholder;
    UpdateLabel();
}

void InputField::Change(std::string text, bool notify) {
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    caretPosition_ = static_cast<int32_t>(GlyphLengths(text_).size());
    selectionAnchor_ = caretPosition_;
    UpdateLabel();
    if (!notify) {
        return;
    }
    // Iterates over a copy, so a listener may add another one without invalidating the loop.
    const auto listeners = onValueChanged_;
    for (const auto& listener : listeners) {
        listener(text_);
    }
}

void InputField::MoveTextStart(bool extendSelection) {
    if (!extendSelection) selectionAnchor_ = 0;
    caretPosition_ = 0;
}

void InputField::UpdateLabel() {
    if (auto label = TextComponent()) {
        label->SetText(Masked() ? std::string(GlyphLengths(text_).size(), '*') : text_);
    }
    if (auto placeholder = Placeholder()) {
        placeholder->SetEnabled(text_.empty());
    }
}

void InputField::ActivateInputField() {
    if (IsInteractable()) {
        focused_ = true;
    }
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    // Cleared before the listeners run, so a nested call or the deselection after a submit raises
    // no second end-edit.
    focused_ = false;
    const auto listeners = onEndEdit_;
    for (const auto& listener : listeners) {
        listener(text_);
    }
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnTextInput(std::string_view text) {
    if (!focused_ || !IsInteractable()) {
        return;
    }
    // A line break in the typed text submits, as the keyboard's done key does.
    const size_t lineBreak = text.find_first_of("\r\n");
    // Stored before the submit, so end-edit listeners get the final text. "ab\ncd" appends "ab",
    // submits and drops "cd".
    Change(Appended(text_, text.substr(0, lineBreak)));
    if (lineBreak != std::string_view::npos) {
        OnSubmit();
    }
}

void InputField::OnSubmit() { DeactivateInputField(); }

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::DumpValues(DumpedValues& values) const {
    Selectable::DumpValues(values);
    // An empty masked field dumps as empty, so it can be told from a filled one.
    values.emplace_back("text", Masked() && !text_.empty() ? "***" : text_);
    if (focused_) {
        values.emplace_back("focused", "true");
    }
}

}  // namespace Platform
