import QtQuick
import kit

GameWindow {
    slug: "Post_Title"
    frameWidth: 1440
    frameHeight: 960

    GameTabs {
        GameTab { widget: panel.tabs.admin; slug: "Post_Admin"; icon: "icon/scroll-quill/gold" }
        GameTab { widget: panel.tabs.rank; slug: "Post_Rank"; icon: "icon/podium/ice" }
        GameTab { widget: panel.tabs.local; slug: "Post_Local"; icon: "icon/present/red" }
    }
    MailPage { widget: panel.admin }
    MailPage { widget: panel.rank }
    MailPage { widget: panel.local }
}
