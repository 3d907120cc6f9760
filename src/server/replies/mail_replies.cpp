/*
 * Answers the mail requests from one shared list of letters, SvrMailbox::_listMailbox. Opening the
 * mailbox refreshes that list and sends the letters in full, while a claim replies with the short
 * form. Both forms start from identify, so they name a letter in the same way.
 */
#include "core/transport.h"
#include "server/replies/replies.h"
#include "server/services/svr_mailbox.h"

namespace tresk::replies {
namespace {

JsonObject identify(const MailboxData& letter) {
    return JsonObject().add("mailbox_id", letter.id).add("mailbox_type", letter.type);
}

}  // namespace

// Does not refresh the list, so the caller decides when it is renewed; an empty list gives an
// empty array.
JsonArray mailSummary() {
    JsonArray letters;
    for (const MailboxData& letter : SvrMailbox::_listMailbox) letters.add(identify(letter));
    return letters;
}

void onMailbox(const JsonValue&) {
    // Stored as well as sent, so that later summaries name these letters.
    SvrMailbox::_listMailbox = SvrMailbox::getMailboxList();
    JsonArray letters;
    for (const MailboxData& letter : SvrMailbox::_listMailbox) {
        letters.add(identify(letter)
                        .add("mailbox_title", letter.title)
                        .add("mailbox_content", letter.content)
                        .add("mailbox_full_content", letter.fullContent)
                        .add("mailbox_data", letter.data)
                        .add("mailbox_start_at", letter.startAt)
                        .add("mailbox_end_at", letter.endAt)
                        .add("mailbox_rewards", letter.reward));
    }
    // The id is added by hand because this reply is a plain JsonObject, not a Message.
    ServerManager::sendMessage(JsonObject().add("mailbox_list", letters).add("message_id", MessageID::MailboxReply));
}

void onClaimRewardMailbox(const JsonValue& request) {
    const std::string type = JsonHelper::getString(request, "mailbox_type");
    const std::string id = JsonHelper::getString(request, "mailbox_id");
    const std::optional<double> gold = SvrMailbox::claimGift(type, id);
    // This return also makes it valid to dereference the amount below.
    if (!gold) return;
    ServerManager::sendMessage(Message(MessageID::MailboxClaimReply)
                                   .add("mailbox_id", id)
                                   .add("mailbox_type", type)
                                   .add("bonus_money", *gold)
                                   .add("mailbox_list", mailSummary()));
}

}  // namespace tresk::replies
