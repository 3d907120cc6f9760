/*
 * Turns the timeline of a layout into one looping action that moves its nodes. readTracks() makes
 * a track for each property that has keys, and loadTimeline() wraps all tracks in a tween as long
 * as the longest. Nodes are looked up by name under the root at each step, so the action keeps no
 * pointer to them and passes over one that is gone.
 */
#include <algorithm>
#include <cmath>

#include "engine/ui/key_reader.h"
#include "engine/ui/layout_loader.h"

namespace engine {
namespace {

using Setter = void (*)(Node&, float);

constexpr std::pair<std::string_view, Setter> kProperties[] = {
    {"x", [](Node& node, float value) { node.setPositionX(value); }},
    {"y", [](Node& node, float value) { node.setPositionY(value); }},
    {"scale", [](Node& node, float value) { node.setScale(value); }},
    {"rotation", [](Node& node, float value) { node.setRotation(value); }},
    {"opacity", [](Node& node, float value) { node.setOpacity(static_cast<int>(std::lround(value))); }},
};

/// One property of one node over time.
struct Track {
    std::string node;
    Setter set = nullptr;
    /// Seconds in x and the value in y, in order of time; never empty.
    std::vector<Vec2> keys;
    bool smooth = true;

    float valueAt(float seconds) const {
        // The first key later than `seconds`. Before the first key its value holds, and after the
        // last key the last value does. In between, last.x <= seconds < next->x, so the division
        // below is never by zero, even when several keys share a time.
        const auto next = std::ranges::upper_bound(keys, seconds, {}, &Vec2::x);
        if (next == keys.begin()) return next->y;
        const Vec2 last = *std::prev(next);
        if (next == keys.end()) return last.y;
        const float t = (seconds - last.x) / (next->x - last.x);
        // The smooth curve is flat at both keys. Between (0, 0) and (2, 100) at 0.5 s, t is 0.25
        // and the value 15.625, where linear gives 25.
        return std::lerp(last.y, next->y, smooth ? t * t * (3 - 2 * t) : t);
    }
};

bool containsNode(const std::vector<NodeSource>& nodes, std::string_view name) {
    return std::ranges::any_of(
        nodes, [&](const NodeSource& node) { return node.name() == name || containsNode(node.children, name); });
}

std::vector<Track> readTracks(const std::string& path) {
    const LayoutSource& layout = layouts().load(path);
    std::vector<Track> tracks;
    for (const NodeSource& entry : layout.timeline) {
        KeyReader keys(path, entry);
        const std::string node = keys.text("node").value_or("");
        // Reported at loading, because a running action skips an unknown node without a word.
        if (node.empty() || !containsNode(layout.nodes, node)) {
            keys.report("the timeline names no node with \"" + node + '"');
            continue;
        }
        const bool smooth = keys.choice<bool>("ease", {{"smooth", true}, {"linear", false}}).value_or(true);
        for (const auto& [property, setter] : kProperties) {
            auto frames = keys.pairs(property);
            if (!frames || frames->empty()) continue;
            // valueAt() searches by time. The sort is stable, so two keys at the same time keep
            // their order and make a jump from the first value to the second.
            std::ranges::stable_sort(*frames, {}, &Vec2::x);
            tracks.push_back({node, setter, std::move(*frames), smooth});
        }
        keys.reportUnread();
    }
    return tracks;
}

}  // namespace

std::optional<Action> loadTimeline(const std::string& path) {
    constexpr float kShortestLoop = 0.1f;
    std::vector<Track> tracks = readTracks(path);
    if (tracks.empty()) return {};
    // A timeline whose only keys are at 0 still gets a loop that takes some time.
    float length = kShortestLoop;
    for (const Track& track : tracks) length = std::max(length, track.keys.back().x);
    // A track shorter than the loop holds its last value: with tracks of 1 and 3 s, the first
    // stands still for 2 s.
    return repeatForever(tween(length, [tracks = std::move(tracks), length](Node& root, float progress) {
        for (const Track& track : tracks) {
            if (Node* node = root.findOptional(track.node)) track.set(*node, track.valueAt(progress * length));
        }
    }));
}

}  // namespace engine
