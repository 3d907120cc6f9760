#include "core/run_state.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <string>

namespace tresk {
namespace {

/// The game's objects in the writable data of this program, as its symbol table names them.
std::vector<std::string> writableObjects() {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::unique_ptr<FILE, int (*)(FILE*)> table(popen(("objdump -t -C '" + program + "'").c_str(), "r"), pclose);
    if (!table) return {};
    // 0000000000a1b2c0 l     O .bss	0000000000000018              tresk::s_betRange
    const std::regex object(R"(\sO (\.bss|\.data)\t[0-9a-f]+\s+(tresk::.*)$)");
    std::vector<std::string> names;
    char line[4096];
    while (std::fgets(line, sizeof line, table.get())) {
        std::string text(line);
        if (!text.empty() && text.back() == '\n') text.pop_back();
        std::smatch found;
        if (!std::regex_search(text, found, object)) continue;
        std::string name = std::regex_replace(found[2].str(), std::regex(R"(\[abi:\w+\])"), "");
        if (!name.starts_with("guard variable")) names.push_back(std::move(name));
    }
    return names;
}

std::string lastPart(std::string_view name) {
    const std::size_t colons = name.rfind("::");
    return std::string(colons == std::string_view::npos ? name : name.substr(colons + 2));
}

bool isConstantByName(const std::string& name) {
    const std::string last = lastPart(name);
    return last.size() > 1 && last[0] == 'k' && std::isupper(static_cast<unsigned char>(last[1]));
}

/// Changeable objects that a restart need not give back.
const std::set<std::string, std::less<>> kNotKept = {
    // Singletons, which the teardown destroys in its fixed order.
    "tresk::(anonymous namespace)::s_instance",  // the loading overlay
    "tresk::(anonymous namespace)::instance",    // the cheat layer
    // Where the Java side's reports go: the callbacks' singleton sets and clears it.
    "tresk::(anonymous namespace)::s_receiver",
    "tresk::(anonymous namespace)::s_receiverMutex",
    // A table that is never written, and the registry itself.
    "tresk::RewardItem::_mapRewardImages",
    "tresk::RunState::(anonymous namespace)::registry()::kept",
};

bool isSingleton(const std::string& name) {
    return name.starts_with("tresk::Singleton<") && name.ends_with(">::instance_");
}

/// What the test framework keeps for the tests of this program.
bool isTestsOwn(const std::string& name) {
    return name.ends_with("_Test::test_info_");
}

TEST(RunState, EveryChangeableObjectOfTheGameIsKeptForTheRestart) {
    const std::vector<std::string> objects = writableObjects();
    ASSERT_THAT(objects, testing::Contains("tresk::s_betRange")) << "the symbol table could not be read";

    std::set<std::string, std::less<>> kept;
    for (const RunState::Entry& entry : RunState::entries()) {
        for (const std::string_view name : entry.names()) kept.insert(lastPart(name));
    }
    std::vector<std::string> forgotten;
    for (const std::string& name : objects) {
        if (isConstantByName(name) || isSingleton(name) || isTestsOwn(name) || kNotKept.contains(name)) continue;
        if (!kept.contains(lastPart(name))) forgotten.push_back(name);
    }
    EXPECT_THAT(forgotten, testing::IsEmpty()) << "keep them for the restart where they are defined";
}

}  // namespace
}  // namespace tresk
