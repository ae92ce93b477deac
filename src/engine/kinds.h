#pragma once

#include <QObject>

#include "engine/persist/fields.h"

namespace tablemark {

// The engine's kinds of things, typed in C++ and in QML (registered there as `Kinds`); their
// texts exist only at the JSON boundary. Only a holder of enumerations: never made.
class Kinds : public QObject {
    Q_OBJECT
public:
    // What a row of a blind structure is.
    enum class LevelType { Blind, Break, RegistrationClose };
    Q_ENUM(LevelType)

    enum class GameMode { Tournament, Cash };
    Q_ENUM(GameMode)

    // How urgent the remaining time of a row looks: alarm for the last 30 s, warning up to 60 s.
    enum class CountdownTone { Normal, Warning, Alarm };
    Q_ENUM(CountdownTone)

    // How an entry's cost was paid (or that it was not).
    enum class PaymentMethod { None, Cash, Card };
    Q_ENUM(PaymentMethod)

    // The colour the operator chose for the windows (the enum's order is the theme's list).
    enum class Accent { Green, Blue, Red, Purple };
    Q_ENUM(Accent)

    // What a side sale was; `Other` is a category this version does not name (its stored text
    // is kept as it was).
    enum class SideSaleCategory { Other, Drinks, Food, Hookah };
    Q_ENUM(SideSaleCategory)

    // The level-change sound: a built-in tone or the operator's own file.
    enum class SoundPreset { Chime, Bell, Horn, Drum, Ding, Custom };
    Q_ENUM(SoundPreset)

    Kinds() = delete;
};

using PaymentMethod = Kinds::PaymentMethod;
using SoundPreset = Kinds::SoundPreset;
using Accent = Kinds::Accent;
using SideSaleCategory = Kinds::SideSaleCategory;

using CountdownTone = Kinds::CountdownTone;
using GameMode = Kinds::GameMode;
using LevelType = Kinds::LevelType;

}  // namespace tablemark

namespace tablemark::fieldio {

template <>
struct EnumText<LevelType> {
    static const EnumNames<LevelType>& names() {
        static const EnumNames<LevelType> n{{LevelType::Blind, "blind"},
                                            {LevelType::Break, "break"},
                                            {LevelType::RegistrationClose, "registration_close"}};
        return n;
    }
};

template <>
struct EnumText<PaymentMethod> {
    static const EnumNames<PaymentMethod>& names() {
        static const EnumNames<PaymentMethod> n{{PaymentMethod::None, "none"},
                                                {PaymentMethod::Cash, "cash"},
                                                {PaymentMethod::Card, "card"}};
        return n;
    }
};

template <>
struct EnumText<SideSaleCategory> {
    static const EnumNames<SideSaleCategory>& names() {
        static const EnumNames<SideSaleCategory> n{{SideSaleCategory::Other, "other"},
                                                   {SideSaleCategory::Drinks, "drinks"},
                                                   {SideSaleCategory::Food, "food"},
                                                   {SideSaleCategory::Hookah, "hookah"}};
        return n;
    }
};

template <>
struct EnumText<Accent> {
    static const EnumNames<Accent>& names() {
        static const EnumNames<Accent> n{{Accent::Green, "green"},
                                         {Accent::Blue, "blue"},
                                         {Accent::Red, "red"},
                                         {Accent::Purple, "purple"}};
        return n;
    }
};

template <>
struct EnumText<SoundPreset> {
    static const EnumNames<SoundPreset>& names() {
        static const EnumNames<SoundPreset> n{
            {SoundPreset::Chime, "chime"}, {SoundPreset::Bell, "bell"},
            {SoundPreset::Horn, "horn"},   {SoundPreset::Drum, "drum"},
            {SoundPreset::Ding, "ding"},   {SoundPreset::Custom, "custom"}};
        return n;
    }
};

template <>
struct EnumText<GameMode> {
    static const EnumNames<GameMode>& names() {
        static const EnumNames<GameMode> n{{GameMode::Tournament, "tournament"},
                                           {GameMode::Cash, "cash"}};
        return n;
    }
};

}  // namespace tablemark::fieldio
