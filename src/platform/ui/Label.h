#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/TypeName.h"
#include "platform/resources/SerializedMembers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"

namespace Platform {

class FontAsset;

// What happens to text that does not fit its rect.
enum class TextOverflow { Overflow, Truncate, Ellipsis };

// Our fixed font metric, the same on every machine (no font is ever measured):
// - glyphs are the code points of the UTF-8 text once rich-text tags are removed; a tag is
//   <b>, <i>, <u>, <s>, <sup>, <sub>, <color=...>, <size=...> or their closing forms; an
//   unknown tag, or a "<" without its ">", is text (a tag left open needs no closing one);
//   between <noparse> and </noparse> (or the end) everything is text, so no tag is read there;
// - a glyph advances half the font size, a wide East Asian one (Hangul, CJK, kana, full-width
//   forms) the whole font size; a line is 1.2 font sizes high; the ellipsis "…" is one glyph;
// - "\n" starts a line; wrapping breaks at spaces (the breaking space is dropped), and a word
//   wider than the line breaks between glyphs;
// - a text is as wide as its widest line and as high as its lines.
struct FontMetric {
    static constexpr float LineHeight = 1.2f;
    static float Advance(char32_t codePoint, float fontSize);
    // The text without its rich-text tags.
    static std::string StripTags(std::string_view text);
    // The plain text broken into lines, wrapped at the width (no wrapping for a width below 0).
    static std::vector<std::u32string> Lines(std::u32string_view plain, float fontSize, float width);
    // The same into a list whose strings are reused, so a relayout of the same text allocates
    // nothing.
    static void Lines(std::u32string_view plain, float fontSize, float width, std::vector<std::u32string>& lines);
    static float Width(std::u32string_view line, float fontSize);
    // The size of the text (tags included, they are removed), wrapped at the width when the
    // width is 0 or more.
    static Vector2 Measure(std::string_view text, float fontSize, float width = -1.0f);
};

// A rich-text label. It lays out by the metric above; its preferred width is the text's
// unwrapped width, its preferred height that of the text at the rect's width.
class Label : public Graphic, public ILayoutElement {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    float FontSizeMin() const { return fontSizeMin_; }
    float FontSizeMax() const { return fontSizeMax_; }
    void SetFontSizeRange(float min, float max);
    Platform::Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Platform::Alignment alignment);
    // The glyphs' outline; recorded, not drawn.
    Color32 OutlineColor() const { return outlineColor_; }
    void SetOutlineColor(Color32 color) { outlineColor_ = color; }
    bool Wrapping() const { return wrapping_; }
    void SetWrapping(bool value);
    TextOverflow Overflow() const { return overflow_; }
    void SetOverflow(TextOverflow overflow);
    bool RichText() const { return richText_; }
    void SetRichText(bool value);
    // The font asset named in the layout, or none: its character table; layout uses the fixed
    // metric either way.
    const std::shared_ptr<const FontAsset>& Font() const { return font_; }
    void SetFont(std::shared_ptr<const FontAsset> font) { font_ = std::move(font); }
    // The font the label is drawn with, chosen by name in code (the dump shows it); empty for
    // the default font.
    const std::string& FontName() const { return fontName_; }
    void SetFontName(std::string name) { fontName_ = std::move(name); }

    // The size in use: with auto-size, the largest whole size from the maximum down to the
    // minimum at which the text fits the rect (the minimum when none does).
    float EffectiveFontSize() const;
    // The lines shown in the rect, after wrapping and the overflow mode.
    std::vector<std::string> ShownLines() const;
    // Those lines joined by "\n".
    std::string ShownText() const;
    // The size of a text at this label's font size and wrapping (at the width, if wrapping).
    Vector2 PreferredSizeFor(std::string_view text, float width) const;

    // Layout
    float MinSize(RectTransform::Axis) const override { return 0.0f; }
    float PreferredSize(RectTransform::Axis axis) const override;
    float FlexibleSize(RectTransform::Axis) const override { return -1.0f; }

    std::string DumpKind() const override { return "Label"; }
    void DumpValues(DumpedValues& values) const override;
    static const SerializedMembers<Label>& Serialized();

protected:
    // One quad per visible glyph (spaces make none), each a glyph's advance wide and a line
    // high, placed by the alignment.
    void OnPopulateMesh(VertexBuffer& buffer) const override;

private:
    // The text without tags, decoded; kept until the text or its kind changes.
    const std::u32string& Plain() const;
    // The lines shown at the size; the list is the label's own and the next call reuses it.
    const std::vector<std::u32string>& Fit(float fontSize) const;
    // Drops the remembered preferred sizes and plain text.
    void Changed() {
        measured_ = {};
        plainValid_ = false;
    }

    // The last preferred size per axis and what it was measured for, since layout asks often.
    struct Measured {
        bool Valid = false;
        float FontSize = 0.0f;
        float Width = 0.0f;
        float Size = 0.0f;
    };
    mutable std::array<Measured, 2> measured_{};
    mutable std::u32string plain_;
    mutable bool plainValid_ = false;
    // Scratch lists of the layout passes, kept so that a mesh rebuild allocates nothing.
    mutable std::vector<std::u32string> fitted_;
    mutable std::vector<std::u32string> measuring_;

    std::string text_;
    float fontSize_ = 14.0f;
    bool autoSize_ = false;
    float fontSizeMin_ = 10.0f;
    float fontSizeMax_ = 72.0f;
    Platform::Alignment alignment_ = Platform::Alignment::UpperLeft;
    Color32 outlineColor_{0, 0, 0, 255};
    bool wrapping_ = true;
    TextOverflow overflow_ = TextOverflow::Overflow;
    bool richText_ = true;
    std::shared_ptr<const FontAsset> font_;
    std::string fontName_;
};

// The plain text label the engine has beside the rich one: the same layout, rich text off.
// Code that looks for "a label" of either kind tells them apart by type.
class PlainLabel final : public Label {
public:
    PlainLabel();
    ~PlainLabel() override;
    std::string DumpKind() const override { return "PlainLabel"; }
};

}  // namespace Platform

EMBER_TYPE_NAME(Platform::Label, "Platform.Label")
EMBER_TYPE_NAME(Platform::PlainLabel, "Platform.PlainLabel")
