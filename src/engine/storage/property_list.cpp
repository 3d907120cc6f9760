/*
 * Parses an XML property list with pugixml and looks up values in its dictionaries.
 */
#include "engine/storage/property_list.h"

#include "engine/platform/diagnostics.h"
#include "engine/storage/files.h"

namespace engine {

PropertyList::PropertyList(const std::string& path) {
    const std::optional<std::string> text = files().require(path);
    if (!text) return;
    const pugi::xml_parse_result parsed = document_.load_buffer(text->data(), text->size());
    if (parsed) root_ = document_.child("plist").child("dict");
    // A parse failure leaves root_ null, and so does valid XML without a plist and dict.
    if (!root_) diagnostics::reportDamaged(path, parsed ? "not a property list" : parsed.description());
}

pugi::xml_node findValue(pugi::xml_node dict, std::string_view key) {
    // A dictionary alternates keys and values.
    for (const pugi::xml_node entry : dict.children("key")) {
        // pugixml drops whitespace between elements by default, so the next sibling is the value
        // itself.
        if (entry.child_value() == key) return entry.next_sibling();
    }
    return {};
}

}  // namespace engine
