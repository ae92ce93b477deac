#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "bridge/bridge.h"

namespace tablemark {

namespace LevelType {
inline const QString Blind = QStringLiteral("blind");
inline const QString Break = QStringLiteral("break");
inline const QString RegistrationClose = QStringLiteral("registration_close");
}  // namespace LevelType

// One row of a blind structure: a playing level, a break or the registration-close marker.
struct Level {
    QString id;
    QString type = LevelType::Blind;
    qint64 smallBlind = 0;
    qint64 bigBlind = 0;
    qint64 ante = 0;
    qint64 duration = 0;  // seconds
    std::optional<QString> label;

    bool isBlind() const { return type == LevelType::Blind; }
    bool operator==(const Level& o) const;
};

// A typed rebuy or add-on with its own price and chips.
struct RebuyType {
    QString id;
    QString name;
    qint64 price = 0;
    qint64 chips = 0;
    bool isAddon = false;
    bool operator==(const RebuyType& o) const;
};

// The tournament's settings. Defaults are those of a new tournament.
struct TournamentConfig {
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
    qint64 guarantee = 0;
    std::vector<RebuyType> rebuyTypes;
    QString backgroundImage;
    bool operator==(const TournamentConfig& o) const;
};

// The cash game's settings.
struct CashConfig {
    qint64 smallBlind = 1;
    qint64 bigBlind = 2;
    qint64 minBuyIn = 100;
    int rake = 0;
    int breakIntervalMin = 120;
    int breakDurationMin = 15;
    QString currency = QStringLiteral("$");
    bool operator==(const CashConfig& o) const;
};

// How many places are paid and each place's share, first place first.
struct PayoutStructure {
    int places = 3;
    std::vector<int> percentages{50, 30, 20};
    bool operator==(const PayoutStructure& o) const;
};

struct FinalPayout {
    int place = 1;
    qint64 amount = 0;
    bool operator==(const FinalPayout& o) const;
};

// The payouts frozen by the operator.
struct PayoutFinalization {
    bool isFinalized = false;
    std::vector<FinalPayout> finalPayouts;
    std::optional<qint64> finalizedAt;
    bool operator==(const PayoutFinalization& o) const;
};

// A saved structure with its settings and payouts; also the document of a template file.
// `config` is kept as stored (an older template may lack newer fields).
struct CustomTemplate {
    QString id;
    QString name;
    std::vector<Level> levels;
    std::optional<Json> config;
    std::optional<PayoutStructure> payoutStructure;
};

// JSON forms. The readers build a record from a whole stored object: fields present and of a
// fitting type are taken, absent ones keep the empty value of their type (a stored record
// replaces a default record whole).
Json toJson(const Level& level);
Json toJson(const RebuyType& type);
Json toJson(const TournamentConfig& config, bool withBackground = true);
Json toJson(const CashConfig& config);
Json toJson(const PayoutStructure& payouts);
Json toJson(const FinalPayout& payout);
Json toJson(const PayoutFinalization& finalization);
Json toJson(const CustomTemplate& tpl);
Json toJson(const std::vector<Level>& levels);

Level levelFromJson(const Json& j);
RebuyType rebuyTypeFromJson(const Json& j);
TournamentConfig tournamentConfigFromJson(const Json& j);
CashConfig cashConfigFromJson(const Json& j);
PayoutStructure payoutStructureFromJson(const Json& j);
PayoutFinalization payoutFinalizationFromJson(const Json& j);
CustomTemplate customTemplateFromJson(const Json& j);
std::vector<Level> levelsFromJson(const Json& array);

// Field-by-field overlay: the fields present in `partial` replace those of `base`, one level deep.
Json overlay(Json base, const Json& partial);

}  // namespace tablemark
