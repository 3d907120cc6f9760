#pragma once

#include <functional>
#include <string>

#include "core/json.h"
#include "engine/ui/widget.h"

namespace tresk {

/// One row of the mailbox: it fills the row from a letter and answers the row's buttons.
class MailboxItem : public Ref {
public:
    enum class Kind { Unknown, Read, Share, Reward, Update, Function };
    using Callback = std::function<void(const MailboxItem&)>;

    explicit MailboxItem(RefPtr<Widget> layout) : layout_(std::move(layout)) {}

    /// `letter` is an element of the server's "mailbox_list". The texts stay in the language of this moment.
    void initValue(const JsonValue& letter, Callback onAction);

    const std::string& getId() const { return id_; }
    /// The kind as the server spells it.
    const std::string& getType() const { return type_; }
    Kind getKind() const { return kind_; }
    /// Where a "function" letter leads.
    const std::string& getData() const { return data_; }
    const std::string& getTitle() const { return title_; }
    const std::string& getFullContent() const { return fullContent_; }
    Widget* getLayout() const { return layout_.get(); }

private:
    void setTitle(std::string title);
    void setContent(std::string content);
    void setTimeStart(double sentAt);
    void setTimeEnd(double endsAt);
    void initIcon();
    void initButtons(Callback onAction);
    void setRewards(std::string_view rewardsJson);

    RefPtr<Widget> layout_;
    Kind kind_ = Kind::Unknown;
    std::string id_;
    std::string type_;
    std::string data_;
    std::string title_;
    std::string fullContent_;
};

}  // namespace tresk
