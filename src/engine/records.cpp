/*
 * Compares the settings and structure records and converts them to and from JSON. Each writer
 * builds an object with fixed keys, and the matching reader starts from an emptied record and
 * fills in what the object holds, so the defaults of a new tournament do not leak into stored
 * data. Larger records call the converters of the records they contain. A new field has to be
 * added to both the writer and the reader under the same key, or it is lost on a round trip.
 */
#include "engine/records.h"

#include "engine/jsonread.h"

namespace tablemark {

using jsonread::read;
using jsonread::text;

bool Level::operator==(const Level& o) const {
    // The labels are compared as optionals, so a level without a label differs from one whose
    // label is set but empty.
    return id == o.id && type == o.type && smallBlind == o.smallBlind && bigBlind == o.bigBlind &&
           ante == o.ante && duration == o.duration && label == o.label;
}

bool RebuyType::operator==(const RebuyType& o) const {
    return id == o.id && name == o.name && price == o.price && chips == o.chips &&
           isAddon == o.isAddon;
}

bool TournamentConfig::operator==(const TournamentConfig& o) const {
    // Equality is that of the written JSON, background image included. A field takes part as soon
    // as toJson writes it, and one that toJson leaves out is ignored here.
    return toJson(*this) == toJson(o);
}

bool CashConfig::operator==(const CashConfig& o) const { return toJson(*this) == toJson(o); }

bool PayoutStructure::operator==(const PayoutStructure& o) const {
    return places == o.places && percentages == o.percentages;
}

bool FinalPayout::operator==(const FinalPayout& o) const {
    return place == o.place && amount == o.amount;
}

bool PayoutFinalization::operator==(const PayoutFinalization& o) const {
    // The lists are compared in order, so the same payouts in another sequence count as different.
    return isFinalized == o.isFinalized && finalPayouts == o.finalPayouts &&
           finalizedAt == o.finalizedAt;
}

Json toJson(const Level& level) {
    Json j{{"id", text(level.id)},
           {"type", text(level.type)},
           {"smallBlind", level.smallBlind},
           {"bigBlind", level.bigBlind},
           {"ante", level.ante},
           {"duration", level.duration}};
    // The key is written only when a label is set, which keeps "no label" distinct from an empty
    // one.
    if (level.label) {
        j["label"] = text(*level.label);
    }
    return j;
}

Json toJson(const std::vector<Level>& levels) {
    // Starting from an explicit array makes an empty list come out as [] and not as null.
    Json array = Json::array();
    for (const Level& level : levels) {
        array.push_back(toJson(level));
    }
    return array;
}

Json toJson(const RebuyType& type) {
    return Json{{"id", text(type.id)},
                {"name", text(type.name)},
                {"price", type.price},
                {"chips", type.chips},
                {"isAddon", type.isAddon}};
}

Json toJson(const TournamentConfig& c, bool withBackground) {
    Json types = Json::array();
    for (const RebuyType& t : c.rebuyTypes) {
        types.push_back(toJson(t));
    }
    Json j{{"name", text(c.name)},
           {"buyIn", c.buyIn},
           {"rebuyAmount", c.rebuyAmount},
           {"addonAmount", c.addonAmount},
           {"bountyEnabled", c.bountyEnabled},
           {"bountyAmount", c.bountyAmount},
           {"maxRebuys", c.maxRebuys},
           {"rebuyLevelCutoff", c.rebuyLevelCutoff},
           {"addonAfterLevel", c.addonAfterLevel},
           {"currency", text(c.currency)},
           {"startingChips", c.startingChips},
           {"lateRegistrationLevels", c.lateRegistrationLevels},
           {"clubPercent", c.clubPercent},
           {"guarantee", c.guarantee},
           {"rebuyTypes", types}};
    // Without the background the key is absent altogether, so reading that JSON back gives an
    // empty image, not the earlier one. A caller that wants to keep the image has to carry it over
    // itself.
    if (withBackground) {
        j["backgroundImage"] = text(c.backgroundImage);
    }
    return j;
}

Json toJson(const CashConfig& c) {
    return Json{{"smallBlind", c.smallBlind},
                {"bigBlind", c.bigBlind},
                {"minBuyIn", c.minBuyIn},
                {"rake", c.rake},
                {"breakIntervalMin", c.breakIntervalMin},
                {"breakDurationMin", c.breakDurationMin},
                {"currency", text(c.currency)}};
}

Json toJson(const PayoutStructure& p) {
    return Json{{"places", p.places}, {"percentages", p.percentages}};
}

Json toJson(const FinalPayout& p) { return Json{{"place", p.place}, {"amount", p.amount}}; }

Json toJson(const PayoutFinalization& f) {
    Json payouts = Json::array();
    for (const FinalPayout& p : f.finalPayouts) {
        payouts.push_back(toJson(p));
    }
    // An unset time is written as an explicit null, so the key is present either way.
    return Json{{"isFinalized", f.isFinalized},
                {"finalPayouts", payouts},
                {"finalizedAt", f.finalizedAt ? Json(*f.finalizedAt) : Json(nullptr)}};
}

Json toJson(const CustomTemplate& t) {
    Json j{{"id", text(t.id)}, {"name", text(t.name)}, {"levels", toJson(t.levels)}};
    // The stored settings go out as they came in, without a pass through TournamentConfig, so
    // fields that this code does not know survive.
    if (t.config) {
        j["config"] = *t.config;
    }
    if (t.payoutStructure) {
        j["payoutStructure"] = toJson(*t.payoutStructure);
    }
    return j;
}

Level levelFromJson(const Json& j) {
    Level l;
    // A new Level is a blind level by default. Clearing the type first means that a stored row
    // without one does not pass for a playing level.
    l.type.clear();
    read(j, "id", l.id);
    read(j, "type", l.type);
    read(j, "smallBlind", l.smallBlind);
    read(j, "bigBlind", l.bigBlind);
    read(j, "ante", l.ante);
    read(j, "duration", l.duration);
    read(j, "label", l.label);
    return l;
}

std::vector<Level> levelsFromJson(const Json& array) {
    std::vector<Level> levels;
    // Anything but an array gives an empty list, and items that are not objects are dropped while
    // the rest keep their order.
    if (array.is_array()) {
        for (const Json& item : array) {
            if (item.is_object()) {
                levels.push_back(levelFromJson(item));
            }
        }
    }
    return levels;
}

RebuyType rebuyTypeFromJson(const Json& j) {
    RebuyType t;
    read(j, "id", t.id);
    read(j, "name", t.name);
    read(j, "price", t.price);
    read(j, "chips", t.chips);
    read(j, "isAddon", t.isAddon);
    return t;
}

TournamentConfig tournamentConfigFromJson(const Json& j) {
    // These values are positional and follow the declaration order of the struct. They replace its
    // defaults, so a stored tournament without "buyIn" reads as 0 and not as 200. A field inserted
    // in the middle of the struct needs its empty value at the same position here.
    TournamentConfig c{QString(), 0, 0, 0, false, 0, 0, 0, 0, QString(), 0, 0, 0, 0, {}, QString()};
    read(j, "name", c.name);
    read(j, "buyIn", c.buyIn);
    read(j, "rebuyAmount", c.rebuyAmount);
    read(j, "addonAmount", c.addonAmount);
    read(j, "bountyEnabled", c.bountyEnabled);
    read(j, "bountyAmount", c.bountyAmount);
    read(j, "maxRebuys", c.maxRebuys);
    read(j, "rebuyLevelCutoff", c.rebuyLevelCutoff);
    read(j, "addonAfterLevel", c.addonAfterLevel);
    read(j, "currency", c.currency);
    read(j, "startingChips", c.startingChips);
    read(j, "lateRegistrationLevels", c.lateRegistrationLevels);
    read(j, "clubPercent", c.clubPercent);
    read(j, "guarantee", c.guarantee);
    if (const Json* types = jsonread::arrayAt(j, "rebuyTypes")) {
        for (const Json& t : *types) {
            if (t.is_object()) {
                c.rebuyTypes.push_back(rebuyTypeFromJson(t));
            }
        }
    }
    read(j, "backgroundImage", c.backgroundImage);
    return c;
}

CashConfig cashConfigFromJson(const Json& j) {
    // Emptied by position as for the tournament: a record without "bigBlind" gives 0, not the
    // default 2.
    CashConfig c{0, 0, 0, 0, 0, 0, QString()};
    read(j, "smallBlind", c.smallBlind);
    read(j, "bigBlind", c.bigBlind);
    read(j, "minBuyIn", c.minBuyIn);
    read(j, "rake", c.rake);
    read(j, "breakIntervalMin", c.breakIntervalMin);
    read(j, "breakDurationMin", c.breakDurationMin);
    read(j, "currency", c.currency);
    return c;
}

PayoutStructure payoutStructureFromJson(const Json& j) {
    // Without this the default 50/30/20 would stay in the list and the stored percentages would be
    // appended after it.
    PayoutStructure p{0, {}};
    read(j, "places", p.places);
    if (const Json* percentages = jsonread::arrayAt(j, "percentages")) {
        for (const Json& v : *percentages) {
            if (v.is_number()) {
                // Reading as a double accepts whole and fractional numbers alike; the cast drops
                // the fraction, so 33.7 becomes 33.
                p.percentages.push_back(static_cast<int>(v.get<double>()));
            }
        }
    }
    return p;
}

PayoutFinalization payoutFinalizationFromJson(const Json& j) {
    PayoutFinalization f;
    read(j, "isFinalized", f.isFinalized);
    if (const Json* payouts = jsonread::arrayAt(j, "finalPayouts")) {
        for (const Json& p : *payouts) {
            // Place 0 marks a payout stored without its place; the struct's default of 1 would
            // turn it into a first prize.
            FinalPayout payout{0, 0};
            read(p, "place", payout.place);
            read(p, "amount", payout.amount);
            f.finalPayouts.push_back(payout);
        }
    }
    read(j, "finalizedAt", f.finalizedAt);
    return f;
}

CustomTemplate customTemplateFromJson(const Json& j) {
    CustomTemplate t;
    read(j, "id", t.id);
    read(j, "name", t.name);
    if (const Json* levels = jsonread::arrayAt(j, "levels")) {
        t.levels = levelsFromJson(*levels);
    }
    // The settings are taken only when they are an object, and are kept raw; otherwise the
    // optional stays unset, and the same goes for the payouts below.
    if (const Json* config = jsonread::objectAt(j, "config")) {
        t.config = *config;
    }
    if (const Json* payouts = jsonread::objectAt(j, "payoutStructure")) {
        t.payoutStructure = payoutStructureFromJson(*payouts);
    }
    return t;
}

Json overlay(Json base, const Json& partial) {
    if (partial.is_object()) {
        for (const auto& [key, value] : partial.items()) {
            // The value is replaced whole, nested objects included: {"b": {"x": 1, "y": 2}}
            // overlaid with {"b": {"x": 5}} keeps no "y". A null in the partial object also
            // overwrites. If the partial is not an object, the base comes back unchanged.
            base[key] = value;
        }
    }
    return base;
}

}  // namespace tablemark
