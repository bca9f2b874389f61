/*
 * Renders a state-hash report as readable text by overriding the encoder calls and appending to
 * one public vector in call order. The overrides go through a single private line writer that adds
 * the current indent, and a nesting helper deepens that indent while a record or callback writes
 * back through the same encoder. Scalars carry a type tag, so a member that goes from int to long
 * changes the trace even if its number does not. Several collections are reduced to their kind, so
 * a trace pins their presence and place but not their contents. Nothing here clears the lines, so
 * a fresh trace needs a fresh encoder.
 */
#pragma once
// An encoder that writes each call of a state-hash report as one text line, so a test can pin
// which members a section reports, in which order and with which values. Records, objects and
// list items are written under their key, two spaces deeper.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/serialization/IEncodable.h"
#include "records/serialization/IEncoder.h"

namespace TestSupport {

class TraceEncoder final : public ET::Shared::Logic::Utils::Serialization::IEncoder {
    using IEncodable = ET::Shared::Logic::Utils::Serialization::IEncodable;
    using OptionalText = ET::Shared::Logic::Utils::Serialization::OptionalText;
    using EncodeCallbackRef = ET::Shared::Logic::Utils::Serialization::EncodeCallbackRef;
    using ValueCallbackRef = ET::Shared::Logic::Utils::Serialization::ValueCallbackRef;
    template <class T>
    using Sequence = ET::Shared::Logic::Utils::Serialization::EncoderSequence<T>;
    template <class T>
    using Pair = ET::Shared::Logic::Utils::Serialization::EncoderPair<T>;

public:
    // How a string value reads: `key string text` (`key string null`), or `key "text"` (`key null`).
    enum class Strings { Tagged, Quoted };

    // Tagged is the default. Only Quoted tells the text `null` from a missing value, because
    // Tagged writes `string null` for both.
    explicit TraceEncoder(Strings strings = Strings::Tagged) : strings_(strings) {}

    using IEncoder::Encode;
    using IEncoder::EncodeDictionary;
    using IEncoder::EncodeDictionaryList;
    using IEncoder::EncodeList;

    void Encode(std::string_view key, bool value) override { Line(key, value ? "bool true" : "bool false"); }
    void Encode(std::string_view key, int32_t value) override { Line(key, "int " + std::to_string(value)); }
    void Encode(std::string_view key, int64_t value) override { Line(key, "long " + std::to_string(value)); }
    // std::to_string prints six decimals, so 0.5 reads `float 0.500000`, and values that differ
    // only beyond the sixth decimal read alike.
    void Encode(std::string_view key, float value) override { Line(key, "float " + std::to_string(value)); }
    void Encode(std::string_view key, OptionalText value) override {
        if (strings_ == Strings::Quoted) {
            Line(key, value ? "\"" + std::string(*value) + "\"" : "null");
        } else {
            Line(key, value ? "string " + std::string(*value) : "string null");
        }
    }
    // A null record leaves just its `record` line with nothing beneath it, the same trace as a
    // record that reports no members.
    void Encode(std::string_view key, const IEncodable* value) override {
        Line(key, "record");
        Nested([&] {
            if (value != nullptr) {
                value->Serialize(*this);
            }
        });
    }
    // The body runs before this call returns and gets this same encoder, so whatever it reports
    // lands directly under the key.
    void Encode(std::string_view key, EncodeCallbackRef body) override {
        Line(key, "object");
        Nested([&] { body(*this); });
    }
    // Only the kind is written; the items are not read, so a test cannot pin them through this
    // trace.
    void EncodeList(std::string_view key, Sequence<int32_t>) override { Line(key, "ints"); }
    void EncodeList(std::string_view key, Sequence<OptionalText> values) override {
        // All items share the key's line: a list of `a` and a missing value reads `key strings a
        // null`, and an empty list reads `key strings`. This form ignores the Quoted choice.
        std::string text = "strings";
        values.ForEach([&](const OptionalText& v) { text += " " + std::string(v.value_or("null")); });
        Line(key, text);
    }
    // Each item a "-" line followed by its members.
    void EncodeList(std::string_view key, Sequence<const IEncodable*> values) override {
        // Members stand at the same depth as their `-`, since there is no second nesting per item.
        // Unlike a single record, an item must not be null.
        Line(key, "records");
        Nested([&] {
            values.ForEach([&](const IEncodable* v) {
                Line("-", "");
                v->Serialize(*this);
            });
        });
    }
    void EncodeDictionary(std::string_view key, Sequence<Pair<int32_t>>) override {
        Line(key, "dictionary of int");
    }
    void EncodeDictionary(std::string_view key, Sequence<Pair<int64_t>>) override {
        Line(key, "dictionary of long");
    }
    void EncodeDictionary(std::string_view key, Sequence<Pair<OptionalText>>) override {
        Line(key, "dictionary of string");
    }
    void EncodeDictionary(std::string_view key, Sequence<Pair<bool>> pairs) override {
        Line(key, "dictionary of bool");
        Nested([&] {
            pairs.ForEach([&](const Pair<bool>& pair) { Line(pair.Key, pair.Value ? "true" : "false"); });
        });
    }
    // Each entry its key on a line, its members two spaces deeper.
    void EncodeDictionary(std::string_view key, Sequence<Pair<const IEncodable*>> pairs) override {
        // The second nesting puts members under their own entry: for a top-level dictionary the
        // entry key has two spaces and its members four.
        Line(key, "dictionary of record");
        Nested([&] {
            pairs.ForEach([&](const Pair<const IEncodable*>& pair) {
                Line(pair.Key, "");
                Nested([&] { pair.Value->Serialize(*this); });
            });
        });
    }
    void EncodeDictionary(std::string_view key, Sequence<Pair<ValueCallbackRef>>) override {
        Line(key, "dictionary of values");
    }
    void EncodeDictionaryList(std::string_view key, Sequence<Pair<Sequence<int32_t>>>) override {
        Line(key, "dictionary of lists");
    }

    std::vector<std::string> lines;

private:
    // An empty text drops the separating space too, so a `-` or entry key line has no trailing
    // blank for expected lines to match.
    void Line(std::string_view key, const std::string& what) {
        lines.push_back(indent_ + std::string(key) + (what.empty() ? "" : " " + what));
    }
    // Removes just the two spaces it added, so nested calls stack: three levels deep gives six
    // spaces, and each return takes two away.
    template <class F>
    void Nested(F&& f) {
        indent_ += "  ";
        std::forward<F>(f)();
        indent_.resize(indent_.size() - 2);
    }

    Strings strings_;
    std::string indent_;
};

}  // namespace TestSupport
