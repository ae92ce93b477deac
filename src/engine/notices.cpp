#include "engine/notices.h"

#include <QDebug>

namespace tablemark {

Notices::Notices(QObject* parent) : QObject(parent) {
    m_expiry.setSingleShot(true);
    connect(&m_expiry, &QTimer::timeout, this, &Notices::dismiss);
}

void Notices::post(const QString& text, Kind kind, const QString& actionText,
                   std::function<void()> action) {
    qWarning().noquote() << "[notice]" << text;
    // The newest answers what the operator just did: it shows at once, the older ones wait.
    m_queue.push_front({text, kind, actionText, std::move(action)});
    showFront();
}

QString Notices::text() const {
    return m_queue.empty() ? QString() : m_queue.front().text;
}

QString Notices::actionText() const {
    return m_queue.empty() ? QString() : m_queue.front().actionText;
}

bool Notices::lasting() const {
    return !m_queue.empty() && m_queue.front().kind == Kind::Lasting;
}

void Notices::dismiss() {
    if (m_queue.empty()) {
        return;
    }
    m_queue.pop_front();
    showFront();
}

void Notices::trigger() {
    if (m_queue.empty()) {
        return;
    }
    // Taken off first: the action may post a notice of its own.
    std::function<void()> action = std::move(m_queue.front().action);
    dismiss();
    if (action) {
        action();
    }
}

void Notices::showFront() {
    m_expiry.stop();
    if (!m_queue.empty() && m_queue.front().kind == Kind::Passing) {
        m_expiry.start(kPassingMs);
    }
    emit currentChanged();
}

}  // namespace tablemark
