#pragma once

#include <QtQml/qqml.h>
#include <QObject>
#include <QUrl>
#include <memory>

namespace tablemark {

namespace printing {
class PrintDocument;
}
class Notices;
class StringLookup;
class UserFiles;

// A print preview: a document laid out once, shown a page at a time as a picture, then sent to a
// printer through the system's print dialog or saved as a PDF file. Each screen's printing
// derives from it and lays its own documents out.
class PrintPreview : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the screens' printing backends")
    Q_PROPERTY(QString title READ title NOTIFY documentChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY documentChanged)
    // The sheet's height over its width (A4 1.41; a roll's page as long as its slip).
    Q_PROPERTY(double pageAspect READ pageAspect NOTIFY documentChanged)
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(QString pageImage READ pageImage NOTIFY pageChanged)
    Q_PROPERTY(QString pageText READ pageText NOTIFY pageChanged)
    Q_PROPERTY(QString fileName READ fileName NOTIFY documentChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
public:
    PrintPreview(const StringLookup& strings, UserFiles& files, Notices& notices,
                 QObject* parent = nullptr);
    ~PrintPreview() override;

    QString title() const { return m_title; }
    int pageCount() const;
    double pageAspect() const;
    int page() const { return m_page; }
    void setPage(int page);
    // The page as a PNG data URL.
    QString pageImage() const { return m_pageImage; }
    // "Страница 1 из 3".
    QString pageText() const;
    QString fileName() const { return m_fileName; }
    bool saving() const { return m_saving; }

    // The system's print dialog, then the printer it chose.
    Q_INVOKABLE void print();
    Q_INVOKABLE void saveTo(const QUrl& file);

    const printing::PrintDocument* document() const { return m_document.get(); }

signals:
    void documentChanged();
    void pageChanged();
    void savingChanged();

protected:
    // Shows the document from its first page; none (said in a notice with `emptyKey`) when
    // there is nothing to print. True when there is a document.
    bool show(std::unique_ptr<printing::PrintDocument> document, const QString& title,
              const QString& fileName, const QString& emptyKey);

    const StringLookup& m_strings;
    UserFiles& m_files;
    Notices& m_notices;

private:
    void drawPage();

    std::unique_ptr<printing::PrintDocument> m_document;
    QString m_title;
    QString m_fileName;
    int m_page = 0;
    QString m_pageImage;
    bool m_saving = false;
};

}  // namespace tablemark
