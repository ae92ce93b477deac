#pragma once

#include <QString>

namespace tablemark {

// Where new record identifiers come from.
class IdGenerator {
public:
    virtual ~IdGenerator() = default;
    virtual QString newId() = 0;
};

// Random UUID texts, as every record made by the interface carries.
class UuidGenerator : public IdGenerator {
public:
    QString newId() override;
};

// Predictable identifiers ("id-1", "id-2", ...) for tests.
class SequenceIdGenerator : public IdGenerator {
public:
    explicit SequenceIdGenerator(QString prefix = QStringLiteral("id-")) : m_prefix(prefix) {}
    QString newId() override { return m_prefix + QString::number(++m_next); }

private:
    QString m_prefix;
    int m_next = 0;
};

}  // namespace tablemark
