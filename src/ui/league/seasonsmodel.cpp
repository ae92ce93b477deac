/*
 * Turns the season records of the player database into what QML binds to: a line per season, a
 * standings table, the dialog's fields and a workbook. Its own state is the picked id in m_chosen
 * and two results derived from the store, m_standings and m_lines. refresh() rebuilds both and
 * then emits changed; it runs at construction, when the database or the language changes, and when
 * the choice moves. The dialog goes round through draft(), which gives its fields mostly as text,
 * and save(), which parses them back and lets the store accept or refuse the season.
 */
#include "ui/league/seasonsmodel.h"

#include <QDate>
#include <QStringList>

#include "engine/structure/tournamentstore.h"
#include "records/database/playerdatabasestore.h"
#include "reports/export/standingsworkbook.h"
#include "ui/components/workbookexport.h"
#include "ui/text/recordtexts.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

namespace {

// "2026-01-05" becomes "05.01.2026". Text that is no ISO date makes an invalid QDate, whose
// toString() is empty, so the result is "".
QString dayText(const QString& isoDate) {
    return QDate::fromString(isoDate, Qt::ISODate).toString(QStringLiteral("dd.MM.yyyy"));
}

// "25, 18, 15" from a list of points, and back (anything but digits separates the numbers).
QString tableText(const std::vector<qint64>& table) {
    QStringList parts;
    for (const qint64 p : table) {
        parts << QString::number(p);
    }
    return parts.join(QStringLiteral(", "));
}

std::vector<qint64> tableOf(const QString& text) {
    std::vector<qint64> table;
    QString digits;
    // The space added at the end closes the last number: a number is stored when the first
    // non-digit after it comes, so without it "25, 18" would give only 25.
    for (const QChar c : text + QLatin1Char(' ')) {
        if (c.isDigit()) {
            digits += c;
        } else if (!digits.isEmpty()) {
            // At most nine digits are read, which keeps the value below a billion, so toLongLong()
            // cannot overflow.
            table.push_back(digits.left(9).toLongLong());
            digits.clear();
        }
    }
    return table;
}

// Blank or unreadable text gives -1, which keeps it apart from a typed 0: " 12 " gives 12, "abc"
// gives -1. A typed negative number comes through unchanged.
qint64 wholeOf(const QVariant& value) {
    bool ok = false;
    const qint64 n = value.toString().trimmed().toLongLong(&ok);
    return ok ? n : -1;
}

}  // namespace

SeasonsModel::SeasonsModel(PlayerDatabaseStore& database, const TournamentStore& tournament,
                           const StringLookup& strings, UserFiles& files, Notices& notices,
                           QObject* parent)
    : QObject(parent),
      m_database(database),
      m_tournament(tournament),
      m_strings(strings),
      m_files(files),
      m_notices(notices) {
    connect(&database, &PlayerDatabaseStore::changed, this, &SeasonsModel::refresh);
    connect(&strings, &StringLookup::langChanged, this, &SeasonsModel::refresh);
    refresh();
}

// Null only when there are no seasons. An id in m_chosen that the store no longer finds, or none
// picked yet, falls back to the last season stored. The pointer leads into the store's data, so
// don't keep it across a change there.
const Season* SeasonsModel::current() const {
    const auto& all = m_database.seasons();
    if (all.empty()) {
        return nullptr;
    }
    const Season* chosen = m_database.season(m_chosen);
    return chosen ? chosen : &all.back();
}

QString SeasonsModel::currentId() const {
    const Season* s = current();
    return s ? s->id : QString();
}

// Compared with m_chosen, not currentId(): picking the season that is shown only as the fallback
// still pins it, so a season added later does not take its place.
void SeasonsModel::setCurrentId(const QString& id) {
    if (id != m_chosen) {
        m_chosen = id;
        refresh();
    }
}

int SeasonsModel::currentIndex() const {
    const QString id = currentId();
    const auto& all = m_database.seasons();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].id == id) {
            // The store keeps the newest last while the lines show it first, so the position is
            // mirrored: of 3 seasons, stored position 2 is row 0 and position 0 is row 2. This
            // must agree with the order in makeLines().
            return static_cast<int>(all.size() - 1 - i);
        }
    }
    return -1;
}

QString SeasonsModel::currency() const {
    return m_tournament.state().config.currency;
}

// Both results are made before changed is emitted, because QML reads the properties again during
// the signal and would otherwise get the old ones.
void SeasonsModel::refresh() {
    const Season* s = current();
    m_standings = s ? standings::compute(*s, m_database.state()) : std::vector<Standing>{};
    makeLines();
    emit changed();
}

QString SeasonsModel::datesText(const Season& s) const {
    return dayText(s.firstDate) + QStringLiteral(" – ") + dayText(s.lastDate);
}

QString SeasonsModel::rulesText(const Season& s) const {
    QStringList parts;
    switch (s.points) {
        case SeasonPoints::Rating:
            parts << m_strings.t(QStringLiteral("season.ruleRating"));
            break;
        case SeasonPoints::Table:
            parts << m_strings.t(QStringLiteral("season.ruleTableShort")).arg(tableText(s.table));
            break;
        case SeasonPoints::Formula:
            parts << m_strings.t(QStringLiteral("season.formulaText")).arg(s.formulaBase);
            break;
    }
    // Zero or less means the rule is off and leaves no part in the text, so a plain rating season
    // shows its points rule alone.
    if (s.participation > 0) {
        parts << m_strings.t(QStringLiteral("season.perGame")).arg(s.participation);
    }
    if (s.perKnockout > 0) {
        parts << m_strings.t(QStringLiteral("season.perKnockoutShort")).arg(s.perKnockout);
    }
    if (s.bestGames > 0) {
        parts << m_strings.t(QStringLiteral("season.bestShort")).arg(s.bestGames);
    }
    return parts.join(QStringLiteral(" · "));
}

// Computes the standings of every season just to name its leader, the first row. That cost is why
// the lines are kept in m_lines instead of being made whenever the property is read.
void SeasonsModel::makeLines() {
    QVariantList& list = m_lines;
    list.clear();
    const auto& all = m_database.seasons();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        const std::vector<Standing> rows = standings::compute(*it, m_database.state());
        list.append(QVariantMap{{QStringLiteral("id"), it->id},
                                {QStringLiteral("name"), it->name},
                                {QStringLiteral("datesText"), datesText(*it)},
                                {QStringLiteral("rulesText"), rulesText(*it)},
                                {QStringLiteral("leaderText"),
                                 rows.empty() ? m_strings.t(QStringLiteral("season.noGames"))
                                              : m_strings.t(QStringLiteral("season.leader"))
                                                    .arg(rows.front().name)
                                                    .arg(rows.front().points)}});
    }
}

QString SeasonsModel::currentTitle() const {
    const Season* s = current();
    return s ? m_strings.t(QStringLiteral("season.standingsOf")).arg(s->name) : QString();
}

QString SeasonsModel::currentSubtitle() const {
    const Season* s = current();
    return s ? datesText(*s) + QStringLiteral(" · ") + rulesText(*s) : QString();
}

QVariantList SeasonsModel::standings() const {
    QVariantList list;
    const QString cur = currency();
    for (const Standing& r : m_standings) {
        // The games show as "12 (8)" when only 8 of 12 counted towards the points, and as "12"
        // when all did.
        list.append(QVariantMap{
            {QStringLiteral("rank"), r.rank},
            {QStringLiteral("rankText"), QString::number(r.rank)},
            {QStringLiteral("name"), r.name},
            {QStringLiteral("gamesText"),
             r.counted < r.games ? QStringLiteral("%1 (%2)").arg(r.games).arg(r.counted)
                                 : QString::number(r.games)},
            {QStringLiteral("points"), QString::number(r.points)},
            {QStringLiteral("bestText"),
             r.bestPlace ? QString::number(*r.bestPlace) : QStringLiteral("—")},
            {QStringLiteral("wins"), r.wins},
            {QStringLiteral("prizeText"), recordtexts::money(static_cast<double>(r.prize), cur)}});
    }
    return list;
}

QStringList SeasonsModel::ruleChoices() const {
    return {m_strings.t(QStringLiteral("season.ruleRating")),
            m_strings.t(QStringLiteral("season.ruleTable")),
            m_strings.t(QStringLiteral("season.ruleFormula"))};
}

QString SeasonsModel::exportFileName() const {
    const Season* s = current();
    return s ? standingsworkbook::fileName(*s) : QString();
}

QVariant SeasonsModel::draft(const QString& id) const {
    Season s;
    if (const Season* kept = m_database.season(id)) {
        s = *kept;
    } else {
        const QDate today = QDate::currentDate();
        // Whole-number division finds the quarter's first month: August gives (8 - 1) / 3 * 3 + 1
        // = 7, so the season runs from 1 July to the day before 1 October, 30 September.
        const QDate first(today.year(), (today.month() - 1) / 3 * 3 + 1, 1);
        s.firstDate = first.toString(Qt::ISODate);
        s.lastDate = first.addMonths(3).addDays(-1).toString(Qt::ISODate);
        s.table = {25, 18, 15, 12, 10, 8, 6, 4, 2, 1};
    }
    return QVariantMap{{QStringLiteral("id"), s.id},
                       {QStringLiteral("name"), s.name},
                       {QStringLiteral("firstDate"), s.firstDate},
                       {QStringLiteral("lastDate"), s.lastDate},
                       {QStringLiteral("rule"), static_cast<int>(s.points)},
                       {QStringLiteral("table"), tableText(s.table)},
                       {QStringLiteral("base"), QString::number(s.formulaBase)},
                       {QStringLiteral("participation"), QString::number(s.participation)},
                       {QStringLiteral("knockout"), QString::number(s.perKnockout)},
                       {QStringLiteral("best"), QString::number(s.bestGames)}};
}

QString SeasonsModel::save(const QVariantMap& f) {
    Season s;
    if (const Season* kept = m_database.season(f.value(QStringLiteral("id")).toString())) {
        s = *kept;  // members this version does not know stay as they were
    }
    s.name = f.value(QStringLiteral("name")).toString();
    s.firstDate = f.value(QStringLiteral("firstDate")).toString();
    s.lastDate = f.value(QStringLiteral("lastDate")).toString();
    const int rule = f.value(QStringLiteral("rule")).toInt();
    // These numbers are the positions in ruleChoices() and the values draft() casts from the enum,
    // so all three must keep one order. Anything else, a missing field included, reads as 0 or
    // falls through to Rating.
    s.points = rule == 1   ? SeasonPoints::Table
               : rule == 2 ? SeasonPoints::Formula
                           : SeasonPoints::Rating;
    s.table = tableOf(f.value(QStringLiteral("table")).toString());
    s.formulaBase = wholeOf(f.value(QStringLiteral("base")));
    s.participation = wholeOf(f.value(QStringLiteral("participation")));
    s.perKnockout = wholeOf(f.value(QStringLiteral("knockout")));
    const qint64 best = wholeOf(f.value(QStringLiteral("best")));
    // Capped before the narrowing to int, so a typed 5000000000 becomes 1000 instead of wrapping.
    s.bestGames = best > 1000 ? 1000 : static_cast<int>(best);
    // Only the upper end is limited here; the -1 of an unreadable field stays and goes to
    // saveSeason() as it is.
    for (qint64* n : {&s.formulaBase, &s.participation, &s.perKnockout}) {
        *n = std::min<qint64>(*n, 1'000'000);
    }
    const bool isNew = s.id.isEmpty();
    // A non-null answer is a string key for the reason; the choice and the standings then stay
    // untouched.
    if (const char* why = m_database.saveSeason(s)) {
        return m_strings.t(QString::fromLatin1(why));
    }
    if (isNew) {
        // The local copy has no id for a new season, so it is taken from the last one stored.
        // Editing an existing season leaves the choice where it was.
        m_chosen = m_database.seasons().back().id;
    }
    refresh();
    return {};
}

// m_chosen may go on holding the removed id; current() copes with that, and the refresh is left to
// the store's changed signal.
void SeasonsModel::remove(const QString& id) {
    m_database.removeSeason(id);
}

void SeasonsModel::exportTo(const QUrl& file) {
    const Season* s = current();
    if (!s || m_exporting) {
        return;
    }
    // Raised before the export begins, so that done(), however soon it is called, has the last
    // word on the flag.
    m_exporting = true;
    emit exportingChanged();
    const auto done = [this] {
        m_exporting = false;
        emit exportingChanged();
    };
    if (!exportWorkbook(standingsworkbook::build(*s, m_standings, currency()), file, m_files,
                        m_notices, m_strings, this, done, "season.exported")) {
        // When exportWorkbook() returns false the flag is lowered here; left raised, it would turn
        // away all later exports.
        done();
    }
}

}  // namespace tablemark
