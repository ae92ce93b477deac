#pragma once

#include <QtGlobal>

namespace tablemark::plural {

// Which of three forms a count takes in Russian and Ukrainian: 0 for 1, 21, 101 ("одна
// хвилина"); 1 for 2–4, 22–24 ("дві хвилини"); 2 for 0, 5–20, 25–30 ("п'ять хвилин"). A
// negative count takes the form of its absolute value.
inline int slavicForm(qint64 count) {
    const qint64 whole = count < 0 ? -(count % 100) : count;
    const qint64 last = whole % 10;
    const qint64 lastTwo = whole % 100;
    if (lastTwo >= 11 && lastTwo <= 19) {
        return 2;
    }
    return last == 1 ? 0 : last >= 2 && last <= 4 ? 1 : 2;
}

}  // namespace tablemark::plural
