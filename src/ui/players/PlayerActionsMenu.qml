import QtQuick
import QtQuick.Layouts
import Tablemark

// Everything that can be done to one entry, opened with Enter on its row; each line names the key
// that does the same on the row. `chosen` says which (see PlayerRow.act).
RowEditor {
    id: menu
    property bool stillIn: true
    property bool owes: false
    property bool inDatabase: true
    signal chosen(string what)

    function choose(what) {
        menu.finish()
        menu.chosen(what)
    }

    ColumnLayout {
        spacing: 2
        MenuLine {
            objectName: "menuPayCash"
            visible: menu.owes
            text: Strings.t("floorActions.pay") + " · " + Strings.t("players.cash")
            onClicked: menu.choose("payCash")
        }
        MenuLine {
            objectName: "menuPayCard"
            visible: menu.owes
            iconName: "credit-card"
            text: Strings.t("floorActions.pay") + " · " + Strings.t("players.card")
            onClicked: menu.choose("payCard")
        }
        MenuLine {
            objectName: "menuRebuy"
            visible: menu.stillIn
            enabled: PlayersScreen.hasPurchaseTypes ? PlayersScreen.purchaseMenuEnabled
                                                    : !PlayersScreen.registrationClosed
            text: PlayersScreen.hasPurchaseTypes ? Strings.t("floorActions.buyType") + "…"
                                                 : Strings.t("floorActions.rebuy")
            keys: "R"
            onClicked: menu.choose("rebuy")
        }
        MenuLine {
            objectName: "menuAddon"
            visible: menu.stillIn && !PlayersScreen.hasPurchaseTypes
            text: Strings.t("floorActions.addon")
            keys: "A"
            onClicked: menu.choose("addon")
        }
        MenuLine {
            objectName: "menuBounty"
            visible: menu.stillIn && PlayersScreen.bountyEnabled
            text: Strings.t("floorActions.bounty")
            keys: "K"
            onClicked: menu.choose("bounty")
        }
        MenuLine {
            objectName: "menuBonus"
            visible: menu.stillIn
            text: Strings.t("floorActions.setBonusChips") + "…"
            onClicked: menu.choose("bonus")
        }
        MenuLine {
            objectName: "menuExtra"
            visible: menu.stillIn
            text: Strings.t("floorActions.sideSale") + "…"
            onClicked: menu.choose("extra")
        }
        MenuLine {
            objectName: "menuComment"
            iconName: "message"
            text: Strings.t("floorActions.setComment") + "…"
            onClicked: menu.choose("comment")
        }
        MenuLine {
            objectName: "menuRename"
            text: Strings.t("floorActions.renamePlayer") + "…"
            keys: "F2"
            onClicked: menu.choose("rename")
        }
        MenuLine {
            objectName: "menuToDatabase"
            visible: !menu.inDatabase
            iconName: "database"
            text: Strings.t("floorActions.linkToDatabase")
            onClicked: menu.choose("toDatabase")
        }
        MenuLine {
            objectName: "menuEliminate"
            visible: menu.stillIn
            foreground: Theme.red
            text: Strings.t("floorActions.eliminate")
            keys: "E"
            onClicked: menu.choose("eliminate")
        }
        MenuLine {
            objectName: "menuRestore"
            visible: !menu.stillIn
            text: Strings.t("floorActions.reinstate")
            keys: "Shift+E"
            onClicked: menu.choose("restore")
        }
        MenuLine {
            objectName: "menuRemove"
            iconName: "x"
            foreground: Theme.red
            text: Strings.t("floorActions.removePlayer")
            keys: "Del"
            onClicked: menu.choose("remove")
        }
    }
}
