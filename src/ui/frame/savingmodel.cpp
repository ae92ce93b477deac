/*
 * Turns the storage's current fault into translated sentences for QML. Nothing is cached: failing,
 * problem and advice each ask the storage again, and one changed signal covers all three, whether
 * the fault or the language moved.
 */
#include "ui/frame/savingmodel.h"

#include "engine/persist/writebehindstorage.h"
#include "ui/text/stringlookup.h"
#include "ui/uicontext.h"

namespace tablemark {

namespace {

struct FaultTexts {
    const char* reason;
    const char* advice;
};

// Returns keys, not words, so the caller translates them in the current language. Unreachable and
// None share the last pair, as would a kind without a case; both callers turn away a non-fault
// before asking.
FaultTexts textsFor(StorageFault::Kind kind) {
    switch (kind) {
        case StorageFault::Kind::NoFolder:
            return {textKey("saving.noFolder"), textKey("saving.adviceNoFolder")};
        case StorageFault::Kind::ReadOnly:
            return {textKey("saving.readOnly"), textKey("saving.adviceReadOnly")};
        case StorageFault::Kind::DiskFull:
            return {textKey("saving.diskFull"), textKey("saving.adviceDiskFull")};
        case StorageFault::Kind::Unreachable:
        case StorageFault::Kind::None:
            break;
    }
    return {textKey("saving.unreachable"), textKey("saving.adviceUnreachable")};
}

}  // namespace

SavingModel::SavingModel(WriteBehindStorage& storage, StringLookup& strings, QString dataFolder,
                         QObject* parent)
    : QObject(parent), m_storage(storage), m_strings(strings), m_dataFolder(std::move(dataFolder)) {
    connect(&storage, &WriteBehindStorage::faultChanged, this, &SavingModel::changed);
    connect(&strings, &StringLookup::langChanged, this, &SavingModel::changed);
}

bool SavingModel::failing() const {
    return m_storage.fault().isFault();
}

QString SavingModel::problem() const {
    const StorageFault fault = m_storage.fault();
    if (!fault.isFault()) {
        return {};
    }
    // Filled from the inside out: the fault's detail goes into the reason, and the finished reason
    // then goes into the "not saved" sentence.
    const QString reason = m_strings.t(QString::fromLatin1(textsFor(fault.kind).reason));
    return m_strings.t(textKey("saving.notSaved")).arg(reason.arg(fault.detail));
}

QString SavingModel::advice() const {
    const StorageFault fault = m_storage.fault();
    if (!fault.isFault()) {
        return {};
    }
    // An empty folder path is replaced by translated words, so the advice never has a gap where
    // the folder belongs.
    const QString folder =
        m_dataFolder.isEmpty() ? m_strings.t(textKey("saving.unknownFolder")) : m_dataFolder;
    return m_strings.t(QString::fromLatin1(textsFor(fault.kind).advice)).arg(folder);
}

SavingModel* SavingForeign::create(QQmlEngine*, QJSEngine* engine) {
    return singletonFor(&UiContext::saving, engine);
}

}  // namespace tablemark
