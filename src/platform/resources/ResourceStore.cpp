/*
 * Finds, reads and caches resources by path. Load answers from the cache first, then checks the
 * path, guards against a resource that refers to itself, and lets Read pick the file and build the
 * asset: text as it stands, JSON by its "type". Read passes the store on to the template, scene
 * and asset readers, so Load can be entered again while an outer load is still running; loading_
 * holds that chain. LoadAll only gathers paths and sends each through Load, so the same cache and
 * errors apply.
 */
#include "platform/resources/ResourceStore.h"

#include <boost/json.hpp>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>
#include <set>
#include <system_error>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/JsonText.h"
#include "platform/resources/Assets.h"
#include "platform/resources/ResourceTypes.h"
#include "platform/resources/TemplateReader.h"

namespace Platform {
namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// One sized read; a file that grew since its size was taken is still read to its end.
std::string ReadFile(const std::filesystem::path& file) {
    // Throws, so the code after a call to it is not reached.
    const auto fail = [&] {
        throw Ember::InvalidOperationException(Ember::Format("Resource file \"{0}\" cannot be read", file.string()));
    };
    const std::unique_ptr<std::FILE, CloseFile> in(std::fopen(file.c_str(), "rb"));
    if (!in) {
        fail();
    }
    // Reads go straight into the buffers here, so stdio's own buffer would only add a copy. It has
    // to be set before the first read.
    std::setvbuf(in.get(), nullptr, _IONBF, 0);
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    // Without a known size the text starts empty and the loop below reads the whole file in
    // blocks.
    std::string text(ec ? 0 : static_cast<size_t>(size), '\0');
    size_t used = std::fread(text.data(), 1, text.size(), in.get());
    char more[4096];
    // A full buffer doesn't prove the end was reached, so reading goes on until a read gives
    // nothing. A first read that came up short skips the loop.
    while (used == text.size()) {
        const size_t n = std::fread(more, 1, sizeof more, in.get());
        if (n == 0) {
            break;
        }
        text.append(more, n);
        used += n;
    }
    // A short read looks the same at the end of the file and after an error; only ferror tells
    // them apart.
    if (std::ferror(in.get())) {
        fail();
    }
    // If the file shrank from 10 bytes to 6 since it was measured, this cuts off the 4 zero bytes
    // left over.
    text.resize(used);
    return text;
}

bool IsFile(const std::filesystem::path& file) {
    std::error_code ec;
    // The error code form gives false for a missing file instead of throwing. A folder named
    // "x.json" doesn't count either.
    return std::filesystem::is_regular_file(file, ec);
}

// "<base>.json" or "<base>.txt", or an empty path when neither is there; both is an error.
std::filesystem::path StoredFile(const std::string& path, const std::filesystem::path& base) {
    std::filesystem::path jsonFile = base;
    // Appended rather than put in place of an extension, so "icon.v2" looks for "icon.v2.json" and
    // keeps its ".v2".
    jsonFile += ".json";
    std::filesystem::path textFile = base;
    textFile += ".txt";
    const bool isJson = IsFile(jsonFile);
    const bool isText = IsFile(textFile);
    if (isJson && isText) {
        throw Ember::FormatException(Ember::Format("Resource \"{0}\" is stored twice: \"{1}\" and \"{2}\"", path,
                                                   jsonFile.string(), textFile.string()));
    }
    return isJson ? jsonFile : isText ? textFile : std::filesystem::path();
}

// Named after the path's last part; a leading byte-order mark is dropped.
std::shared_ptr<const Resource> ReadTextAsset(const std::string& path, std::string text) {
    auto asset = std::make_shared<TextAsset>();
    const auto slash = path.rfind('/');
    asset->Name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.erase(0, 3);
    }
    asset->Text = std::move(text);
    return asset;
}

// The tree lives in one arena, so building it is cheap and dropping it costs nothing: the
// members a template keeps are moved out and hold the arena for as long as they live.
boost::json::value ParseDocument(std::string_view text, const std::string& fileName) {
    Ember::JsonReadOptions options;
    // A first block sized from the text: 1000 bytes of JSON reserve 3024. The arena takes further
    // blocks if that runs out.
    options.Storage = boost::json::make_shared_resource<boost::json::monotonic_resource>(2 * text.size() + 1024);
    try {
        return Ember::ParseJson(text, options);
    } catch (const Ember::FormatException& e) {
        throw Ember::FormatException(Ember::Format("Resource file \"{0}\" is not JSON: {1}", fileName, e.what()));
    }
}

}  // namespace

ResourceStore::ResourceStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

void ResourceStore::CheckPath(std::string_view path) {
    auto refuse = [&](std::string_view why) {
        throw Ember::ArgumentException(Ember::Format("Resource path \"{0}\" {1}", path, why), "path");
    };
    if (path.empty()) {
        refuse("is empty");
    }
    // A zero character would also end the name early when it reaches fopen as a C string.
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) {
        refuse("may join plain names with \"/\" only");
    }
    size_t start = 0;
    while (true) {
        const auto slash = path.find('/', start);
        const auto part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // "/ui" has its empty part at 0 and is called absolute; "ui//icon" and "ui/" have theirs
        // at 3 and get the other message.
        if (part.empty()) {
            refuse(start == 0 ? "is absolute" : "has an empty part");
        }
        if (part == "." || part == "..") {
            refuse("may not step out of the resources folder");
        }
        if (slash == std::string_view::npos) {
            return;
        }
        start = slash + 1;
    }
}

void ResourceStore::Add(std::string path, std::shared_ptr<const Resource> resource) {
    // Replaces an entry already cached; holders of the old resource keep it alive through their
    // own pointers.
    cache_[std::move(path)] = std::move(resource);
}

void ResourceStore::AddTextFolder(std::string prefix, std::filesystem::path folder) {
    CheckPath(prefix);
    textFolders_.emplace_back(std::move(prefix), std::move(folder));
}

std::optional<std::filesystem::path> ResourceStore::TextFolderFile(const std::string& path) const {
    for (const auto& [prefix, folder] : textFolders_) {
        // The slash test keeps the prefix "texts" from covering "texts2/a". For "texts/de/intro"
        // the rest is "de/intro". The first prefix that matches decides, in the order the folders
        // were added.
        if (path.size() > prefix.size() && path.starts_with(prefix) && path[prefix.size()] == '/') {
            return StoredFile(path, folder / path.substr(prefix.size() + 1));
        }
    }
    return std::nullopt;
}

std::shared_ptr<const Resource> ResourceStore::Load(std::string_view path) {
    if (const auto it = cache_.find(path); it != cache_.end()) {
        return it->second;
    }
    // Comes after the cache lookup because Add takes any path; only paths bound for the file
    // system must pass.
    CheckPath(path);
    std::string key(path);
    // If a refers to b and b back to a, the second load of a finds itself here and reports "a > b
    // > a" instead of recursing without end.
    if (std::find(loading_.begin(), loading_.end(), key) != loading_.end()) {
        std::string chain;
        for (const auto& p : loading_) {
            chain += p + " > ";
        }
        throw Ember::FormatException(
            Ember::Format("Resource \"{0}\" refers back to itself: {1}{0}", key, chain));
    }
    loading_.push_back(key);
    struct Pop {
        std::vector<std::string>& loading;
        // Runs when Read throws too, so a failed load doesn't make the next one look circular.
        // Nested loads have removed their own entries by then, so the last one is this key.
        ~Pop() { loading.pop_back(); }
    } pop{loading_};
    auto resource = Read(key);
    // A path with no file is not cached, so a file that appears later is found.
    if (resource) {
        cache_.emplace(std::move(key), resource);
    }
    return resource;
}

std::vector<std::shared_ptr<const Resource>> ResourceStore::LoadAll(std::string_view folder) {
    CheckPath(folder);
    const std::string prefix = std::string(folder) + "/";
    // Paths are gathered before anything is loaded, since Load adds to the cache being walked
    // here. The set merges a path that is both cached and on disk, and gives the order.
    std::set<std::string> paths;
    for (const auto& [path, resource] : cache_) {
        // For "ui", "ui/icon" is taken and "ui/hud/bar" is left out because of its second slash.
        if (path.size() > prefix.size() && path.starts_with(prefix) &&
            path.find('/', prefix.size()) == std::string::npos) {
            paths.insert(path);
        }
    }
    std::error_code error;
    const auto directory = folder_ / std::string(folder);
    if (std::filesystem::is_directory(directory, error)) {
        for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
            const auto extension = entry.path().extension();
            if (entry.is_regular_file() && (extension == ".json" || extension == ".txt")) {
                paths.insert(prefix + entry.path().stem().string());
            }
        }
    }
    std::vector<std::shared_ptr<const Resource>> resources;
    for (const auto& path : paths) {
        // Null when a null resource was added, or the file went away after the listing. An
        // exception from one bad file ends the whole call.
        if (auto resource = Load(path)) {
            resources.push_back(std::move(resource));
        }
    }
    return resources;
}

std::shared_ptr<const Resource> ResourceStore::Read(const std::string& path) {
    pathsLookedUp_.push_back(path);
    if (const auto textFolderFile = TextFolderFile(path)) {
        // A covered path stops here: the main folder is not searched for it as well.
        if (textFolderFile->empty()) {
            return nullptr;
        }
        filesRead_.push_back(*textFolderFile);
        return ReadTextAsset(path, ReadFile(*textFolderFile));
    }
    const auto file = StoredFile(path, folder_ / path);
    if (file.empty()) {
        return nullptr;
    }
    const bool isText = file.extension() == ".txt";
    const auto slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Noted before the read, so a file that can't be opened is listed too.
    filesRead_.push_back(file);
    std::string text = ReadFile(file);

    if (isText) {
        return ReadTextAsset(path, std::move(text));
    }

    const std::string fileName = file.string();
    boost::json::value json = ParseDocument(text, fileName);
    auto* document = json.if_object();
    const auto* typeName = document ? document->if_contains("type") : nullptr;
    if (!typeName || !typeName->is_string()) {
        throw Ember::FormatException(
            Ember::Format("Resource file \"{0}\" is not an object with its \"type\"", fileName));
    }
    // A view into the document, so it must not be used once the document has been moved from; both
    // branches that move it return at once.
    const std::string_view type = typeName->as_string();
    if (type == Ember::TypeName<NodeTemplate>()) {
        return ReadTemplate(std::move(*document), std::move(name), fileName, *this);
    }
    if (type == Ember::TypeName<SceneAsset>()) {
        auto scene = ReadScene(std::move(*document), fileName, *this);
        scene->Name = std::move(name);
        return scene;
    }
    const auto* registered = ResourceTypes::Find(type);
    // A registered type without MakeAsset can't stand as a file of its own and is refused like an
    // unknown one.
    if (!registered || !registered->MakeAsset) {
        throw Ember::FormatException(Ember::Format("Resource file \"{0}\": unknown asset type \"{1}\"", fileName, type));
    }
    auto asset = ReadAsset(*registered, *document, fileName, *this);
    asset->Name = std::move(name);
    return asset;
}

}  // namespace Platform
