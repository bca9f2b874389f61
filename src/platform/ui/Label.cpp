/*
 * Lays text out with a fixed arithmetic metric and turns it into quads, sizes for layout and dump
 * values. Text flows from the raw string through Plain, which strips tags and decodes once, into
 * FontMetric::Lines, which wraps it; Fit then cuts the lines to the rect by the overflow mode.
 * EffectiveFontSize picks the size first, since the later steps depend on it. The const methods
 * share mutable caches and scratch lists, so a list returned by Fit holds only until the next
 * call, and a setter that changes the text or its measurements must call Changed.
 */
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "base/Utf8.h"
#include "platform/SceneNode.h"
#include "platform/ui/Mesh.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

namespace {

using Axis = RectTransform::Axis;

// Slack for sums of single-precision advances.
constexpr float Slack = 1e-3f;
constexpr char32_t EllipsisGlyph = U'\u2026';

// Bytes that do not decode become U+FFFD, so broken input still takes up room on the line.
// Clearing keeps the capacity of the caller's string for reuse.
void DecodeInto(std::string_view text, std::u32string& out) {
    out.clear();
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        size_t length = 1;
        out.push_back(Ember::DecodeUtf8(text, i, cp, length) ? cp : U'\uFFFD');
        i += length;
    }
}

std::u32string Decode(std::string_view text) {
    std::u32string out;
    DecodeInto(text, out);
    return out;
}

// Whether the text holds anything the tag stripper would take out.
bool MayHoldTags(std::string_view text) { return text.find('<') != std::string_view::npos; }

std::string Encode(std::u32string_view text) {
    std::string out;
    for (char32_t cp : text) Ember::AppendUtf8(out, cp);
    return out;
}

// The length of the tag at text[i] ('<'), or 0 when it is not one of ours.
size_t TagLength(std::string_view text, size_t i) {
    // Takes the nearest ">" whatever lies between. In "1 < 2 <b>" the first "<" yields the name "
    // 2 <b", which matches nothing, so that "<" stays text and the scan still finds "<b>" later.
    const size_t close = text.find('>', i);
    if (close == std::string_view::npos) {
        return 0;
    }
    std::string_view tag = text.substr(i + 1, close - i - 1);
    // A closing form is compared whole after its slash, so "</color=red>" is no tag. In an opening
    // form only color and size may carry a value: "<size=20>" is a tag of length 9, "<b=1>" is
    // text.
    if (!tag.empty() && tag.front() == '/') {
        tag.remove_prefix(1);
    } else if (const size_t equals = tag.find('='); equals != std::string_view::npos) {
        tag = tag.substr(0, equals);
        if (tag != "color" && tag != "size") {
            return 0;
        }
    }
    static constexpr std::string_view known[] = {"b", "i", "u", "s", "sup", "sub", "color", "size"};
    for (auto name : known) {
        if (tag == name) {
            return close - i + 1;
        }
    }
    return 0;
}

bool IsWide(char32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0x303E) || (cp >= 0x3041 && cp <= 0x33FF) ||
           (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xA000 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
           (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x2FFFD) ||
           (cp >= 0x30000 && cp <= 0x3FFFD);
}

// The characters a line may break at. The ideographic space U+3000 is among them but still
// advances a whole font size, as it lies in a wide range. A no-break space is absent, so it holds
// its words together.
bool IsSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == U'\u3000'; }

// Fractions of the free space left of and above the text.
float HorizontalFraction(Alignment a) {
    // Relies on the alignment values running row by row, three columns to a row: value 5 is column
    // 2 and row 1, giving 1.0 across and 0.5 down.
    const int column = static_cast<int>(a) % 3;
    return column * 0.5f;
}
float VerticalFraction(Alignment a) {
    const int row = static_cast<int>(a) / 3;
    return row * 0.5f;
}

}  // namespace

float FontMetric::Advance(char32_t codePoint, float fontSize) { return IsWide(codePoint) ? fontSize : fontSize * 0.5f; }

std::string FontMetric::StripTags(std::string_view text) {
    static constexpr std::string_view open = "<noparse>";
    static constexpr std::string_view close = "</noparse>";
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        // Tested before the other tags because TagLength does not know this name. For the same
        // reason a closing form without its opening one is kept as text.
        if (text.substr(i, open.size()) == open) {
            // Shown as written up to the closing tag (or the end): no tag is read inside.
            const size_t from = i + open.size();
            const size_t end = text.find(close, from);
            out.append(text.substr(from, end == std::string_view::npos ? end : end - from));
            i = end == std::string_view::npos ? text.size() : end + close.size();
            continue;
        }
        if (text[i] == '<') {
            if (const size_t length = TagLength(text, i); length > 0) {
                i += length;
                continue;
            }
        }
        // Copies byte by byte, which is sound for UTF-8 since "<" never occurs inside a multi-byte
        // sequence.
        out.push_back(text[i++]);
    }
    return out;
}

float FontMetric::Width(std::u32string_view line, float fontSize) {
    float width = 0.0f;
    for (char32_t cp : line) {
        width += Advance(cp, fontSize);
    }
    return width;
}

std::vector<std::u32string> FontMetric::Lines(std::u32string_view plain, float fontSize, float width) {
    std::vector<std::u32string> lines;
    Lines(plain, fontSize, width, lines);
    return lines;
}

// Yields at least one line, even for empty text, and a trailing "\n" adds an empty one, so "a\n"
// is two lines high.
void FontMetric::Lines(std::u32string_view plain, float fontSize, float width, std::vector<std::u32string>& lines) {
    size_t count = 0;
    // The next line, reusing a string the list already holds.
    const auto next = [&lines, &count]() -> std::u32string& {
        // Growing the list may move its strings, so a pointer to an earlier line must not be used
        // after this call. The wrapping code trims the old line first and then takes the new
        // pointer.
        if (count == lines.size()) lines.emplace_back();
        std::u32string& line = lines[count++];
        line.clear();
        return line;
    };
    size_t start = 0;
    while (true) {
        const size_t end = plain.find(U'\n', start);
        const std::u32string_view paragraph = plain.substr(start, end == std::u32string_view::npos ? end : end - start);
        if (width < 0.0f) {
            // Unwrapped paragraphs keep their trailing spaces, which count towards the width;
            // wrapped lines lose them.
            next().append(paragraph);
        } else {
            // Greedy: take words while they fit; a word wider than the line breaks by glyph.
            std::u32string* line = &next();
            float lineWidth = 0.0f;
            size_t i = 0;
            while (i < paragraph.size()) {
                size_t wordEnd = i;
                while (wordEnd < paragraph.size() && !IsSpace(paragraph[wordEnd])) {
                    ++wordEnd;
                }
                const std::u32string_view word = paragraph.substr(i, wordEnd - i);
                const float wordWidth = Width(word, fontSize);
                // At size 10 a narrow glyph advances 5. In a width of 25, "ab cd" sums to 25 and
                // stays on one line, while "ab cde" would need 30, so the space is trimmed and
                // "cde" moves down.
                if (!line->empty() && lineWidth + wordWidth > width + Slack) {
                    while (!line->empty() && IsSpace(line->back())) {
                        line->pop_back();
                    }
                    line = &next();
                    lineWidth = 0.0f;
                }
                for (char32_t cp : word) {
                    const float advance = Advance(cp, fontSize);
                    // Reached within a word only when the word alone is too wide: "abcdefg" at
                    // size 10 in a width of 25 gives "abcde" and "fg". The empty check puts at
                    // least one glyph on a line, so a width of 0 still ends, with one glyph per
                    // line.
                    if (!line->empty() && lineWidth + advance > width + Slack) {
                        line = &next();
                        lineWidth = 0.0f;
                    }
                    line->push_back(cp);
                    lineWidth += advance;
                }
                // The spaces after the word stay unless the next word breaks the line.
                i = wordEnd;
                // A space that does not fit is dropped but still stepped over, so spaces alone
                // never start a new line.
                while (i < paragraph.size() && IsSpace(paragraph[i])) {
                    if (lineWidth + Advance(paragraph[i], fontSize) <= width + Slack) {
                        line->push_back(paragraph[i]);
                        lineWidth += Advance(paragraph[i], fontSize);
                    }
                    ++i;
                }
            }
            while (!line->empty() && IsSpace(line->back())) {
                line->pop_back();
            }
        }
        if (end == std::u32string_view::npos) {
            break;
        }
        start = end + 1;
    }
    // Removes lines left over from a longer earlier layout in the reused list.
    lines.resize(count);
}

Vector2 FontMetric::Measure(std::string_view text, float fontSize, float width) {
    const auto lines = Lines(Decode(StripTags(text)), fontSize, width);
    float widest = 0.0f;
    for (const auto& line : lines) {
        widest = std::max(widest, Width(line, fontSize));
    }
    return {widest, static_cast<float>(lines.size()) * fontSize * LineHeight};
}

void Label::SetText(std::string text) {
    // Setting the same text again keeps the caches and triggers no rebuild.
    if (text != text_) {
        text_ = std::move(text);
        Changed();
        SetAllDirty();
    }
}

void Label::SetFontSize(float size) {
    fontSize_ = size;
    Changed();
    SetAllDirty();
}

void Label::SetAutoSize(bool value) {
    autoSize_ = value;
    Changed();
    SetAllDirty();
}

void Label::SetFontSizeRange(float min, float max) {
    fontSizeMin_ = min;
    // A maximum below the minimum is raised to it, so (20, 12) becomes the single size 20.
    fontSizeMax_ = max < min ? min : max;
    Changed();
    SetAllDirty();
}

void Label::SetAlignment(Platform::Alignment alignment) {
    alignment_ = alignment;
    // Alignment moves the glyphs without changing a measured size, so the caches stay valid and
    // only the vertices are redone.
    SetVerticesDirty();
}

void Label::SetWrapping(bool value) {
    wrapping_ = value;
    Changed();
    SetAllDirty();
}

void Label::SetOverflow(TextOverflow overflow) {
    overflow_ = overflow;
    // Preferred sizes ignore the overflow mode, and Fit applies it afresh on each call, so nothing
    // remembered needs dropping.
    SetVerticesDirty();
}

void Label::SetRichText(bool value) {
    richText_ = value;
    Changed();
    SetAllDirty();
}

const std::u32string& Label::Plain() const {
    if (!plainValid_) {
        // Most texts hold no tag: decode them without a stripped copy.
        if (richText_ && MayHoldTags(text_)) {
            DecodeInto(FontMetric::StripTags(text_), plain_);
        } else {
            DecodeInto(text_, plain_);
        }
        plainValid_ = true;
    }
    return plain_;
}

float Label::EffectiveFontSize() const {
    if (!autoSize_) {
        return fontSize_;
    }
    const Rect rect = LocalRect();
    const std::u32string& plain = Plain();
    auto& lines = measuring_;
    // Only whole sizes are tried, from the top down. For "Hi" in a rect 100 wide and 24 high, 21
    // needs a height of 25.2 and fails, and 20 needs 24 and fits. The check against 0 ends the
    // search when the minimum is zero or negative.
    for (float size = std::floor(fontSizeMax_); size >= std::ceil(fontSizeMin_) && size > 0.0f; size -= 1.0f) {
        FontMetric::Lines(plain, size, wrapping_ ? rect.width : -1.0f, lines);
        bool fits = static_cast<float>(lines.size()) * size * FontMetric::LineHeight <= rect.height + Slack;
        for (const auto& line : lines) {
            fits = fits && FontMetric::Width(line, size) <= rect.width + Slack;
        }
        if (fits) {
            return size;
        }
    }
    // Returned unrounded, also when the range holds no whole number: 10.5 to 10.8 gives 10.5.
    return fontSizeMin_;
}

const std::vector<std::u32string>& Label::Fit(float size) const {
    const Rect rect = LocalRect();
    auto& lines = fitted_;
    FontMetric::Lines(Plain(), size, wrapping_ ? rect.width : -1.0f, lines);
    if (overflow_ == TextOverflow::Overflow) {
        return lines;
    }
    // Whole lines that fit: a height of 30 at size 10 holds floor(30 / 12) = 2. The slack keeps a
    // rect exactly some lines high from losing one to rounding.
    const auto room = static_cast<size_t>(std::max(0.0f, std::floor(rect.height / (size * FontMetric::LineHeight) + Slack)));
    const bool cutLines = lines.size() > room;
    if (cutLines) {
        lines.resize(room);
    }
    const auto cutToWidth = [&](std::u32string& line, bool withEllipsis) {
        const float ellipsis = withEllipsis ? FontMetric::Advance(EllipsisGlyph, size) : 0.0f;
        if (!withEllipsis && FontMetric::Width(line, size) <= rect.width + Slack) {
            return;
        }
        // Makes room for the ellipsis before adding it. At size 10 in a width of 25, "abcdef"
        // shrinks to "abcd", as 20 + 5 fits, and shows as "abcd…". In a very narrow rect the
        // ellipsis stands alone.
        while (!line.empty() && FontMetric::Width(line, size) + ellipsis > rect.width + Slack) {
            line.pop_back();
        }
        if (withEllipsis) {
            // Trims spaces so that the ellipsis follows a word directly.
            while (!line.empty() && IsSpace(line.back())) {
                line.pop_back();
            }
            line.push_back(EllipsisGlyph);
        }
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool tooWide = FontMetric::Width(lines[i], size) > rect.width + Slack;
        // The last line kept gets an ellipsis even if it fits the width, to show that lines below
        // it were cut. With room for no line the list is empty and no ellipsis appears.
        const bool lastOfCut = cutLines && i + 1 == lines.size();
        if (overflow_ == TextOverflow::Ellipsis && (tooWide || lastOfCut)) {
            cutToWidth(lines[i], true);
        } else if (tooWide) {
            cutToWidth(lines[i], false);
        }
    }
    return lines;
}

// Encodes the decoded glyphs again, so undecodable bytes come out as U+FFFD rather than as they
// were in the text.
std::vector<std::string> Label::ShownLines() const {
    std::vector<std::string> out;
    for (const auto& line : Fit(EffectiveFontSize())) {
        out.push_back(Encode(line));
    }
    return out;
}

std::string Label::ShownText() const {
    std::string out;
    const auto lines = ShownLines();
    for (size_t i = 0; i < lines.size(); ++i) {
        out += (i == 0 ? "" : "\n") + lines[i];
    }
    return out;
}

Vector2 Label::PreferredSizeFor(std::string_view text, float width) const {
    // With auto-size on, this is the size fitted to the label's own text and rect, not to the text
    // passed in.
    const float size = EffectiveFontSize();
    const auto lines = FontMetric::Lines(Decode(richText_ ? FontMetric::StripTags(text) : std::string(text)), size,
                                         wrapping_ ? width : -1.0f);
    float widest = 0.0f;
    for (const auto& line : lines) {
        widest = std::max(widest, FontMetric::Width(line, size));
    }
    return {widest, static_cast<float>(lines.size()) * size * FontMetric::LineHeight};
}

float Label::PreferredSize(Axis axis) const {
    // Must come before the scratch list is used below, because auto-sizing fills that same list.
    const float size = EffectiveFontSize();
    const float width = axis == Axis::Horizontal || !wrapping_ ? -1.0f : LocalRect().width;
    Measured& memo = measured_[axis == Axis::Horizontal ? 0 : 1];
    // A resized rect does not call Changed, so the remembered value counts only if both the font
    // size and the wrap width still match. The horizontal axis uses -1 as its width and so
    // survives a change of the rect's width at the same font size.
    if (memo.Valid && memo.FontSize == size && memo.Width == width) {
        return memo.Size;
    }
    auto& lines = measuring_;
    FontMetric::Lines(Plain(), size, width, lines);
    float result = static_cast<float>(lines.size()) * size * FontMetric::LineHeight;
    if (axis == Axis::Horizontal) {
        result = 0.0f;
        for (const auto& line : lines) {
            result = std::max(result, FontMetric::Width(line, size));
        }
    }
    memo = {true, size, width, result};
    return result;
}

void Label::OnPopulateMesh(VertexBuffer& buffer) const {
    const float size = EffectiveFontSize();
    const auto& lines = Fit(size);
    const Rect rect = LocalRect();
    const float lineHeight = size * FontMetric::LineHeight;
    const float blockHeight = static_cast<float>(lines.size()) * lineHeight;
    // Works down from the rect's upper edge. In a height of 100, two lines of 12 leave 76 free, so
    // middle alignment starts 38 below the edge. A block taller than the rect makes the free space
    // negative, and the text then sticks out evenly above and below.
    const float top = rect.YMax() - (rect.height - blockHeight) * VerticalFraction(alignment_);
    const Color32 color = Color32::From(color_);
    for (size_t i = 0; i < lines.size(); ++i) {
        float x = rect.XMin() + (rect.width - FontMetric::Width(lines[i], size)) * HorizontalFraction(alignment_);
        const float lineTop = top - static_cast<float>(i) * lineHeight;
        for (char32_t cp : lines[i]) {
            const float advance = FontMetric::Advance(cp, size);
            // A space still moves x on, so the following glyphs keep their places.
            if (!IsSpace(cp)) {
                buffer.AddQuad({x, lineTop - lineHeight, advance, lineHeight}, {0.0f, 0.0f, 1.0f, 1.0f}, color);
            }
            x += advance;
        }
    }
}

void Label::DumpValues(DumpedValues& values) const {
    values.emplace_back("text", text_);
    values.emplace_back("fontSize", Ember::Format("{0}", EffectiveFontSize()));
    if (!fontName_.empty()) values.emplace_back("font", fontName_);
    if (overflow_ != TextOverflow::Overflow) {
        values.emplace_back("shown", ShownText());
    }
    // The world rect the glyphs cover, which a test holds against other texts: the rect of a
    // label is often wider than its text.
    VertexBuffer glyphs;
    // Builds the mesh anew into a local buffer, so the reported rect follows the current text and
    // size rather than an earlier drawing.
    OnPopulateMesh(glyphs);
    const auto rect = Node() != nullptr ? RectTransform::Of(*Node()) : nullptr;
    if (rect && glyphs.Count() > 0) {
        rect->GetWorldCorners();  // lays the chain out first
        const Transform& transform = Node()->GetTransform();
        // Starts from a real vertex instead of zero, which would stretch the box to the origin.
        Vector3 low = transform.TransformPoint(glyphs.Vertices().front().Position);
        Vector3 high = low;
        for (const UIVertex& vertex : glyphs.Vertices()) {
            const Vector3 at = transform.TransformPoint(vertex.Position);
            low = {std::min(low.x, at.x), std::min(low.y, at.y), 0.0f};
            high = {std::max(high.x, at.x), std::max(high.y, at.y), 0.0f};
        }
        // Written as x, y, width and height: corners (10, 20) and (40, 32) give "10,20,30,12". A
        // label whose glyphs are all spaces has no such entry.
        values.emplace_back("ink",
                            Ember::Format("{0},{1},{2},{3}", low.x, low.y, high.x - low.x, high.y - low.y));
    }
    Graphic::DumpValues(values);
}

// With rich text off, Plain decodes the text as it stands, so "<b>" is shown and measured as three
// glyphs.
PlainLabel::PlainLabel() { SetRichText(false); }
PlainLabel::~PlainLabel() = default;

}  // namespace Platform
