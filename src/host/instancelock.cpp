#include "host/instancelock.h"

namespace tablemark {

InstanceLock::InstanceLock(const QString& dataDir) {
    if (dataDir.isEmpty()) {
        return;
    }
    m_lock = std::make_unique<QLockFile>(dataDir + QStringLiteral("/tablemark.lock"));
    // A running copy's lock never goes stale by age; one whose process is gone does.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        m_outcome = Outcome::Taken;
    } else if (m_lock->error() == QLockFile::LockFailedError) {
        m_outcome = Outcome::HeldElsewhere;
    }
}

}  // namespace tablemark
