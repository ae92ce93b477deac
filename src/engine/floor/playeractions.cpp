/*
 * Actions on the entries come in pairs: a check finds the entry and tests the rules, then an
 * effect passes trimmed or computed values to the players store. The effects repeat no test, so
 * they rely on the check having passed on the same state. Where several rules fail, the order of
 * tests decides which reason is given. Closed registration stops new entries, rebuys and rebuy
 * types, but not add-ons.
 */
#include "engine/floor/playeractions.h"

#include <algorithm>

#include "engine/clock/timerstore.h"
#include "engine/numberlimits.h"
#include "engine/players/playersstore.h"
#include "engine/settings/languagestore.h"
#include "engine/structure/tournamentstore.h"
#include "engine/text/stringtable.h"

namespace tablemark::playeractions {

namespace {

// Worked out anew from the levels and the timer's current one; no closed mark is kept, so moving
// the clock to another level can change the answer.
bool registrationIsClosed(const FloorStores& s) {
    return registrationClosed(s.tournament.levels(), s.timer.state().currentLevelIndex);
}

// An absent id and one not in the list both give nullptr. The pointer goes into the store's list,
// so use it before entries are added or removed.
const Player* findPlayer(const FloorStores& s, const std::optional<QString>& id) {
    const int row = id ? s.players.indexOf(*id) : -1;
    return row < 0 ? nullptr : &s.players.players()[static_cast<std::size_t>(row)];
}

// Entries with no database id never match, so they do not stand in the way of a registration from
// the database.
bool registeredFromDatabase(const FloorStores& s, const QString& dbPlayerId) {
    const auto& players = s.players.players();
    return std::any_of(players.begin(), players.end(), [&](const Player& p) {
        return p.dbPlayerId && *p.dbPlayerId == dbPlayerId;
    });
}

QString defaultName(const FloorStores& s) {
    return StringTable::forLanguage(s.language.lang()).text(QStringLiteral("players.defaultName"));
}

// The common check of an action on one entry that is in the list.
Refusal checkPlayer(const FloorStores& s, const ActionArgs& a) {
    return findPlayer(s, a.playerId) ? nullptr : "refused.noSuchPlayer";
}

}  // namespace

// A type with id "x" becomes "addon_x" or "rebuy_x", so an add-on and a rebuy may share an id
// without sharing a key.
QString purchaseKey(const RebuyType& type) {
    return (type.isAddon ? QStringLiteral("addon_") : QStringLiteral("rebuy_")) + type.id;
}

// Builds each type's key and compares it whole instead of taking the given key apart, so the
// prefix rule lives in one place. The result points into the config passed in.
const RebuyType* purchaseType(const TournamentConfig& config, const QString& key) {
    for (const RebuyType& type : config.rebuyTypes) {
        if (purchaseKey(type) == key) {
            return &type;
        }
    }
    return nullptr;
}

Refusal checkRegister(const FloorStores& s, const ActionArgs& a) {
    // The name is tested as it will be stored, so one made only of spaces counts as empty.
    if (a.name->trimmed().isEmpty()) {
        return "refused.nameEmpty";
    }
    return registrationIsClosed(s) ? "refused.registrationClosed" : nullptr;
}

void doRegister(FloorStores& s, const ActionArgs& a) {
    s.players.addPlayer(a.name->trimmed());
}

// Runs the ordinary registration check first, so an empty name or closed registration is reported
// before a duplicate.
Refusal checkRegisterFromDatabase(const FloorStores& s, const ActionArgs& a) {
    if (Refusal r = checkRegister(s, a)) {
        return r;
    }
    return registeredFromDatabase(s, *a.dbPlayerId) ? "refused.alreadyRegistered" : nullptr;
}

void doRegisterFromDatabase(FloorStores& s, const ActionArgs& a) {
    s.players.addPlayer(a.name->trimmed(), *a.dbPlayerId);
}

Refusal checkQuickRegister(const FloorStores& s, const ActionArgs&) {
    return registrationIsClosed(s) ? "refused.registrationClosed" : nullptr;
}

void doQuickRegister(FloorStores& s, const ActionArgs& a) {
    // The name is optional here: absent or blank, it is replaced by the next default name in the
    // current language.
    const QString typed = a.name.value_or(QString()).trimmed();
    s.players.addPlayer(typed.isEmpty() ? nextDefaultPlayerName(s.players.players(), defaultName(s))
                                        : typed);
}

Refusal checkBulkRegister(const FloorStores& s, const ActionArgs& a) {
    // Both ends are allowed, from 1 up to kMaxBulk.
    if (*a.count < 1 || *a.count > kMaxBulk) {
        return "refused.bulkCount";
    }
    return registrationIsClosed(s) ? "refused.registrationClosed" : nullptr;
}

void doBulkRegister(FloorStores& s, const ActionArgs& a) {
    const QString base = defaultName(s);
    for (int i = 0; i < *a.count; ++i) {
        // The name is worked out inside the loop because each one depends on the list including
        // the entry just added; worked out once beforehand, it would be the same for all.
        s.players.addPlayer(nextDefaultPlayerName(s.players.players(), base));
    }
}

Refusal checkRemove(const FloorStores& s, const ActionArgs& a) {
    return checkPlayer(s, a);
}

void doRemove(FloorStores& s, const ActionArgs& a) {
    s.players.removePlayer(*a.playerId);
}

Refusal checkClear(const FloorStores& s, const ActionArgs&) {
    return s.players.players().empty() ? "refused.noPlayers" : nullptr;
}

void doClear(FloorStores& s, const ActionArgs&) {
    s.players.resetPlayers();
}

Refusal checkRebuy(const FloorStores& s, const ActionArgs& a) {
    if (Refusal r = checkPlayer(s, a)) {
        return r;
    }
    // The count may be left out, and the effect then makes one rebuy; a count that is given must
    // lie from 1 to kMaxRebuysAtOnce.
    if (a.count && (*a.count < 1 || *a.count > kMaxRebuysAtOnce)) {
        return "refused.rebuyCount";
    }
    return registrationIsClosed(s) ? "refused.registrationClosed" : nullptr;
}

void doRebuy(FloorStores& s, const ActionArgs& a) {
    for (int i = 0; i < a.count.value_or(1); ++i) {
        s.players.addRebuy(*a.playerId);
    }
}

// Registration is not looked at, since add-ons may be sold after it closes; typed add-ons follow
// the same rule.
Refusal checkAddon(const FloorStores& s, const ActionArgs& a) {
    return checkPlayer(s, a);
}

void doAddon(FloorStores& s, const ActionArgs& a) {
    s.players.addAddon(*a.playerId);
}

Refusal checkOnSale(const FloorStores& s, const QString& typeKey) {
    const RebuyType* type = purchaseType(s.tournament.state().config, typeKey);
    if (!type) {
        return "refused.noSuchType";
    }
    // An add-on type passes at any level; a rebuy type passes only while registration is open.
    return !type->isAddon && registrationIsClosed(s) ? "refused.registrationClosed" : nullptr;
}

Refusal checkBuyType(const FloorStores& s, const ActionArgs& a) {
    if (Refusal r = checkPlayer(s, a)) {
        return r;
    }
    return checkOnSale(s, *a.typeKey);
}

void doBuyType(FloorStores& s, const ActionArgs& a) {
    // Not tested for nullptr: the check has already found this key in the same config. The entry
    // is given the price and chips the type has at the moment of sale.
    const RebuyType* type = purchaseType(s.tournament.state().config, *a.typeKey);
    s.players.addRebuyTyped(*a.playerId, RebuyEntry{*a.typeKey, type->price, type->chips, {}});
}

Refusal checkBounty(const FloorStores& s, const ActionArgs& a) {
    if (Refusal r = checkPlayer(s, a)) {
        return r;
    }
    return s.tournament.state().config.bountyEnabled ? nullptr : "refused.bountyOff";
}

void doBounty(FloorStores& s, const ActionArgs& a) {
    s.players.addBountyWin(*a.playerId);
}

Refusal checkSetBountyWins(const FloorStores& s, const ActionArgs& a) {
    if (Refusal r = checkBounty(s, a)) {
        return r;
    }
    // Nobody knocks out more entries than the game had.
    qint64 entries = 0;
    for (const Player& p : s.players.players()) {
        // Each player counts once plus once per rebuy: three players with 0, 2 and 1 rebuys make 1
        // + 3 + 2 = 6, so 6 wins are accepted and 7 refused.
        entries += 1 + p.rebuys;
    }
    return *a.count < 0 || *a.count > entries ? "refused.bountyCount" : nullptr;
}

void doSetBountyWins(FloorStores& s, const ActionArgs& a) {
    s.players.setBountyWins(*a.playerId, *a.count);
}

Refusal checkEliminate(const FloorStores& s, const ActionArgs& a) {
    const Player* player = findPlayer(s, a.playerId);
    if (!player) {
        return "refused.noSuchPlayer";
    }
    if (player->isEliminated) {
        return "refused.playerOut";
    }
    // Naming who did it is optional, but a name given must be another entry that is still in the
    // game.
    if (a.knockedOutBy) {
        const Player* knocker = findPlayer(s, a.knockedOutBy);
        if (!knocker) {
            return "refused.noSuchPlayer";
        }
        if (knocker->id == player->id) {
            return "refused.ownKnockout";
        }
        if (knocker->isEliminated) {
            return "refused.knockerOut";
        }
    }
    return nullptr;
}

void doEliminate(FloorStores& s, const ActionArgs& a) {
    s.players.eliminatePlayer(*a.playerId);
    // Out while a hand-for-hand hand is played: the hand and the table decide a tie.
    if (const auto& hands = s.tournament.state().handForHand; hands && hands->on && hands->dealt) {
        const auto& seating = s.tournament.state().seating;
        // Without seating, or for a player with no seat, the table is recorded as 0.
        const SeatedPlayer* seat = seating ? seating::seatOf(*seating, *a.playerId) : nullptr;
        s.players.markOutInHand(*a.playerId, hands->hand, seat ? seat->table : 0);
    }
    // The knockout is accepted with bounties off too, but then no win is counted.
    if (a.knockedOutBy && s.tournament.state().config.bountyEnabled) {
        s.players.addBountyWin(*a.knockedOutBy);
    }
}

Refusal checkReinstate(const FloorStores& s, const ActionArgs& a) {
    const Player* player = findPlayer(s, a.playerId);
    if (!player) {
        return "refused.noSuchPlayer";
    }
    return player->isEliminated ? nullptr : "refused.playerIn";
}

void doReinstate(FloorStores& s, const ActionArgs& a) {
    s.players.restorePlayer(*a.playerId);
}

Refusal checkSideSale(const FloorStores& s, const ActionArgs& a) {
    if (Refusal r = checkPlayer(s, a)) {
        return r;
    }
    if (*a.amount > static_cast<double>(kLargestNumber)) {
        return "refused.numberTooLarge";
    }
    // Written as "greater than 0", this refuses 0, negative amounts and also NaN, which fails
    // every comparison.
    return *a.amount > 0 ? nullptr : "refused.amountNotPositive";
}

void doSideSale(FloorStores& s, const ActionArgs& a) {
    s.players.addExtra(*a.playerId, Extra{*a.category, *a.amount, {}});
}

// None is a value of the method but not a way to pay, so it is refused even when something is due.
Refusal checkPay(const FloorStores& s, const ActionArgs& a) {
    const Player* player = findPlayer(s, a.playerId);
    if (!player) {
        return "refused.noSuchPlayer";
    }
    if (*a.method == PaymentMethod::None) {
        return "refused.badArguments";
    }
    return amountDue(*player, s.tournament.state().config) > 0 ? nullptr : "refused.nothingDue";
}

void doPay(FloorStores& s, const ActionArgs& a) {
    const Player* player = findPlayer(s, a.playerId);
    // The payment is the whole sum due, worked out here from the entry and the config; the
    // arguments give only the method, which is stored as its text.
    s.players.addPayment(*a.playerId, amountDue(*player, s.tournament.state().config),
                         QString::fromLatin1(fieldio::enumToText(*a.method)));
}

// 0 is accepted, so a bonus can be taken away again.
Refusal checkSetBonusChips(const FloorStores& s, const ActionArgs& a) {
    if (Refusal r = checkPlayer(s, a)) {
        return r;
    }
    if (*a.chips > kLargestNumber) {
        return "refused.numberTooLarge";
    }
    return *a.chips < 0 ? "refused.negativeChips" : nullptr;
}

void doSetBonusChips(FloorStores& s, const ActionArgs& a) {
    s.players.setBonusChips(*a.playerId, *a.chips);
}

Refusal checkSetComment(const FloorStores& s, const ActionArgs& a) {
    return checkPlayer(s, a);
}

void doSetComment(FloorStores& s, const ActionArgs& a) {
    // A comment may be empty, unlike a name, so blank text clears it.
    s.players.setComment(*a.playerId, a.text->trimmed());
}

Refusal checkRename(const FloorStores& s, const ActionArgs& a) {
    if (Refusal r = checkPlayer(s, a)) {
        return r;
    }
    return a.name->trimmed().isEmpty() ? "refused.nameEmpty" : nullptr;
}

void doRename(FloorStores& s, const ActionArgs& a) {
    s.players.renamePlayer(*a.playerId, a.name->trimmed());
}

// The link is one to one: the entry must have no database id yet, and no other entry may hold the
// one given.
Refusal checkLinkToDatabase(const FloorStores& s, const ActionArgs& a) {
    const Player* player = findPlayer(s, a.playerId);
    if (!player) {
        return "refused.noSuchPlayer";
    }
    if (player->dbPlayerId) {
        return "refused.alreadyLinked";
    }
    return registeredFromDatabase(s, *a.dbPlayerId) ? "refused.alreadyRegistered" : nullptr;
}

void doLinkToDatabase(FloorStores& s, const ActionArgs& a) {
    s.players.linkToDatabase(*a.playerId, *a.dbPlayerId);
}

}  // namespace tablemark::playeractions
