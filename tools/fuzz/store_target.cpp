// The saved state: values and files of a played-in save are spoiled, or the database's bytes, and the game is toured.

#include <stdexcept>

#include "engine/storage/base64.h"
#include "engine/storage/files.h"
#include "engine/storage/key_value_store.h"
#include "tools/fuzz/mutations.h"
#include "tools/fuzz/odd_values.h"
#include "tools/fuzz/save.h"
#include "tools/fuzz/tour.h"

namespace tresk::fuzz {
namespace {

// Chooses the damage by what the text looks like. JSON is its own donor, so the members grafted in
// are ones it already uses.
std::string spoilText(Dice& dice, const std::string& text) {
    if (text.starts_with('{') || text.starts_with('[')) return mutateJson(dice, text, text);
    if (text == "true" || text == "false") return dice.oneOf({"true", "false", "1", ""});
    // Also true of an empty text, which therefore mostly becomes a number.
    const bool isNumber = text.find_first_not_of("-.0123456789") == std::string::npos;
    return isNumber && !dice.oneIn(5) ? oddNumber(dice) : oddText(dice, text);
}

/// An encoded value is mostly spoiled inside its Base64.
void spoilEntries(Case& thisCase, TextMap& entries, std::size_t rarity) {
    Dice& dice = thisCase.dice;
    for (auto& [name, stored] : entries) {
        if (!dice.oneIn(rarity)) continue;
        const std::string decoded = decodeBase64(stored).value_or("");
        // An encoded value ends in a zero byte once decoded and encodes back to the same text;
        // "AA==", a single zero byte, is thus an empty string. A failed decoding gives "", which
        // lacks the zero, so the value counts as plain.
        const bool isEncoded = decoded.ends_with('\0') && encodeBase64(decoded) == stored;
        if (dice.oneIn(8)) {
            stored = mutateBytes(dice, stored);
            thisCase.note(name + " as stored", stored);
        } else {
            // The zero byte is taken off here and put back below, so that the damage hits the text
            // and not its ending.
            const std::string text = spoilText(dice, isEncoded ? decoded.substr(0, decoded.size() - 1) : stored);
            thisCase.note(name, text);
            stored = isEncoded ? encodeBase64(text + '\0') : text;
        }
    }
    // Done after the loop, since erasing the current entry would invalidate the loop's iterator.
    // With a rarity of 2, about one entry in 16 goes.
    std::erase_if(entries, [&](const auto&) { return dice.oneIn(8 * rarity); });
}

// `save` is a copy, so the one that the cases share stays good.
void writeSpoiled(Case& thisCase, Save save, const std::filesystem::path& dataDir) {
    Dice& dice = thisCase.dice;
    spoilEntries(thisCase, save.values, dice.oneOf({2, 4, 10}));
    spoilEntries(thisCase, save.files, 2);
    if (dice.oneIn(10)) {
        const std::string name = oddText(dice, "mrd");
        thisCase.note("journal", name);
        save.journal[name] = "AA==";
    }
    save.writeTo(dataDir);
}

void writeDamaged(Case& thisCase, const Save& save, const std::filesystem::path& dataDir) {
    save.writeTo(dataDir);
    const std::string good = readWholeFile(dataDir / Save::kDatabaseName).value();
    // Four times in six the database itself is overwritten. Otherwise it stays good, and the
    // damaged copy of its bytes lands beside it as the -wal or -shm file.
    const std::string name = std::string(Save::kDatabaseName) + thisCase.dice.oneOf({"", "", "", "", "-wal", "-shm"});
    const std::string damaged = mutateBytes(thisCase.dice, good);
    thisCase.note(name, damaged);
    replaceFile(dataDir / name, damaged);
}

}  // namespace

Target makeStoreTarget() {
    return [saves = playSaves()](Case& thisCase) {
        Dice& dice = thisCase.dice;
        const DriverOptions options = chooseOptions(thisCase);
        const Save& save = dice.oneOf(saves);
        const bool damagesBytes = dice.oneIn(3);
        if (damagesBytes) {
            writeDamaged(thisCase, save, options.desktop.dataDir);
        } else {
            writeSpoiled(thisCase, save, options.desktop.dataDir);
            Tour(options, dice).seeEverything();
        }
        // A named variable, so that the game is still running when store() is used below.
        Tour restarted(options, dice);
        restarted.reachLobby();
        // Damaged bytes may cost the player the save, but the store must still be able to write
        // afterwards.
        if (damagesBytes && !store().commit()) throw std::runtime_error("the game can no longer be saved");
    };
}

}  // namespace tresk::fuzz
