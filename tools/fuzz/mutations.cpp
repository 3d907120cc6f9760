/*
 * Damages good input in two ways: byte by byte, and inside the text of a property list.
 * mutatePropertyList splits the list into lines, mutateLine reworks one of them around its tags,
 * and mutateContent swaps a number or the whole text for something from odd_values. One list in
 * ten then goes through mutateBytes as well, which pays no heed to the format.
 */
#include "tools/fuzz/mutations.h"

#include <fmt/format.h>

#include <sstream>
#include <vector>

#include "tools/fuzz/odd_values.h"

namespace tresk::fuzz {
namespace {

/// Spoils one number of a text such as "{{2,2},{204,284}}", or else the text as a whole.
std::string mutateContent(Dice& dice, std::string content) {
    constexpr const char* kDigits = "-.0123456789";
    const std::size_t digit = content.find_first_of(kDigits, dice.below(content.size()));
    if (digit == std::string::npos || dice.oneIn(4)) return oddText(dice, content);
    // Both ends of the number are searched from `digit`: in "{{2,2},{204,284}}" a hit at index 9
    // gives begin 8 and end 11, hence 204. A number at the very start gives npos + 1, which wraps
    // to 0.
    const std::size_t begin = content.find_last_not_of(kDigits, digit) + 1;
    return content.replace(begin, content.find_first_not_of(kDigits, digit) - begin, oddNumber(dice));
}

void mutateLine(Dice& dice, std::string& line) {
    constexpr std::size_t kLongestUnspoiledLine = 200;
    // Lines that an earlier round blew up are left alone, so growth does not multiply.
    if (line.size() > kLongestUnspoiledLine) return;
    // Without a '>' this wraps to 0. A lone "</dict>" gives begin 7 and end 0, so the last branch
    // leaves it as it is.
    const std::size_t begin = line.find('>') + 1;
    const std::size_t end = line.rfind("</");
    if (dice.oneIn(12)) {
        line = repeat(line, dice.oneOf({0, 2, 1'000}));
    } else if (dice.oneIn(12)) {
        const std::size_t depth = dice.oneOf({1, 100, 50'000});
        line = repeat("<dict>", depth) + line + repeat("</dict>", depth);
    } else if (end != std::string::npos && end >= begin) {
        line.replace(begin, end - begin, mutateContent(dice, line.substr(begin, end - begin)));
    }
}

}  // namespace

std::string mutateBytes(Dice& dice, std::string bytes) {
    // Headers are where a byte matters most.
    const std::size_t reach = dice.oneOf<std::size_t>({100, 1'000, bytes.size(), bytes.size()});
    for (int count = dice.oneOf({1, 1, 2, 5, 30}); count > 0 && !bytes.empty(); --count) {
        const std::size_t at = dice.below(std::min(reach, bytes.size()));
        // Clipped at the end, so that an overwrite never makes the data longer.
        const std::size_t length = std::min(dice.oneOf<std::size_t>({1, 2, 4, 64}), bytes.size() - at);
        switch (dice.below(16)) {
            case 0: return bytes.substr(0, dice.oneIn(4) ? 0 : at);
            case 1: bytes.erase(at, length); break;
            case 2:
            case 3:
            case 4: bytes.replace(at, length, length, dice.oneOf({'\0', '\x7f', '\xff', '='})); break;
            default: bytes[at] = static_cast<char>(bytes[at] ^ (1 << dice.below(8)));
        }
    }
    return bytes;
}

std::string mutatePropertyList(Dice& dice, std::string_view xml) {
    std::vector<std::string> lines;
    std::istringstream stream{std::string(xml)};
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    // A line may be drawn more than once, so damage can pile up on it.
    for (int count = dice.oneOf({1, 3, 10, 30}); count > 0; --count) mutateLine(dice, lines[dice.below(lines.size())]);
    const std::string text = fmt::to_string(fmt::join(lines, "\n"));
    return dice.oneIn(10) ? mutateBytes(dice, text) : text;
}

}  // namespace tresk::fuzz
