import QtQuick
import QtTest
import Tablemark

TestCase {
    id: testCase
    name: "SettingsScreen"
    width: 1280
    height: 800
    visible: true
    when: windowShown

    MainFrame {
        id: frame
        anchors.fill: parent
    }

    function init() {
        hooks.reset()
        hooks.resetSettings()
        hooks.openTab(Tabs.Settings)
        tryVerify(() => child("settingsScreen") !== null)
        waitForRendering(frame)
    }
    function child(name) { return findChild(frame, name) }
    function form() { return child("settingsScreen").form }
    function shown(item) {
        verify(item !== null, "item exists")
        const scroller = child("settingsScroller")
        const top = item.mapToItem(scroller.contentItem, 0, 0).y
        scroller.contentY = Math.max(0, Math.min(top - 200, scroller.contentHeight - scroller.height))
        waitForRendering(frame)
        return item
    }
    function click(item) { mouseClick(shown(item)) }

    function test_soundOffHidesItsControlsAndKeepsThem() {
        click(child("soundVolume"))
        verify(child("preset_bell").visible)
        click(child("soundEnabled"))
        verify(!form().soundEnabled)
        verify(!child("soundVolume").visible)
        verify(!child("preset_bell").visible)
        click(child("soundEnabled"))
        verify(child("soundVolume").visible)
        compare(child("soundVolumeText").text, "70%")

        // The level-change switch hides the presets and keeps the choice.
        click(child("preset_horn"))
        compare(form().preset, Kinds.Horn)
        click(child("levelChangeSound"))
        verify(!child("preset_horn").visible)
        click(child("levelChangeSound"))
        compare(form().preset, Kinds.Horn)
    }

    function test_customWithoutASoundOffersOnlyTheUpload() {
        click(child("preset_custom"))
        compare(form().preset, Kinds.Custom)
        verify(child("uploadSound").visible)
        verify(!child("previewSound").visible)
        verify(!child("soundLoaded").visible)
    }

    function test_theVolumeSliderEnds() {
        const slider = shown(child("soundVolumeSlider"))
        mouseClick(slider, slider.width - 2, slider.height / 2)
        tryCompare(child("soundVolumeText"), "text", "100%")
        mouseClick(slider, 1, slider.height / 2)
        tryCompare(child("soundVolumeText"), "text", "0%")
    }

    function test_accentAndLanguage() {
        click(child("accent_blue"))
        compare(AppFrame.accent, Kinds.Blue)
        verify(Qt.colorEqual(Theme.accent, "#3b82f6"))
        click(child("accent_green"))

        // The currency list reads in the language chosen; the screen is rebuilt in it.
        form().chooseCurrency(2)
        compare(child("currencySelectList").displayText, "₴ — Гривна (UAH)")
        form().setLang("en")
        tryVerify(() => child("settingsScreen") !== null && form().lang === "en")
        tryCompare(child("currencySelectList"), "displayText", "₴ — Ukrainian Hryvnia (UAH)")
        form().setLang("ru")
    }

    function test_projectorModeChoice() {
        click(child("mode_half"))
        compare(form().projectorMode, ProjectorMode.Half)
        compare(child("mode_half").variant, AppButton.Primary)
        compare(child("projectorButton").text, "Открыть проектор")
    }

    // The room on the network: a port out of range is refused beside the field; the switch
    // starts the server (its addresses and the displays' count show) and stops it.
    function test_theNetworkCardStartsAndStopsTheServer() {
        const port = child("serverPort")
        shown(port)
        port.forceActiveFocus()
        port.selectAll()
        keyClick(Qt.Key_8)
        keyClick(Qt.Key_0)
        keyClick(Qt.Key_Return)
        compare(port.refusal, Strings.t("settings.serverPortRange"))
        compare(form().serverPort, 8080, "the port stays")
        port.selectAll()
        for (const c of "18473")
            keyClick(c)
        keyClick(Qt.Key_Return)
        compare(port.refusal, "")
        compare(form().serverPort, 18473)
        port.selectAll()
        keyClick(Qt.Key_Backspace)
        keyClick(Qt.Key_Tab)
        compare(port.text, "18473", "an emptied field shows the port in use again")

        click(child("serverEnabled"))
        verify(form().serverEnabled)
        tryVerify(() => form().serving, 5000, "the server listens")
        verify(shown(child("serverDisplays")).visible)
        compare(child("serverDisplays").text, Strings.t("settings.serverDisplays").arg(0))
        // Each address the machine has comes with its QR code.
        const qr = child("serverQr")
        if (form().serverAddresses.length > 0) {
            verify(qr !== null)
            tryCompare(qr, "status", Image.Ready)
            verify(qr.implicitWidth > 0)
        }
        click(child("serverEnabled"))
        tryVerify(() => !form().serving, 5000, "and stops")
        verify(!child("serverDisplays").visible)
    }

    // Pairing a phone: the button shows a code for two minutes with the remote's address; a
    // phone that pairs is listed, and revoking asks first, then forgets it.
    function test_pairingAPhoneAndRevokingIt() {
        verify(!child("pairPhone").enabled, "nothing to pair with while nothing is served")
        click(child("serverEnabled"))
        tryVerify(() => form().serving, 5000, "the server listens")
        tryVerify(() => child("pairPhone").enabled)
        click(child("pairPhone"))
        const code = child("pairingCode")
        tryVerify(() => code.visible)
        verify(/^[0-9]{3} [0-9]{3}$/.test(code.text), code.text)
        compare(child("pairingLeft").text, Strings.t("settings.pairingLeft").arg("2:00"))
        click(child("pairingCancel"))
        tryVerify(() => !code.visible)
        verify(child("pairPhone").visible)

        click(child("pairPhone"))
        hooks.pairPhone("Телефон <b>Олега</b>")
        tryVerify(() => !code.visible, 1000, "the code pairs once")
        const revoke = child("revokeRemote")
        verify(revoke !== null)
        click(revoke)
        const confirm = child("revokeConfirm")
        tryVerify(() => confirm.opened)
        verify(findChild(confirm.contentItem, "confirmMessage").text.indexOf("Телефон <b>Олега</b>") >= 0)
        mouseClick(findChild(confirm.contentItem, "confirmCancel"))
        tryVerify(() => !confirm.visible)
        verify(child("revokeRemote") !== null, "cancelled, the phone stays")
        click(child("revokeRemote"))
        tryVerify(() => confirm.opened)
        mouseClick(findChild(confirm.contentItem, "confirmAccept"))
        tryVerify(() => child("revokeRemote") === null, 1000, "revoked, the phone is gone")
        click(child("serverEnabled"))
        tryVerify(() => !form().serving, 5000)
    }
}
