/*
 * Turns a line of text into one action on the driver and one line of JSON. executeCommand cuts off
 * the first word, looks it up in a table and passes the rest of the line to the function found
 * there. Parsing helpers make numbers, points or cards of that rest, and refuse bad input by
 * throwing std::invalid_argument, which becomes an error answer. Commands that act on the game
 * answer with the scene they end in, while those that inspect it or ask the rules answer with what
 * they found. A failure to save that is still untold replaces either kind of answer.
 */
#include "tools/drive/commands.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "core/transport.h"
#include "engine/platform/diagnostics.h"
#include "engine/storage/key_value_store.h"
#include "engine/ui/text.h"
#include "rules/bot_hand.h"
#include "rules/game_rule_helper.h"
#include "rules/scoring.h"
#include "table_view/card.h"
#include "tools/drive/driver.h"

namespace tresk {
namespace {

/// Takes the rest of the line. Throws std::invalid_argument to refuse it.
using Command = JsonObject (*)(Driver&, std::string_view);

// The problem reaches the reader of the answer word for word, as its "error".
void require(bool condition, const std::string& problem) {
    if (!condition) throw std::invalid_argument(problem);
}

// Text of blanks alone comes out empty: min turns "not found" into the whole size, and adding one
// to npos wraps round to zero. The carriage return counts as a blank, so lines that end in CR LF
// work too.
std::string_view trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// Nothing unless every word is a number of a sensible size.
template <class Number>
std::optional<std::vector<Number>> parseNumbers(std::string_view text) {
    // An exclusive bound on the magnitude. For int the type's own range is narrower, and
    // from_chars reports the overflow.
    constexpr double kLargest = 1e11;
    std::vector<Number> numbers;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        Number& number = numbers.emplace_back();
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // from_chars stops at the first character that does not fit, so "12x" leaves end on the x
        // and is refused. The comparison is negated because from_chars accepts "nan" for floating
        // types, and a NaN fails every comparison.
        if (error != std::errc() || *end != '\0' || !(std::abs(static_cast<double>(number)) < kLargest)) return {};
    }
    // Blank text gives an empty list, not nothing, so callers that need numbers must check the
    // count.
    return numbers;
}

// Negative numbers pass: clock may go back, and wait refuses them itself.
double parseSeconds(std::string_view text) {
    const auto numbers = parseNumbers<double>(text);
    require(numbers && numbers->size() == 1, "expected a number of seconds");
    return numbers->front();
}

// Returns nothing where the other parsers throw, because tap goes on to read the same text as a
// name.
std::optional<Vec2> parsePoint(std::string_view text) {
    const auto numbers = parseNumbers<float>(text);
    if (!numbers || numbers->size() != 2) return std::nullopt;
    return Vec2{numbers->front(), numbers->back()};
}

// Repeated ids pass here. A score takes two hands in one list and checks each for itself, so a
// card may stand in both hands but not twice in one.
CardList parseCards(std::string_view text, std::size_t fewest, std::size_t most) {
    const auto ids = parseNumbers<int>(text);
    require(ids && std::ranges::all_of(*ids, SvrCard::isCardId), "expected card ids from 0 to 51");
    require(ids->size() >= fewest && ids->size() <= most, "wrong number of cards");
    return *ids;
}

CardList distinct(CardList cards) {
    require(std::set(cards.begin(), cards.end()).size() == cards.size(), "a card is named twice");
    return cards;
}

// Wants a full hand unless told otherwise; with fewest at 0, any number of cards up to a full hand
// will do, even none.
CardList parseHand(std::string_view text, std::size_t fewest = kHandSize) {
    return distinct(parseCards(text, fewest, kHandSize));
}

JsonObject whereWeAre(const Driver& driver) {
    return JsonObject().add("scene", driver.getSceneId());
}

JsonObject result(const std::vector<int>& numbers) {
    return JsonObject().add("result", numbers);
}

JsonObject describe(const Node& node) {
    const Rect rect = node.getWorldBounds();
    // To hundredths: 12.3456 becomes 1234.56, then 1235, then 12.35.
    const auto rounded = [](double units) { return std::round(units * 100) / 100; };
    JsonObject json;
    json.add("path", Driver::pathOf(node))
        .add("tag", node.getTag())
        .add("rect", std::array{rounded(rect.left()), rounded(rect.bottom()), rounded(rect.size.width),
                                rounded(rect.size.height)});
    if (const auto* label = dynamic_cast<const Text*>(&node)) json.add("text", label->getText());
    // A card that lies face down is still listed, but without its index.
    if (const auto* card = dynamic_cast<const Card*>(&node); card && card->isFaceUp()) {
        json.add("card", card->getCardIndex());
    }
    // The key is present only where touch is enabled. False then means that a touch at the node's
    // centre would not reach it.
    if (node.isTouchEnabled()) json.add("touchable", Driver::isTouchable(node));
    return json;
}

JsonObject describe(const JavaCall& call) {
    JsonArray args;
    for (const JavaValue& arg : call.args) {
        std::visit(
            [&]<class T>(const T& value) {
                // An empty argument is left out, not written as null, so those after it move up:
                // "a", empty, 3 is told as ["a", 3].
                if constexpr (!std::same_as<T, std::monostate>) args.add(value);
            },
            arg);
    }
    return JsonObject().add("class", call.className).add("method", call.method).add("args", args);
}

JsonObject wait(Driver& driver, std::string_view args) {
    const double seconds = parseSeconds(args);
    require(seconds >= 0, "time only runs forwards");
    driver.wait(seconds);
    return whereWeAre(driver);
}

// Shifts the wall clock without running a frame, so the game meets the new time in the next
// command that runs one.
JsonObject clock(Driver& driver, std::string_view args) {
    driver.moveClock(parseSeconds(args));
    return whereWeAre(driver);
}

JsonObject tree(Driver& driver, std::string_view) {
    JsonArray nodes;
    for (const Node* node : driver.getVisibleNodes()) nodes.add(describe(*node));
    return whereWeAre(driver).add("nodes", nodes);
}

JsonObject tap(Driver& driver, std::string_view args) {
    std::optional<Vec2> point = parsePoint(args);
    // Only exactly two numbers make a point. Anything else, a single number included, is looked up
    // as a name, and the touch then goes to the centre of the node.
    if (!point) {
        const Node* node = driver.findTouchable(args);
        require(node, "nothing touchable is named " + std::string(args));
        point = node->getWorldBounds().center();
    }
    driver.tap(*point);
    return whereWeAre(driver);
}

// A Command is a plain function pointer and cannot carry a phase with it, so each phase gets a
// function of its own.
template <TouchPhase phase>
JsonObject touch(Driver& driver, std::string_view args) {
    const std::optional<Vec2> point = parsePoint(args);
    require(point.has_value(), "expected X and Y");
    driver.touch(phase, *point);
    return whereWeAre(driver);
}

JsonObject back(Driver& driver, std::string_view) {
    driver.press(Key::Back);
    return whereWeAre(driver);
}

JsonObject type(Driver& driver, std::string_view args) {
    driver.type(std::string(args));
    return whereWeAre(driver);
}

// The step is a template argument for the same reason as the phase of touch. No frame is run here,
// unlike after a touch or a key.
template <void (Driver::*step)()>
JsonObject lifecycle(Driver& driver, std::string_view) {
    (driver.*step)();
    return whereWeAre(driver);
}

JsonObject send(Driver& driver, std::string_view args) {
    const std::optional<JsonValue> request = JsonHelper::tryParse(args);
    // Text that does not parse and JSON that is not an object are refused alike, before anything
    // is sent.
    require(request && request->IsObject(), "expected a JSON object");
    ClientManager::sendMessage(*request);
    return whereWeAre(driver);
}

// Empties the driver's list, so each message is told once; the Java calls below are handled the
// same way.
JsonObject messages(Driver& driver, std::string_view) {
    JsonArray list;
    for (const std::string& text : driver.takeMessages()) list.add(JsonHelper::parseStringToJson(text));
    return JsonObject().add("messages", list);
}

JsonObject javaCalls(Driver& driver, std::string_view) {
    JsonArray calls;
    for (const JavaCall& call : driver.takeJavaCalls()) calls.add(describe(call));
    return JsonObject().add("calls", calls);
}

// A key that is not in the store is no error: its value is then a default JsonValue.
JsonObject stored(Driver&, std::string_view key) {
    require(!key.empty(), "expected a key");
    const std::optional<std::string> value = store().find(key);
    return JsonObject().add("value", value ? toJson(*value) : JsonValue());
}

JsonObject shot(Driver& driver, std::string_view file) {
    // An empty name is refused before the driver is asked to draw. One text covers all the causes,
    // since saveScreenshot only says yes or no.
    require(!file.empty() && driver.saveScreenshot(file), "a shot needs --render and a file that can be written");
    return whereWeAre(driver);
}

JsonObject health(Driver&, std::string_view) {
    return JsonObject().add("missing", diagnostics::reports()).add("objects", Ref::liveCount());
}

JsonObject classify(Driver&, std::string_view ids) {
    return result(GameRuleHelper::getHighestCombination(parseHand(ids, 0)));
}

JsonObject special(Driver&, std::string_view ids) {
    return result(GameRuleHelper::getSpecialTreskCombination(parseHand(ids, 0)));
}

JsonObject greedy(Driver&, std::string_view ids) {
    return result(GameRuleHelper::simpleCardOnHand(parseHand(ids, 0)));
}

JsonObject bot(Driver&, std::string_view ids) {
    return result(SvrHelper::aiBotHand(parseHand(ids)));
}

// The first kHandSize ids are one hand and the rest the other; the result is that of the first
// compared with the second.
JsonObject score(Driver&, std::string_view ids) {
    const CardList cards = parseCards(ids, 2 * kHandSize, 2 * kHandSize);
    const auto second = cards.begin() + kHandSize;
    return result(SvrHelper::compareHandCombineCards(SvrHelper::getHandCombines(distinct({cards.begin(), second})),
                                                     SvrHelper::getHandCombines(distinct({second, cards.end()}))));
}

// The keys are views of literals, so they last as long as the program. A new command needs a
// function of the Command type and a line here.
const std::map<std::string_view, Command> kCommands{
    {"wait", wait},
    {"clock", clock},
    {"tree", tree},
    {"tap", tap},
    {"down", touch<TouchPhase::Began>},
    {"move", touch<TouchPhase::Moved>},
    {"up", touch<TouchPhase::Ended>},
    {"back", back},
    {"type", type},
    {"background", lifecycle<&Driver::enterBackground>},
    {"foreground", lifecycle<&Driver::enterForeground>},
    {"send", send},
    {"messages", messages},
    {"java", javaCalls},
    {"store", stored},
    {"shot", shot},
    {"health", health},
    {"classify", classify},
    {"special", special},
    {"greedy", greedy},
    {"bot", bot},
    {"score", score},
};

}  // namespace

std::string executeCommand(Driver& driver, std::string_view line) {
    line = trim(line);
    // " tap  ButtonShop " gives the name "tap" and the argument "ButtonShop". An empty line gives
    // an empty name, which is refused as unknown.
    const std::string_view name = line.substr(0, line.find_first_of(" \t"));
    std::string answer;
    try {
        // Must come before the lookup: at() would throw std::out_of_range, which the handler below
        // does not catch.
        require(kCommands.contains(name), "unknown command: " + std::string(name));
        answer = kCommands.at(name)(driver, trim(line.substr(name.size()))).toString();
    } catch (const std::invalid_argument& refusal) {
        answer = JsonObject().add("error", refusal.what()).toString();
    }
    // In place of the answer, so that a run which reads only the answers still learns of it.
    if (const auto problem = driver.takeSaveProblem())
        return JsonObject().add("error", saveFailure(*problem)).toString();
    return answer;
}

std::string saveFailure(std::string_view problem) {
    return "cannot save the game: " + std::string(problem);
}

}  // namespace tresk
