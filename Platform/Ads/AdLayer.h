#pragma once

#include "Platform/Ads/HouseAds.h"
#include "Platform/Scene/Component.h"

namespace ads {

/// Draws the ads: a banner in its strip, and one full-screen page at a time.
class AdLayer : public scene::Component {
public:
    struct Page {
        HouseAd content;
        std::function<void()> onClick;
        std::function<void()> onClose;
        std::function<void()> onReward = {}; ///< if set, the page counts down, rewards and closes itself
    };

    static inline scene::Ref<AdLayer> instance;

    void showBanner(const HouseAd& content, std::function<void()> onClick);
    void hideBanner();

    /// False if another page is open.
    bool open(Page page);

private:
    void bind(scene::Fields& fields) override;
    void start() override;
    scene::Routine countDown(int page);
    void closePage();

    scene::Button banner_;
    scene::Label bannerHeadline_;
    scene::Label bannerBody_;
    scene::Button fullscreen_;
    scene::Label headline_;
    scene::Label body_;
    scene::Label countdown_;
    scene::Button close_;

    std::function<void()> onBannerClick_;
    std::optional<Page> page_;
    int pagesClosed_ = 0; // tells a countdown that its page is gone
};

} // namespace ads
