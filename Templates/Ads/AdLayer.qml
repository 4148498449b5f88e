import QtQuick
import Platform.Scene
import TaiXiu

// Where the house ads are shown. What is put inside lies over the banner and under a full-screen ad.
Item {
    id: adLayer

    anchors.fill: parent

    Script {
        name: "Ad"
        fields: ({
            banner: banner,
            bannerHeadline: banner.headline,
            bannerBody: banner.body,
            fullscreen: fullscreen,
            headline: fullscreen.headline,
            body: fullscreen.body,
            countdown: fullscreen.countdown,
            close: fullscreen.close
        })
    }

    BannerAd {
        id: banner

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.bannerHeight
        scale: 0
    }

    FullscreenAd {
        id: fullscreen

        anchors.fill: parent
        z: 1
        scale: 0
        // The layer takes the focus and not the ad, which is a button that the space key would press.
        onVisibleChanged: adLayer.focus = visible
    }
}
