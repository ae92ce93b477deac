#pragma once

#include <QtQml/qqml.h>

#include "ui/components/printpreview.h"

namespace tablemark {

class PlayersStore;
class TimeSource;
class TournamentStore;

// The seating screen's printing: the seat cards of everyone seated (by table and seat) or the
// slip of the moves waiting, previewed a page at a time, then printed or saved as a PDF file.
class SeatingPrint : public tablemark::PrintPreview {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends.seatingPrint")
    Q_PROPERTY(int kind READ kind NOTIFY documentChanged)
public:
    enum Kind { SeatCards = 0, MovesSlip = 1 };
    Q_ENUM(Kind)

    SeatingPrint(const TournamentStore& tournament, const PlayersStore& players,
                 const StringLookup& strings, const TimeSource& time, UserFiles& files,
                 Notices& notices, QObject* parent = nullptr);

    int kind() const { return m_kind; }

    // Lays the document out anew from the room as it is now; false, said in a notice, when there
    // is nothing to print (no seats, or no moves waiting).
    Q_INVOKABLE bool prepare(int kind);

private:
    const TournamentStore& m_tournament;
    const PlayersStore& m_players;
    const TimeSource& m_time;
    int m_kind = SeatCards;
};

}  // namespace tablemark
