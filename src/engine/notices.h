#pragma once

#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>

namespace tablemark {

// The window's one notice line: short messages for the operator, shown one at a time, the newest
// first (it answers what was just done) with the older ones waiting behind it, each with an
// optional action ("Undo"). Every notice is also logged. A passing notice goes after a few
// seconds; a lasting one stays until it is dismissed.
class Notices : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool showing READ showing NOTIFY currentChanged)
    Q_PROPERTY(QString text READ text NOTIFY currentChanged)
    Q_PROPERTY(QString actionText READ actionText NOTIFY currentChanged)
    Q_PROPERTY(bool lasting READ lasting NOTIFY currentChanged)
    Q_PROPERTY(int waiting READ waiting NOTIFY currentChanged)
public:
    enum class Kind { Passing, Lasting };
    static constexpr int kPassingMs = 6000;

    explicit Notices(QObject* parent = nullptr);

    void post(const QString& text, Kind kind = Kind::Passing, const QString& actionText = {},
              std::function<void()> action = {});

    bool showing() const { return !m_queue.empty(); }
    QString text() const;
    QString actionText() const;
    bool lasting() const;
    // Notices queued behind the one shown.
    int waiting() const { return m_queue.empty() ? 0 : static_cast<int>(m_queue.size()) - 1; }

    // Takes the shown notice away; the next one shows.
    Q_INVOKABLE void dismiss();
    // Runs the shown notice's action, then takes it away.
    Q_INVOKABLE void trigger();

signals:
    void currentChanged();

private:
    struct Notice {
        QString text;
        Kind kind;
        QString actionText;
        std::function<void()> action;
    };
    void showFront();

    std::deque<Notice> m_queue;
    QTimer m_expiry;
};

}  // namespace tablemark
