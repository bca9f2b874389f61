/*
 * Turns colours and identifiers into display text, and searches, empties and names parts of the
 * scene tree. The text functions build a new string in one pass over their input. The transform
 * functions go through the scene node behind a transform: the search recurses downwards, while the
 * hierarchy functions climb parent links and then reverse what they collected.
 */
#include "client/util/ValueExtensions.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/Format.h"
#include "base/Utf8.h"
#include "config/UnicodeLetters.h"
#include "platform/Engine.h"
#include "platform/IEngine.h"
#include "platform/SceneNode.h"

namespace Client {

namespace {

// Maps a colour channel to 0..255; 0.5 becomes 127.5 and rounds to 128. NaN is answered first
// because converting it to an integer is undefined. The first clamp also brings infinities into a
// small range before rounding.
int32_t Channel(float value) {
    const float scaled = value * 255.0f;
    if (std::isnan(scaled)) {
        return 0;
    }
    // nearbyint rounds halves to even in the default rounding mode.
    const float rounded = std::nearbyint(std::clamp(scaled, -1.0f, 256.0f));
    return static_cast<int32_t>(std::clamp(rounded, 0.0f, 255.0f));
}

bool AsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool AsciiLower(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

std::string ColorExtensions::Hex(Platform::Color color) {
    return Ember::Format("{0:X2}{1:X2}{2:X2}", Channel(color.r), Channel(color.g), Channel(color.b));
}

// Looks at both neighbours, so a run of capitals stays together until its last one starts a new
// word: "GetHTTPCode" becomes " Get HTTP Code". The leading blank is there because a capital at
// index 0 also counts when a small letter follows.
std::string StringExtensions::SplitCapitals(std::string_view source) {
    std::string out;
    out.reserve(source.size() + source.size() / 2);
    for (size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        const bool afterSmall = i > 0 && AsciiLower(source[i - 1]);
        const bool beforeSmall = i + 1 < source.size() && AsciiLower(source[i + 1]);
        if (AsciiUpper(c) && (afterSmall || beforeSmall)) {
            out += ' ';
        }
        out += c;
    }
    return out;
}

std::string StringExtensions::Nicify(std::string_view input) {
    std::string out;
    out.reserve(input.size() + input.size() / 2);
    size_t i = 0;
    while (i < input.size()) {
        char32_t cp = 0;
        size_t length = 1;
        const bool decoded = Ember::DecodeUtf8(input, i, cp, length);
        // Neighbours play no part here, unlike in SplitCapitals: "GetHTTP" becomes "Get H T T P".
        // Bytes that do not decode are copied without a blank.
        if (decoded && i > 0 && Config::Detail::IsUnicodeUpperCase(cp)) {
            out += ' ';
        }
        out.append(input.substr(i, length));
        i += length;
    }
    return out;
}

Platform::Transform* TransformExtensions::FindChildRecursively(const Platform::Transform* go, std::string_view name,
                                                               int32_t maxDepth) {
    // Each level of recursion passes maxDepth - 1, so a maxDepth of 1 looks at direct children and
    // 0 finds nothing.
    if (go == nullptr || go->Node().IsDestroyed() || maxDepth < 1) {
        return nullptr;
    }
    for (const auto& child : go->Node().Children()) {
        if (child->Name() == name) {
            return &child->GetTransform();
        }
        // A child's whole subtree is searched before its next sibling, so a deep match under the
        // first child wins over a direct child further on.
        if (auto* found = FindChildRecursively(&child->GetTransform(), name, maxDepth - 1)) {
            return found;
        }
    }
    return nullptr;
}

void TransformExtensions::DestroyChildren(Platform::Transform& transform) {
    auto engine = Platform::Engine::Current();
    // The engine may take children out of the list when it destroys them: walk a copy.
    std::vector<Platform::NodeHandle> children;
    for (const auto& child : transform.Node().Children()) {
        children.push_back(child->Handle());
    }
    for (const auto& child : children) {
        // The handle is resolved right before the destroy, so a child that has gone since the copy
        // was made is skipped.
        if (auto* node = child.Get()) {
            engine->Destroy(*node);
        }
    }
}

std::vector<std::string> TransformExtensions::GetHierarchyList(const Platform::Transform* transform,
                                                               const Platform::Transform* stopAt) {
    std::vector<std::string> names;
    // stopAt itself is left out. If it is not among the ancestors the walk runs up to the root,
    // and a null transform, or one equal to stopAt, gives an empty list.
    for (const auto* current = transform; current != nullptr && current != stopAt; current = current->Parent()) {
        names.push_back(current->Node().Name());
    }
    std::reverse(names.begin(), names.end());
    return names;
}

std::string TransformExtensions::GetHierarchy(const Platform::Transform* transform, const Platform::Transform* stopAt) {
    std::string path;
    // A flag rather than a test for an empty path, so an unnamed first node still counts as a
    // step: "" and "B" give "/B".
    bool first = true;
    for (const auto& name : GetHierarchyList(transform, stopAt)) {
        if (!first) {
            path += '/';
        }
        first = false;
        path += name;
    }
    return path;
}

}  // namespace Client
