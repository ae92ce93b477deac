#pragma once

#include <optional>
#include <vector>

#include "engine/persist/fields.h"
#include "engine/prizes/dealterms.h"

namespace tablemark {

// How many places are paid and each place's share, first place first.
struct PayoutStructure {
    int places = 3;
    std::vector<int> percentages{50, 30, 20};
    bool operator==(const PayoutStructure& o) const { return fieldio::same(*this, o); }
    // Members of the stored row this version does not know, written back as they were.
    fieldio::UnknownMembers unknownMembers;
};

template <class V>
void fields(V& v, PayoutStructure& p) {
    v("places", p.places);
    v("percentages", p.percentages);
}

struct FinalPayout {
    int place = 1;
    qint64 amount = 0;
    bool operator==(const FinalPayout& o) const { return fieldio::same(*this, o); }
    // Members of the stored row this version does not know, written back as they were.
    fieldio::UnknownMembers unknownMembers;
};

template <class V>
void fields(V& v, FinalPayout& p) {
    v("place", p.place);
    v("amount", p.amount);
}

// The payouts frozen by the operator, and the deal the players left made on them.
struct PayoutFinalization {
    bool isFinalized = false;
    std::vector<FinalPayout> finalPayouts;
    std::optional<qint64> finalizedAt;
    std::optional<Deal> deal;
    bool operator==(const PayoutFinalization& o) const { return fieldio::same(*this, o); }
};

template <class V>
void fields(V& v, PayoutFinalization& f) {
    v("isFinalized", f.isFinalized);
    v("finalPayouts", f.finalPayouts);
    v("finalizedAt", f.finalizedAt);
    v("deal", f.deal, fieldio::OmitWhenEmpty);
}

}  // namespace tablemark
