#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace tablemark {

// A player of the club's database as registration offers it.
struct DirectoryPlayer {
    QString id;
    QString name;
    std::optional<QString> nickname;
};

// The club's player database as registration searches it: names and nicknames without regard to
// case, phone numbers as a plain substring.
class PlayerDirectory {
public:
    virtual ~PlayerDirectory() = default;
    virtual std::vector<DirectoryPlayer> searchPlayers(const QString& query) const = 0;
    // The regular of exactly that name (any case) when there is one and only one; else a new
    // regular of that name. Nothing when the directory cannot take one now (the operator is
    // told why).
    virtual std::optional<DirectoryPlayer> enrol(const QString& name) = 0;
};

// The directory while the club keeps no player database: nothing is ever found.
class EmptyPlayerDirectory : public PlayerDirectory {
public:
    std::vector<DirectoryPlayer> searchPlayers(const QString&) const override { return {}; }
    std::optional<DirectoryPlayer> enrol(const QString&) override { return std::nullopt; }
};

}  // namespace tablemark
