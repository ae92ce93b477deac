#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/kinds.h"
#include "engine/persist/fields.h"
#include "engine/prizes/dealterms.h"

namespace tablemark {

// Where an action came from, for the journal's lines.
struct ActionSource {
    enum class Kind { Window, Keyboard, Remote, Program };
    Kind kind = Kind::Window;
    QString device;  // a remote device's name

    bool operator==(const ActionSource& o) const { return kind == o.kind && device == o.device; }
};

template <class V>
void fields(V& v, ActionSource& s) {
    v("kind", s.kind);
    v("device", s.device, fieldio::OmitWhenEmpty);
}

// The arguments of a floor action. Each action reads the ones it needs (its row in the action
// table says which must be present); the others stay absent and are not stored.
struct ActionArgs {
    std::optional<QString> playerId;
    std::optional<QString> name;
    std::optional<QString> dbPlayerId;
    // Who knocked the eliminated player out.
    std::optional<QString> knockedOutBy;
    std::optional<int> count;
    std::optional<PaymentMethod> method;
    // A rebuy or add-on type: "rebuy_<type id>" or "addon_<type id>".
    std::optional<QString> typeKey;
    std::optional<SideSaleCategory> category;
    std::optional<double> amount;
    std::optional<qint64> chips;
    std::optional<QString> text;
    std::optional<GameMode> mode;
    std::optional<QString> templateId;
    std::optional<std::vector<int>> percentages;
    std::optional<std::vector<qint64>> amounts;
    // A table and a seat of the room, and how many seats a table has.
    std::optional<int> table;
    std::optional<int> seat;
    std::optional<int> seats;
    // Table numbers in an order (the order tables break in).
    std::optional<std::vector<int>> order;
    // A cash game and its stakes ("NLH", "1/2"), and a person on its waiting list.
    std::optional<QString> game;
    std::optional<QString> stakes;
    std::optional<QString> waitId;
    // A deal's terms: its method, save, unit and each player's stack and amount.
    std::optional<Deal> deal;
    // Members of a stored journal entry's arguments this version does not know or cannot read
    // (a side sale's category from an older version), written back as they were.
    fieldio::UnknownMembers unknownMembers;
};

template <class V>
void fields(V& v, ActionArgs& a) {
    using fieldio::OmitWhenEmpty;
    v("playerId", a.playerId, OmitWhenEmpty);
    v("name", a.name, OmitWhenEmpty);
    v("dbPlayerId", a.dbPlayerId, OmitWhenEmpty);
    v("knockedOutBy", a.knockedOutBy, OmitWhenEmpty);
    v("count", a.count, OmitWhenEmpty);
    v("method", a.method, OmitWhenEmpty);
    v("typeKey", a.typeKey, OmitWhenEmpty);
    v("category", a.category, OmitWhenEmpty);
    v("amount", a.amount, OmitWhenEmpty);
    v("chips", a.chips, OmitWhenEmpty);
    v("text", a.text, OmitWhenEmpty);
    v("mode", a.mode, OmitWhenEmpty);
    v("templateId", a.templateId, OmitWhenEmpty);
    v("percentages", a.percentages, OmitWhenEmpty);
    v("amounts", a.amounts, OmitWhenEmpty);
    v("table", a.table, OmitWhenEmpty);
    v("seat", a.seat, OmitWhenEmpty);
    v("seats", a.seats, OmitWhenEmpty);
    v("order", a.order, OmitWhenEmpty);
    v("game", a.game, OmitWhenEmpty);
    v("stakes", a.stakes, OmitWhenEmpty);
    v("waitId", a.waitId, OmitWhenEmpty);
    v("deal", a.deal, OmitWhenEmpty);
}

}  // namespace tablemark

namespace tablemark::fieldio {

template <>
struct EnumText<ActionSource::Kind> {
    static const EnumNames<ActionSource::Kind>& names() {
        static const EnumNames<ActionSource::Kind> n{{ActionSource::Kind::Window, "window"},
                                                     {ActionSource::Kind::Keyboard, "keyboard"},
                                                     {ActionSource::Kind::Remote, "remote"},
                                                     {ActionSource::Kind::Program, "program"}};
        return n;
    }
};

}  // namespace tablemark::fieldio
