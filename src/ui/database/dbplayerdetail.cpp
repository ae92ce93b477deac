/*
 * Presents one database player, chosen by id, as ready-made texts and numbers for a detail view.
 * It keeps nothing but the id: each getter asks the store again, and a single changed signal tells
 * the view to read them anew. That signal follows the store, the settings and the language,
 * because the texts mix figures, currency and translated words. Edits go straight to the store,
 * and the view learns of them by the same signal. An unknown id gives empty details instead of an
 * error.
 */
#include "ui/database/dbplayerdetail.h"

#include "engine/cash/cashmoney.h"
#include "engine/settings/settingsstore.h"
#include "engine/text/typednumber.h"
#include "records/database/playerdatabasestore.h"
#include "ui/database/playergameline.h"
#include "ui/text/recordtexts.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

namespace {
// Stands in for a player that is not found. It lives as long as the program, so playerOf() can
// return a reference to it.
const DbPlayer kNoPlayer{};
}

DbPlayerDetail::DbPlayerDetail(PlayerDatabaseStore& database, const StringLookup& strings,
                               const SettingsStore& settings, QObject* parent)
    : QObject(parent), m_database(database), m_strings(strings), m_settings(settings) {
    connect(&m_database, &RecordDocumentStore::changed, this, &DbPlayerDetail::changed);
    // The currency comes from the settings and is part of the money texts.
    connect(&m_settings, &SettingsStore::changed, this, &DbPlayerDetail::changed);
    connect(&m_strings, &StringLookup::langChanged, this, &DbPlayerDetail::changed);
}

QString DbPlayerDetail::currency() const {
    return m_settings.state().currency;
}

void DbPlayerDetail::setPlayerId(const QString& id) {
    if (m_playerId != id) {
        m_playerId = id;
        emit playerIdChanged();
        // Follows the new id, so getters read in response already answer for the new player.
        emit changed();
    }
}

bool DbPlayerDetail::exists() const {
    return m_database.player(m_playerId) != nullptr;
}

namespace {
// Lets the getters read a field without testing for null. The reference may point into the store,
// so copy what is needed and do not hold it across a database change.
const DbPlayer& playerOf(const PlayerDatabaseStore& db, const QString& id) {
    const DbPlayer* p = db.player(id);
    return p ? *p : kNoPlayer;
}
}  // namespace

QString DbPlayerDetail::name() const {
    return playerOf(m_database, m_playerId).name;
}
QString DbPlayerDetail::nickname() const {
    return playerOf(m_database, m_playerId).nickname;
}
QString DbPlayerDetail::phone() const {
    return playerOf(m_database, m_playerId).phone;
}
QString DbPlayerDetail::notes() const {
    return playerOf(m_database, m_playerId).notes;
}
QString DbPlayerDetail::initial() const {
    return recordtexts::initial(name());
}
QString DbPlayerDetail::gamesText() const {
    // The figures are looked up at each call and not cached here, so they cannot lag behind the
    // store.
    return QString::number(m_database.getPlayerStats(m_playerId).totalGames);
}
QString DbPlayerDetail::winningsText() const {
    return recordtexts::money(
        static_cast<double>(m_database.getPlayerStats(m_playerId).totalWinnings), currency());
}
QString DbPlayerDetail::spentText() const {
    return recordtexts::money(static_cast<double>(m_database.getPlayerStats(m_playerId).totalSpent),
                              currency());
}
QString DbPlayerDetail::netText() const {
    return recordtexts::signedMoney(
        static_cast<double>(m_database.getPlayerStats(m_playerId).netResult), currency());
}
int DbPlayerDetail::netTone() const {
    return recordtexts::tone(static_cast<double>(m_database.getPlayerStats(m_playerId).netResult));
}
QString DbPlayerDetail::bestPlaceText() const {
    const auto best = m_database.getPlayerStats(m_playerId).bestPlacement;
    // A player without a best place gets a dash, so that it is not mistaken for a number.
    return best ? QString::number(*best) : QStringLiteral("—");
}
QString DbPlayerDetail::averagePlaceText() const {
    const auto tenths = m_database.getPlayerStats(m_playerId).avgPlacementTenths;
    if (!tenths) {
        return QStringLiteral("—");
    }
    // The average arrives as whole tenths and is split without floating point: 25 gives "2.5", and
    // 30 gives "3" because a zero tenth is left out.
    return QString::number(*tenths / 10) +
           (*tenths % 10 != 0 ? QStringLiteral(".%1").arg(*tenths % 10) : QString());
}
qint64 DbPlayerDetail::rating() const {
    return m_database.getPlayerRating(m_playerId);
}
QString DbPlayerDetail::pointsText() const {
    return m_strings.t(QStringLiteral("database.pointsForGames"))
        .arg(playerfigures::gamePoints(m_database.state(), m_playerId));
}
qint64 DbPlayerDetail::adjustment() const {
    return playerOf(m_database, m_playerId).ratingAdjustment;
}
QString DbPlayerDetail::adjustmentText() const {
    const qint64 a = adjustment();
    if (a == 0) {
        return {};
    }
    // The leading space lets the text follow another directly; with no adjustment the space is
    // gone too.
    return QStringLiteral(" ") +
           m_strings.t(QStringLiteral("database.adjustmentShort"))
               .arg((a > 0 ? QStringLiteral("+") : QString()) + QString::number(a));
}
int DbPlayerDetail::adjustmentTone() const {
    return recordtexts::tone(static_cast<double>(adjustment()));
}
QString DbPlayerDetail::recordsText() const {
    return m_strings.current().count(QStringLiteral("counts.records"),
                                     static_cast<qint64>(m_database.games(m_playerId).size()));
}

QString DbPlayerDetail::cashSummary() const {
    const auto& visits = m_database.cashVisits(m_playerId);
    // No visits means no summary at all, not a line of zeros.
    if (visits.empty()) {
        return {};
    }
    qint64 minutes = 0;
    qint64 result = 0;
    // Losses are negative and offset wins: results of 50, -20 and 10 over 120, 90 and 60 minutes
    // add up to 40 in 270 minutes.
    for (const CashVisit& v : visits) {
        minutes += v.minutes;
        result += v.result;
    }
    return m_strings.current().count(QStringLiteral("counts.cashNights"),
                                     static_cast<qint64>(visits.size())) +
           QStringLiteral(" · ") + sittingTimeText(minutes) + QStringLiteral(" · ") +
           recordtexts::signedMoney(static_cast<double>(result), currency());
}

QVariantList DbPlayerDetail::cashVisits() const {
    QVariantList list;
    const auto& visits = m_database.cashVisits(m_playerId);
    // Walked backwards, so the visit stored last is listed first.
    for (auto it = visits.rbegin(); it != visits.rend(); ++it) {
        const CashVisit& v = *it;
        // The three keys are the contract with QML: a line of text, and the result apart from it
        // with its tone so it can be styled.
        list.append(QVariantMap{
            {QStringLiteral("text"),
             recordtexts::date(v.date) + QStringLiteral(" | ") + v.games + QStringLiteral(" | ") +
                 sittingTimeText(v.minutes) + QStringLiteral(" | ") +
                 recordtexts::money(static_cast<double>(v.boughtIn), currency()) +
                 QStringLiteral(" → ") +
                 recordtexts::money(static_cast<double>(v.cashOut), currency())},
            {QStringLiteral("resultText"),
             recordtexts::signedMoney(static_cast<double>(v.result), currency())},
            {QStringLiteral("resultTone"), recordtexts::tone(static_cast<double>(v.result))},
        });
    }
    return list;
}

QVariantList DbPlayerDetail::games() const {
    QVariantList list;
    const auto& games = m_database.games(m_playerId);
    // Walked backwards like the cash visits, with the record stored last on top.
    for (auto it = games.rbegin(); it != games.rend(); ++it) {
        const GameRecord& g = *it;
        // Guards the reads of *g.placement below: a record without a valid place shows a dash.
        const bool placed = isPlace(g.placement);
        const StringTable& words = m_strings.current();
        QString info = recordtexts::date(g.date) + QStringLiteral(" | ") +
                       words.count(QStringLiteral("counts.players"), g.totalPlayers);
        // Rebuys and add-ons are mentioned just when there were some, which keeps the line short.
        if (g.rebuys > 0) {
            info += QStringLiteral(" | ") + words.count(QStringLiteral("counts.rebuys"), g.rebuys);
        }
        if (g.addons > 0) {
            info += QStringLiteral(" | ") + words.count(QStringLiteral("counts.addons"), g.addons);
        }
        // The values are matched to PlayerGameLine's fields by position, so a change in the field
        // order there must be repeated here. The third value is the place for the top three and 0
        // otherwise: place 2 gives "#2" and 2, place 7 gives "#7" and 0. Points and prize are
        // empty texts unless above zero.
        list.append(QVariant::fromValue(PlayerGameLine{
            g.id, placed ? QStringLiteral("#%1").arg(*g.placement) : QStringLiteral("—"),
            placed && *g.placement <= 3 ? static_cast<int>(*g.placement) : 0, g.tournamentName,
            info, g.ratingPoints > 0 ? QStringLiteral("+%1").arg(g.ratingPoints) : QString(),
            recordtexts::signedMoney(static_cast<double>(g.netResult), currency()),
            recordtexts::tone(static_cast<double>(g.netResult)),
            g.prize > 0 ? m_strings.t(QStringLiteral("database.prizeOf"))
                              .arg(recordtexts::money(static_cast<double>(g.prize), currency()))
                        : QString()}));
    }
    return list;
}

void DbPlayerDetail::save(const QString& name, const QString& nickname, const QString& phone,
                          const QString& notes) {
    const QString trimmed = name.trimmed();
    // A blank name is passed as no value, while a blank nickname, phone or notes goes through as
    // empty text. The two cases reach the store as different requests.
    m_database.updateDbPlayer(
        m_playerId, {trimmed.isEmpty() ? std::nullopt : std::optional(trimmed), nickname.trimmed(),
                     phone.trimmed(), notes.trimmed()});
}

void DbPlayerDetail::remove() {
    // The id is kept; once the store no longer has the player, exists() is false and the details
    // read as empty.
    m_database.removeDbPlayer(m_playerId);
}

void DbPlayerDetail::adjust(const QString& text) {
    // Text that cannot be read as a signed whole number is passed on as 0.
    m_database.adjustRating(m_playerId, typed::signedWholeNumber(text).value_or(0));
}

}  // namespace tablemark
