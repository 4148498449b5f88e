#pragma once

#include "Platform/Ads/HouseAds.h"

#include <memory>

namespace ads {

/// The adaptive banner, anchored to the bottom edge and as wide as the screen. It appears by itself once it
/// has loaded an ad, unless it has been hidden. A tap opens the ad's page.
class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    struct Events : ads::Events {
        std::function<void()> loaded = [] {};
        std::function<void(const std::string& error)> failedToLoad = [](const auto&) {};
    };

    static std::shared_ptr<BannerView> create(std::string unitId);

    void load(Request request);
    void show();
    void hide();

    /// Takes it off the screen and ends its events.
    void destroy();

    /// Empty before the first ad has loaded.
    std::string responseInfo() const { return ad_ ? ad_->responseInfo : ""; }

    Events events;

private:
    BannerView() = default;
    void redraw();
    void openPage(const HouseAd& content);

    std::string unitId_;
    std::optional<ServedAd> ad_;
    bool hidden_ = false;
    bool destroyed_ = false;
};

} // namespace ads
