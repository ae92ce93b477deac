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
class PlayersStore;
class StringLookup;
class TimeSource;
class TournamentStore;
class UserFiles;

// The print preview of the seating screen: the seat cards of everyone seated (by table and
// seat) or the slip of the moves waiting, a page at a time as a picture, then sent to a printer
// through the system's print dialog or saved as a PDF file.
class SeatingPrint : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends.seatingPrint")
    Q_PROPERTY(int kind READ kind NOTIFY documentChanged)
    Q_PROPERTY(QString title READ title NOTIFY documentChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY documentChanged)
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(QString pageImage READ pageImage NOTIFY pageChanged)
    Q_PROPERTY(QString pageText READ pageText NOTIFY pageChanged)
    Q_PROPERTY(QString fileName READ fileName NOTIFY documentChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
public:
    enum Kind { SeatCards = 0, MovesSlip = 1 };
    Q_ENUM(Kind)

    SeatingPrint(const TournamentStore& tournament, const PlayersStore& players,
                 const StringLookup& strings, const TimeSource& time, UserFiles& files,
                 Notices& notices, QObject* parent = nullptr);
    ~SeatingPrint() override;

    int kind() const { return m_kind; }
    QString title() const;
    int pageCount() const;
    int page() const { return m_page; }
    void setPage(int page);
    // The page as a PNG data URL.
    QString pageImage() const { return m_pageImage; }
    // "Страница 1 из 3".
    QString pageText() const;
    QString fileName() const;
    bool saving() const { return m_saving; }

    // Lays the document out anew from the room as it is now; false, said in a notice, when there
    // is nothing to print (no seats, or no moves waiting).
    Q_INVOKABLE bool prepare(int kind);
    // The system's print dialog, then the printer it chose.
    Q_INVOKABLE void print();
    Q_INVOKABLE void saveTo(const QUrl& file);

    const printing::PrintDocument* document() const { return m_document.get(); }

signals:
    void documentChanged();
    void pageChanged();
    void savingChanged();

private:
    void drawPage();

    const TournamentStore& m_tournament;
    const PlayersStore& m_players;
    const StringLookup& m_strings;
    const TimeSource& m_time;
    UserFiles& m_files;
    Notices& m_notices;
    std::unique_ptr<printing::PrintDocument> m_document;
    int m_kind = SeatCards;
    int m_page = 0;
    QString m_pageImage;
    bool m_saving = false;
};

}  // namespace tablemark
