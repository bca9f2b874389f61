#include "config/ConfigDeclaration.h"

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Model::Configs {

namespace {

std::string FoldAsciiCase(std::string_view s) {
    std::string folded(s);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

}  // namespace

ConfigMemberList::ConfigMemberList(std::initializer_list<ConfigMember> members) : members_(members) {
    for (size_t i = 0; i < members_.size(); ++i) {
        if (!members_[i].InJson()) continue;
        exact_.emplace(std::string(members_[i].JsonName), i);
        folded_.emplace(FoldAsciiCase(members_[i].JsonName), i);
    }
}

const ConfigMember* ConfigMemberList::Find(std::string_view jsonName) const {
    if (auto it = exact_.find(std::string(jsonName)); it != exact_.end()) return &members_[it->second];
    if (auto it = folded_.find(FoldAsciiCase(jsonName)); it != folded_.end()) return &members_[it->second];
    return nullptr;
}

void ConfigMemberList::ReadObject(void* owner, const boost::json::value& v,
                                  const ConfigCreationConverter& creation) const {
    if (!v.is_object()) Detail::Mismatch("an object", v);
    for (const auto& entry : v.get_object()) {
        const ConfigMember* member = Find(entry.key());
        if (member == nullptr) continue;
        try {
            member->Read(owner, entry.value(), creation);
        } catch (const Ember::FormatException& e) {
            throw Ember::FormatException(Ember::Format("'{0}': {1}", std::string_view(entry.key()), e.what()));
        }
    }
}

boost::json::value ConfigMemberList::WriteObject(const void* owner,
                                                 const IgnorePropertiesContractResolver& resolver) const {
    boost::json::object object;
    for (const auto& member : members_) {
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

}  // namespace Model::Configs
