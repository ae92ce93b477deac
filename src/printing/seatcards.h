#pragma once

#include <vector>

#include "printing/printdocument.h"

namespace tablemark::printing {

// One player's card: where to sit, for the player to carry to the table.
struct SeatCard {
    QString player;
    int table = 0;
    int seat = 0;
};

// The words the cards and the slip are printed with, in the window's language.
struct SeatWords {
    QString event;       // the tournament's name
    QString time;        // "18.12.2026 20:15"
    QString table;       // "Стол"
    QString seat;        // "Место"
    QString movesTitle;  // "Пересадки"
    QString from;        // "Откуда"
    QString to;          // "Куда"
    QString player;      // "Игрок"
    QString page;        // "Страница %1 из %2"
};

// Seat cards, eight to a sheet in two columns, each with dashed edges to cut along: the event
// and the time on top, the player's name, and the table and seat in large figures.
class SeatCards : public PrintDocument {
public:
    static constexpr int kColumns = 2;
    static constexpr int kRows = 4;

    SeatCards(std::vector<SeatCard> cards, SeatWords words)
        : m_cards(std::move(cards)), m_words(std::move(words)) {}

    QString title() const override;
    int pageCount() const override;
    void paintPage(QPainter& painter, int page) const override;

private:
    void paintCard(QPainter& painter, const QRectF& box, const SeatCard& card) const;

    std::vector<SeatCard> m_cards;
    SeatWords m_words;
};

// A move for the slip: who, from which seat to which.
struct SlipMove {
    QString player;
    int fromTable = 0;
    int fromSeat = 0;
    int toTable = 0;
    int toSeat = 0;
};

// The moves slip the floor carries round the tables: the event and the time, then one line a
// move (who, from, to), thirty lines a sheet, each sheet numbered.
class MovesSlip : public PrintDocument {
public:
    static constexpr int kLinesPerPage = 30;

    MovesSlip(std::vector<SlipMove> moves, SeatWords words)
        : m_moves(std::move(moves)), m_words(std::move(words)) {}

    QString title() const override;
    int pageCount() const override;
    void paintPage(QPainter& painter, int page) const override;

private:
    std::vector<SlipMove> m_moves;
    SeatWords m_words;
};

}  // namespace tablemark::printing
