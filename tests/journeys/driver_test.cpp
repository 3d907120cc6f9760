/*
 * Feeds text commands to a running game and compares the JSON that comes back, down to the exact
 * form where a tool relies on it. The commands of a test share one game, so their order matters: a
 * message sent by one line is what a later line reports. Failures are answers too, an object with
 * the key error, and the game goes on after them.
 */
#include "tests/support/full_disk.h"
#include "tests/support/journey.h"
#include "tools/drive/commands.h"

namespace tresk {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class DriverCommands : public Journey {
protected:
    DriverCommands() {
        // The stored language below is Vietnamese's, even when the snapshots are taken in English.
        editSavedState([](KeyValueStore& saved) { saved.setInt("language", static_cast<int>(Language::Vietnamese)); });
        options.serverOnly = true;
        launch();
    }

    std::string ask(std::string_view line) { return executeCommand(game(), line); }
};

TEST_F(DriverCommands, AnswerInTheirFixedForm) {
    // Run from top to bottom. The request with id 15 is answered by a message with id 16, the wait
    // gives that answer time to arrive, and asking for the messages empties the list, so the
    // second time it is bare. Spaces before a command and a carriage return after it do no harm.
    const std::pair<const char*, const char*> cases[] = {
        {"wait 0.5", R"({"scene":0})"},
        {"store language", R"({"value":"0"})"},
        {"store no such key", R"({"value":null})"},
        {"classify 0 1 2 4 5", R"({"result":[6,2,1,0,5,4]})"},
        {"special 0 4 9 12 16 21 24 28 33 36 40 45 46", R"({"result":[]})"},
        {R"(send {"message_id": 15, "name": "Hà"})", R"({"scene":0})"},
        {"  wait 0.1\r", R"({"scene":0})"},
        {"messages", R"({"messages":[{"message_id":15,"name":"Hà"},{"message_id":16,"result":1,"name":"Hà"}]})"},
        {"messages", R"({"messages":[]})"},
    };
    for (const auto& [line, answer] : cases) EXPECT_EQ(ask(line), answer) << line;

    // The answer is thrown away: asking clears the calls made since the launch, so that the next
    // answer holds just what going to the background caused.
    ask("java");
    ask("background");
    EXPECT_EQ(ask("java"), R"({"calls":[{"class":"AppActivity","method":"scheduleLocalNotification","args":["[]"]}]})");
    EXPECT_THAT(ask("health"), StartsWith(R"({"missing":[],"objects":)"));
}

TEST_F(DriverCommands, RefuseWhatTheyCannotDo) {
    // Among these are a missing argument, a word or nan for a number, a negative time, broken JSON
    // and JSON that is not an object.
    for (const char* line : {"", "dance", "wait", "wait soon", "wait -1", "wait nan", "tap Nothing", "down 1", "send {",
                             "send 3", "classify 52", "greedy 1 1", "bot 1 2 3", "score 0", "shot"}) {
        EXPECT_THAT(ask(line), StartsWith(R"({"error":")")) << line;
    }
}

TEST_F(DriverCommands, TellOnceOfAGameThatCannotBeSavedAndEndInFailure) {
    {
        // Lasts until the closing brace. Within it the first failure is told by the command after
        // the change, and a second change that cannot be saved stays silent.
        const FullDisk full;
        ask(R"(send {"message_id": 15, "name": "Lan"})");
        EXPECT_THAT(ask("wait 0.1"), StartsWith(R"({"error":"cannot save the game: )"));
        ask(R"(send {"message_id": 15, "name": "Hà"})");
        EXPECT_EQ(ask("wait 0.1"), R"({"scene":0})") << "told once while it lasts";
    }
    EXPECT_EQ(ask("wait 0.1"), R"({"scene":0})");
    // The disk has room again by now, yet closing still reports the earlier failure.
    EXPECT_TRUE(game().close()) << "for the exit code";
}

TEST_F(DriverCommands, TapOnlyWhatAFingerCouldReach) {
    const auto addPad = [](Node& parent, const char* name) {
        Node* pad = parent.addChild(create<Node>());
        pad->setName(name);
        pad->setContentSize({100, 50});
        pad->setTouchEnabled(true);
        return pad;
    };
    Node* panel = addPad(*director().getRunningScene(), "Panel");
    // Sits in an unnamed node, which the path Panel/Button leaves out. Both pads have the same
    // size and place, so the button covers the whole panel and no finger can reach the panel
    // itself.
    addPad(*panel->addChild(create<Node>()), "Button");

    EXPECT_THAT(ask("tree"), HasSubstr(R"({"path":"Panel","tag":-1,"rect":[0.0,0.0,100.0,50.0],"touchable":false})"));
    EXPECT_EQ(ask("tap Panel/Button"), R"({"scene":0})");
    EXPECT_THAT(ask("tap Panel"), HasSubstr("error"));
}

}  // namespace
}  // namespace tresk
