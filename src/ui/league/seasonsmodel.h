#pragma once

#include <QtQml/qqml.h>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <vector>

#include "records/league/standings.h"

namespace tablemark {

class Notices;
class PlayerDatabaseStore;
class StringLookup;
class TournamentStore;
class UserFiles;

// The league seasons for the database tab's card and the reports tab's standings: the seasons
// kept, the one chosen and its standings, the season dialog's fields, and the standings
// workbook. The standings are worked out anew from the game records whenever they change.
class SeasonsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends.seasons")
    // {id, name, datesText, rulesText, leaderText} per season, newest first.
    Q_PROPERTY(QVariantList seasons READ seasons NOTIFY changed)
    // The chosen season (the newest until one is chosen; "" when there is none).
    Q_PROPERTY(QString currentId READ currentId WRITE setCurrentId NOTIFY changed)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed)
    Q_PROPERTY(QString currentTitle READ currentTitle NOTIFY changed)
    Q_PROPERTY(QString currentSubtitle READ currentSubtitle NOTIFY changed)
    // {rank, rankText, name, gamesText, points, bestText, wins, prizeText} per player.
    Q_PROPERTY(QVariantList standings READ standings NOTIFY changed)
    // The points rules as the dialog names them, in the order of `SeasonPoints`.
    Q_PROPERTY(QStringList ruleChoices READ ruleChoices NOTIFY changed)
    Q_PROPERTY(QString exportFileName READ exportFileName NOTIFY changed)
    Q_PROPERTY(bool exporting READ exporting NOTIFY exportingChanged)
public:
    SeasonsModel(PlayerDatabaseStore& database, const TournamentStore& tournament,
                 const StringLookup& strings, UserFiles& files, Notices& notices,
                 QObject* parent = nullptr);

    QVariantList seasons() const { return m_lines; }
    QString currentId() const;
    void setCurrentId(const QString& id);
    int currentIndex() const;
    QString currentTitle() const;
    QString currentSubtitle() const;
    QVariantList standings() const;
    QStringList ruleChoices() const;
    QString exportFileName() const;
    bool exporting() const { return m_exporting; }

    // The dialog's fields for the season with this id, or a new season's (this quarter, rating
    // points): {id, name, firstDate, lastDate ("2026-01-01"), rule, table ("25, 18, 15"),
    // base, participation, knockout, best}.
    Q_INVOKABLE QVariant draft(const QString& id) const;
    // Keeps the season the dialog's fields describe; "" when kept (it becomes the chosen one),
    // else why not, in words.
    Q_INVOKABLE QString save(const QVariantMap& fields);
    Q_INVOKABLE void remove(const QString& id);
    Q_INVOKABLE void exportTo(const QUrl& file);

    // The chosen season and its standings, for print and the projector.
    const Season* current() const;
    const std::vector<Standing>& currentStandings() const { return m_standings; }
    QString currency() const;

signals:
    void changed();
    void exportingChanged();

private:
    void refresh();
    void makeLines();
    QString rulesText(const Season& season) const;
    QString datesText(const Season& season) const;

    PlayerDatabaseStore& m_database;
    const TournamentStore& m_tournament;
    const StringLookup& m_strings;
    UserFiles& m_files;
    Notices& m_notices;
    QString m_chosen;
    std::vector<Standing> m_standings;
    // The seasons' lines, made once per change of the records or the language.
    QVariantList m_lines;
    bool m_exporting = false;
};

}  // namespace tablemark
