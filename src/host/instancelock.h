#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace tablemark {

// Keeps a second copy of the program off a data folder: two copies would overwrite each other's
// changes. Held for the life of the process; a lock left by a copy that crashed is taken over.
class InstanceLock {
public:
    enum class Outcome {
        Taken,          // this copy owns the folder
        HeldElsewhere,  // another running copy owns it
        Unusable,       // the lock file cannot be made (the storage reports the folder's fault)
    };

    explicit InstanceLock(const QString& dataDir);

    Outcome outcome() const { return m_outcome; }

private:
    std::unique_ptr<QLockFile> m_lock;
    Outcome m_outcome = Outcome::Unusable;
};

}  // namespace tablemark
