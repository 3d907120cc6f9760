#pragma once

#include <rapidjson/document.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A node of a layout file, with its styles and includes merged in.
struct NodeSource {
    std::map<std::string_view, const rapidjson::Value*> keys;
    std::vector<NodeSource> children;

    std::string_view name() const;
};

struct LayoutSource {
    std::vector<NodeSource> nodes;
    /// The timeline's entries, those of included files too.
    std::vector<NodeSource> timeline;
};

/// Reads and merges each layout file once. What it hands out points into the files that it keeps.
class LayoutCache {
public:
    /// Faults are reported, and what they touch is left out.
    const LayoutSource& load(const std::string& path);

private:
    class Merger;

    /// Null when the file is missing or is not a JSON object.
    const rapidjson::Value* document(const std::string& path);

    std::map<std::string, rapidjson::Document> documents_;
    std::map<std::string, LayoutSource> layouts_;
};

LayoutCache& layouts();

/// The text of a JSON string; empty for any other value.
std::string_view textOf(const rapidjson::Value& value);

}  // namespace engine
