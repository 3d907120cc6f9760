#include "engine/ui/layout_source.h"

#include <fmt/format.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <span>

#include "engine/platform/diagnostics.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

using rapidjson::Value;

const char* const kCommonStyles = "ui/styles.json";
/// Styles and includes can refer to themselves, or double at every level; these two bounds end both.
constexpr int kMaxDepth = 48;
constexpr int kMaxMerges = 20'000;

const Value* member(const Value* object, std::string_view key) {
    if (!object || !object->IsObject()) return nullptr;
    const Value name(rapidjson::StringRef(key.data(), key.size()));
    const auto found = object->FindMember(name);
    return found == object->MemberEnd() ? nullptr : &found->value;
}

/// The elements of an array; any other value stands for a list of itself.
std::span<const Value> listOf(const Value* value) {
    if (!value) return {};
    return value->IsArray() ? std::span(value->Begin(), value->Size()) : std::span(value, 1);
}

void setKey(NodeSource& node, std::string_view key, const Value& value) {
    if (value.IsNull()) {
        node.keys.erase(key);
    } else if (key == "size" && !value.IsArray()) {
        node.keys["width"] = node.keys["height"] = &value;
    } else if (key == "size" && value.Size() == 2) {
        node.keys["width"] = &value[0];
        node.keys["height"] = &value[1];
    } else {
        node.keys[key] = &value;
    }
}

void mergeOwnKeys(NodeSource& node, const Value& object) {
    const auto dropMargins = [&](std::string_view position, std::string_view start, std::string_view end) {
        if (!member(&object, position)) return;
        node.keys.erase(start);
        node.keys.erase(end);
    };
    dropMargins("x", "left", "right");
    dropMargins("y", "bottom", "top");
    for (const auto& [name, value] : object.GetObject()) {
        const std::string_view key = textOf(name);
        if (key != "style" && key != "include" && key != "children") setKey(node, key, value);
    }
}

}  // namespace

std::string_view textOf(const Value& value) {
    return value.IsString() ? std::string_view(value.GetString(), value.GetStringLength()) : "";
}

std::string_view NodeSource::name() const {
    const auto found = keys.find("name");
    return found == keys.end() ? "" : textOf(*found->second);
}

/// Turns the JSON of one layout into its LayoutSource.
class LayoutCache::Merger {
public:
    Merger(LayoutCache& cache, const std::string& path) : cache_(cache), path_(path) {}

    LayoutSource run() {
        NodeSource root;
        mergeFile(root, path_, 0);
        if (exhausted_) return {};
        return {std::move(root.children), std::move(timeline_)};
    }

private:
    void mergeFile(NodeSource& node, const std::string& path, int depth) {
        const Value* file = cache_.document(path);
        if (!file) return;
        for (const auto& entry : file->GetObject()) {
            const std::string_view key = textOf(entry.name);
            if (key != "styles" && key != "children" && key != "timeline") report("unknown key", key);
        }
        for (const Value& entry : listOf(member(file, "timeline"))) {
            if (admits(entry, depth)) mergeOwnKeys(timeline_.emplace_back(), entry);
        }
        mergeChildren(node, *file, member(file, "styles"), depth);
    }

    void merge(NodeSource& node, const Value& object, const Value* ownStyles, int depth) {
        if (!admits(object, depth)) return;
        for (const Value& name : listOf(member(&object, "style"))) mergeStyle(node, textOf(name), ownStyles, depth);
        mergeOwnKeys(node, object);
        for (const Value& path : listOf(member(&object, "include"))) mergeFile(node, std::string(textOf(path)), depth);
        mergeChildren(node, object, ownStyles, depth);
    }

    /// A common style sees only common styles, so that a file's own names cannot change its meaning.
    void mergeStyle(NodeSource& node, std::string_view name, const Value* ownStyles, int depth) {
        if (const Value* own = member(ownStyles, name)) {
            merge(node, *own, ownStyles, depth + 1);
        } else if (const Value* common = member(cache_.document(kCommonStyles), name)) {
            merge(node, *common, nullptr, depth + 1);
        } else {
            report("unknown style", name);
        }
    }

    void mergeChildren(NodeSource& node, const Value& object, const Value* ownStyles, int depth) {
        const std::size_t inheritedCount = node.children.size();
        for (const Value& child : listOf(member(&object, "children"))) {
            if (!admits(child, depth)) continue;
            const Value* nameValue = member(&child, "name");
            const std::string_view name = nameValue ? textOf(*nameValue) : "";
            const auto inherited = std::span(node.children).first(name.empty() ? 0 : inheritedCount);
            const auto same = std::ranges::find(inherited, name, &NodeSource::name);
            merge(same != inherited.end() ? *same : node.children.emplace_back(), child, ownStyles, depth + 1);
        }
    }

    bool admits(const Value& object, int depth) {
        if (exhausted_) return false;
        exhausted_ = depth > kMaxDepth || ++merges_ > kMaxMerges;
        if (exhausted_) diagnostics::reportDamaged(path_, "too deep, too large, or a style or include contains itself");
        if (!object.IsObject()) diagnostics::reportDamaged(path_, "a node, style or track is not an object");
        return !exhausted_ && object.IsObject();
    }

    void report(std::string_view problem, std::string_view subject) const {
        diagnostics::reportDamaged(path_, fmt::format("{} \"{}\"", problem, subject));
    }

    LayoutCache& cache_;
    const std::string& path_;
    std::vector<NodeSource> timeline_;
    int merges_ = 0;
    bool exhausted_ = false;
};

const LayoutSource& LayoutCache::load(const std::string& path) {
    const auto found = layouts_.find(path);
    if (found != layouts_.end()) return found->second;
    return layouts_.emplace(path, Merger(*this, path).run()).first->second;
}

const Value* LayoutCache::document(const std::string& path) {
    constexpr unsigned kFlags =
        rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag | rapidjson::kParseIterativeFlag;
    const auto [entry, isNew] = documents_.try_emplace(path);
    rapidjson::Document& json = entry->second;
    if (const auto text = isNew ? files().require(path) : std::nullopt) {
        if (json.Parse<kFlags>(text->c_str()).HasParseError()) {
            const auto line = std::ranges::count(std::string_view(*text).substr(0, json.GetErrorOffset()), '\n') + 1;
            diagnostics::reportDamaged(path, fmt::format("line {}: {}", line, GetParseError_En(json.GetParseError())));
        } else if (!json.IsObject()) {
            diagnostics::reportDamaged(path, "not a JSON object");
        }
    }
    return json.IsObject() ? &json : nullptr;
}

}  // namespace engine
