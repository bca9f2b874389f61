/*
 * Turns Unicode Devanagari text into the character codes of a legacy Hindi font. Convert settles
 * quotes and nukta letters first, then moves the signs that the font places elsewhere than Unicode
 * does, and last runs the table pairs over the result. The moves search for Unicode signs, so they
 * come before the table, which may replace those signs. The table comes from a JSON resource, read
 * on first use and then shared by later calls.
 */
#include "client/features/consent/UnicodeToKruti.h"

#include <boost/json.hpp>

#include <mutex>

#include "client/features/consent/TextRtlConverter.h"
#include "client/features/consent/UserConsentSettings.h"

namespace Client::Consent {
namespace {

constexpr char16_t Nukta = u'\u093C';
constexpr char16_t VowelSignI = u'\u093F';
constexpr char16_t Virama = u'\u094D';
constexpr char16_t Ra = u'\u0930';
constexpr std::u16string_view VowelSigns = u"ािीुूृेैोौं:ँॅ";

// Base letter and its single-character nukta form.
constexpr std::pair<char16_t, char16_t> NuktaLetters[] = {
    {u'\u0915', u'\u0958'}, {u'\u0916', u'\u0959'}, {u'\u0917', u'\u095A'}, {u'\u091C', u'\u095B'},
    {u'\u0921', u'\u095C'}, {u'\u0922', u'\u095D'}, {u'\u0928', u'\u0929'}, {u'\u092B', u'\u095E'},
    {u'\u092F', u'\u095F'}, {u'\u0930', u'\u0931'},
};

void ReplaceAll(std::u16string& text, std::u16string_view find, std::u16string_view replace) {
    // An empty pattern matches at every position, so the loop below would not end.
    if (find.empty()) return;
    size_t at = text.find(find);
    while (at != std::u16string::npos) {
        text.replace(at, find.size(), replace);
        at = text.find(find, at + replace.size());
    }
}

void AlternateQuotes(std::u16string& text, char16_t quote, char16_t opening, char16_t closing) {
    bool open = true;
    for (size_t at = text.find(quote); at != std::u16string::npos; at = text.find(quote, at + 1)) {
        text[at] = open ? opening : closing;
        open = !open;
    }
}

// "f" stands before the letter it is written after, and before the whole conjunct.
void MoveVowelSignI(std::u16string& text) {
    size_t at = text.find(VowelSignI);
    while (at != std::u16string::npos) {
        if (at == 0) {
            at = text.find(VowelSignI, 1);
            continue;
        }
        size_t f = at - 1;
        text[at] = text[f];
        text[f] = u'f';
        // Each round hops over one more letter joined by a virama: s, virama, t, sign is s,
        // virama, f, t after the swap above and f, s, virama, t after one round.
        while (f >= 2 && text[f - 1] == Virama) {
            // letter, virama, f -> f, letter, virama
            const char16_t letter = text[f - 2];
            text[f - 2] = u'f';
            text[f - 1] = letter;
            text[f] = Virama;
            f -= 2;
        }
        at = text.find(VowelSignI, at + 1);
    }
}

// The reph (Ra + virama) goes after the following letter and its vowel signs, as "Z".
void MoveReph(std::u16string& text) {
    // The padding gives a reph at the end of the text a following position to read; the resize
    // takes two units off again.
    text += u"  ";
    const std::u16string reph{Ra, Virama};
    size_t at = text.find(reph);
    while (at != std::u16string::npos && at > 0) {
        size_t last = at + 2;  // the following letter
        while (last + 1 < text.size() && VowelSigns.find(text[last + 1]) != std::u16string_view::npos) ++last;
        // The letter and its signs are last - at - 1 units. In k, Ra, virama, m the reph is at 1
        // and last is 3, so one unit moves and the text becomes k, m, Z.
        const std::u16string moved = text.substr(at + 2, last - at - 1);
        text.replace(at, 2 + moved.size(), moved + u"Z");
        at = text.find(reph);
    }
    text.resize(text.size() - 2);
}

std::vector<std::pair<std::u16string, std::u16string>> LoadTable() {
    std::vector<std::pair<std::u16string, std::u16string>> table;
    const boost::json::value document = ReadJsonResource(UnicodeToKruti::TableResource);
    for (const auto& pair : document.as_object().at("pairs").as_array()) {
        const auto& entry = pair.as_array();
        table.emplace_back(ToU16(entry.at(0).as_string()), ToU16(entry.at(1).as_string()));
    }
    return table;
}

}  // namespace

const std::vector<std::pair<std::u16string, std::u16string>>& UnicodeToKruti::Table() {
    static std::once_flag once;
    static std::vector<std::pair<std::u16string, std::u16string>> table;
    // If loading throws, the flag stays unset and the next call tries again.
    std::call_once(once, [] { table = LoadTable(); });
    return table;
}

std::u16string UnicodeToKruti::ReplaceFirstOccurrence(std::u16string text, std::u16string_view find,
                                                      std::u16string_view replace) {
    const size_t at = text.find(find);
    if (at != std::u16string::npos) text.replace(at, find.size(), replace);
    return text;
}

std::u16string UnicodeToKruti::Convert(std::u16string text) {
    AlternateQuotes(text, u'\'', u'^', u'*');
    AlternateQuotes(text, u'"', u'\u00DF', u'\u00DE');
    // Joins letter and nukta into one unit, because the moves below step over a letter as a single
    // unit.
    for (const auto& [base, single] : NuktaLetters) {
        ReplaceAll(text, std::u16string{base, Nukta}, std::u16string(1, single));
    }
    MoveVowelSignI(text);
    MoveReph(text);
    // Order matters, since each pair works on the output of the pairs before it. ReplaceAll
    // resumes after what it inserted, so matches formed at the seams need another pass: with "aa"
    // to "a", "aaaa" becomes "aa", then "a".
    for (const auto& [from, to] : Table()) {
        // A pair never contains its own pattern in its replacement (checked by a test), so
        // replacing until none is found ends.
        while (text.find(from) != std::u16string::npos) ReplaceAll(text, from, to);
    }
    return text;
}

std::string UnicodeToKruti::Convert(const std::string& text) { return FromU16(Convert(ToU16(text))); }

}  // namespace Client::Consent
