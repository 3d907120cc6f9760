/*
 * Pins the numbers behind the protocol's enums and constants, and checks how codes are read from a
 * JSON reply. An absent or unsuitable field must give the caller's fallback, while an integer
 * passes through even if the enum has no name for it.
 */
#include "core/protocol.h"

#include <gmock/gmock.h>

namespace tresk {
namespace {

// Takes any of the enums, so that one table can hold them all as plain numbers.
constexpr int wire(auto code) {
    return static_cast<int>(code);
}

// The numbers travel in the messages, and the shop keeps its statuses in the store: none of them may move.
TEST(Protocol, EveryCodeKeepsItsNumber) {
    // The numbers are written out by hand, so inserting or reordering an enumerator fails here.
    // They are unique only within their enum: -1 is BelowJackpotMinimum, NotEnoughGold and Locked,
    // so a number means nothing without its type.
    const struct {
        const char* name;
        int code;
        int number;
    } cases[] = {
        {"Result::Done", wire(Result::Done), 1},
        {"Result::Refused", wire(Result::Refused), 0},
        {"Result::BelowJackpotMinimum", wire(Result::BelowJackpotMinimum), -1},
        {"Result::BelowJackpotFee", wire(Result::BelowJackpotFee), -2},
        {"PurchaseResult::Bought", wire(PurchaseResult::Bought), 1},
        {"PurchaseResult::NotEnoughGold", wire(PurchaseResult::NotEnoughGold), -1},
        {"PurchaseResult::ConditionNotMet", wire(PurchaseResult::ConditionNotMet), -2},
        {"PurchaseResult::NotForSale", wire(PurchaseResult::NotForSale), -3},
        {"ShopStatus::Locked", wire(ShopStatus::Locked), -1},
        {"ShopStatus::ForSale", wire(ShopStatus::ForSale), 0},
        {"ShopStatus::Owned", wire(ShopStatus::Owned), 1},
        {"LogInBonusKind::None", wire(LogInBonusKind::None), 0},
        {"LogInBonusKind::Daily", wire(LogInBonusKind::Daily), 1},
        {"LogInBonusKind::WelcomeBack", wire(LogInBonusKind::WelcomeBack), 2},
        {"LogInBonusKind::FirstStart", wire(LogInBonusKind::FirstStart), 3},
        {"SaviorType::FreeGold", wire(SaviorType::FreeGold), 0},
        {"SaviorType::Video", wire(SaviorType::Video), 1},
        {"SaviorStatus::Unavailable", wire(SaviorStatus::Unavailable), 0},
        {"SaviorStatus::Available", wire(SaviorStatus::Available), 1},
        {"CheatCardType::Add", wire(CheatCardType::Add), 1},
        {"CheatCardType::Cancel", wire(CheatCardType::Cancel), 2},
        {"CheatCardType::ClearAll", wire(CheatCardType::ClearAll), 3},
        {"CheatCardType::FirstMove", wire(CheatCardType::FirstMove), 4},
        {"kPlayerSeat", kPlayerSeat, 0},
        {"kNoSeat", kNoSeat, -1},
    };
    for (const auto& [name, code, number] : cases) EXPECT_EQ(code, number) << name;
    // Gold is no code, but this limit is pinned in the same way.
    EXPECT_EQ(kLeastMoneyToPlay, 1000);
    EXPECT_EQ(resultOf(true), Result::Done);
    EXPECT_EQ(resultOf(false), Result::Refused);
}

TEST(Protocol, ACodeThatIsMissingOrNoIntegerReadsAsTheFallback) {
    // Each unsuitable field could be mistaken for 1, which is Done: 1.0 and "1" by conversion, and
    // 4294967297, which is 2^32 + 1, by cutting it to 32 bits. With Refused as the fallback, such
    // a mistake shows.
    const JsonValue reply = JsonHelper::parseStringToJson(R"({"result":-3,"real":1.0,"text":"1","big":4294967297})");
    // The fallback differs from the expected code, so this cannot pass by falling back.
    EXPECT_EQ(readCode(reply, "result", PurchaseResult::Bought), PurchaseResult::NotForSale);
    for (const char* key : {"real", "text", "big", "absent"}) {
        EXPECT_EQ(readCode(reply, key, Result::Refused), Result::Refused) << key;
    }
    // LogInBonusKind has no -3. Code that switches on such a value must therefore be ready for
    // numbers outside the enum.
    EXPECT_EQ(wire(readCode(reply, "result", LogInBonusKind::None)), -3) << "an unknown code passes as it came";
    // readResult brings its own fallback: a reply without a result counts as refused.
    EXPECT_EQ(readResult(JsonHelper::parseStringToJson("{}")), Result::Refused);
    EXPECT_EQ(readResult(JsonHelper::parseStringToJson(R"({"result":-1})")), Result::BelowJackpotMinimum);
}

}  // namespace
}  // namespace tresk
