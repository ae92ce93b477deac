#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/kinds.h"

namespace tablemark {

// The longest row, in seconds.
constexpr qint64 kMaxLevelSeconds = 24 * 60 * 60;

// One row of a blind structure: a playing level, a break or the registration-close marker.
struct Level {
    QString id;
    LevelType type = LevelType::Blind;
    qint64 smallBlind = 0;
    qint64 bigBlind = 0;
    qint64 ante = 0;
    qint64 duration = 0;  // seconds
    std::optional<QString> label;

    bool isBlind() const { return type == LevelType::Blind; }
    // The row's length on the clock.
    qint64 durationMs() const { return duration * 1000; }
    bool operator==(const Level& o) const { return fieldio::same(*this, o); }
    // Members of the stored row this version does not know, written back as they were.
    fieldio::UnknownMembers unknownMembers;
};

// The most rows a blind structure holds: a long evening has a few dozen; imports and stored
// structures beyond this are refused or cut, so no screen ever builds thousands of rows.
constexpr std::size_t kMaxLevels = 500;

// Registration is closed once the clock's row index is past the first registration-close row;
// during that row it is still open, and without such a row it never closes.
inline bool registrationClosed(const std::vector<Level>& levels, int currentLevelIndex) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i].type == LevelType::RegistrationClose) {
            return currentLevelIndex > static_cast<int>(i);
        }
    }
    return false;
}

template <class V>
void fields(V& v, Level& l) {
    v("id", l.id);
    v("type", l.type);
    v("smallBlind", l.smallBlind);
    v("bigBlind", l.bigBlind);
    v("ante", l.ante);
    v("duration", l.duration);
    v("label", l.label, fieldio::OmitWhenEmpty);
}

}  // namespace tablemark
