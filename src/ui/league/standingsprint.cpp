/*
 * Builds the printable table of one season and hands it to the shared print preview. prepare()
 * looks the season up by id, computes its standings afresh from the database, turns them into rows
 * of text and passes the finished sheet to show(), whose answer it returns. With no season or no
 * rows it still calls show(), but with an empty document pointer.
 */
#include "ui/league/standingsprint.h"

#include <QDate>
#include <QRegularExpression>

#include "engine/structure/tournamentstore.h"
#include "printing/standingssheet.h"
#include "records/database/playerdatabasestore.h"
#include "records/league/standings.h"
#include "ui/text/recordtexts.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

// The base class takes the strings, files and notices; the m_strings used in prepare() is the
// base's. The two stores are held by reference and must outlive this object.
StandingsPrint::StandingsPrint(const PlayerDatabaseStore& database,
                               const TournamentStore& tournament, const StringLookup& strings,
                               UserFiles& files, Notices& notices, QObject* parent)
    : PrintPreview(strings, files, notices, parent),
      m_database(database),
      m_tournament(tournament) {}

bool StandingsPrint::prepare(const QString& seasonId) {
    const Season* season = m_database.season(seasonId);
    std::unique_ptr<printing::PrintDocument> document;
    const std::vector<Standing> rows =
        season ? standings::compute(*season, m_database.state()) : std::vector<Standing>{};
    // Rows can only come from a season that was found, so the season pointer may be used freely
    // inside this block.
    if (!rows.empty()) {
        const auto t = [&](const char* key) { return m_strings.t(QString::fromLatin1(key)); };
        const auto day = [](const QString& iso) {
            return QDate::fromString(iso, Qt::ISODate).toString(QStringLiteral("dd.MM.yyyy"));
        };
        printing::StandingsTable table;
        table.title = t("season.standingsOf").arg(season->name);
        table.subtitle = day(season->firstDate) + QStringLiteral(" – ") + day(season->lastDate);
        // A limit of zero or less means no best-games rule, and the subtitle then holds the dates
        // alone.
        if (season->bestGames > 0) {
            table.subtitle += QStringLiteral(" · ") + t("season.bestShort").arg(season->bestGames);
        }
        // Seven heads, in the same order as the seven cells pushed for each row below. Adding or
        // moving a column means changing both lists together.
        table.heads = {t("season.headRank"),   t("season.headPlayer"), t("season.headGames"),
                       t("season.headPoints"), t("season.headBest"),   t("season.headWins"),
                       t("season.headPrize")};
        const QString currency = m_tournament.state().config.currency;
        for (const Standing& r : rows) {
            table.rows.push_back({QString::number(r.rank), r.name,
                                  r.counted < r.games
                                      ? QStringLiteral("%1 (%2)").arg(r.games).arg(r.counted)
                                      : QString::number(r.games),
                                  QString::number(r.points),
                                  r.bestPlace ? QString::number(*r.bestPlace) : QStringLiteral("—"),
                                  QString::number(r.wins),
                                  recordtexts::money(static_cast<double>(r.prize), currency)});
        }
        table.page = t("seating.pageOf");
        document = std::make_unique<printing::StandingsSheet>(std::move(table));
    }
    QString file = season ? season->name : QString();
    file.remove(QRegularExpression(QStringLiteral("[^\\w ]")));
    // The document is still null when the season is gone or nobody has a standing in it; the last
    // argument is the key of the words for that case.
    return show(std::move(document), m_strings.t(QStringLiteral("season.printTitle")),
                file.simplified() + QStringLiteral(".pdf"),
                QStringLiteral("season.nothingToPrint"));
}

}  // namespace tablemark
