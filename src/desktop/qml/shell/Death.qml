import QtQuick
import kit

Question {
    slug: "Hub_DeathTitle"
    icon: "icon/tombstone/silver"
    messageSlug: "Hub_DeathText"

    GameButton { widget: panel.town; slug: "Hub_ReviveInTown"; icon: "icon/village/white"; kind: "secondary" }
    GameButton { widget: panel.ad; slug: "Ads_Revive"; icon: "icon/film-projector/wood" }
}
