#pragma once

#include <vector>

#include "printing/printdocument.h"

namespace tablemark::printing {

// The paper a document is printed on.
enum class Paper { A4, Roll80 };

// One player's payout, as the slip states it.
struct PayoutSlip {
    QString place;  // "1" or "5–6"
    QString player;
    QString amount;  // in figures with the currency: "12 500 ₴"
    QString words;   // in words: "Двенадцать тысяч пятьсот"
    bool byDeal = false;
};

// The words the slips are printed with, in the window's language.
struct SlipWords {
    QString event;     // the tournament's name
    QString date;      // "18.12.2026"
    QString title;     // "Выплата приза"
    QString place;     // "Место"
    QString player;    // "Игрок"
    QString amount;    // "Сумма"
    QString inWords;   // "Прописью"
    QString byDeal;    // "по сделке"
    QString paidBy;    // "Выдал"
    QString received;  // "Получил"
};

// Payout slips the player signs for the prize: the event and date, the place, the player, the
// amount in figures and in words (a deal's amount said to be one), and lines for both
// signatures. On A4 three slips to a sheet with dashed lines to cut along; on an 80 mm roll one
// slip to a page.
class PayoutSlips : public PrintDocument {
public:
    static constexpr int kSlipsPerSheet = 3;
    static constexpr double kRollPageHeight = 264;

    PayoutSlips(std::vector<PayoutSlip> slips, SlipWords words, Paper paper)
        : m_slips(std::move(slips)), m_words(std::move(words)), m_paper(paper) {}

    QString title() const override;
    QSizeF pageSize() const override;
    int pageCount() const override;
    void paintPage(QPainter& painter, int page) const override;

private:
    void paintSlip(QPainter& painter, const QRectF& box, const PayoutSlip& slip) const;

    std::vector<PayoutSlip> m_slips;
    SlipWords m_words;
    Paper m_paper;
};

}  // namespace tablemark::printing
