/*
 * Fills the banner strip and the full-screen page and routes their clicks to the ad that is
 * showing. A page runs from open() to closePage(), ended by the close button or by countDown().
 * page_ tells whether one is open. Other classes reach the layer through instance, so start() must
 * have run before an ad is shown.
 */
#include "Platform/Ads/AdLayer.h"

namespace ads {
namespace {

constexpr int RewardSeconds = 5;

void draw(const HouseAd& content, const scene::Object& frame, const scene::Label& headline,
          const scene::Label& body)
{
    scene::as<scene::Picture>(frame).show(content.picture);
    headline.setText(content.headline);
    body.setText(content.body);
    frame.setShown(true);
}

} // namespace

void AdLayer::bind(scene::Fields& fields)
{
    fields.bind("banner", banner_);
    fields.bind("bannerHeadline", bannerHeadline_);
    fields.bind("bannerBody", bannerBody_);
    fields.bind("fullscreen", fullscreen_);
    fields.bind("headline", headline_);
    fields.bind("body", body_);
    fields.bind("countdown", countdown_);
    fields.bind("close", close_);
}

void AdLayer::start()
{
    instance = this;
    banner_.onClick(this, [this] { onBannerClick_(); });
    fullscreen_.onClick(this, [this] { page_.value().onClick(); });
    close_.onClick(this, [this] { closePage(); });
}

void AdLayer::showBanner(const HouseAd& content, std::function<void()> onClick)
{
    onBannerClick_ = std::move(onClick);
    draw(content, banner_, bannerHeadline_, bannerBody_);
}

void AdLayer::hideBanner()
{
    banner_.setShown(false);
}

bool AdLayer::open(Page page)
{
    if (page_)
        return false;
    // A page without a reward never writes here, so an earlier countdown's text would stay.
    countdown_.setText("");
    draw(page.content, fullscreen_, headline_, body_);
    page_ = std::move(page);
    if (page_->onReward)
        startRoutine(countDown(pagesClosed_));
    return true;
}

scene::Routine AdLayer::countDown(int page)
{
    for (int left = RewardSeconds; left > 0; --left) {
        countdown_.setText("Nhận thưởng sau " + std::to_string(left) + " giây");
        co_await scene::seconds(1);
        // A page opened at count 3 leaves the count at 4 when it closes. Its countdown still holds
        // 3 and stops, instead of rewarding and closing a newer page.
        if (page != pagesClosed_)
            co_return;
    }
    page_.value().onReward();
    closePage();
}

void AdLayer::closePage()
{
    // Emptied before onClose runs, so that the handler can open another page.
    const Page closed = std::exchange(page_, std::nullopt).value();
    ++pagesClosed_;
    fullscreen_.setShown(false);
    closed.onClose();
}

} // namespace ads
