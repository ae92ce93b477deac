pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tablemark

// One entry of the list: place or state, name and comment, what was paid and bought, and the
// actions on the player. The × that removes the entry shows while the pointer is over the row.
// From the keyboard the row is one stop: the arrows walk the list, Enter opens the menu of its
// actions, and a letter does one at once (R rebuy, A add-on, K knockout, E out, Shift+E back
// in, F2 rename, Delete remove), also while one of its buttons has the keyboard.
Item {
    id: row
    required property string playerId
    required property string name
    required property bool isEliminated
    required property var finishPosition
    required property string comment
    required property int rebuys
    required property int addons
    required property int bountyWins
    required property real bonusChips
    required property real extrasTotal
    required property real totalSpent
    required property real amountDue
    required property string paymentMethod
    required property var dbPlayerId
    // "3 · 7": the table and seat, or "".
    required property string seatText
    readonly property bool inDatabase: dbPlayerId !== undefined && dbPlayerId !== null
                                       && dbPlayerId !== ""

    readonly property bool stillIn: !isEliminated
    readonly property bool hasPlace: isEliminated && finishPosition !== undefined
                                     && finishPosition !== null

    // The first eliminated entry carries the divider above it.
    required property bool startsEliminated
    required property int index
    // The search field's find: marked until the search changes.
    property bool found: false

    objectName: "playerRow_" + name
    implicitHeight: card.y + card.height
    readonly property bool listRow: true
    activeFocusOnTab: true

    // Does one of the row's actions by its name (the menu's and the keys').
    function act(what) {
        const anchor = actions
        switch (what) {
        case "payCash": PlayersScreen.pay(row.playerId, "cash"); break
        case "payCard": PlayersScreen.pay(row.playerId, "card"); break
        case "rebuy":
        case "addon":
            if (PlayersScreen.hasPurchaseTypes)
                row.openUnder(purchaseMenu, anchor)
            else if (what === "rebuy")
                PlayersScreen.rebuy(row.playerId)
            else
                PlayersScreen.addon(row.playerId)
            break
        case "bounty": PlayersScreen.bounty(row.playerId); break
        case "bonus": row.openUnder(bonusEditor, anchor); break
        case "extra": row.openUnder(extraEditor, anchor); break
        case "comment": row.openUnder(commentEditor, anchor); break
        case "rename": row.openUnder(renameEditor, anchor); break
        case "toDatabase": PlayersScreen.addToDatabase(row.playerId); break
        case "eliminate": PlayersScreen.eliminate(row.playerId); break
        case "restore": PlayersScreen.restore(row.playerId); break
        case "remove": PlayersScreen.removePlayer(row.playerId); break
        }
    }
    // "Выбыл" and "Вернуть" move the row to the other part of the list, and the next row slides
    // under the pointer: the second click of a double click lands there and is let be.
    property bool secondOfDoubleClick: false
    function takeSecondOfDoubleClick() {
        const second = row.secondOfDoubleClick
        row.secondOfDoubleClick = false
        return second
    }
    function openMenu() {
        row.openUnder(actionsMenu, actions)
    }
    Keys.onUpPressed: Keyboard.stepRow(row, -1)
    Keys.onDownPressed: Keyboard.stepRow(row, 1)
    Keys.onReturnPressed: row.openMenu()
    Keys.onEnterPressed: row.openMenu()
    Keys.onSpacePressed: row.openMenu()
    Keys.onDeletePressed: row.act("remove")
    Keys.onPressed: (event) => {
        const letters = { [Qt.Key_R]: "rebuy", [Qt.Key_A]: "addon", [Qt.Key_K]: "bounty",
                          [Qt.Key_E]: "eliminate", [Qt.Key_F2]: "rename" }
        let what = letters[event.key]
        if (what === undefined || (event.modifiers & ~(Qt.ShiftModifier | Qt.KeypadModifier)))
            return
        if (what === "eliminate" && (event.modifiers & Qt.ShiftModifier))
            what = "restore"
        else if (event.modifiers & Qt.ShiftModifier)
            return
        // What the row has no button for now (out of the game, no bounties) is left alone.
        const shown = { rebuy: row.stillIn, addon: row.stillIn, bounty: row.stillIn && PlayersScreen.bountyEnabled,
                        eliminate: row.stillIn, restore: row.isEliminated, rename: true }
        event.accepted = true
        if (shown[what])
            row.act(what)
    }

    // Opens a row editor or the menu under the button that asked for it, kept inside the row.
    // Opens `popup` under `button`, or above it when the window ends first.
    function openUnder(popup, button) {
        const at = button.mapToItem(row, 0, button.height + 4)
        const bottomInWindow = button.mapToItem(null, 0, button.height + 4).y + popup.implicitHeight
        const fitsBelow = row.Window.window === null || bottomInWindow <= row.Window.height - 8
        popup.x = Math.max(0, Math.min(at.x, row.width - popup.width))
        popup.y = fitsBelow ? at.y : at.y - button.height - 8 - popup.implicitHeight
        popup.open()
    }
    Accessible.role: Accessible.Row
    Accessible.name: name

    RowLayout {
        width: parent.width
        height: 32
        visible: row.startsEliminated
        spacing: 10
        AppText {
            objectName: "eliminatedDivider"
            text: Strings.t("players.eliminated") + " (" + PlayersScreen.eliminatedCount + ")"
            textStyle: AppText.SmallCaps
            color: Theme.textMuted
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.border
        }
    }

    Rectangle {
        id: card
        y: row.startsEliminated ? 40 : 0
        width: parent.width
        height: Math.max(56, nameColumn.implicitHeight + 16)
        radius: Theme.radiusSmall
        color: hover.hovered || row.activeFocus ? Theme.surfaceRaised : Theme.surface
        border.color: row.found ? Theme.accent : Theme.border

        HoverHandler { id: hover }
        FocusRing {
            shown: row.activeFocus
            cornerRadius: card.radius
        }

        RowLayout {
            id: content
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 10
            spacing: 10

            // Place or state.
            Item {
                Layout.preferredWidth: 34
                Layout.fillHeight: true
                AppText {
                    anchors.centerIn: parent
                    visible: row.hasPlace
                    text: "#" + row.finishPosition
                    color: Theme.amber
                    font.family: Theme.clockFont
                    font.weight: Font.Bold
                }
                Rectangle {
                    anchors.centerIn: parent
                    visible: !row.hasPlace
                    width: 8
                    height: 8
                    radius: 4
                    color: row.stillIn ? Theme.accent : Theme.textFaint
                }
            }

            Badge {
                objectName: "seatBadge"
                visible: row.seatText.length > 0
                text: row.seatText
                iconName: "armchair"
                tone: Theme.accent
                tooltip: Strings.t("players.seat")
            }

            // Name and comment: all the room the badges and actions leave.
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: 80
                Layout.fillHeight: true
                Column {
                    id: nameColumn
                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 0
                    Row {
                        spacing: 6
                        ElidedText {
                            objectName: "playerName"
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, nameColumn.width
                                            - (commentMark.visible ? commentMark.width + 6 : 0))
                            text: row.name
                            elide: Text.ElideRight
                            font.weight: Font.DemiBold
                            font.strikeout: row.isEliminated
                            color: row.isEliminated ? Theme.textFaint : Theme.text
                        }
                        AppButton {
                            id: commentMark
                            anchors.verticalCenter: parent.verticalCenter
                            visible: row.comment.length > 0
                            variant: AppButton.Ghost
                            size: AppButton.Small
                            iconName: "message"
                            tooltip: row.comment
                            Accessible.name: Strings.t("common.comment") + " " + row.name
                            onClicked: row.openUnder(commentEditor, commentMark)
                        }
                    }
                    AppText {
                        objectName: "playerComment"
                        width: parent.width
                        visible: row.comment.length > 0
                        text: row.comment
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        textStyle: AppText.Caption
                        font.italic: true
                        color: Theme.textMuted
                    }
                }
            }

            // What was paid and bought.
            RowLayout {
                spacing: 6
                AppText {
                    objectName: "amountDue"
                    visible: row.amountDue > 0
                    text: PlayersScreen.money(row.amountDue)
                    color: Theme.red
                    font.weight: Font.DemiBold
                }
                AppButton {
                    objectName: "payCash"
                    visible: row.amountDue > 0
                    variant: AppButton.Secondary
                    size: AppButton.Small
                    text: PlayersScreen.currency + " " + Strings.t("players.payCash")
                    tooltip: Strings.t("players.cash")
                    onClicked: PlayersScreen.pay(row.playerId, "cash")
                }
                AppButton {
                    objectName: "payCard"
                    visible: row.amountDue > 0
                    variant: AppButton.Secondary
                    size: AppButton.Small
                    iconName: "credit-card"
                    text: Strings.t("players.payCard")
                    tooltip: Strings.t("players.card")
                    onClicked: PlayersScreen.pay(row.playerId, "card")
                }
                Badge {
                    objectName: "paidPill"
                    visible: row.amountDue <= 0 && row.totalSpent > 0
                    iconName: "check"
                    tone: row.paymentMethod === "card" ? Theme.blue
                          : row.paymentMethod === "mixed" ? Theme.accent : Theme.green
                    text: Strings.t(row.paymentMethod === "card" ? "players.card"
                                    : row.paymentMethod === "mixed" ? "players.mixedPayment"
                                    : "players.cash")
                }
                Badge {
                    visible: row.rebuys > 0
                    text: "R" + row.rebuys
                    tone: Theme.accent
                    tooltip: Strings.t("players.rebuys")
                }
                Badge {
                    visible: row.addons > 0
                    text: "A" + row.addons
                    tone: Theme.blue
                    tooltip: Strings.t("players.addAddon")
                }
                AppButton {
                    id: bountyBadge
                    objectName: "bountyBadge"
                    visible: PlayersScreen.bountyEnabled && row.bountyWins > 0
                    variant: AppButton.Ghost
                    size: AppButton.Small
                    foreground: Theme.amber
                    text: "B" + row.bountyWins
                    tooltip: Strings.t("players.knockouts")
                    Accessible.name: Strings.t("players.knockouts") + " " + row.name + ": "
                                     + row.bountyWins
                    onClicked: row.openUnder(bountyEditor, bountyBadge)
                }
                AppButton {
                    id: bonusBadge
                    objectName: "bonusBadge"
                    visible: row.bonusChips > 0
                    variant: AppButton.Ghost
                    size: AppButton.Small
                    foreground: Theme.gold
                    text: "+" + PlayersScreen.chips(row.bonusChips)
                    tooltip: Strings.t("players.bonusChips")
                    onClicked: row.openUnder(bonusEditor, bonusBadge)
                }
                Badge {
                    objectName: "extrasBadge"
                    visible: row.extrasTotal > 0
                    tone: Theme.pink
                    text: Strings.t("players.extra") + " " + PlayersScreen.money(row.extrasTotal)
                    tooltip: Strings.t("players.extraTotal")
                }
            }

            // Actions.
            RowLayout {
                id: actions
                spacing: 4
                AppButton {
                    id: purchaseButton
                    objectName: "purchaseButton"
                    visible: row.stillIn && PlayersScreen.hasPurchaseTypes
                    enabled: PlayersScreen.purchaseMenuEnabled
                    variant: AppButton.Secondary
                    size: AppButton.Small
                    text: Strings.t("players.purchase") + " ▾"
                    onClicked: row.openUnder(purchaseMenu, purchaseButton)
                }
                AppButton {
                    objectName: "rebuyButton"
                    visible: row.stillIn && !PlayersScreen.hasPurchaseTypes
                    enabled: !PlayersScreen.registrationClosed
                    variant: AppButton.Secondary
                    size: AppButton.Small
                    text: Strings.t("players.addRebuy")
                    onClicked: PlayersScreen.rebuy(row.playerId)
                }
                AppButton {
                    objectName: "addonButton"
                    visible: row.stillIn && !PlayersScreen.hasPurchaseTypes
                    variant: AppButton.Secondary
                    size: AppButton.Small
                    text: Strings.t("players.addAddon")
                    onClicked: PlayersScreen.addon(row.playerId)
                }
                AppButton {
                    objectName: "bountyButton"
                    visible: row.stillIn && PlayersScreen.bountyEnabled
                    variant: AppButton.Secondary
                    size: AppButton.Small
                    text: Strings.t("players.addBounty")
                    onClicked: PlayersScreen.bounty(row.playerId)
                }
                AppButton {
                    id: bonusButton
                    objectName: "bonusButton"
                    visible: row.stillIn && row.bonusChips <= 0
                    variant: AppButton.Ghost
                    size: AppButton.Small
                    text: Strings.t("players.addBonus")
                    tooltip: Strings.t("players.bonusChipsHint")
                    onClicked: row.openUnder(bonusEditor, bonusButton)
                }
                AppButton {
                    id: extraButton
                    objectName: "extraButton"
                    visible: row.stillIn
                    variant: AppButton.Ghost
                    size: AppButton.Small
                    foreground: Theme.pink
                    text: "+" + Strings.t("players.extra")
                    onClicked: row.openUnder(extraEditor, extraButton)
                }
                AppButton {
                    id: commentButton
                    objectName: "commentButton"
                    visible: row.stillIn
                    variant: AppButton.Ghost
                    size: AppButton.Small
                    iconName: "message"
                    foreground: row.comment.length > 0 ? Theme.gold : Theme.textMuted
                    tooltip: Strings.t("common.comment")
                    onClicked: row.openUnder(commentEditor, commentButton)
                }
                AppButton {
                    id: eliminateButton
                    objectName: "eliminateButton"
                    visible: row.stillIn
                    variant: AppButton.Danger
                    size: AppButton.Small
                    text: Strings.t("players.eliminate")
                    onDoubleClicked: row.secondOfDoubleClick = true
                    onClicked: {
                        if (!row.takeSecondOfDoubleClick())
                            PlayersScreen.eliminate(row.playerId)
                    }
                }
                AppButton {
                    id: restoreButton
                    objectName: "restoreButton"
                    visible: row.isEliminated
                    variant: AppButton.Secondary
                    size: AppButton.Small
                    text: Strings.t("players.restore")
                    onDoubleClicked: row.secondOfDoubleClick = true
                    onClicked: {
                        if (!row.takeSecondOfDoubleClick())
                            PlayersScreen.restore(row.playerId)
                    }
                }
                AppButton {
                    objectName: "removeButton"
                    opacity: hover.hovered || activeFocus ? 1 : 0
                    variant: AppButton.Ghost
                    size: AppButton.Small
                    iconName: "x"
                    tooltip: Strings.t("common.delete")
                    Accessible.name: Strings.t("common.delete") + " " + row.name
                    onClicked: PlayersScreen.removePlayer(row.playerId)
                }
            }
        }
    }

    PlayerActionsMenu {
        id: actionsMenu
        objectName: "actionsMenu"
        stillIn: row.stillIn
        owes: row.amountDue > 0
        inDatabase: row.inDatabase
        onChosen: (what) => {
            row.forceActiveFocus()
            row.act(what)
        }
        onDismissed: row.forceActiveFocus()
    }
    RenameEditor {
        id: renameEditor
        objectName: "renameEditor"
        playerId: row.playerId
        current: row.name
    }
    PurchaseMenu {
        id: purchaseMenu
        objectName: "purchaseMenu"
        playerId: row.playerId
    }
    BonusEditor {
        id: bonusEditor
        objectName: "bonusEditor"
        playerId: row.playerId
        current: row.bonusChips
    }
    BountyEditor {
        id: bountyEditor
        objectName: "bountyEditor"
        playerId: row.playerId
        current: row.bountyWins
    }
    ExtraEditor {
        id: extraEditor
        objectName: "extraEditor"
        playerId: row.playerId
    }
    CommentEditor {
        id: commentEditor
        objectName: "commentEditor"
        playerId: row.playerId
        current: row.comment
    }
}
