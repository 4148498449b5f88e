/*
 * Loads a banner ad and keeps the strip on the ad layer in step with it. Loading, showing, hiding
 * and destroying change the view's state, and redraw() turns that state into a drawn or an empty
 * strip.
 */
#include "Platform/Ads/BannerView.h"

#include "Platform/Ads/AdLayer.h"

namespace ads {

std::shared_ptr<BannerView> BannerView::create(std::string unitId)
{
    // std::make_shared could not reach the private constructor.
    std::shared_ptr<BannerView> view(new BannerView);
    view->unitId_ = std::move(unitId);
    return view;
}

void BannerView::load(Request)
{
    serve(unitId_, [self = shared_from_this()](std::optional<ServedAd> ad, const std::string& error) {
        // The answer holds the view alive, so it can still arrive after destroy().
        if (self->destroyed_)
            return;
        if (!ad)
            return self->events.failedToLoad(error);
        self->ad_ = std::move(ad);
        self->redraw();
        self->events.loaded();
        reportImpression(self->events);
    });
}

void BannerView::show()
{
    hidden_ = false;
    redraw();
}

void BannerView::hide()
{
    hidden_ = true;
    redraw();
}

void BannerView::destroy()
{
    destroyed_ = true;
    events = {};
    // With no ad, redraw() hides the strip whatever hidden_ says.
    ad_.reset();
    redraw();
}

void BannerView::redraw()
{
    if (!ad_ || hidden_)
        return AdLayer::instance->hideBanner();
    AdLayer::instance->showBanner(ad_->content, [self = shared_from_this(), content = ad_->content] {
        self->events.clicked();
        self->openPage(content);
    });
}

void BannerView::openPage(const HouseAd& content)
{
    const bool opened = AdLayer::instance->open({
        .content = content,
        .onClick = [] {},
        .onClose = [self = shared_from_this()] { self->events.fullScreenClosed(); },
    });
    // A tap while another page is open counts as a click but opens nothing.
    if (opened)
        events.fullScreenOpened();
}

} // namespace ads
