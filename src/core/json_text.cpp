/*
 * Converts between JSON text and values. On the way in, rapidjson's reader sends its events
 * through CheckedHandler into a Document, whose root tryParse() then moves out; a handler method
 * that returns false ends the parse, and the whole text is refused. On the way out, TotalWriter
 * fills a buffer, and the result is passed through the same UTF-8 repair that parsed strings get.
 */
#include <rapidjson/memorystream.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "bridge/remote_config.h"
#include "core/json.h"
#include "engine/platform/diagnostics.h"
#include "engine/storage/files.h"

namespace tresk::JsonHelper {
namespace {

using Document = rapidjson::GenericDocument<rapidjson::UTF8<>, rapidjson::CrtAllocator>;
using rapidjson::SizeType;

/// Parsing, copying, writing and freeing all recurse.
constexpr int kDeepestNesting = 128;

// Decodes one code point at a time and copies its bytes unchanged. After a failed decode only one
// byte is dropped, so the next round starts at the byte behind it: a three-byte sequence cut off
// after two bytes gives two replacement characters. Each round consumes at least one byte, which
// ends the loop.
std::string withValidUtf8(std::string_view text) {
    std::string valid;
    valid.reserve(text.size());
    while (!text.empty()) {
        rapidjson::MemoryStream stream(text.data(), text.size());
        unsigned codePoint = 0;
        const bool sound = rapidjson::UTF8<>::Decode(stream, &codePoint);
        const std::size_t length = sound ? stream.Tell() : 1;
        valid += sound ? text.substr(0, length) : "\uFFFD";
        text.remove_prefix(length);
    }
    return valid;
}

/// Passes the parser's events on to a document. It bounds the depth, mends the strings, and converts the numbers
/// itself, because rapidjson's quick conversion is off by a digit for large balances.
class CheckedHandler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, CheckedHandler> {
public:
    explicit CheckedHandler(Document& document) : document_(document) {}

    bool Null() { return document_.Null(); }
    bool Bool(bool value) { return document_.Bool(value); }
    bool StartObject() { return descend() && document_.StartObject(); }
    bool EndObject(SizeType count) { return ascend() && document_.EndObject(count); }
    bool StartArray() { return descend() && document_.StartArray(); }
    bool EndArray(SizeType count) { return ascend() && document_.EndArray(count); }

    // Object keys arrive here too, since the base handler forwards Key to String. The final true
    // makes the document copy the characters, as the local string is gone after the return.
    bool String(const char* characters, SizeType length, bool) {
        const std::string valid = withValidUtf8({characters, length});
        return document_.String(valid.data(), static_cast<SizeType>(valid.size()), true);
    }

    // Called for each number because the parse flag delivers numbers as text. Text that is
    // entirely a 64-bit integer is stored as one; "1.5", "1e3" and integers beyond that range
    // become doubles. A number too large even for a double, such as 1e999, fails the parse.
    bool RawNumber(const char* digits, SizeType length, bool) {
        std::int64_t whole = 0;
        const auto [end, error] = std::from_chars(digits, digits + length, whole);
        if (error == std::errc() && end == digits + length) return document_.Int64(whole);
        const double real = std::strtod(std::string(digits, length).c_str(), nullptr);
        return std::isfinite(real) && document_.Double(real);
    }

private:
    // The 128th open container is still accepted; the 129th ends the parse.
    bool descend() { return ++depth_ <= kDeepestNesting; }
    bool ascend() { return --depth_ >= 0; }

    Document& document_;
    int depth_ = 0;
};

/// rapidjson's own writer gives up halfway at a number that is not finite.
struct TotalWriter : rapidjson::Writer<rapidjson::StringBuffer> {
    using Writer::Writer;
    // Hides the base method without being virtual: Accept is a template and calls the writer by
    // its actual type.
    bool Double(double value) { return std::isfinite(value) ? Writer::Double(value) : Null(); }
};

}  // namespace

std::optional<JsonValue> tryParse(std::string_view text) {
    bool parsed = false;
    auto read = [&](Document& target) {
        rapidjson::MemoryStream stream(text.data(), text.size());
        CheckedHandler handler(target);
        parsed = !rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(stream, handler).IsError();
        return parsed;
    };
    Document document;
    // Populate takes the root over only if the callback returns true, and does not pass that
    // result on, hence the captured flag. Empty text skips it and counts as unparsed.
    if (!text.empty()) document.Populate(read);
    if (!parsed) return std::nullopt;
    // The move leaves the document null, so its destructor frees nothing that the result owns.
    return std::move(static_cast<JsonValue&>(document));
}

JsonValue parseStringToJson(std::string_view text) {
    return tryParse(text).value_or(JsonValue(rapidjson::kObjectType));
}

JsonValue getDocumentFromFilename(std::string_view path) {
    const std::optional<std::string> content = files().require(path);
    if (!content) return {};
    std::optional<JsonValue> document = tryParse(*content);
    // Only content that was found but does not parse is reported here; without content the
    // function has already returned null.
    if (!document) diagnostics::reportDamaged(path, "not valid JSON");
    return std::move(document).value_or(JsonValue());
}

JsonValue getRemoteDocument(std::string_view key, std::string_view fileName) {
    return parseStringToJson(RemoteConfig::getStringData(key, fileName));
}

std::string convertDocumentToString(const JsonValue& document) {
    rapidjson::StringBuffer buffer;
    TotalWriter writer(buffer);
    document.Accept(writer);
    // Strings put into a value by code, not by the parser, may still hold invalid bytes, which the
    // writer passes through.
    return withValidUtf8(buffer.GetString());
}

std::string convertValueToString(const JsonValue& value) {
    return value.IsNull() ? std::string() : convertDocumentToString(value);
}

}  // namespace tresk::JsonHelper
