import QtQuick
import QtQuick.Layouts
import Tablemark

// The print preview: the sheets as they will come out, a page at a time (the arrows turn them),
// then the system's print dialog or a PDF file. The screen lays the document out on its printing
// backend, then opens the dialog.
ModalDialog {
    id: dialog
    required property PrintPreview print

    title: Strings.t("seating.preview") + " · " + dialog.print.title
    width: 700
    defaultButton: printButton

    ColumnLayout {
        x: 24
        y: 20
        width: dialog.width - 48
        spacing: 12

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: sheet.width + 2
            implicitHeight: sheet.height + 2
            color: Theme.border
            Image {
                id: sheet
                objectName: "printSheet"
                x: 1
                y: 1
                // As tall as the window leaves room for beside the title and the buttons.
                height: Math.min(594, (dialog.parent ? dialog.parent.height : 900) - 230)
                width: height / dialog.print.pageAspect
                fillMode: Image.PreserveAspectFit
                smooth: true
                source: dialog.print.pageImage
                Accessible.role: Accessible.Graphic
                Accessible.name: dialog.print.title + " · " + dialog.print.pageText
            }
            focus: true
            Keys.onLeftPressed: dialog.print.page = dialog.print.page - 1
            Keys.onRightPressed: dialog.print.page = dialog.print.page + 1
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 10
            AppButton {
                objectName: "previousPage"
                variant: AppButton.Ghost
                size: AppButton.IconOnly
                iconName: "chevron-left"
                tooltip: Strings.t("seating.previousPage")
                enabled: dialog.print.page > 0
                onClicked: dialog.print.page = dialog.print.page - 1
            }
            AppText {
                objectName: "printPageText"
                text: dialog.print.pageText
                textStyle: AppText.Label
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            AppButton {
                objectName: "nextPage"
                variant: AppButton.Ghost
                size: AppButton.IconOnly
                iconName: "chevron-right"
                tooltip: Strings.t("seating.nextPage")
                enabled: dialog.print.page < dialog.print.pageCount - 1
                onClicked: dialog.print.page = dialog.print.page + 1
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 10
            AppButton {
                objectName: "printClose"
                variant: AppButton.Secondary
                text: Strings.t("common.close")
                onClicked: dialog.close()
            }
            AppButton {
                objectName: "printSavePdf"
                variant: AppButton.Secondary
                iconName: "download"
                enabled: !dialog.print.saving
                text: Strings.t("seating.savePdf")
                onClicked: pdfChooser.open()
            }
            AppButton {
                id: printButton
                objectName: "printSend"
                iconName: "printer"
                text: Strings.t("seating.print")
                onClicked: dialog.print.print()
            }
        }
    }

    SaveFileDialog {
        id: pdfChooser
        objectName: "pdfChooser"
        title: Strings.t("seating.savePdf")
        suffix: "pdf"
        suggestedName: dialog.print.fileName
        onSaved: (file) => dialog.print.saveTo(file)
    }
}
