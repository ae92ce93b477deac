#pragma once

#include <QtQml/qqml.h>

#include "ui/components/printpreview.h"

namespace tablemark {

class PlayerDatabaseStore;
class TournamentStore;

// A season's standings printed on A4, previewed first.
class StandingsPrint : public tablemark::PrintPreview {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends.standingsPrint")
public:
    StandingsPrint(const PlayerDatabaseStore& database, const TournamentStore& tournament,
                   const StringLookup& strings, UserFiles& files, Notices& notices,
                   QObject* parent = nullptr);

    // Lays the season's standings out as they stand now; false, said in a notice, when the
    // season has no games yet (or is gone).
    Q_INVOKABLE bool prepare(const QString& seasonId);

private:
    const PlayerDatabaseStore& m_database;
    const TournamentStore& m_tournament;
};

}  // namespace tablemark
