/*
 * Checks Base64 in both directions and the lookup of resource files by name. The lookup test fills
 * a temporary folder with files that contain their own path, so the text read back tells which one
 * was chosen.
 */
#include "engine/storage/files.h"

#include "engine/storage/base64.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

using namespace std::string_literals;

TEST(Base64, EncodesEveryLengthOfTheLastGroup) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe\0\xfb"s, "//4A+w=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(encodeBase64(bytes), text);
        EXPECT_EQ(decodeBase64(text), bytes);
    }
}

TEST(Base64, DecodingSkipsStrayCharactersAndStopsAtPadding) {
    EXPECT_EQ(decodeBase64("Zm 9v\nYg\0"s), "foob");
    EXPECT_EQ(decodeBase64("Zg==Zm9v"), "f");
    // A lone last character carries six bits, too few for a byte, and is dropped; with padding
    // after it the text is refused.
    EXPECT_EQ(decodeBase64("Zm9vY"), "foo");
    EXPECT_EQ(decodeBase64("Zm9vY="), std::nullopt);
}

TEST(Files, SearchesInOrderAndNeverOutsideTheResources) {
    const TempDir root;
    for (const char* name : {"secret", "res/a", "res/one/a", "res/one/b", "res/two/b", "res/two/c"}) {
        ASSERT_TRUE(replaceFile(root.path() / name, name));
    }
    Files resources(root.path() / "res", {});
    resources.addSearchPath("one");
    resources.addSearchPath("two");
    // The resource root comes before the added paths, which follow in the order they were added.
    EXPECT_EQ(resources.read("a"), "res/a");
    EXPECT_EQ(resources.read("b"), "res/one/b");
    EXPECT_EQ(resources.read("c"), "res/two/c");
    // Cut at its zero byte, the last name would be "a", which exists.
    for (const std::string& name : {"../secret"s, (root.path() / "secret").string(), "one"s, ""s, "a\0b"s}) {
        EXPECT_FALSE(resources.exists(name)) << name;
    }
}

}  // namespace
}  // namespace engine
