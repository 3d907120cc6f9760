/*
 * Checks the JSON layer in both directions: strict getters on parsed documents, builders that
 * write text, and round trips between the two. Throughout, bad input leads to a default, an empty
 * object or a mended character, not to an error the caller must handle.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "core/json_builder.h"

namespace tresk {
namespace {

using namespace JsonHelper;

// Parses and writes again, so a failed parse shows as "{}".
std::string reread(std::string_view text) {
    return convertDocumentToString(parseStringToJson(text));
}

TEST(Json, GettersAreStrictAboutTypes) {
    // The key "int" appears twice and the first one counts. "big" exceeds an int but fits a long,
    // 5.0 is not taken for an integer, and the text ends at its escaped NUL.
    const JsonValue document =
        parseStringToJson(R"({"real":5.0,"exp":1e3,"int":5,"big":3000000000,"one":1,"text":"a\u0000b","int":6})");
    EXPECT_EQ(getInt(document, "int", -1), 5);
    for (const char* key : {"real", "exp", "big", "text", "absent"}) EXPECT_EQ(getInt(document, key, -1), -1) << key;
    EXPECT_EQ(getLong(document, "big", -1), 3'000'000'000);
    EXPECT_EQ(getLong(document, "real", -1), -1);
    EXPECT_EQ(getDouble(document, "int", -1), 5);
    EXPECT_FALSE(getBool(document, "one", false));
    EXPECT_EQ(getString(document, "int", "default"), "default");
    EXPECT_EQ(getString(document, "text"), "a");
    // Looking up a key inside a string is allowed and gives the default.
    EXPECT_EQ(getInt(getValue(document, "text"), "int", -1), -1);
    EXPECT_TRUE(getArray(document, "int").empty());
    EXPECT_THAT(toInts(parseStringToJson(R"([1,"2",3.5,null,4])")), testing::ElementsAre(1, 4));
}

TEST(Json, WhateverDoesNotParseIsAnEmptyObject) {
    // Nesting this deep must be refused without exhausting the stack.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    for (const std::string_view text : {"", " ", R"({"a":["b")", "[1,]", "[1] 2", "[1e999]", "[NaN]", deep.c_str()}) {
        EXPECT_EQ(reread(text), "{}") << text.substr(0, 20);
    }
    // The ten bytes include the NUL and what follows; parsing stops at the NUL.
    EXPECT_EQ(reread(std::string_view("[1,2]\0junk", 10)), "[1,2]");
}

TEST(Json, NumbersKeepTheirKindAndEveryDigit) {
    EXPECT_EQ(reread("[5,5.0,-0.5,1e-400,-9223372036854775808]"), "[5,5.0,-0.5,0.0,-9223372036854775808]");
    // Shrinking by 7 percent a step tries many magnitudes and fractions. Exact equality needs
    // every significant digit to be written.
    for (double gold = 999'999'999'999'999; gold > 1; gold = gold * 0.93 - 1) {
        ASSERT_EQ(getDouble(parseStringToJson(JsonObject().add("gold", gold).toString()), "gold", 0), gold);
    }
    // JSON has no form for NaN or infinity, so they become null.
    EXPECT_EQ(JsonArray().add(std::nan("")).add(HUGE_VAL).add(1).toString(), "[null,null,1]");
}

TEST(Json, InvalidUtf8IsMendedAndCostsNothingElse) {
    EXPECT_EQ(getString(parseStringToJson("{\"name\":\"Bạn\xff\"}"), "name"), "Bạn\uFFFD");
    // The last byte begins a character that never ends. It alone is replaced, and the field after
    // it survives.
    EXPECT_EQ(JsonObject().add("name", "🂡\xe1").add("gold", 1).toString(), "{\"name\":\"🂡\uFFFD\",\"gold\":1}");
}

TEST(Json, BuildersNestKeepOrderAndCopyDeeply) {
    JsonObject object;
    object.add("b", 1).add("a", std::vector{1, 2}).add("list", JsonArray().add(JsonObject().add("on", true)));
    const JsonObject copy = object;
    // Replacing a value keeps the key's place in the order, and the copy made before does not
    // change.
    object.add("b", "replaced");
    EXPECT_EQ(copy.toString(), R"({"b":1,"a":[1,2],"list":[{"on":true}]})");
    EXPECT_EQ(object.toString(), R"({"b":"replaced","a":[1,2],"list":[{"on":true}]})");
    EXPECT_EQ(convertValueToString(getValue(copy, "absent")), "");
}

}  // namespace
}  // namespace tresk
