/*
 * Compares the packaged text table with the ids in the source header and the two languages with
 * each other. SetUp() parses the table anew for each test, and findAll() collects regex matches as
 * multisets, so comparisons ignore order but still notice repeats.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace tresk {
namespace {

std::string readProjectFile(const char* path) {
    std::ostringstream text;
    text << std::ifstream(std::filesystem::path(TRESK_PROJECT_DIR) / path).rdbuf();
    return text.str();
}

/// The first group of every match.
std::multiset<std::string> findAll(const std::string& text, const char* pattern) {
    const std::regex expression(pattern);
    return {std::sregex_token_iterator(text.begin(), text.end(), expression, 1), std::sregex_token_iterator()};
}

class Texts : public testing::Test {
protected:
    void SetUp() override {
        // A file that cannot be read gives empty text, which leaves the document null and fails
        // the array check. The flag also rejects text that is not valid UTF-8.
        table_.Parse<rapidjson::kParseValidateEncodingFlag>(readProjectFile("resources/data/localize.json").c_str());
        ASSERT_TRUE(table_.IsArray());
    }

    rapidjson::Document table_;
};

TEST_F(Texts, EveryTextIdHasExactlyOneEntry) {
    std::multiset<std::string> ids;
    for (const auto& entry : table_.GetArray()) ids.insert(std::to_string(entry["ID"].GetInt()));

    EXPECT_EQ(ids, findAll(readProjectFile("src/core/text_id.h"), R"(\w = (\d+),)"));
    // Needed besides the comparison, because a number that occurs twice in both places would give
    // equal multisets.
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size());
}

TEST_F(Texts, BothLanguagesAreThereWithTheSamePlaceholders) {
    constexpr const char* kPlaceholder = R"((\{\d\}))";
    for (const auto& entry : table_.GetArray()) {
        SCOPED_TRACE(entry["ID"].GetInt());
        const std::string vietnamese = entry["VIETNAMESE"].GetString();
        const std::string english = entry["ENGLISH"].GetString();

        EXPECT_EQ(findAll(vietnamese, kPlaceholder), findAll(english, kPlaceholder));
        for (const std::string& text : {vietnamese, english}) {
            EXPECT_FALSE(text.empty());
            // Each placeholder has two braces, so "{0} of {1}" must have four. A form such as {10}
            // is no match for the single digit and is reported as stray.
            EXPECT_EQ(findAll(text, "([{}])").size(), 2 * findAll(text, kPlaceholder).size()) << "stray brace";
        }
    }
}

}  // namespace
}  // namespace tresk
