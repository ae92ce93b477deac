#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/persist/fields.h"

namespace tablemark {

// How a deal splits the prizes still to be paid among the players left.
enum class DealMethod { Icm, ChipChop, Even, Custom };

// One player's part of a deal: the stack it was made on and the amount agreed.
struct DealShare {
    QString playerId;
    QString name;  // as registered when the deal was made
    qint64 stack = 0;
    qint64 amount = 0;
    bool operator==(const DealShare& o) const { return fieldio::same(*this, o); }
};

template <class V>
void fields(V& v, DealShare& s) {
    v("playerId", s.playerId);
    v("name", s.name, fieldio::OmitWhenEmpty);
    v("stack", s.stack);
    v("amount", s.amount);
}

// A deal the players left agreed: how it was made, the amount kept back for the winner of the
// play-on, the unit it was rounded to, and each player's amount. Those players are paid their
// amount instead of their place's prize; the play-on's winner also takes the save.
struct Deal {
    DealMethod method = DealMethod::Icm;
    qint64 save = 0;
    qint64 unit = 1;
    std::optional<qint64> madeAt;
    std::vector<DealShare> shares;
    bool operator==(const Deal& o) const { return fieldio::same(*this, o); }

    const DealShare* shareOf(const QString& playerId) const {
        for (const DealShare& s : shares) {
            if (s.playerId == playerId) {
                return &s;
            }
        }
        return nullptr;
    }
    // The amounts agreed and the save: what the deal pays out in all.
    qint64 total() const {
        qint64 sum = save;
        for (const DealShare& s : shares) {
            sum += s.amount;
        }
        return sum;
    }
};

template <class V>
void fields(V& v, Deal& d) {
    v("method", d.method);
    v("save", d.save);
    v("unit", d.unit);
    v("madeAt", d.madeAt, fieldio::OmitWhenEmpty);
    v("shares", d.shares);
}

}  // namespace tablemark

namespace tablemark::fieldio {

template <>
struct EnumText<DealMethod> {
    static const EnumNames<DealMethod>& names() {
        static const EnumNames<DealMethod> n{{DealMethod::Icm, "icm"},
                                             {DealMethod::ChipChop, "chipChop"},
                                             {DealMethod::Even, "even"},
                                             {DealMethod::Custom, "custom"}};
        return n;
    }
};

}  // namespace tablemark::fieldio
