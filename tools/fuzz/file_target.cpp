// Packaged files: one layout, sheet, particle, font or picture file is spoiled, loaded, stepped, touched and drawn.
// Now and then the whole game is toured with several spoiled layouts.

#include <algorithm>

#include "engine/input/input_dispatcher.h"
#include "engine/render/image.h"
#include "engine/scene/layer.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/storage/property_list.h"
#include "engine/ui/image_view.h"
#include "engine/ui/layout_loader.h"
#include "engine/ui/text.h"
#include "hosts/desktop/os.h"
#include "tools/bench/bare_engine.h"
#include "tools/fuzz/mutations.h"
#include "tools/fuzz/odd_values.h"
#include "tools/fuzz/save.h"
#include "tools/fuzz/tour.h"

namespace tresk::fuzz {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

constexpr const char* kStyles = "ui/styles.json";
constexpr const char* kFace = "fonts/Roboto-Bold.ttf";
// Mixes accented letters, digits, punctuation and a line break, so that a label meets multi-byte
// UTF-8 and more than one line.
constexpr const char* kSampleText = "Thắng 1.250.000 vàng\nWAVE to the dealer";

/// Keys of the layout format that few of the packaged layouts use.
constexpr std::string_view kRareKeys = R"([
    {"type": "ListView", "direction": "horizontal", "itemMargin": 8, "gravity": "end", "snap": true, "scrollHint": true},
    {"type": "PageView", "bounce": true, "clip": true, "scale": [0, 2], "rotation": 45, "anchor": [2, -1], "z": -1},
    {"type": "Slider", "bar": "icon.png", "ball": "icon.png", "barInset": 4, "percent": 50, "maxPercent": 100},
    {"type": "TextField", "text": "Tresk", "placeholder": "?", "maxLength": 3, "wrap": true, "maxWidth": 50},
    {"type": "Text", "font": "Roboto-Bold.ttf", "fontSize": 30, "outline": 3, "width": "50%", "height": 20},
    {"type": "Particles", "file": "particle/twinkle.plist", "include": "ui/Common/EventDecoration.csb"},
    {"type": "CheckBox", "mark": "icon.png", "keepAspect": true, "touch": true, "touchSize": 90, "style": "popup"}
])";

/// The packaged files, by their paths from the resources.
struct Catalogue {
    Catalogue() {
        const fs::path root = os::findResourceDir();
        for (const fs::path& file : fs::recursive_directory_iterator(root)) {
            if (fs::is_regular_file(file)) all.push_back(file.lexically_relative(root));
        }
        // Directory iteration has no fixed order. Without sorting, the same seed could pick
        // another file on another machine, and a failed case could not be repeated.
        std::ranges::sort(all);
        for (const std::string& name : all) {
            if (name.ends_with(".csb")) layouts.push_back(name);
            // The folder alone tells the two kinds of property list apart:
            // "particle/twinkle.plist" is a particle file, and one outside "particle/" counts as a
            // sheet.
            if (name.ends_with(".plist")) (name.starts_with("particle/") ? particles : sheets).push_back(name);
            if (name.ends_with(".fnt")) fonts.push_back(name);
            if (name.ends_with(".png") || name.ends_with(".jpg")) pictures.push_back(name);
        }
    }

    Names all, layouts, sheets, particles, fonts, pictures;
};

/// Replaces by renaming, so a link to the packaged file is not written through.
void plant(const Case& thisCase, const std::string& name, const std::string& content) {
    thisCase.note(name, content);
    replaceFile(thisCase.folder / "resources" / name, content);
}

/// An engine with one spoiled file in front of the packaged ones.
class Trial {
public:
    // The case's own folder is given to the engine first and the packaged one is added behind it.
    // A planted file thus hides the packaged file of the same name, while other names still reach
    // the packaged resources.
    Trial(Case& thisCase, const Catalogue& catalogue)
        : case_(thisCase), dice_(thisCase.dice), catalogue_(catalogue), engine_(thisCase.folder / "resources") {
        files().addSearchPath(os::findResourceDir());
        director().setDesignResolution({960, 640});
        // show() and showLayout() add their nodes to the running scene, so one has to be there
        // before any of the kinds below is run.
        director().runScene(create<Scene>());
    }

    // Shows the chosen layout whichever file was spoiled. One time in five that is the shared
    // styles file, and the layout itself is then read as packaged.
    void layout() {
        const std::string& name = dice_.oneOf(catalogue_.layouts);
        // The donor supplies names and values to borrow or graft: half the time the rare keys,
        // otherwise another packaged layout.
        const std::string donor = dice_.oneIn(2) ? std::string(kRareKeys) : readSample(dice_.oneOf(catalogue_.layouts));
        const std::string spoiled = dice_.oneIn(5) ? kStyles : name;
        plant(case_, spoiled, mutateJson(dice_, readSample(spoiled), donor));
        showLayout(name);
    }

    // The spoiled sheet is loaded along with the others inside showLayout(), so it has to be
    // planted before that call.
    void sheet() {
        const std::string& name = dice_.oneOf(catalogue_.sheets);
        plant(case_, name, mutatePropertyList(dice_, readSample(name)));
        showLayout(dice_.oneOf(catalogue_.layouts));
        // Opened by name, this finds the planted copy. The frames asked for below therefore bear
        // the names as they stand after the mutation, odd ones included.
        const PropertyList file(name);
        for (const pugi::xml_node key : findValue(file.root(), "frames").children("key"))
            showPicture(key.child_value());
    }

    void particles() {
        const std::string& name = dice_.oneOf(catalogue_.particles);
        plant(case_, name, mutatePropertyList(dice_, readSample(name)));
        loadSheets();
        show(create<ParticleSystem>(name));
    }

    // Spoils either the typeface, one time in three, or the chosen .fnt file. The label made from
    // the .fnt is shown in both cases, so the first case shows two texts.
    void font() {
        const std::string& name = dice_.oneOf(catalogue_.fonts);
        if (dice_.oneIn(3)) {
            plant(case_, kFace, mutateBytes(dice_, files().read(kFace).value()));
            show(create<Text>(FontStyle{fs::path(kFace).filename()}, kSampleText));
        } else {
            // The .fnt files are treated as JSON, with another of them, or by chance the same one,
            // as the donor.
            plant(case_, name, mutateJson(dice_, readSample(name), readSample(dice_.oneOf(catalogue_.fonts))));
        }
        const auto label = create<Text>(name, dice_.oneIn(2) ? kSampleText : oddText(dice_, kSampleText));
        // The fixed box makes the label fit its text into a given size; otherwise it keeps the
        // size it has by itself.
        if (dice_.oneIn(2)) label->setContentSize({300, 80});
        show(label);
    }

    // The same damaged bytes are decoded directly and also planted, so that the sprite and the
    // image view load them by name.
    void picture() {
        const std::string& name = dice_.oneOf(catalogue_.pictures);
        const std::string bytes = mutateBytes(dice_, readSample(name));
        plant(case_, name, bytes);
        // A texture for a renderer that shows nothing is only measured.
        Image::decode(bytes);
        loadSheets();
        showPicture(name);
    }

    // Each of the six gestures takes seven steps and one drawing. The first step follows Began,
    // the second follows Moved, and the other five follow Ended and the text, which are posted
    // together.
    void play() {
        // The range reaches 1136 across although the design resolution is 960 wide, so some
        // touches can fall beyond the designed area.
        const auto anywhere = [&] { return Vec2{dice_.between(0, 1136) * 1.f, dice_.between(0, 640) * 1.f}; };
        for (int gesture = 0; gesture < 6; ++gesture) {
            const Vec2 from = anywhere();
            // Half the gestures end where they began, which makes them taps; the others are drags
            // to a second random point.
            const Vec2 to = dice_.oneIn(2) ? from : anywhere();
            input().postTouch(TouchPhase::Began, from);
            for (const TouchPhase phase : {TouchPhase::Moved, TouchPhase::Ended}) {
                director().step(Director::kLongestFrame);
                input().postTouch(phase, to);
            }
            input().postText(oddText(dice_, "Lan"));
            for (int frame = 0; frame < 5; ++frame) director().step(Director::kLongestFrame);
            director().draw();
        }
    }

private:
    // Goes through every packaged sheet by name, so a sheet planted earlier is taken in its
    // spoiled form.
    void loadSheets() {
        for (const std::string& name : catalogue_.sheets) spriteFrames().addSheet(name);
    }

    // Needs a running scene. The node is placed at the centre of the window and the scene keeps
    // it, so things shown earlier stay and are stepped and touched too.
    static void show(const RefPtr<Node>& node) {
        node->setPosition(director().getWinSize().center());
        director().getRunningScene()->addChild(node);
    }

    // Puts two copies on the scene: the loaded layout, running its timeline if it has one, and a
    // centred clone. The clone is taken after the timeline has started, so cloning is tried on a
    // node in that state.
    void showLayout(const std::string& name) {
        loadSheets();
        const RefPtr<Node> layout = loadLayout(name);
        director().getRunningScene()->addChild(layout);
        if (const auto timeline = loadTimeline(name)) layout->run(*timeline);
        show(clone(*layout));
    }

    // Uses one picture in two ways: as a sprite of its own size, and stretched in an image view.
    void showPicture(std::string_view name) {
        show(create<Sprite>(name));
        const auto stretched = create<ImageView>();
        stretched->setPicture(name);
        // The widths cover an empty box, one far narrower than its height of 90, and one far
        // wider.
        stretched->setContentSize({dice_.oneOf({0.f, 3.f, 400.f}), 90});
        stretched->setKeepAspect(dice_.oneIn(3));
        show(stretched);
    }

    Case& case_;
    Dice& dice_;
    const Catalogue& catalogue_;
    bench::BareEngine engine_;
};

// Repeated entries weight the draw: layouts fill four of the eight places, and the other four
// kinds one each.
constexpr void (Trial::*kKinds[])() = {&Trial::layout, &Trial::layout,    &Trial::layout, &Trial::layout,
                                       &Trial::sheet,  &Trial::particles, &Trial::font,   &Trial::picture};

/// The game's own code has to cope with what a spoiled layout lacks, too.
void tourWithSpoiledLayouts(Case& thisCase, const Catalogue& catalogue) {
    DriverOptions options = chooseOptions(thisCase);
    // This folder stands in for the packaged resources instead of lying in front of them, so the
    // loop below has to link every packaged file into it.
    options.resourceDir = thisCase.folder / "resources";
    for (const std::string& name : catalogue.all) {
        fs::create_directories((options.resourceDir / name).parent_path());
        // The links come before any planting, because plant() then swaps a link for a real file.
        // In the other order the link could not be made, as its name would be taken.
        fs::create_symlink(os::findResourceDir() / name, options.resourceDir / name);
    }
    // Each layout is spoiled independently with a chance of one in five, so one tour usually meets
    // several at once; of fifty layouts, about ten.
    for (const std::string& name : catalogue.layouts) {
        if (thisCase.dice.oneIn(5)) plant(thisCase, name, mutateJson(thisCase.dice, readSample(name), kRareKeys));
    }
    Tour(options, thisCase.dice).seeEverything();
}

}  // namespace

Target makeFileTarget() {
    // The catalogue is built once, when the target is made, and kept in the closure, so the
    // resource folder is not scanned again for each case.
    return [catalogue = Catalogue()](Case& thisCase) {
        if (thisCase.dice.oneIn(12)) return tourWithSpoiledLayouts(thisCase, catalogue);
        // The trial is local, so its engine is gone when the target returns. The runner counts
        // surviving objects right after that and takes any as a failure.
        Trial trial(thisCase, catalogue);
        (trial.*thisCase.dice.oneOf(kKinds))();
        // Whatever kind was loaded, it is then touched, stepped and drawn, since damage may show
        // only in use.
        trial.play();
    };
}

}  // namespace tresk::fuzz
