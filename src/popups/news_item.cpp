/*
 * Builds the news page that advertises an app from one entry of the news data. NewsAd::fromJson
 * turns the entry into a value or into nothing, and createNode clones the page template and fills
 * the clone from that value. Pictures come from the game's files or from the network, and
 * showPicture handles the two differently. A press on the page's button runs the caller's action,
 * logs the press and opens the app's store page.
 */
#include "popups/news_item.h"

#include "bridge/call_to_other_language.h"
#include "bridge/firebase.h"
#include "client/download_manager.h"
#include "client/game_utils.h"
#include "client/sound_manager.h"
#include "core/text_manager.h"
#include "core/url.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "popups/game_center_data.h"

namespace tresk {

using namespace JsonHelper;

namespace {

constexpr int kAppAdvertisement = 0;

// The local path wins when both are given: for the prefix "icon" this reads
// "icon_image_local_path", and "icon_image_path" only if the first is empty.
std::string pictureOf(const JsonValue& entry, const std::string& prefix) {
    const std::string local = getString(entry, prefix + "_image_local_path");
    return local.empty() ? getString(entry, prefix + "_image_path") : local;
}

bool canShow(const std::string& picture) {
    return GameUtils::validateURL(picture) || files().exists(picture);
}

/// A packaged picture is decoded in the background, so that the pages open at once. A downloaded one goes to a
/// sprite that takes the view's place.
void showPicture(ImageView& view, const std::string& picture) {
    if (!GameUtils::validateURL(picture)) {
        // The weak pointer covers a view destroyed before the texture is ready. If no texture
        // comes, the view keeps the picture it had.
        textures().loadAsync(picture, [view = WeakPtr<ImageView>(&view), picture](const Texture* texture) {
            if (texture && view) view->setPicture(picture);
        });
        return;
    }
    Sprite* sprite = view.getParent()->addChild(create<Sprite>());
    // The sprite is a sibling of the view, so it needs the view's anchor and position to stand on
    // the same spot.
    sprite->setAnchorPoint(view.getAnchorPoint());
    sprite->setPosition(view.getPosition());
    view.setVisible(false);
    DownloadManager::getInstance().downloadImage(sprite, picture, kDefaultGameIcon, view.getContentSize());
}

}  // namespace

std::optional<NewsAd> NewsAd::fromJson(const JsonValue& entry) {
    // A missing type reads as -1, so the entry is refused instead of passing for type 0.
    if (getInt(entry, "type", -1) != kAppAdvertisement) return std::nullopt;
    NewsAd ad{.picture = pictureOf(entry, "ads"),
              .icon = pictureOf(entry, "icon"),
              .name = getString(entry, "game_name"),
              .bundleId = getString(entry, "bundle_id"),
              .price = getString(entry, "price"),
              .analyticsName = getString(entry, "firebase_log_string")};
    // The price and the analytics name are not required; an empty price is shown as free.
    if (ad.name.empty() || ad.bundleId.empty() || !canShow(ad.picture) || !canShow(ad.icon)) return std::nullopt;
    return ad;
}

RefPtr<NewsAdsItem> NewsAdsItem::createNode(const Widget& pageTemplate, const NewsAd& ad,
                                            std::function<void()> onAction) {
    RefPtr<NewsAdsItem> page = create<NewsAdsItem>();
    page->setCascadeOpacity(true);
    page->setContentSize(pageTemplate.getContentSize());
    page->addChild(clone(pageTemplate));
    // The clone has to be a child by now, because initWithData looks up its widgets below the
    // page.
    page->initWithData(ad, std::move(onAction));
    return page;
}

void NewsAdsItem::initWithData(const NewsAd& ad, std::function<void()> onAction) {
    showPicture(*find<ImageView>("image_ads"), ad.picture);
    showPicture(*find<ImageView>("image_icon"), ad.icon);
    find<Text>("text_name")->setText(ad.name);
    find<Text>("text_studio_name")->setText(text(TextId::NewsStudio, GameUtils::getDeveloperName()));
    find<Text>("text_price")->setText(ad.price.empty() ? text(TextId::PriceFree) : ad.price);
    find<Text>("text_action")->setText(text(TextId::Install));

    auto* button = find<Button>("ButtonAction");
    // The handler keeps its own copy of the ad, as the caller's may be gone when the press comes.
    button->onClick([button, ad, onAction = std::move(onAction)] {
        // Touch goes off first, so that a second press cannot log and open the store again.
        button->setTouchEnabled(false);
        playSound(SoundEvent::ButtonClick);
        onAction();
        Firebase::logOpenApp(ad.analyticsName);
        CallToOtherLanguage::openAnotherAppInStore(ad.bundleId);
    });
}

}  // namespace tresk
