#include "tests/server/server_test.h"

#include "core/transport.h"
#include "server/server_offline.h"
#include "server/services/svr_shop.h"
#include "server/services/svr_user_profile.h"

namespace tresk {

using namespace JsonHelper;

namespace {

MATCHER_P(HasMembers, members, "has " + members) {
    const JsonValue actual = parseStringToJson(arg);
    const JsonValue expected = parseStringToJson(members);
    for (const auto& [name, value] : expected.GetObject()) {
        if (convertValueToString(getValue(actual, name.GetString())) == convertValueToString(value)) continue;
        *result_listener << "which differs in " << name.GetString();
        return false;
    }
    return !arg.empty() && !expected.ObjectEmpty();
}

}  // namespace

testing::Matcher<const std::string&> Has(const JsonValue& members) {
    return HasMembers(convertDocumentToString(members));
}

testing::Matcher<const std::string&> Has(std::string_view members) {
    return HasMembers(std::string(members));
}

ServerTest::ServerTest() {
    now = static_cast<double>(GameUtils::getStartTimeOfDay(now) + 12 * kSecondsPerHour);
    startServer();
}

void ServerTest::restart() {
    restartGame();
    startServer();
}

void ServerTest::lockCities() {
    setRemote("function_unlock_all_room", false);
    SvrShop::initUserCities();
    restart();
}

ServerTest::Texts ServerTest::send(MessageID request, std::string_view members) {
    ClientManager::sendMessage(JsonObject(parseStringToJson(members)).add("message_id", request));
    sent_.clear();
    AdapterClientServer::getInstance().update();
    return sent_;
}

std::string ServerTest::ask(MessageID request, std::string_view members) {
    const Texts replies = send(request, members);
    return replies.empty() ? "" : replies.back();
}

ServerTest::Texts ServerTest::column(const std::string& reply, std::string_view list, std::string_view member) {
    const JsonValue message = parseStringToJson(reply);
    Texts values;
    for (const JsonValue& row : getArray(message, list)) {
        const JsonValue& value = getValue(row, member);
        values.push_back(value.IsString() ? value.GetString() : convertValueToString(value));
    }
    return values;
}

double ServerTest::numberIn(const std::string& reply, std::string_view member) {
    const JsonValue message = parseStringToJson(reply);
    EXPECT_TRUE(getValue(message, member).IsNumber()) << member << " in " << reply;
    return getDouble(message, member, 0);
}

double ServerTest::gold() {
    return SvrUserProfile::getMoney();
}

void ServerTest::setGold(double amount) {
    SvrUserProfile::setMoney("", amount - gold());
}

void ServerTest::startServer() {
    AdapterClientServer::getInstance().setObserver([this](const std::string& json) { sent_.push_back(json); });
    ServerOffline::getInstance().resetUserData();
}

}  // namespace tresk
