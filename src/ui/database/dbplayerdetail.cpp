#include "ui/database/dbplayerdetail.h"


#include "engine/text/typednumber.h"
#include "records/database/playerdatabasestore.h"
#include "ui/database/playergameline.h"
#include "ui/text/recordtexts.h"

namespace tablemark {

namespace {
const DbPlayer kNoPlayer{};
}

DbPlayerDetail::DbPlayerDetail(PlayerDatabaseStore& database, QObject* parent)
    : QObject(parent), m_database(database) {
    connect(&m_database, &RecordDocumentStore::changed, this, &DbPlayerDetail::changed);
}

void DbPlayerDetail::setPlayerId(const QString& id) {
    if (m_playerId != id) {
        m_playerId = id;
        emit playerIdChanged();
        emit changed();
    }
}

bool DbPlayerDetail::exists() const {
    return m_database.player(m_playerId) != nullptr;
}

namespace {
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
    return QString::number(m_database.getPlayerStats(m_playerId).totalGames);
}
QString DbPlayerDetail::winningsText() const {
    return recordtexts::money(
        static_cast<double>(m_database.getPlayerStats(m_playerId).totalWinnings));
}
QString DbPlayerDetail::spentText() const {
    return recordtexts::money(
        static_cast<double>(m_database.getPlayerStats(m_playerId).totalSpent));
}
QString DbPlayerDetail::netText() const {
    return recordtexts::signedMoney(
        static_cast<double>(m_database.getPlayerStats(m_playerId).netResult));
}
int DbPlayerDetail::netTone() const {
    return recordtexts::tone(static_cast<double>(m_database.getPlayerStats(m_playerId).netResult));
}
QString DbPlayerDetail::bestPlaceText() const {
    const auto best = m_database.getPlayerStats(m_playerId).bestPlacement;
    return best ? QString::number(*best) : QStringLiteral("—");
}
QString DbPlayerDetail::averagePlaceText() const {
    const auto tenths = m_database.getPlayerStats(m_playerId).avgPlacementTenths;
    if (!tenths) {
        return QStringLiteral("—");
    }
    return QString::number(*tenths / 10) +
           (*tenths % 10 != 0 ? QStringLiteral(".%1").arg(*tenths % 10) : QString());
}
qint64 DbPlayerDetail::rating() const {
    return m_database.getPlayerRating(m_playerId);
}
QString DbPlayerDetail::pointsText() const {
    return QString::number(playerfigures::gamePoints(m_database.state(), m_playerId)) +
           QStringLiteral(" за игры");
}
qint64 DbPlayerDetail::adjustment() const {
    return playerOf(m_database, m_playerId).ratingAdjustment;
}
QString DbPlayerDetail::adjustmentText() const {
    const qint64 a = adjustment();
    if (a == 0) {
        return {};
    }
    return QStringLiteral(" ") + (a > 0 ? QStringLiteral("+") : QString()) + QString::number(a) +
           QStringLiteral(" корр.");
}
int DbPlayerDetail::adjustmentTone() const {
    return recordtexts::tone(static_cast<double>(adjustment()));
}
QString DbPlayerDetail::recordsText() const {
    return QString::number(m_database.games(m_playerId).size()) + QStringLiteral(" записей");
}

QVariantList DbPlayerDetail::games() const {
    QVariantList list;
    const auto& games = m_database.games(m_playerId);
    for (auto it = games.rbegin(); it != games.rend(); ++it) {
        const GameRecord& g = *it;
        const bool placed = isPlace(g.placement);
        QString info = recordtexts::date(g.date) + QStringLiteral(" | ") +
                       QString::number(g.totalPlayers) + QStringLiteral(" игроков");
        if (g.rebuys > 0) {
            info += QStringLiteral(" | ") + QString::number(g.rebuys) + QStringLiteral(" ребай");
        }
        if (g.addons > 0) {
            info += QStringLiteral(" | ") + QString::number(g.addons) + QStringLiteral(" адд-он");
        }
        list.append(QVariant::fromValue(PlayerGameLine{
            g.id, placed ? QStringLiteral("#%1").arg(*g.placement) : QStringLiteral("—"),
            placed && *g.placement <= 3 ? static_cast<int>(*g.placement) : 0, g.tournamentName,
            info, g.ratingPoints > 0 ? QStringLiteral("+%1").arg(g.ratingPoints) : QString(),
            recordtexts::signedMoney(static_cast<double>(g.netResult)),
            recordtexts::tone(static_cast<double>(g.netResult)),
            g.prize > 0 ? QStringLiteral("приз: ") + recordtexts::money(static_cast<double>(g.prize))
                        : QString()}));
    }
    return list;
}

void DbPlayerDetail::save(const QString& name, const QString& nickname, const QString& phone,
                          const QString& notes) {
    const QString trimmed = name.trimmed();
    m_database.updateDbPlayer(
        m_playerId, {trimmed.isEmpty() ? std::nullopt : std::optional(trimmed), nickname.trimmed(),
                     phone.trimmed(), notes.trimmed()});
}

void DbPlayerDetail::remove() {
    m_database.removeDbPlayer(m_playerId);
}

void DbPlayerDetail::adjust(const QString& text) {
    m_database.adjustRating(m_playerId, typed::signedWholeNumber(text).value_or(0));
}

}  // namespace tablemark
