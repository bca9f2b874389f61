/*
 * Turns parsed JSON documents into node templates, scenes and assets, and later fills the
 * components of a copy from the members a template stored. Templates and scenes take two passes:
 * NodeReader::Read builds the tree and sets component members aside as raw JSON, then Check reads
 * them into throwaway components, so a bad value or reference fails at load. ReadStoredMembers
 * repeats those reads on live components, with node and component paths resolved inside the copy.
 * Resources loaded by Check stay in a table shared by the document's stored components, so a copy
 * does not go to the store. Assets are read directly, in one pass.
 */
#include "platform/resources/TemplateReader.h"

#include <boost/json.hpp>

#include <algorithm>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "platform/resources/ResourceStore.h"

namespace Platform {
namespace {

// "root node", or "node" with its path.
struct NodePlace : ReadContext::Place {
    // The place keeps views of path, so the caller's string has to outlive this object.
    NodePlace(ReadContext& context, const std::string& path)
        : Place(context, path.empty() ? "root node" : "node", path, !path.empty()) {}
};

// The node a path names below a base, by name in child order (the first match wins); the
// base itself for "". Null when there is none.
template <typename Node, typename Children>
const Node* Resolve(const Node* base, const Children& top, std::string_view path) {
    // Base is returned unexamined, so a null base comes back as null.
    if (path.empty()) {
        return base;
    }
    const Children* children = &top;
    const Node* node = nullptr;
    while (true) {
        // For "Panel/Icon" the first round takes "Panel" and leaves "Icon", which the second round
        // returns. There is no backtracking: if two siblings are named "Panel" and only the second
        // has an "Icon", the result is null. "Panel/" ends in a search for a child with an empty
        // name, which Read refuses to create.
        const auto slash = path.find('/');
        const auto name = path.substr(0, slash);
        node = nullptr;
        for (const auto& child : *children) {
            if (child->Name() == name) {
                node = &*child;
                break;
            }
        }
        if (!node || slash == std::string_view::npos) {
            return node;
        }
        path.remove_prefix(slash + 1);
        children = &node->Children();
    }
}

// A template node as Resolve walks it, with the range of its throwaway components.
struct TemplateView {
    const NodeTemplate* node;
    const std::string& Name() const { return node->Name; }
    const std::vector<TemplateView>& Children() const { return children; }
    std::vector<TemplateView> children;
    // Indexes into CheckContext's stored and throwaways. A root with two stored components and a
    // child with one give the root first 0, count 2 and the child first 2, count 1.
    size_t first = 0;
    size_t count = 0;
    // Acts as a pointer to itself, so Resolve can use child->Name() and &*child both on these
    // by-value children and on the unique_ptr children of a SceneNode.
    const TemplateView* operator->() const { return this; }
    const TemplateView& operator*() const { return *this; }
};

// Resource references go to the store; what they name is kept in table.
class StoreContext : public ReadContext {
public:
    StoreContext(const std::string& file, ResourceStore& store, ResourceTable& table)
        : ReadContext(file), store_(store), table_(table) {}

    NodeHandle FindNode(std::string_view) override { Fail("node references belong in templates"); }
    std::shared_ptr<Component> FindComponent(std::string_view, const ValueType&) override {
        Fail("component references belong in templates");
    }
    std::shared_ptr<const Resource> FindResource(std::string_view path) override {
        // A path named several times in one document is loaded once. Entries are added only after
        // a successful load, so a path found here has a resource.
        if (const auto it = table_.find(path); it != table_.end()) {
            return it->second;
        }
        try {
            ResourceStore::CheckPath(path);
        } catch (const Ember::ArgumentException& e) {
            // Raised again through Fail, so the message names the file and the member that holds
            // the bad path.
            Fail(e.what());
        }
        auto resource = store_.Load(path);
        if (!resource) {
            Fail(Ember::Format("no resource is stored at \"{0}\"", path));
        }
        table_.emplace(std::string(path), resource);
        return resource;
    }

private:
    ResourceStore& store_;
    ResourceTable& table_;
};

// Checks a template's stored members against the template itself, with throwaway components.
class CheckContext : public StoreContext {
public:
    CheckContext(const std::string& file, ResourceStore& store, ResourceTable& table, const NodeTemplate& base,
                 bool scene)
        : StoreContext(file, store, table), view_(ViewOf(base)), scene_(scene) {
        // Every throwaway is made before any member is read, in tree order.
        throwaways.reserve(stored.size());
        // A member may refer to a component on a later node, so the whole set has to exist before
        // the first read.
        for (const auto* component : stored) {
            throwaways.push_back(component->Type->MakeComponent());
        }
    }

    // The stored components in tree order (declared first: the view is built with it), and
    // a throwaway for each.
    std::vector<const StoredComponent*> stored;
    std::vector<std::shared_ptr<Component>> throwaways;

    NodeHandle FindNode(std::string_view path) override {
        // No scene node exists yet, so just the path is tested; the empty handle lands in a
        // throwaway.
        Find(path);
        return {};
    }
    std::shared_ptr<Component> FindComponent(std::string_view path, const ValueType& type) override {
        // Not null: Find fails rather than return without a node.
        const auto* node = Find(path);
        for (size_t i = node->first; i < node->first + node->count; ++i) {
            if (type.AcceptsComponent(*throwaways[i])) {
                return throwaways[i];
            }
        }
        Fail(Ember::Format("node \"{0}\" has no {1}", path, type.Name));
    }

private:
    TemplateView ViewOf(const NodeTemplate& node) {
        TemplateView view{&node, {}, stored.size(), 0};
        for (const auto& component : node.Components) {
            if (component.Stored) {
                stored.push_back(component.Stored.get());
            }
        }
        // Counted before the children are visited, as they append to the same list; this keeps a
        // node's own components in one unbroken range.
        view.count = stored.size() - view.first;
        view.children.reserve(node.Children.size());
        for (const auto& child : node.Children) {
            view.children.push_back(ViewOf(child));
        }
        return view;
    }

    const TemplateView* Find(std::string_view path) {
        // A scene's base merely holds the roots and is no node of the file, so "" names nothing
        // there, while in a template it names the root. Scene paths therefore start with a root's
        // name, template paths with a child of the root.
        const auto* found = scene_ && path.empty() ? nullptr : Resolve(&view_, view_.children, path);
        if (!found) {
            Fail(Ember::Format("no node is at \"{0}\"", path));
        }
        return found;
    }

    TemplateView view_;
    bool scene_;
};

// Reads the nodes of one document.
class NodeReader {
public:
    NodeReader(const std::string& file, ResourceStore& store)
        : file_(file), store_(store), table_(std::make_shared<ResourceTable>()), context_(file, store, *table_) {}

    // Consumes json: component member values are moved out of it. The path is empty for a
    // template's root and serves failure messages here and, as NodePath, in later reads.
    void Read(boost::json::value& json, NodeTemplate& node, const std::string& path, bool nameRequired) {
        NodePlace place(context_, path);
        auto* object = json.if_object();
        if (!object) {
            context_.Fail("expected a node object");
        }
        if (nameRequired && !object->contains("name")) {
            context_.Fail("a node needs a \"name\"");
        }
        // Set aside so that the node's own members are read first, wherever the key stands in the
        // object.
        boost::json::value* children = nullptr;
        for (auto& [jsonKey, value] : *object) {
            const std::string_view key(jsonKey);
            if (key == "name") {
                Value(value, node.Name, key);
                // Resolve splits paths at "/", so a node named "A/B" could not be reached: the
                // search would look for "B" below "A".
                if (node.Name.empty() || node.Name.find('/') != std::string::npos) {
                    context_.Fail("a node's name is not empty and holds no \"/\"");
                }
            } else if (key == "components") {
                ReadComponents(value, node, path);
            } else if (key == "children") {
                children = &value;
            } else if (key == "position") {
                Value(value, node.LocalPosition, key);
            } else if (key == "active") {
                Value(value, node.Active, key);
            } else if (key == "layer") {
                Value(value, node.Layer, key);
            } else if (key == "rotation") {
                // The file gives three Euler angles, while the template stores the quaternion made
                // from them.
                Vector3 euler;
                Value(value, euler, key);
                node.LocalRotation = Quaternion::Euler(euler);
            } else if (key == "scale") {
                Value(value, node.LocalScale, key);
            } else {
                context_.Fail(Ember::Format("a node has no member \"{0}\"", key));
            }
        }
        if (children) {
            if (!children->is_array()) {
                context_.Fail("expected a list of \"children\"");
            }
            // Room for the full count saves moving subtrees already read. The reference added
            // stays valid during the recursive Read, which grows added's own Children and not this
            // list.
            node.Children.reserve(node.Children.size() + children->as_array().size());
            for (auto& child : children->as_array()) {
                auto& added = node.Children.emplace_back();
                // The name is looked at before Read so that the child's place is known if it
                // fails: "Icon" below "Panel" becomes "Panel/Icon", and below the root just
                // "Icon". "?" stands in when there is no text name.
                const auto* childObject = child.if_object();
                const auto* childName = childObject ? childObject->if_contains("name") : nullptr;
                const auto name =
                    childName && childName->is_string() ? std::string(childName->as_string()) : std::string("?");
                Read(child, added, path.empty() ? name : path + "/" + name, true);
            }
        }
    }

    // Every stored member once, into throwaway components, against the whole tree (whose
    // nodes have their final addresses only now).
    void Check(const NodeTemplate& base, bool scene) {
        // Has its own stack of places, separate from context_, so failures from here on go through
        // check to point at the right node.
        CheckContext check(file_, store_, *table_, base, scene);
        for (size_t i = 0; i < check.stored.size(); ++i) {
            const StoredComponent* stored = check.stored[i];
            NodePlace place(check, stored->NodePath);
            ReadContext::Place type(check, stored->Type->Name);
            // Member addresses are computed by casting this void* back to the concrete type, so it
            // has to come from ComponentOwner; a Component pointer passed as void* could be off
            // where the base is not at offset zero.
            void* owner = stored->Type->ComponentOwner(*check.throwaways[i]);
            for (const auto& [member, value] : stored->Values) {
                ReadContext::Place at(check, "member", member->JsonName);
                // The value is read as const and stays in Values, ready for the later reads into
                // copies.
                ReadValue(*member->Type, member->Address(owner), value, check);
            }
            try {
                // ReadValue sees one slot and not its owner, so the component's AfterRead is
                // called here, once its stored values are in. A FormatException gains the file and
                // place; other exceptions pass through unchanged.
                stored->Type->Members->AfterRead(owner);
            } catch (const Ember::FormatException& e) {
                check.Fail(e.what());
            }
        }
    }

    ReadContext& Context() { return context_; }

private:
    template <typename T>
    void Value(const boost::json::value& json, T& out, std::string_view key) {
        ReadContext::Place place(context_, "member", key);
        ReadValue(ValueTypeOf<T>(), &out, json, context_);
    }

    void ReadComponents(boost::json::value& json, NodeTemplate& node, const std::string& path) {
        if (!json.is_array()) {
            context_.Fail("expected a list of \"components\"");
        }
        for (auto& entry : json.as_array()) {
            auto* object = entry.if_object();
            const auto* typeName = object ? object->if_contains("type") : nullptr;
            if (!typeName || !typeName->is_string()) {
                context_.Fail("a component is an object with its \"type\"");
            }
            const auto* type = ResourceTypes::Find(typeName->as_string());
            // An asset type is found by name too, but has no MakeComponent and is refused like an
            // unknown one. Component types must be registered before a document that uses them is
            // read.
            if (!type || !type->MakeComponent) {
                context_.Fail(Ember::Format("unknown component type \"{0}\"", std::string_view(typeName->as_string())));
            }
            auto stored = std::make_shared<StoredComponent>();
            stored->Type = type;
            // The table is still being filled: Check later loads the referenced resources into
            // this same object, so the component sees them without being touched again.
            stored->Resources = table_;
            stored->File = file_;
            stored->NodePath = path;
            for (auto& [key, value] : *object) {
                if (key == "type") {
                    continue;
                }
                // "members" may be left out; Values then stays empty and the component keeps its
                // constructed values.
                if (key != "members" || !value.is_object()) {
                    context_.Fail(Ember::Format("a {0} component holds \"type\" and a \"members\" object", type->Name));
                }
                stored->Values.reserve(value.as_object().size());
                for (auto& [name, memberValue] : value.as_object()) {
                    // Just the name is checked now. The value's kind and its references wait for
                    // Check, because a path may name a node not yet read.
                    const auto* member = type->Members->Find(name);
                    if (!member) {
                        ReadContext::Place place(context_, type->Name);
                        context_.Fail(Ember::Format("{0} has no member \"{1}\"", type->Name, std::string_view(name)));
                    }
                    stored->Values.emplace_back(member, std::move(memberValue));
                }
            }
            node.Components.emplace_back(std::shared_ptr<const StoredComponent>(stored));
        }
    }

    std::string file_;
    ResourceStore& store_;
    // Declared before context_, which is built with a reference to the table.
    std::shared_ptr<ResourceTable> table_;
    StoreContext context_;
};

// Strict about unknown keys, so a misspelt one is reported instead of ignored: a scene that says
// "root" fails, since it takes "roots".
void OnlyMembers(const boost::json::object& document, std::initializer_list<std::string_view> allowed,
                 ReadContext& context) {
    for (const auto& [key, value] : document) {
        if (std::find(allowed.begin(), allowed.end(), std::string_view(key)) == allowed.end()) {
            context.Fail(Ember::Format("the document has no member \"{0}\"", std::string_view(key)));
        }
    }
}

// Finds nodes and components of the copy; resources come from the template's table.
class CopyContext : public ReadContext {
public:
    CopyContext(const StoredComponent& stored, SceneNode* root, const std::vector<std::unique_ptr<SceneNode>>& top)
        : ReadContext(stored.File), stored_(stored), root_(root), top_(top) {}

    NodeHandle FindNode(std::string_view path) override { return Find(path).Handle(); }
    std::shared_ptr<Component> FindComponent(std::string_view path, const ValueType& type) override {
        for (const auto& component : Find(path).Components()) {
            // A component already marked destroyed is passed over, and a later fitting one on the
            // same node can be taken.
            if (!component->IsDestroyed() && type.AcceptsComponent(*component)) {
                return component;
            }
        }
        Fail(Ember::Format("node \"{0}\" has no {1}", path, type.Name));
    }
    std::shared_ptr<const Resource> FindResource(std::string_view path) override {
        // Check has read the same values through the store, so the paths they name are in the
        // table by the time a checked template is copied.
        if (stored_.Resources) {
            if (const auto it = stored_.Resources->find(path); it != stored_.Resources->end()) {
                return it->second;
            }
        }
        Fail(Ember::Format("no resource is stored at \"{0}\"", path));
    }

private:
    const SceneNode& Find(std::string_view path) {
        // With a null root_, "" fails, while longer paths still work because the search starts in
        // top_.
        const auto* node = Resolve(static_cast<const SceneNode*>(root_), top_, path);
        if (!node) {
            Fail(Ember::Format("no node is at \"{0}\"", path));
        }
        return *node;
    }

    const StoredComponent& stored_;
    SceneNode* root_;
    const std::vector<std::unique_ptr<SceneNode>>& top_;
};

}  // namespace

std::shared_ptr<NodeTemplate> ReadTemplate(boost::json::object&& document, std::string name, const std::string& file,
                                           ResourceStore& store) {
    NodeReader reader(file, store);
    OnlyMembers(document, {"type", "root"}, reader.Context());
    auto* root = document.if_contains("root");
    if (!root) {
        reader.Context().Fail("a template needs its \"root\" node");
    }
    auto result = std::make_shared<NodeTemplate>();
    result->Name = std::move(name);
    // The caller has already supplied a name, so the root may omit its own; a "name" in the file
    // replaces the caller's.
    reader.Read(*root, *result, "", false);
    reader.Check(*result, false);
    return result;
}

std::shared_ptr<NodeTemplate> ReadTemplate(const boost::json::object& document, std::string name,
                                           const std::string& file, ResourceStore& store) {
    // The other overload moves member values out of its document, so it gets a copy and the
    // caller's stays whole.
    boost::json::object copy(document);
    return ReadTemplate(std::move(copy), std::move(name), file, store);
}

std::shared_ptr<SceneAsset> ReadScene(boost::json::object&& document, const std::string& file, ResourceStore& store) {
    NodeReader reader(file, store);
    OnlyMembers(document, {"type", "roots"}, reader.Context());
    auto* roots = document.if_contains("roots");
    if (roots && !roots->is_array()) {
        reader.Context().Fail("expected a list of \"roots\"");
    }
    auto result = std::make_shared<SceneAsset>();
    // "roots" is optional: without it the scene is empty, and Check has nothing to read.
    if (roots) {
        result->Contents.Children.reserve(roots->as_array().size());
        for (auto& node : roots->as_array()) {
            auto& added = result->Contents.Children.emplace_back();
            const auto* object = node.if_object();
            const auto* name = object ? object->if_contains("name") : nullptr;
            reader.Read(node, added, name && name->is_string() ? std::string(name->as_string()) : "?", true);
        }
    }
    reader.Check(result->Contents, true);
    return result;
}

std::shared_ptr<SceneAsset> ReadScene(const boost::json::object& document, const std::string& file,
                                      ResourceStore& store) {
    boost::json::object copy(document);
    return ReadScene(std::move(copy), file, store);
}

std::shared_ptr<Resource> ReadAsset(const SerializedType& type, const boost::json::object& document,
                                    const std::string& file, ResourceStore& store) {
    // Lives for this call alone and just saves repeated loads; the asset's members hold their own
    // shared pointers. The type must be an asset type, since MakeAsset and AssetOwner are null for
    // component types.
    ResourceTable table;
    StoreContext context(file, store, table);
    OnlyMembers(document, {"type", "members"}, context);
    auto asset = type.MakeAsset();
    if (const auto* members = document.if_contains("members")) {
        ReadContext::Place place(context, type.Name);
        type.Members->ReadObject(type.AssetOwner(*asset), *members, context);
    } else {
        // ReadObject is not run without "members", yet AfterRead still has to see the asset, here
        // with its constructed values.
        try {
            type.Members->AfterRead(type.AssetOwner(*asset));
        } catch (const Ember::FormatException& e) {
            context.Fail(e.what());
        }
    }
    return asset;
}

void ReadStoredMembers(const std::vector<PendingMembers>& pending, SceneNode* root,
                       const std::vector<std::unique_ptr<SceneNode>>& top) {
    // The copy's nodes and components must exist before this loop, as a path may lead to a target
    // further down the list. A failure throws at once and leaves earlier targets filled.
    for (const auto& [target, stored] : pending) {
        CopyContext context(*stored, root, top);
        NodePlace place(context, stored->NodePath);
        ReadContext::Place type(context, stored->Type->Name);
        void* owner = stored->Type->ComponentOwner(*target);
        for (const auto& [member, value] : stored->Values) {
            ReadContext::Place at(context, "member", member->JsonName);
            ReadValue(*member->Type, member->Address(owner), value, context);
        }
        try {
            // Runs before later entries are read, so an AfterRead cannot count on the stored
            // members of components that come after it in pending.
            stored->Type->Members->AfterRead(owner);
        } catch (const Ember::FormatException& e) {
            context.Fail(e.what());
        }
    }
}

}  // namespace Platform
