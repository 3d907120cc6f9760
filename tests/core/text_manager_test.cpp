/*
 * Checks where the game's texts come from and how they are filled in. A remote table, given as a
 * platform answer, replaces the packaged one if it has at least one usable entry; lookups then go
 * by id and current language, and formatting comes last. Missing ids show as "TNF:" with the
 * number and leave a report, which the tests count and clear.
 */
#include "engine/platform/diagnostics.h"
#include "tests/support/game_test.h"

namespace tresk {
namespace {

class Texts : public GameTest {
protected:
    // The answer has to be set before loadData() runs, as loading is what reads it. The file name
    // is that of the packaged table.
    void loadRemote(std::string table) {
        javaSide.answers["function_localize_text"] = std::move(table);
        TextManager::getInstance().loadData("localize.json");
    }
};

TEST_F(Texts, TheLanguageSurvivesARestartAndAnUnknownOneIsVietnamese) {
    TextManager::getInstance().setLanguageType(Language::English);
    restartGame();
    EXPECT_EQ(text(TextId::OnePair), "Pair");

    // No language has the number 7. The game falls back to 0, Vietnamese, and also corrects the
    // stored value.
    savedState.setInt("language", 7);
    restartGame();
    EXPECT_EQ(text(TextId::OnePair), "Một đôi");
    EXPECT_EQ(savedState.find("language"), "0");
}

TEST_F(Texts, ARemoteTableReplacesThePackagedOneWhole) {
    loadRemote(R"([3, null, {"ID":5,"VIETNAMESE":"a"}, {"ID":5,"VIETNAMESE":"c","ENGLISH":"d"}])");
    // Entries that are no objects are passed over, and of two with the same id the first counts.
    // They are not merged: the English text below is empty although the second entry has one.
    EXPECT_EQ(text(TextId{5}), "a");
    TextManager::getInstance().setLanguageType(Language::English);
    EXPECT_EQ(text(TextId{5}), "");
    EXPECT_EQ(text(TextId{2}), "TNF: 2");
    // Only the unknown id is reported, not the empty text.
    EXPECT_EQ(diagnostics::reports().size(), 1);
    diagnostics::clear();

    loadRemote(R"([null, {"VIETNAMESE":"x","ENGLISH":"x"}, {"ID":6,"ENGLISH":"e"}])");
    EXPECT_EQ(text(TextId{6}), "e");
    EXPECT_EQ(text(TextId{5}), "TNF: 5");
    EXPECT_EQ(text(TextId{-1}), "TNF: -1") << "an entry without an id is passed over";
    EXPECT_EQ(diagnostics::reports().size(), 2);
    diagnostics::clear();
}

TEST_F(Texts, ARemoteTableOfTheWrongShapeGivesWayToThePackagedOne) {
    const std::string packaged = text(TextId{5});
    ASSERT_NE(packaged, "a");
    // None of these has an entry with an integer id and texts that are strings, so the packaged
    // table stays whole and nothing is reported.
    for (const std::string table : {"not json", " ", R"({"ID":5,"VIETNAMESE":"a"})", R"("a")", "[]",
                                    R"([3, null, [], {"VIETNAMESE":"a"}, {"ID":"5","VIETNAMESE":"a"}])",
                                    R"([{"ID":5.5,"VIETNAMESE":"a"}, {"ID":5,"VIETNAMESE":["a"]}])"}) {
        loadRemote(table);
        EXPECT_EQ(text(TextId{5}), packaged) << table;
        EXPECT_EQ(text(TextId::OnePair), "Một đôi") << table;
    }
    EXPECT_TRUE(diagnostics::reports().empty());

    // One usable entry makes a table, whose entries of the wrong shape give way to later ones.
    loadRemote(R"([{"ID":5,"VIETNAMESE":7,"ENGLISH":"b"}, {"ID":5,"VIETNAMESE":"c"}, {"ID":6,"ENGLISH":{}}])");
    // A text of the wrong type spoils its whole entry, including the good "b", and frees the id
    // for the next one. The packaged texts are gone too, so OnePair is missing.
    EXPECT_EQ(text(TextId{5}), "c");
    EXPECT_EQ(text(TextId{6}), "TNF: 6");
    EXPECT_EQ(text(TextId::OnePair), fmt::format("TNF: {}", static_cast<int>(TextId::OnePair)));
    EXPECT_EQ(diagnostics::reports().size(), 2);
    diagnostics::clear();
}

TEST_F(Texts, BrokenPlaceholdersShowUnformatted) {
    EXPECT_EQ(formatText("{1} of {0}", "ten", 3), "3 of ten");
    // Doubled braces stand for single ones. 0.25 lies exactly halfway and rounds to the even
    // digit, 0.2.
    EXPECT_EQ(formatText("{{at: 2024}} {0:02}:{1:.1f}", 7, 0.25), "{at: 2024} 07:0.2");
    // The argument would set a width of two billion, so the pattern is shown as it is instead of
    // being padded.
    EXPECT_EQ(formatText("{0:{0}}", 2'000'000'000), "{0:{0}}");
    // Each pattern fails in its own way: unclosed or stray braces, an absent or named argument, a
    // number format for a text, mixed numbering and a huge width. The player sees the raw pattern
    // and the game goes on.
    for (const std::string pattern : {"{0", "}", "{0} and {5}", "{name}", "{0:d}", "{} {0}", "{0:2000000000}"}) {
        loadRemote(R"([{"ID":81,"VIETNAMESE":")" + pattern + R"("}])");
        EXPECT_EQ(text(TextId::Welcome, "Tresk"), pattern);
    }
}

}  // namespace
}  // namespace tresk
