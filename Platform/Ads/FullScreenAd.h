#pragma once

#include "Platform/Ads/HouseAds.h"

#include <memory>

namespace ads {

/// A loaded interstitial or rewarded ad. It can be shown once.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    using LoadHandler =
        std::function<void(std::shared_ptr<FullScreenAd> ad, const std::optional<std::string>& error)>;

    struct Events : ads::Events {
        std::function<void(const std::string& error)> failedToOpen = [](const auto&) {};
    };

    static void load(const std::string& unitId, Request request, LoadHandler handler);

    explicit FullScreenAd(ServedAd ad) : ad_(std::move(ad)) {}

    bool canShow() const { return !spent_; }

    /// As an interstitial, which the player can close at once.
    void show() { show(nullptr); }

    /// As a rewarded ad. Closing it before its countdown ends earns nothing.
    void show(std::function<void()> onReward);

    /// Ends its events. If it is on the screen it stays there until the player closes it.
    void destroy();

    const std::string& responseInfo() const { return ad_.responseInfo; }

    Events events;

private:
    /// The events as they are now: a copy, because a handler may destroy the ad.
    Events subscribed() const { return events; }

    ServedAd ad_;
    bool spent_ = false;
};

} // namespace ads
