// JSON is changed as text, because much of what is worth trying cannot be held in a document or written by a writer.

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <ranges>
#include <vector>

#include "tools/fuzz/mutations.h"
#include "tools/fuzz/odd_values.h"

namespace tresk::fuzz {
namespace {

/// No further changes are made to a text that has grown beyond this.
constexpr std::size_t kLargestText = 200'000;

/// Where a value stands in compact JSON. In an object its name and colon lie between `start` and `value`.
struct Place {
    std::size_t start = 0;
    std::size_t value = 0;
    std::size_t end = 0;

    std::string_view nameIn(std::string_view json) const { return json.substr(start, value - start); }
    std::string_view valueIn(std::string_view json) const { return json.substr(value, end - value); }
    std::string_view wholeIn(std::string_view json) const { return json.substr(start, end - start); }
};

std::string compact(std::string_view json) {
    rapidjson::Document document;
    document.Parse<rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag>(std::string(json));
    rapidjson::StringBuffer text;
    rapidjson::Writer writer(text);
    document.Accept(writer);
    return text.GetString();
}

bool opens(char character) {
    return character == '[' || character == '{';
}

std::size_t endOfScalar(std::string_view json, std::size_t at) {
    if (json[at] != '"') return std::min(json.find_first_of(",]}", at), json.size());
    for (++at; json[at] != '"'; ++at) at += json[at] == '\\';
    return at + 1;
}

/// In the order in which they begin, so the whole document is first.
std::vector<Place> findPlaces(std::string_view json) {
    std::vector<Place> places;
    std::vector<std::size_t> unclosed;
    for (std::size_t start = 0, at = 0; at < json.size();) {
        if (opens(json[at])) {
            unclosed.push_back(places.size());
            places.push_back({start, at});
            start = ++at;
        } else if (json[at] == ']' || json[at] == '}') {
            places[unclosed.back()].end = ++at;
            unclosed.pop_back();
        } else if (json[at] == ',') {
            start = ++at;
        } else if (const std::size_t end = endOfScalar(json, at); json.substr(end).starts_with(':')) {
            at = end + 1;
        } else {
            places.push_back({start, at, end});
            at = end;
        }
    }
    return places;
}

/// Arrays and objects get a share of their own, or the entries of a long list would crowd them out.
Place choosePlace(Dice& dice, std::string_view json, std::vector<Place> places) {
    if (opens(json.front()) && dice.oneIn(4)) {
        std::erase_if(places, [=](const Place& place) { return !opens(json[place.value]); });
    }
    return dice.oneOf(places);
}

/// Mostly of the same type, since a reader that checks types drops anything else at once.
std::string oddInPlaceOf(Dice& dice, std::string_view value) {
    if (dice.oneIn(5) || opens(value.front()) || value == "null") return oddJson(dice);
    if (value == "true" || value == "false") return value == "true" ? "false" : "true";
    return value.front() == '"' ? quote(oddText(dice, value.substr(1, value.size() - 2))) : oddNumber(dice);
}

/// One change to a text, at a place that the dice choose.
class Change {
public:
    Change(Dice& dice, std::string_view json, std::string_view donor)
        : dice_(dice),
          json_(json),
          donor_(donor),
          places_(findPlaces(json)),
          place_(choosePlace(dice, json, places_)) {}

    std::string replace() { return withValue(oddInPlaceOf(dice_, place_.valueIn(json_))); }

    std::string remove() {
        if (place_.start == 0) return replace();
        const bool isLast = json_[place_.end] != ',';
        const std::size_t start = place_.start - (isLast && json_[place_.start - 1] == ',');
        return std::string(json_).erase(start, place_.end + !isLast - start);
    }

    std::string multiply() {
        if (place_.start == 0) return replace();
        const std::string copy = std::string(place_.wholeIn(json_)) + ",";
        const std::size_t times = std::min(dice_.oneOf<std::size_t>({1, 3, 20, 1'000}), kLargestText / copy.size());
        return std::string(json_).insert(place_.start, repeat(copy, times));
    }

    /// Spoils a whole column of a table, which is sure to include the row that gets used.
    std::string replaceNamesakes() {
        std::string changed(json_);
        const std::string odd = oddInPlaceOf(dice_, place_.valueIn(json_));
        for (const Place& place : std::views::reverse(places_)) {
            if (opens(json_[place.value]) || place.nameIn(json_) != place_.nameIn(json_)) continue;
            if (changed.size() < kLargestText) changed.replace(place.value, place.end - place.value, odd);
        }
        return changed;
    }

    /// A value that makes sense elsewhere under the same name.
    std::string borrow() {
        const std::string_view source = dice_.oneIn(2) ? json_ : donor_;
        std::vector<Place> namesakes = findPlaces(source);
        std::erase_if(namesakes, [&](const Place& place) { return place.nameIn(source) != place_.nameIn(json_); });
        return namesakes.empty() ? replace() : withValue(dice_.oneOf(namesakes).valueIn(source));
    }

    /// Puts a member of the donor beside this one.
    std::string graft() {
        const Place scion = dice_.oneOf(findPlaces(donor_));
        if (place_.nameIn(json_).empty() || scion.nameIn(donor_).empty()) return replace();
        std::string member(scion.nameIn(donor_));
        member += dice_.oneIn(2) ? oddInPlaceOf(dice_, scion.valueIn(donor_)) : std::string(scion.valueIn(donor_));
        return std::string(json_).insert(place_.start, member + ",");
    }

private:
    std::string withValue(std::string_view value) const {
        return std::string(json_).replace(place_.value, place_.end - place_.value, value);
    }

    Dice& dice_;
    std::string_view json_;
    std::string_view donor_;
    std::vector<Place> places_;
    Place place_;
};

constexpr std::string (Change::*kChanges[])() = {
    &Change::replace, &Change::replace, &Change::replace,          &Change::remove,           &Change::multiply,
    &Change::borrow,  &Change::graft,   &Change::replaceNamesakes, &Change::replaceNamesakes,
};

}  // namespace

std::string mutateJson(Dice& dice, std::string_view json, std::string_view donor) {
    std::string text = compact(json);
    const std::string compactDonor = compact(donor);
    for (int count = dice.oneOf({1, 1, 2, 4, 10}); count > 0 && text.size() < kLargestText; --count) {
        Change change(dice, text, compactDonor);
        text = (change.*dice.oneOf(kChanges))();
    }
    return dice.oneIn(15) ? mutateBytes(dice, text) : text;
}

}  // namespace tresk::fuzz
