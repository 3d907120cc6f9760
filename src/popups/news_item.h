#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/json.h"
#include "engine/ui/layout.h"

namespace tresk {

/// What a news page says about an app.
struct NewsAd {
    /// Nothing for an entry of the news data that is no advertisement, is incomplete, or has a picture that is neither
    /// a URL nor a file of the game's resources.
    static std::optional<NewsAd> fromJson(const JsonValue& entry);

    std::string picture;
    std::string icon;
    std::string name;
    std::string bundleId;
    /// Empty when the app is free.
    std::string price;
    std::string analyticsName;
};

/// A page of the news, of any kind.
class NewsItem : public Layout {};

/// A news page that advertises an app.
class NewsAdsItem : public NewsItem {
public:
    /// `onAction` runs when the page's button is pressed, before the app's store page opens.
    static RefPtr<NewsAdsItem> createNode(const Widget& pageTemplate, const NewsAd& ad, std::function<void()> onAction);

private:
    void initWithData(const NewsAd& ad, std::function<void()> onAction);
};

}  // namespace tresk
