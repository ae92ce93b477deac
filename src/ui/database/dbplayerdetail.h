#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>

namespace tablemark {

class PlayerDatabaseStore;
class SettingsStore;
class StringLookup;

// One database player as the detail view shows them: their own fields, the six figures, the
// rating with its parts, and their games newest first. It follows the store, so it always shows
// the player's current record; editing, deleting and adjusting the rating happen here.
class DbPlayerDetail : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by Backends")
    Q_PROPERTY(QString playerId READ playerId WRITE setPlayerId NOTIFY playerIdChanged)
    Q_PROPERTY(bool exists READ exists NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString nickname READ nickname NOTIFY changed)
    Q_PROPERTY(QString phone READ phone NOTIFY changed)
    Q_PROPERTY(QString notes READ notes NOTIFY changed)
    Q_PROPERTY(QString initial READ initial NOTIFY changed)
    Q_PROPERTY(QString gamesText READ gamesText NOTIFY changed)
    Q_PROPERTY(QString winningsText READ winningsText NOTIFY changed)
    Q_PROPERTY(QString spentText READ spentText NOTIFY changed)
    Q_PROPERTY(QString netText READ netText NOTIFY changed)
    Q_PROPERTY(int netTone READ netTone NOTIFY changed)
    Q_PROPERTY(QString bestPlaceText READ bestPlaceText NOTIFY changed)
    Q_PROPERTY(QString averagePlaceText READ averagePlaceText NOTIFY changed)
    Q_PROPERTY(double rating READ rating NOTIFY changed)
    // "12 за игры"
    Q_PROPERTY(QString pointsText READ pointsText NOTIFY changed)
    // " +2 корр." or "" without an adjustment.
    Q_PROPERTY(QString adjustmentText READ adjustmentText NOTIFY changed)
    Q_PROPERTY(int adjustmentTone READ adjustmentTone NOTIFY changed)
    Q_PROPERTY(double adjustment READ adjustment NOTIFY changed)
    // "3 записей"
    Q_PROPERTY(QString recordsText READ recordsText NOTIFY changed)
    // {placeText, placeRank (1–3, else 0), tournamentName, infoText, pointsText, netText,
    // netTone, prizeText} per game, newest first.
    Q_PROPERTY(QVariantList games READ games NOTIFY changed)
    // The cash nights: "3 вечера · 12:30 · +350 ₴" ("" for none), and one map per night, newest
    // first: text, resultText, resultTone.
    Q_PROPERTY(QString cashSummary READ cashSummary NOTIFY changed)
    Q_PROPERTY(QVariantList cashVisits READ cashVisits NOTIFY changed)
public:
    DbPlayerDetail(PlayerDatabaseStore& database, const StringLookup& strings,
                   const SettingsStore& settings, QObject* parent = nullptr);

    QString playerId() const { return m_playerId; }
    void setPlayerId(const QString& id);
    bool exists() const;
    QString name() const;
    QString nickname() const;
    QString phone() const;
    QString notes() const;
    QString initial() const;
    QString gamesText() const;
    QString winningsText() const;
    QString spentText() const;
    QString netText() const;
    int netTone() const;
    QString bestPlaceText() const;
    QString averagePlaceText() const;
    qint64 rating() const;
    QString pointsText() const;
    QString adjustmentText() const;
    int adjustmentTone() const;
    qint64 adjustment() const;
    QString recordsText() const;
    QString cashSummary() const;
    QVariantList cashVisits() const;
    QVariantList games() const;

    // Saves the edit dialog: a blank name keeps the previous one; the rest is trimmed.
    Q_INVOKABLE void save(const QString& name, const QString& nickname, const QString& phone,
                          const QString& notes);
    Q_INVOKABLE void remove();
    // The adjustment as typed: a base-10 whole number, a fraction cut off; 0 for no number.
    Q_INVOKABLE void adjust(const QString& text);

signals:
    void playerIdChanged();
    void changed();

private:
    QString currency() const;

    PlayerDatabaseStore& m_database;
    const StringLookup& m_strings;
    const SettingsStore& m_settings;
    QString m_playerId;
};

}  // namespace tablemark
