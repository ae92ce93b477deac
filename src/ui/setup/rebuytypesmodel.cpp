/*
 * Shows the tournament config's rebuy types as an editable list model. Its rows are a copy of what
 * the views have been told about; edits never touch that copy but go to the store, whose change
 * signal leads to refresh(), which brings the copy and the views into line. Row edits and removals
 * take a copy of the store's list, alter it and write the whole list back. A removal also posts a
 * notice whose action puts the type back.
 */
#include "ui/setup/rebuytypesmodel.h"

#include <algorithm>

#include "engine/idgenerator.h"
#include "engine/notices.h"
#include "engine/structure/tournamentstore.h"
#include "engine/text/format.h"
#include "engine/text/typednumber.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

RebuyTypesModel::RebuyTypesModel(TournamentStore& tournament, const StringLookup& strings,
                                 IdGenerator& ids, Notices& notices, QObject* parent)
    : RowSyncModel(parent),
      m_tournament(tournament),
      m_strings(strings),
      m_ids(ids),
      m_notices(notices),
      m_rows(tournament.state().config.rebuyTypes) {
    connect(&tournament, &TournamentStore::changed, this, &RebuyTypesModel::refresh);
}

namespace {
QStringList idsOf(const std::vector<RebuyType>& rows) {
    QStringList ids;
    for (const RebuyType& row : rows) {
        ids << row.id;
    }
    return ids;
}
}  // namespace

void RebuyTypesModel::refresh() {
    const std::vector<RebuyType>& next = m_tournament.state().config.rebuyTypes;
    // The count and the ids are taken before syncRows, whose first callback replaces the rows they
    // describe.
    const int before = count();
    const QStringList shownIds = idsOf(m_rows);
    syncRows(
        shownIds, idsOf(next), [&] { m_rows = next; },
        [&](int row) {
            // Rows are matched by id, not by position: if A is removed from A, B, C, the new row 0
            // is B and is compared with old row 1. This holds only while m_rows still has the old
            // rows and for an id found in both lists, as indexOf gives -1 otherwise.
            const RebuyType& now = next[static_cast<std::size_t>(row)];
            return !(m_rows[static_cast<std::size_t>(shownIds.indexOf(now.id))] == now);
        });
    if (count() != before) {
        emit countChanged();
    }
    // Sent on every store change, because the hint depends on the standard amounts, chips and
    // currency, which can change while the rows stay the same.
    emit hintChanged();
}

int RebuyTypesModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant RebuyTypesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) {
        return {};
    }
    const RebuyType& row = m_rows[static_cast<std::size_t>(index.row())];
    switch (role) {
        case TypeIdRole:
            return row.id;
        case NameRole:
            return row.name;
        case PriceRole:
            return QString::number(row.price);
        case ChipsRole:
            return QString::number(row.chips);
        case IsAddonRole:
            return row.isAddon;
        default:
            return {};
    }
}

QHash<int, QByteArray> RebuyTypesModel::roleNames() const {
    return {{TypeIdRole, "typeId"},
            {NameRole, "name"},
            {PriceRole, "price"},
            {ChipsRole, "chips"},
            {IsAddonRole, "isAddon"}};
}

QString RebuyTypesModel::hint() const {
    const TournamentConfig& c = m_tournament.state().config;
    const QString chips = format::number(static_cast<double>(c.startingChips));
    // The three texts go in through one arg call, so a percent sign and digit inside an inserted
    // text is not taken for a placeholder.
    return m_strings.t(QStringLiteral("rebuyTypes.standardHint"))
        .arg(format::money(c.rebuyAmount, c.currency), chips,
             format::money(c.addonAmount, c.currency));
}

void RebuyTypesModel::add() {
    const TournamentConfig& c = m_tournament.state().config;
    // The first type gets the bare name; with two types in the list, the next one ends in 3.
    const QString base = m_strings.t(textKey("ui.rebuyDefaultName"));
    RebuyType type;
    type.id = m_ids.newId();
    // Numbered by the list's length, so two types can share a name after a deletion.
    type.name = c.rebuyTypes.empty()
                    ? base
                    : base + QLatin1Char(' ') + QString::number(c.rebuyTypes.size() + 1);
    // A new type starts with the standard rebuy's price and the starting stack, and counts as a
    // rebuy until toggled.
    type.price = c.rebuyAmount;
    type.chips = c.startingChips;
    type.isAddon = false;
    m_tournament.updateConfig([&](TournamentConfig& config) { config.rebuyTypes.push_back(type); });
}

// The row is checked twice, against the rows shown and against the store's own list, because the
// two can differ until refresh() has run. An out-of-range row changes nothing.
void RebuyTypesModel::change(int row, const std::function<void(RebuyType&)>& edit) {
    if (row < 0 || row >= count()) {
        return;
    }
    std::vector<RebuyType> list = m_tournament.state().config.rebuyTypes;
    if (row >= static_cast<int>(list.size())) {
        return;
    }
    edit(list[static_cast<std::size_t>(row)]);
    m_tournament.updateConfig([&](TournamentConfig& c) { c.rebuyTypes = std::move(list); });
}

void RebuyTypesModel::setName(int row, const QString& name) {
    change(row, [&](RebuyType& t) { t.name = name; });
}

QString RebuyTypesModel::setPrice(int row, const QString& typed) {
    // Text that yields no number counts as 0, so clearing the field sets the price to zero. A
    // negative number such as -5 is refused with a message and the row keeps its price; an empty
    // answer means no objection.
    const qint64 price = typed::signedWholeNumber(typed).value_or(0);
    if (price < 0) {
        return m_strings.t(QStringLiteral("common.notBelowZero"));
    }
    change(row, [&](RebuyType& t) { t.price = price; });
    return {};
}

QString RebuyTypesModel::setChips(int row, const QString& typed) {
    const qint64 chips = typed::signedWholeNumber(typed).value_or(0);
    if (chips < 0) {
        return m_strings.t(QStringLiteral("common.notBelowZero"));
    }
    change(row, [&](RebuyType& t) { t.chips = chips; });
    return {};
}

void RebuyTypesModel::toggleAddon(int row) {
    change(row, [](RebuyType& t) { t.isAddon = !t.isAddon; });
}

void RebuyTypesModel::remove(int row) {
    if (row < 0 || row >= count()) {
        return;
    }
    std::vector<RebuyType> list = m_tournament.state().config.rebuyTypes;
    if (row >= static_cast<int>(list.size())) {
        return;
    }
    // Copied before the erase, since both the notice's text and the undo need the whole type, id
    // included.
    const RebuyType removed = list[static_cast<std::size_t>(row)];
    list.erase(list.begin() + row);
    m_tournament.updateConfig([&](TournamentConfig& c) { c.rebuyTypes = std::move(list); });
    // The undo captures the store and not this model, so it still works after the model is gone;
    // the store has to outlive the notice.
    TournamentStore* tournament = &m_tournament;
    m_notices.post(m_strings.t(textKey("setup.rebuyTypeRemoved")).arg(removed.name),
                   Notices::Kind::Passing, m_strings.t(textKey("players.undo")),
                   [tournament, row, removed] {
                       tournament->updateConfig([&](TournamentConfig& c) {
                           // The list may have shrunk since the removal. If row 3 of four was
                           // removed and two more went after it, one is left, so the type goes in
                           // at position 1, the end.
                           const int at = std::min(row, static_cast<int>(c.rebuyTypes.size()));
                           c.rebuyTypes.insert(c.rebuyTypes.begin() + at, removed);
                       });
                   });
}

}  // namespace tablemark
