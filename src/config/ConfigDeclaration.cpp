/*
 * Reads, writes and walks an object through its list of declared members, using function pointers
 * over an untyped owner. The constructor indexes the JSON names, ReadObject uses those indexes to
 * route each JSON entry to a member, and WriteObject and the Visit methods simply follow
 * declaration order. The owner must be the type the members were declared for, because their
 * functions cast the pointer back unchecked.
 */
#include "config/ConfigDeclaration.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/JsonText.h"

namespace Model::Configs {

namespace {

// Lower-cases ASCII letters and the Cyrillic capitals U+0400..U+042F (member names in the
// data may begin with a Cyrillic letter); other text is kept as it is.
std::string FoldCase(std::string_view s) {
    std::string folded;
    folded.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 'A' && c <= 'Z') {
            folded += static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xD0 && i + 1 < s.size()) {
            const auto next = static_cast<unsigned char>(s[i + 1]);
            // The second byte is consumed here, so each branch below must emit the complete
            // two-byte character. A lone 0xD0 at the end of the text goes to the last branch
            // unchanged.
            ++i;
            if (next >= 0x80 && next <= 0x8F) {  // U+0400..U+040F -> U+0450..U+045F
                folded += static_cast<char>(0xD1);
                folded += static_cast<char>(next + 0x10);
            } else if (next >= 0x90 && next <= 0x9F) {  // U+0410..U+041F -> U+0430..U+043F
                folded += static_cast<char>(0xD0);
                folded += static_cast<char>(next + 0x20);
            } else if (next >= 0xA0 && next <= 0xAF) {  // U+0420..U+042F -> U+0440..U+044F
                folded += static_cast<char>(0xD1);
                folded += static_cast<char>(next - 0x20);
            } else {
                folded += static_cast<char>(c);
                folded += static_cast<char>(next);
            }
        } else {
            folded += static_cast<char>(c);
        }
    }
    return folded;
}

}  // namespace

ConfigMemberList::ConfigMemberList(std::initializer_list<ConfigMember> members) : members_(members) {
    for (size_t i = 0; i < members_.size(); ++i) {
        if (!members_[i].InJson()) continue;
        // emplace keeps an existing entry, so among members sharing a name, exactly or after
        // folding, the first declared is the one found.
        exact_.emplace(std::string(members_[i].JsonName), i);
        folded_.emplace(FoldCase(members_[i].JsonName), i);
    }
    firstOfName_.resize(members_.size());
    for (size_t i = 0; i < members_.size(); ++i) {
        const auto it = members_[i].InJson() ? exact_.find(members_[i].JsonName) : exact_.end();
        // False for a later member repeating an earlier JSON name, which stops the shortcut in
        // ReadObject from choosing a member Find would not.
        firstOfName_[i] = it != exact_.end() && it->second == i;
    }
}

const ConfigMember* ConfigMemberList::Find(std::string_view jsonName) const {
    if (auto it = exact_.find(jsonName); it != exact_.end()) return &members_[it->second];
    // Folding builds a new string, so it is left until the exact lookup has failed.
    if (auto it = folded_.find(FoldCase(jsonName)); it != folded_.end()) return &members_[it->second];
    return nullptr;
}

void ConfigMemberList::ReadObject(void* owner, const boost::json::value& v,
                                  const ConfigCreationConverter& creation) const {
    if (!v.is_object()) Detail::Mismatch("an object", v);
    size_t next = 0;
    // Each entry is first compared with the member after the last one matched, which avoids
    // hashing when the JSON follows declaration order.
    for (const auto& entry : v.get_object()) {
        const std::string_view key = entry.key();
        const ConfigMember* member = next < members_.size() && firstOfName_[next] && members_[next].JsonName == key
                                         ? &members_[next]
                                         : Find(key);
        if (member == nullptr) continue;
        // Resumes from the member just filled, even after a jump: if Find returned index 5, index
        // 6 is tried next. An unknown key leaves the guess unchanged.
        next = static_cast<size_t>(member - members_.data()) + 1;
        try {
            member->Read(owner, entry.value(), creation);
        } catch (const Ember::FormatException& e) {
            // When a record nested in this one fails the same way, each level adds its own prefix,
            // so the message reads as a path from the outermost field inwards.
            throw Ember::FormatException(Ember::Format("field {0}: {1}", Ember::Excerpt(entry.key()), e.what()));
        }
    }
}

boost::json::value ConfigMemberList::WriteObject(const void* owner,
                                                 const IgnorePropertiesContractResolver& resolver) const {
    boost::json::object object;
    for (const auto& member : members_) {
        // Children members have no Write function, so they must be skipped before the call below.
        if (!member.InJson() || resolver.IsIgnored(member.JsonName)) continue;
        object[member.JsonName] = member.Write(owner, resolver);
    }
    return object;
}

void ConfigMemberList::VisitObject(const void* owner, const ConfigRowVisitor& visit) const {
    for (const auto& member : members_) {
        if (member.Visit != nullptr) member.Visit(owner, visit);
    }
}

void ConfigMemberList::VisitProperties(const void* owner, const ConfigRowVisitor& visit) const {
    for (const auto& member : members_) {
        // Together with VisitFields this covers the same members as VisitObject, each once, split
        // by IsPublicField. Members that cannot lead to rows have a null Visit.
        if (member.Visit != nullptr && !member.IsPublicField) member.Visit(owner, visit);
    }
}

void ConfigMemberList::VisitFields(const void* owner, const ConfigRowVisitor& visit) const {
    for (const auto& member : members_) {
        if (member.Visit != nullptr && member.IsPublicField) member.Visit(owner, visit);
    }
}

}  // namespace Model::Configs
