/*
 * Builds a tree of nodes from a layout file. loadLayout() makes a root of the window's size, and
 * buildChildren() goes through the sources recursively: it picks a maker by type, lets it create
 * and configure the node, reports the keys left over, attaches the node and then builds its
 * children. The configure() overloads follow the class hierarchy and share one KeyReader per node,
 * so a key read at one level is gone for the next.
 */
#include "engine/ui/layout_loader.h"

#include <algorithm>

#include "engine/director.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/ui/check_box.h"
#include "engine/ui/key_reader.h"
#include "engine/ui/list_view.h"
#include "engine/ui/page_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"

namespace engine {
namespace {

constexpr float kLargestFontSize = 1000;

/// Calls the setter when the file gives a value.
template <class Object, class Setter, class Value>
void set(Object& object, Setter setter, const std::optional<Value>& value) {
    // An absent or unusable key sets nothing, so the object keeps the value it had.
    if (value) (object.*setter)(*value);
}

// Place and size

struct Axis {
    // In plain units; stays 0 when a margin or a share of the parent places the node.
    float position = 0;
    // Empty when the file gives no size or a share; the node then keeps its present size on this
    // axis.
    std::optional<float> size;
    AxisPins pins;
};

// Reads the four keys of one axis. A margin at either end overrides the position, which is still
// read so that it is not reported as unknown.
Axis readAxis(KeyReader& keys, const char* positionKey, const char* sizeKey, const char* startKey, const char* endKey) {
    Axis axis;
    axis.pins.start = keys.number(startKey);
    axis.pins.end = keys.number(endKey);
    // Without a position the node goes to the middle of its parent: a share of 0.5 and 0 units.
    const Length position = keys.length(positionKey).value_or(Length{0.5f});
    if (!axis.pins.start && !axis.pins.end) {
        // "50%-12" puts 0.5 into positionShare and -12 into the pin's offset; a plain 12 leaves
        // the share empty and goes to axis.position.
        axis.pins.positionShare = position.share;
        (position.share ? axis.pins.offset : axis.position) = position.units;
    }
    if (const auto size = keys.length(sizeKey)) {
        // "30%" sets only a share of 0.3, while a plain -5 is raised to a size of 0. For "30%-4"
        // the share still counts and the offset is dropped with a report.
        axis.pins.sizeShare = size->share;
        if (!size->share) axis.size = std::max(size->units, 0.f);
        if (size->share && size->units != 0) keys.report("a size in percent takes no offset; use margins");
    }
    return axis;
}

std::optional<Vec2> readAnchor(KeyReader& keys) {
    // The form is tested before reading, because a key can be read only once: a failed try as a
    // name would use it up and report it.
    if (!keys.holdsText("anchor")) return keys.pair("anchor");
    return keys.choice<Vec2>("anchor", {{"center", kCenterAnchor},
                                        {"left", {0, 0.5f}},
                                        {"right", {1, 0.5f}},
                                        {"top", {0.5f, 1}},
                                        {"bottom", {0.5f, 0}},
                                        {"topLeft", {0, 1}},
                                        {"topRight", {1, 1}},
                                        {"bottomLeft", {0, 0}},
                                        {"bottomRight", {1, 0}}});
}

// Each kind of node reads its base's keys, then its own.

void configure(Node& node, KeyReader& keys) {
    const Axis x = readAxis(keys, "x", "width", "left", "right");
    // The vertical axis starts at the bottom, in line with the anchors, where top is 1.
    const Axis y = readAxis(keys, "y", "height", "bottom", "top");
    const Size size = node.getContentSize();
    // Skipped when neither side is given in units, so that an ImageView still takes its picture's
    // size. With one side given, the other keeps what the node has, which is 0 for a new
    // ImageView.
    if (x.size || y.size) node.setContentSize({x.size.value_or(size.width), y.size.value_or(size.height)});
    node.setPosition({x.position, y.position});
    node.setAnchorPoint(readAnchor(keys).value_or(kCenterAnchor));
    node.setPins({x.pins, y.pins});
    if (const auto scale = keys.pair("scale")) node.setScale(scale->x, scale->y);
    set(node, &Node::setName, keys.text("name"));
    set(node, &Node::setTag, keys.integer("tag"));
    set(node, &Node::setLocalZOrder, keys.integer("z"));
    set(node, &Node::setRotation, keys.number("rotation"));
    set(node, &Node::setColor, keys.color("color"));
    set(node, &Node::setOpacity, keys.integer("opacity"));
    set(node, &Node::setVisible, keys.flag("visible"));
    set(node, &Node::setClipsChildren, keys.flag("clip"));
}

void configure(Sprite& sprite, KeyReader& keys) {
    set(sprite, &Sprite::setPicture, keys.text("picture"));
    // The picture is set before the base keys here, so a size from the file is applied after it.
    // ImageView does the reverse.
    configure(static_cast<Node&>(sprite), keys);
}

void configure(Widget& widget, KeyReader& keys) {
    // The cast selects the overload of the base class; without it this function would call itself
    // without end.
    configure(static_cast<Node&>(widget), keys);
    set(widget, &Widget::setEnabled, keys.flag("enabled"));
    set(widget, &Widget::setTouchEnabled, keys.flag("touch"));
    set(widget, &Widget::setSwallowTouches, keys.flag("swallow"));
    set(widget, &Widget::setMinTouchSize, keys.number("touchSize"));
}

void configure(ImageView& image, KeyReader& keys) {
    // The size must be in place before the picture, because setFrame() fills in an open side:
    // width 100 with a 200x100 picture gives height 50.
    configure(static_cast<Widget&>(image), keys);
    set(image, &ImageView::setPicture, keys.text("picture"));
    set(image, &ImageView::setKeepAspect, keys.flag("keepAspect"));
}

void configure(Layout& layout, KeyReader& keys) {
    configure(static_cast<ImageView&>(layout), keys);
    set(layout, &Layout::setBackgroundColor, keys.color("background"));
}

void configure(Button& button, KeyReader& keys) {
    configure(static_cast<ImageView&>(button), keys);
    set(button, &Button::setPressedPicture, keys.text("pressed"));
    set(button, &Button::setDisabledPicture, keys.text("disabled"));
    set(button, &Button::setPressedZoom, keys.flag("zoom"));
}

void configure(CheckBox& box, KeyReader& keys) {
    configure(static_cast<Button&>(box), keys);
    set(box, &CheckBox::setMarkPicture, keys.text("mark"));
    set(box, &CheckBox::setSelected, keys.flag("selected"));
}

void configure(Slider& slider, KeyReader& keys) {
    // The base keys come first, then the slider's own. The maximum is set ahead of the percent, so
    // the file's limit is in place when the value arrives.
    configure(static_cast<ImageView&>(slider), keys);
    set(slider, &Slider::setBarPicture, keys.text("bar"));
    set(slider, &Slider::setBallPicture, keys.text("ball"));
    set(slider, &Slider::setBarInset, keys.number("barInset"));
    set(slider, &Slider::setMaxPercent, keys.integer("maxPercent"));
    set(slider, &Slider::setPercent, keys.integer("percent"));
}

FontStyle readFont(KeyReader& keys) {
    FontStyle font;
    if (const auto file = keys.text("font")) {
        // A .ttf file is named in the style directly, while another font file is loaded as a style
        // whose size and outline serve as defaults below.
        font = file->ends_with(".ttf") ? FontStyle{*file} : fonts().loadStyle(*file);
    }
    // The size is settled first because it limits the outline: with size 20 an outline of 30
    // becomes 20. A fontSize of 0 is raised to 1, and 5000 is cut to 1000.
    font.size = std::clamp(keys.number("fontSize").value_or(font.size), 1.f, kLargestFontSize);
    font.outline = std::clamp(keys.number("outline").value_or(font.outline), 0.f, font.size);
    font.outlineColor = keys.color("outlineColor").value_or(font.outlineColor);
    return font;
}

void configure(Text& label, KeyReader& keys) {
    configure(static_cast<Widget&>(label), keys);
    // Starts from the label's own format, so fields not set below keep their values. The font,
    // wrapping and both alignments are replaced even when the file does not mention them.
    TextFormat format = label.getFormat();
    format.font = readFont(keys);
    format.wrap = keys.flag("wrap").value_or(false);
    format.align =
        keys.choice<HAlign>("align", {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}})
            .value_or(HAlign::Center);
    format.verticalAlign =
        keys.choice<VAlign>("valign", {{"top", VAlign::Top}, {"center", VAlign::Center}, {"bottom", VAlign::Bottom}})
            .value_or(VAlign::Center);
    label.setFormat(std::move(format));
    set(label, &Text::setMaxWidth, keys.number("maxWidth"));
    set(label, &Text::setText, keys.text("text"));
}

void configure(TextField& field, KeyReader& keys) {
    configure(static_cast<Text&>(field), keys);
    set(field, &TextField::setPlaceholder, keys.text("placeholder"));
    set(field, &TextField::setMaxLength, keys.integer("maxLength"));
}

// No type name makes a plain ScrollView; the ListView overload comes here for its base keys.
void configure(ScrollView& view, KeyReader& keys) {
    configure(static_cast<Layout&>(view), keys);
    set(view, &ScrollView::setBounceEnabled, keys.flag("bounce"));
}

void configure(ListView& list, KeyReader& keys) {
    configure(static_cast<ScrollView&>(list), keys);
    set(list, &ListView::setDirection,
        keys.choice<Direction>("direction",
                               {{"vertical", Direction::Vertical}, {"horizontal", Direction::Horizontal}}));
    set(list, &ListView::setGravity,
        keys.choice<Gravity>("gravity",
                             {{"start", Gravity::Start}, {"center", Gravity::Center}, {"end", Gravity::End}}));
    set(list, &ListView::setItemMargin, keys.number("itemMargin"));
    set(list, &ListView::setSnapsToItems, keys.flag("snap"));
    set(list, &ListView::setScrollHintEnabled, keys.flag("scrollHint"));
}

// Building

using Maker = RefPtr<Node> (*)(KeyReader&);

template <class T>
RefPtr<Node> make(KeyReader& keys) {
    RefPtr<T> node = create<T>();
    // The overload is chosen at compile time from T. TextBMFont and PageView have none of their
    // own here and use that of a base class.
    configure(*node, keys);
    return node;
}

// A particle system gets its file in the constructor, so make(), which creates nodes without
// arguments, does not suit it.
RefPtr<Node> makeParticles(KeyReader& keys) {
    const auto node = create<ParticleSystem>(keys.text("file").value_or(""));
    configure(*node, keys);
    return node;
}

// Returns the function that makes the node, without calling it. A missing type gives a Layout; so
// does an unknown name, which is also reported.
Maker readType(KeyReader& keys) {
    return keys
        .choice<Maker>("type", {{"Node", make<Node>},
                                {"Sprite", make<Sprite>},
                                {"Particles", makeParticles},
                                {"ImageView", make<ImageView>},
                                {"Layout", make<Layout>},
                                {"Button", make<Button>},
                                {"CheckBox", make<CheckBox>},
                                {"Slider", make<Slider>},
                                {"Text", make<Text>},
                                {"TextBMFont", make<TextBMFont>},
                                {"TextField", make<TextField>},
                                {"ListView", make<ListView>},
                                {"PageView", make<PageView>}})
        .value_or(make<Layout>);
}

// The parent is known only as a Node, so its kind is found at run time. Lists and page views take
// children through their own calls.
void attach(const RefPtr<Node>& child, Node& parent) {
    if (auto* list = dynamic_cast<ListView*>(&parent)) {
        list->addItem(child);
    } else if (auto* pages = dynamic_cast<PageView*>(&parent)) {
        pages->addPage(child);
    } else {
        parent.addChild(child);
    }
}

/// A node joins its parent before it gets children, so that they are pinned to its final size from the start.
void buildChildren(Node& parent, const std::vector<NodeSource>& sources, const std::string& path) {
    // Runs for the root and, through the recursion, for each node built, before its children
    // exist.
    parent.setCascadeColor(true);
    parent.setCascadeOpacity(true);
    for (const NodeSource& source : sources) {
        KeyReader keys(path, source);
        const RefPtr<Node> node = readType(keys)(keys);
        // Must follow the maker: before it, keys that are still to be read would be reported as
        // unknown.
        keys.reportUnread();
        attach(node, parent);
        buildChildren(*node, source.children, path);
    }
}

}  // namespace

RefPtr<Node> loadLayout(const std::string& path) {
    auto root = create<Node>();
    // The root needs its size before the children are built, since their shares and margins refer
    // to it.
    root->setContentSize(director().getWinSize());
    // When the file yields no nodes, the caller gets the bare root.
    buildChildren(*root, layouts().load(path).nodes, path);
    return root;
}

}  // namespace engine
