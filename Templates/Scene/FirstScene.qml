import QtQuick
import Platform.Scene
import TaiXiu

// What lives for the whole run, from back to front. Screens come and go in "MainCamera".
Item {
    id: scene

    anchors.fill: parent

    Script { name: "GameManager" }
    Script { name: "BannerViewController" }
    Script { name: "InterstitialAdController" }
    Script { name: "RewardedAdController" }
    Script { name: "ChupAnhScript" }

    // Until the window has a size the unit stays 1, or every picture would be drawn twice at launch.
    Binding {
        target: Theme
        property: "unit"
        value: Math.min(scene.width / Theme.designSize.width, scene.height / Theme.designSize.height) || 1
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.lacquer }
            GradientStop { position: 0.85; color: Theme.lacquerDark }
            GradientStop { position: 1; color: Theme.night }
        }
    }

    // Seen through the right end of the room's footer.
    Grid {
        objectName: "Players"
        x: Math.round((scene.width + Theme.footerWidth) / 2) - Theme.px(304)
        y: camera.height - Math.round((Theme.footerHeight + height) / 2)
        columns: 2
        spacing: Theme.px(4)
    }

    Item {
        id: camera

        objectName: "MainCamera"
        anchors.fill: parent
        anchors.bottomMargin: Theme.bannerHeight

        WelcomeCanvas {}
    }

    AdLayer {
        LoadingOverlay {}
    }
    MessageBar {}
}
