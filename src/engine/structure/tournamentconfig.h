#pragma once

#include <QString>
#include <vector>

#include "engine/persist/fields.h"

namespace tablemark {

// A typed rebuy or add-on with its own price and chips.
struct RebuyType {
    QString id;
    QString name;
    qint64 price = 0;
    qint64 chips = 0;
    bool isAddon = false;
    bool operator==(const RebuyType& o) const { return fieldio::same(*this, o); }
    // Members of the stored row this version does not know, written back as they were.
    fieldio::UnknownMembers unknownMembers;
};

template <class V>
void fields(V& v, RebuyType& t) {
    v("id", t.id);
    v("name", t.name);
    v("price", t.price);
    v("chips", t.chips);
    v("isAddon", t.isAddon);
}

// The tournament's settings. Defaults are those of a new tournament.
struct TournamentConfig {
    // The projector picture: kept by the host, left out of templates, stored as "".
    static constexpr const char* kBackgroundImage = "backgroundImage";

    QString name = QStringLiteral("Покерный турнир");
    qint64 buyIn = 200;
    qint64 rebuyAmount = 200;
    qint64 addonAmount = 200;
    bool bountyEnabled = false;
    qint64 bountyAmount = 50;
    int maxRebuys = 2;
    int rebuyLevelCutoff = 6;
    int addonAfterLevel = 6;
    QString currency = QStringLiteral("$");
    qint64 startingChips = 15000;
    int lateRegistrationLevels = 6;
    int clubPercent = 0;
    // A fixed club fee on top of the buy-in and of every rebuy ("1 000 + 200"), beside the
    // percentage; the players pay it, the prize pool never holds it.
    qint64 clubFeePerEntry = 0;
    qint64 guarantee = 0;
    // Whether the bounties count towards the guarantee (else only the main pool does).
    bool guaranteeIncludesBounties = false;
    // Whether the winner gets their own bounty back (else it stays with the club).
    bool winnerKeepsOwnBounty = false;
    std::vector<RebuyType> rebuyTypes;
    QString backgroundImage;
    bool operator==(const TournamentConfig& o) const { return fieldio::same(*this, o); }
};

template <class V>
void fields(V& v, TournamentConfig& c) {
    v("name", c.name);
    v("buyIn", c.buyIn);
    v("rebuyAmount", c.rebuyAmount);
    v("addonAmount", c.addonAmount);
    v("bountyEnabled", c.bountyEnabled);
    v("bountyAmount", c.bountyAmount);
    v("maxRebuys", c.maxRebuys);
    v("rebuyLevelCutoff", c.rebuyLevelCutoff);
    v("addonAfterLevel", c.addonAfterLevel);
    v("currency", c.currency);
    v("startingChips", c.startingChips);
    v("lateRegistrationLevels", c.lateRegistrationLevels);
    v("clubPercent", c.clubPercent);
    v("clubFeePerEntry", c.clubFeePerEntry);
    v("guarantee", c.guarantee);
    v("guaranteeIncludesBounties", c.guaranteeIncludesBounties);
    v("winnerKeepsOwnBounty", c.winnerKeepsOwnBounty);
    v("rebuyTypes", c.rebuyTypes);
    v(TournamentConfig::kBackgroundImage, c.backgroundImage);
}

// The cash game's settings.
struct CashConfig {
    qint64 smallBlind = 1;
    qint64 bigBlind = 2;
    qint64 minBuyIn = 100;
    int rake = 0;
    int breakIntervalMin = 120;
    int breakDurationMin = 15;
    QString currency = QStringLiteral("$");
    // What a seat costs per hour, charged by the minute (0: no time charge).
    qint64 timeChargePerHour = 0;
    bool operator==(const CashConfig& o) const { return fieldio::same(*this, o); }
};

template <class V>
void fields(V& v, CashConfig& c) {
    v("smallBlind", c.smallBlind);
    v("bigBlind", c.bigBlind);
    v("minBuyIn", c.minBuyIn);
    v("rake", c.rake);
    v("breakIntervalMin", c.breakIntervalMin);
    v("breakDurationMin", c.breakDurationMin);
    v("currency", c.currency);
    v("timeChargePerHour", c.timeChargePerHour);
}

}  // namespace tablemark
