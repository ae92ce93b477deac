/*
 * Drives a settings form from two fixed tables, one for the tournament and one for cash games,
 * whose entries say how a field is labelled, read, written and when it shows. The model points at
 * one table at a time and keeps a parallel list, m_shown, of the text and visibility last taken
 * from the store. An edit goes through the field's write function into the store; the store's
 * change signal then runs refresh, which updates m_shown and tells the view. Rows are table
 * positions, so m_fields and m_shown have to be replaced together.
 */
#include "ui/setup/settingsformmodel.h"

#include <algorithm>
#include <limits>

#include "engine/structure/tournamentstore.h"
#include "engine/text/typednumber.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

namespace {

using Field = SettingsFormModel::Field;
using Kind = SettingsFormModel::Kind;

// Text that does not start with a number counts as 0, so "abc" stores 0. Negative numbers do not
// get this far through setText, which parses the same way and refuses them first.
qint64 typedWhole(const QString& text) {
    return typed::signedWholeNumber(text).value_or(0);
}

// The two overloads let the field macros write qint64 and int members alike; the member's type
// picks the one that runs.
void assign(qint64& target, qint64 value) {
    target = value;
}

// Clamps before narrowing, so a number too large for int stops at the limit instead of turning
// into an unrelated one: with a 32-bit int, 3000000000 is stored as 2147483647.
void assign(int& target, qint64 value) {
    target = static_cast<int>(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                                 std::numeric_limits<int>::max()));
}

// Fills the `shown` slot of fields that have no condition; shownOf calls that pointer without a
// null check, so the slot must not be left empty.
bool always(const TournamentState&) {
    return true;
}

// A number field of the tournament settings.
#define TOURNAMENT_WHOLE(key, labelKey, member)                                                   \
    Field {                                                                                       \
        key, Kind::Whole,                                                                         \
            [](const StringLookup& s, const TournamentState&) { return s.t(textKey(labelKey)); }, \
            [](const TournamentState& st) { return QString::number(st.config.member); },          \
            [](TournamentStore& store, const QString& typed) {                                    \
                const qint64 value = typedWhole(typed);                                           \
                store.updateConfig([&](TournamentConfig& c) { assign(c.member, value); });        \
            },                                                                                    \
            always                                                                                \
    }

// A switch of the tournament settings, shown while `shown` holds.
#define TOURNAMENT_SWITCH(key, labelKey, member, shown)                                           \
    Field {                                                                                       \
        key, Kind::Switch,                                                                        \
            [](const StringLookup& s, const TournamentState&) { return s.t(textKey(labelKey)); }, \
            [](const TournamentState& st) {                                                       \
                return st.config.member ? QStringLiteral("1") : QString();                        \
            },                                                                                    \
            [](TournamentStore& store, const QString& typed) {                                    \
                store.updateConfig([&](TournamentConfig& c) { c.member = !typed.isEmpty(); });    \
            },                                                                                    \
            shown                                                                                 \
    }

// A number field of the cash settings.
#define CASH_WHOLE(key, labelKey, member)                                                         \
    Field {                                                                                       \
        key, Kind::Whole,                                                                         \
            [](const StringLookup& s, const TournamentState&) { return s.t(textKey(labelKey)); }, \
            [](const TournamentState& st) { return QString::number(st.cashConfig.member); },      \
            [](TournamentStore& store, const QString& typed) {                                    \
                const qint64 value = typedWhole(typed);                                           \
                store.updateCashConfig([&](CashConfig& c) { assign(c.member, value); });          \
            },                                                                                    \
            always                                                                                \
    }

// Built on the first call and kept for the rest of the program, so the model can hold a pointer to
// it. The order here is the row order. The lambdas capture nothing, because Field stores plain
// function pointers; everything they need comes in as arguments.
const std::vector<Field>& tournamentFields() {
    static const std::vector<Field> fields = {
        {"name", Kind::Text,
         [](const StringLookup& s, const TournamentState&) {
             return s.t(textKey("settings.tournamentName"));
         },
         [](const TournamentState& st) { return st.config.name; },
         [](TournamentStore& store, const QString& typed) {
             // The name is handed on as typed, with no parsing and no refusal, even when it is
             // empty.
             store.updateConfig([&](TournamentConfig& c) { c.name = typed; });
         },
         always},
        TOURNAMENT_WHOLE("buyIn", "prizes.buyIn", buyIn),
        TOURNAMENT_WHOLE("rebuyAmount", "prizes.rebuy", rebuyAmount),
        TOURNAMENT_WHOLE("addonAmount", "prizes.addon", addonAmount),
        TOURNAMENT_WHOLE("startingChips", "prizes.startingChips", startingChips),
        TOURNAMENT_WHOLE("lateRegistrationLevels", "prizes.lateReg", lateRegistrationLevels),
        TOURNAMENT_WHOLE("clubPercent", "prizes.clubPercent", clubPercent),
        TOURNAMENT_WHOLE("clubFeePerEntry", "prizes.clubFeePerEntry", clubFeePerEntry),
        TOURNAMENT_WHOLE("guarantee", "prizes.guarantee", guarantee),
        TOURNAMENT_SWITCH("bountyEnabled", "players.bounty", bountyEnabled, always),
        {"bountyAmount", Kind::Whole,
         [](const StringLookup& s, const TournamentState& st) {
             // Written out instead of using the macro because the label depends on the state: with
             // "EUR" as the currency, the translated word is followed by " (EUR)".
             return s.t(textKey("players.bounty")) + QStringLiteral(" (") + st.config.currency +
                    QLatin1Char(')');
         },
         [](const TournamentState& st) { return QString::number(st.config.bountyAmount); },
         [](TournamentStore& store, const QString& typed) {
             const qint64 value = typedWhole(typed);
             store.updateConfig([&](TournamentConfig& c) { c.bountyAmount = value; });
         },
         [](const TournamentState& st) { return st.config.bountyEnabled; }},
        TOURNAMENT_SWITCH("winnerKeepsOwnBounty", "prizes.winnerKeepsOwnBounty",
                          winnerKeepsOwnBounty,
                          [](const TournamentState& st) { return st.config.bountyEnabled; }),
        TOURNAMENT_SWITCH("guaranteeIncludesBounties", "prizes.guaranteeIncludesBounties",
                          guaranteeIncludesBounties,
                          [](const TournamentState& st) {
                              // Both conditions must hold: with bounties on and a guarantee of 0
                              // the switch is hidden. A hidden field keeps its row and its stored
                              // value; only ShownRole turns false, so the rows after it do not
                              // shift.
                              return st.config.bountyEnabled && st.config.guarantee > 0;
                          }),
    };
    return fields;
}

// Same rules as the tournament table, but each write goes to the cash settings, and every field is
// a number that is shown at all times.
const std::vector<Field>& cashFields() {
    static const std::vector<Field> fields = {
        CASH_WHOLE("smallBlind", "blindStructure.sb", smallBlind),
        CASH_WHOLE("bigBlind", "blindStructure.bb", bigBlind),
        CASH_WHOLE("minBuyIn", "cash.minBuyIn", minBuyIn),
        CASH_WHOLE("rake", "cash.rake", rake),
        CASH_WHOLE("timeChargePerHour", "cash.timeCharge", timeChargePerHour),
        CASH_WHOLE("breakIntervalMin", "cash.breakInterval", breakIntervalMin),
        CASH_WHOLE("breakDurationMin", "cash.breakDuration", breakDurationMin),
    };
    return fields;
}

#undef TOURNAMENT_WHOLE
#undef TOURNAMENT_SWITCH
#undef CASH_WHOLE

}  // namespace

// Both references are kept, so the store and the strings must outlive the model. The starting
// table has to agree with the default of m_form, which is Tournament.
SettingsFormModel::SettingsFormModel(TournamentStore& tournament, const StringLookup& strings,
                                     QObject* parent)
    : QAbstractListModel(parent),
      m_tournament(tournament),
      m_strings(strings),
      m_fields(&tournamentFields()) {
    // data() reads m_shown by row without a size check, so it needs one entry per field before a
    // view asks for anything.
    for (const Field& field : *m_fields) {
        m_shown.push_back(shownOf(field));
    }
    connect(&tournament, &TournamentStore::changed, this, &SettingsFormModel::refresh);
    // Only labels depend on the language. Neither table is empty, so the range from row 0 to the
    // last row is valid.
    connect(&strings, &StringLookup::langChanged, this,
            [this] { emit dataChanged(index(0), index(rowCount() - 1), {LabelRole}); });
}

void SettingsFormModel::setForm(Form form) {
    // Setting the same form again must not reset the model, as a reset makes views rebuild their
    // rows.
    if (form == m_form) {
        return;
    }
    // The two tables differ in length, 13 tournament rows against 7 cash rows, and share no
    // fields, so the switch is a full reset and not a set of row changes.
    beginResetModel();
    m_form = form;
    m_fields = form == Form::Cash ? &cashFields() : &tournamentFields();
    m_shown.clear();
    for (const Field& field : *m_fields) {
        m_shown.push_back(shownOf(field));
    }
    endResetModel();
    // Sent after the reset has ended, so a listener that reads the model already finds the new
    // form's rows.
    emit formChanged();
}

SettingsFormModel::Shown SettingsFormModel::shownOf(const Field& field) const {
    return {field.text(m_tournament.state()), field.shown(m_tournament.state())};
}

// Runs on every store change, whatever caused it, and compares each row with its last known text
// and visibility, so that untouched fields are not announced for all roles.
void SettingsFormModel::refresh() {
    for (std::size_t row = 0; row < m_fields->size(); ++row) {
        const Shown now = shownOf((*m_fields)[row]);
        Shown& before = m_shown[row];
        if (now.text != before.text || now.shown != before.shown) {
            // Stored before the signal, because a view may call data() while handling it and would
            // otherwise read the old text.
            before = now;
            emit dataChanged(index(static_cast<int>(row)), index(static_cast<int>(row)));
        }
    }
    // The bounty label carries the currency.
    emit dataChanged(index(0), index(rowCount() - 1), {LabelRole});
}

// A flat list: no row has children, so a valid parent gets 0.
int SettingsFormModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_fields->size());
}

QVariant SettingsFormModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const std::size_t row = static_cast<std::size_t>(index.row());
    const Field& field = (*m_fields)[row];
    switch (role) {
        case KeyRole:
            return QString::fromLatin1(field.key);
        case LabelRole:
            return field.label(m_strings, m_tournament.state());
        case KindRole:
            return static_cast<int>(field.kind);
        case TextRole:
            // Comes from the cache and not from the store, so a view sees the values that refresh
            // compares against.
            return m_shown[row].text;
        case CheckedRole:
            // A switch's text is "1" or empty, so its checked state follows from the text and
            // needs no cache of its own.
            return !m_shown[row].text.isEmpty();
        case ShownRole:
            return m_shown[row].shown;
        default:
            return {};
    }
}

QHash<int, QByteArray> SettingsFormModel::roleNames() const {
    return {{KeyRole, "fieldKey"}, {LabelRole, "label"},     {KindRole, "kind"},
            {TextRole, "text"},    {CheckedRole, "checked"}, {ShownRole, "shown"}};
}

QString SettingsFormModel::setText(int row, const QString& text) {
    if (row < 0 || row >= rowCount()) {
        return {};
    }
    const Field& field = (*m_fields)[static_cast<std::size_t>(row)];
    // Text is ignored for a switch, whose write function takes anything non-empty as on: even "0"
    // would turn it on. Switches go through setChecked.
    if (field.kind == Kind::Switch) {
        return {};
    }
    // No setting counts below nothing: a negative number is refused, with the reason.
    if (field.kind == Kind::Whole && typed::signedWholeNumber(text).value_or(0) < 0) {
        return m_strings.t(QStringLiteral("common.notBelowZero"));
    }
    // m_shown is left alone here; refresh brings it up to date once the store reports the change.
    field.write(m_tournament, text);
    return {};
}

// The counterpart of setText for switches: off is passed as an empty string, which the write
// function turns back into false. A row out of range or of another kind is ignored.
void SettingsFormModel::setChecked(int row, bool on) {
    if (row >= 0 && row < rowCount() &&
        (*m_fields)[static_cast<std::size_t>(row)].kind == Kind::Switch) {
        (*m_fields)[static_cast<std::size_t>(row)].write(m_tournament,
                                                         on ? QStringLiteral("1") : QString());
    }
}

}  // namespace tablemark
