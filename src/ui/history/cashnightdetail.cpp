/*
 * Presents one recorded cash night, chosen by its id, as texts and lists ready for QML. Each
 * getter looks the record up again through record() and formats it on the spot, so an edit in the
 * history or a language change needs only the changed signal. An id without a record gives empty
 * texts and lists. Edits go to the history store by id, and the export builds a workbook from the
 * record and reports its progress through m_exporting.
 */
#include "ui/history/cashnightdetail.h"

#include <QDateTime>

#include "engine/cash/cashmoney.h"
#include "engine/cash/cashrecords.h"
#include "engine/text/format.h"
#include "records/history/historystore.h"
#include "reports/export/cashworkbook.h"
#include "ui/components/moneyline.h"
#include "ui/components/workbookexport.h"
#include "ui/text/recordtexts.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

CashNightDetail::CashNightDetail(HistoryStore& history, const StringLookup& strings,
                                 UserFiles& files, Notices& notices, QObject* parent)
    : QObject(parent), m_history(history), m_strings(strings), m_files(files), m_notices(notices) {
    // Listens to the whole history, so a change to another night also makes the views read again.
    connect(&m_history, &RecordDocumentStore::changed, this, &CashNightDetail::changed);
    connect(&m_strings, &StringLookup::langChanged, this, &CashNightDetail::changed);
}

void CashNightDetail::setSessionId(const QString& id) {
    if (id == m_id) {
        return;
    }
    m_id = id;
    // Both signals are needed: the first is for the id itself, the second for what is derived from
    // the record behind it.
    emit sessionIdChanged();
    emit changed();
}

// Looked up on each call and not stored, because the store owns the record and may change it.
// Returns null when the id matches no session, so callers test it first.
const CashSessionRecord* CashNightDetail::record() const {
    return m_history.cashSession(m_id);
}

QString CashNightDetail::money(qint64 amount) const {
    const CashSessionRecord* r = record();
    // Without a record the amount is still formatted, with an empty currency.
    return format::money(static_cast<double>(amount), r ? r->currency : QString());
}

QString CashNightDetail::title() const {
    const CashSessionRecord* r = record();
    return r ? m_strings.t(textKey("reports.cashNight")).arg(cashSessionGames(*r)) : QString();
}

QString CashNightDetail::dateText() const {
    const CashSessionRecord* r = record();
    return r ? r->date + QStringLiteral(" · ") + recordtexts::timeOfDay(r->startedAt) +
                   QStringLiteral("–") + recordtexts::timeOfDay(r->finishedAt)
             : QString();
}

QString CashNightDetail::playersText() const {
    const CashSessionRecord* r = record();
    return r ? m_strings.current().count(QStringLiteral("counts.players"),
                                         static_cast<qint64>(r->players.size()))
             : QString();
}

QVariantList CashNightDetail::drawerLines() const {
    const CashSessionRecord* r = record();
    QVariantList lines;
    if (!r) {
        return lines;
    }
    const CashSessionDrawer& d = r->drawer;
    // The flags arrive as indent, bold, rule but go into MoneyLine as bold, indent, rule, so take
    // care when adding a line. The key is completed here: "take" becomes "cashFloor.take", which
    // means these texts cannot be found by searching for the full key.
    const auto line = [&](const char* key, qint64 amount, MoneyTone::Tone tone, bool indent,
                          bool bold, bool rule) {
        lines.append(QVariant::fromValue(
            MoneyLine{m_strings.t(QStringLiteral("cashFloor.") + QLatin1String(key)), money(amount),
                      tone, bold, indent, rule}));
    };
    line("cashIn", d.cashIn, MoneyTone::Green, false, false, false);
    line("cardIn", d.cardIn, MoneyTone::Blue, false, false, false);
    line("cashOut", d.cashOut, MoneyTone::Plain, false, false, false);
    // Worked out here, while the other lines show stored figures. Card payments stay out of it:
    // with 500 cash in, 300 by card and 200 cash out, the box holds 300.
    line("cashInBox", d.cashIn - d.cashOut, MoneyTone::Plain, false, true, false);
    line("timeCharge", d.timeCharge, MoneyTone::Plain, true, false, true);
    line("rake", d.rake, MoneyTone::Plain, true, false, false);
    line("take", d.take, MoneyTone::Accent, false, true, false);
    // Only an exact zero is green; a surplus is red just like a shortfall.
    line("difference", d.difference, d.difference == 0 ? MoneyTone::Green : MoneyTone::Red, false,
         true, true);
    return lines;
}

QVariantList CashNightDetail::tables() const {
    QVariantList list;
    if (const CashSessionRecord* r = record()) {
        for (const CashSessionTable& t : r->tables) {
            // A table with no closing time of its own is shown as open until the session finished.
            list.append(QVariantMap{
                {QStringLiteral("title"),
                 m_strings.t(textKey("cashFloor.tableTitle"))
                     .arg(QString::number(t.number), cashGameLabel(t.game, t.stakes))},
                {QStringLiteral("timeText"),
                 recordtexts::timeOfDay(t.openedAt) + QStringLiteral("–") +
                     recordtexts::timeOfDay(t.closedAt.value_or(r->finishedAt))},
                {QStringLiteral("rakeText"), money(t.rake)},
            });
        }
    }
    return list;
}

QVariantList CashNightDetail::players() const {
    QVariantList list;
    if (const CashSessionRecord* r = record()) {
        for (const CashSessionPlayer& p : r->players) {
            // Cash and card are added into one figure for what the player put in: 200 and 100 show
            // as 300. The result is taken as recorded, not worked out from these sums.
            list.append(QVariantMap{
                {QStringLiteral("name"), p.name},
                {QStringLiteral("where"),
                 QString::number(p.table) + QStringLiteral(" · ") + p.game},
                {QStringLiteral("timeText"), sittingTimeText(p.minutes)},
                {QStringLiteral("inText"), money(p.cashIn + p.cardIn)},
                {QStringLiteral("outText"), money(p.cashOut)},
                {QStringLiteral("resultText"),
                 recordtexts::signedMoney(static_cast<double>(p.result), r->currency)},
                {QStringLiteral("resultTone"), recordtexts::tone(static_cast<double>(p.result))},
            });
        }
    }
    return list;
}

QString CashNightDetail::notes() const {
    const CashSessionRecord* r = record();
    return r ? r->notes : QString();
}

QString CashNightDetail::exportFileName() const {
    const CashSessionRecord* r = record();
    return r ? cashworkbook::fileName(*r) : QString();
}

void CashNightDetail::saveNotes(const QString& text) {
    if (exists()) {
        m_history.updateCashNotes(m_id, text);
    }
}

void CashNightDetail::deleteSession() {
    m_history.deleteCashSession(m_id);
}

void CashNightDetail::exportTo(const QUrl& file) {
    const CashSessionRecord* r = record();
    // One export at a time: a second request while one is running is dropped without a notice.
    if (!r || m_exporting) {
        return;
    }
    // Set before the export starts, so that done clears it even if it is called before
    // exportWorkbook returns.
    m_exporting = true;
    emit exportingChanged();
    const auto done = [this] {
        m_exporting = false;
        emit exportingChanged();
    };
    // A false return is taken to mean that done will not be called later, so it is called here.
    // Otherwise m_exporting would stay true and block every later export.
    if (!exportWorkbook(cashworkbook::build(*r), file, m_files, m_notices, m_strings, this, done)) {
        done();
    }
}

}  // namespace tablemark
