#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace engine {

/// An XML property list among the resources: the form of sprite sheets and particle files.
class PropertyList {
public:
    /// A missing or malformed file is reported.
    explicit PropertyList(const std::string& path);

    /// The top dictionary; null when the file could not be read.
    pugi::xml_node root() const { return root_; }

private:
    pugi::xml_document document_;
    pugi::xml_node root_;
};

/// The value of a key in a dictionary, or null.
pugi::xml_node findValue(pugi::xml_node dict, std::string_view key);

}  // namespace engine
