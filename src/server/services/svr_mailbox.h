#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tresk {

/// One letter. The title, both contents and the reward are JSON texts, which the client reads.
struct MailboxData {
    std::string id;
    std::string type;
    int version = 0;  ///< The oldest app version that may show the letter.
    std::string title;
    std::string content;
    std::string fullContent;
    std::string reward;
    std::string data;
    bool local = false;  ///< The letter lives in the player's own mail file.
    double startAt = 0;
    double endAt = 0;  ///< 0 or less never ends.

    bool operator==(const MailboxData&) const = default;
};

/// The letters that the player may see now, and the record of claimed gifts that lets each be paid once.
namespace SvrMailbox {

/// The letters last listed for the client. Only these can be claimed.
extern std::vector<MailboxData> _listMailbox;

/// The letters that are valid now, latest first.
std::vector<MailboxData> getMailboxList();

/// Pays the gold in a listed gift and lists the letters anew. Answers the amount to show, which is that of the gift's
/// first gold item; nothing when no gold was paid.
std::optional<double> claimGift(std::string_view type, std::string_view id);

}  // namespace SvrMailbox
}  // namespace tresk
