#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/encoded_storage.h"
#include "core/json_builder.h"
#include "core/message_id.h"
#include "core/time.h"
#include "tests/support/game_test.h"

namespace tresk {

/// A set-up server on a fresh install at noon, and a client that talks to it by messages. The clock stands still.
class ServerTest : public GameTest {
protected:
    using enum MessageID;
    using Texts = std::vector<std::string>;

    ServerTest();

    /// Needed after a change of the remote values that the server reads only once.
    void restart();
    /// Restarts as if the cities had never been opened for free.
    void lockCities();
    void setRemote(const std::string& key, const JavaValue& value) { javaSide.answers[key] = value; }
    void passDays(int days) { now += days * kSecondsPerDay; }

    /// The replies to a request whose further members are given as the text of a JSON object.
    Texts send(MessageID request, std::string_view members = "{}");
    /// The last of them, or the empty text.
    std::string ask(MessageID request, std::string_view members = "{}");
    /// One member of each object in a list of a reply: a string as it is, anything else as JSON, none as empty.
    static Texts column(const std::string& reply, std::string_view list, std::string_view member);
    static double numberIn(const std::string& reply, std::string_view member);

    static double gold();
    static void setGold(double amount);

private:
    void startServer();

    Texts sent_;
};

/// Matches the text of an object that has these members, of the same JSON types; null stands for an absent one.
testing::Matcher<const std::string&> Has(const JsonValue& members);
testing::Matcher<const std::string&> Has(std::string_view members);

}  // namespace tresk
