/*
 * Ties a set of application objects to a QML engine and hands single ones to QML's singletons. A
 * context is copied into a child object of the engine, and singletonFor() picks one member of what
 * of() returns through a member pointer, as StringsForeign::create does with &UiContext::strings.
 */
#include "ui/uicontext.h"

#include <QJSEngine>
#include <QQmlEngine>

#include "engine/notices.h"
#include "ui/floor/cashtimermodel.h"
#include "ui/floor/timermodel.h"
#include "ui/frame/framemodel.h"
#include "ui/frame/savingmodel.h"
#include "ui/journal/journalmodel.h"
#include "ui/players/playerslistmodel.h"
#include "ui/players/playersscreenmodel.h"
#include "ui/prizes/prizesscreenmodel.h"
#include "ui/text/stringlookup.h"

namespace tablemark {

namespace {

// Carries an engine's context as the engine's child, so it lives and goes with the engine.
class AttachedUiContext : public QObject {
public:
    AttachedUiContext(const UiContext& context, QObject* engine)
        : QObject(engine), context(context) {}
    const UiContext context;
};

}  // namespace

void UiContext::attach(QQmlEngine& engine, const UiContext& context) {
    delete engine.findChild<AttachedUiContext*>(QString(), Qt::FindDirectChildrenOnly);
    new AttachedUiContext(context, &engine);
}

UiContext UiContext::of(QJSEngine* engine) {
    // A view loaded without the application (the projector alone, a tool) finds nothing here.
    const auto* attached =
        engine ? engine->findChild<AttachedUiContext*>(QString(), Qt::FindDirectChildrenOnly)
               : nullptr;
    return attached ? attached->context : UiContext{};
}

template <class T>
T* singletonFor(T* UiContext::*member, QJSEngine* engine) {
    T* instance = UiContext::of(engine).*member;
    if (instance) {
        // The QML engine could otherwise take an object handed over by a singleton's create
        // function as its own and delete it; these belong to the C++ side.
        QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    }
    return instance;
}

// The template's body is only in this source file, so each type that other sources ask for must be
// instantiated here; a new singleton type without its line fails at link time.
template FrameModel* singletonFor(FrameModel* UiContext::*, QJSEngine*);
template TimerModel* singletonFor(TimerModel* UiContext::*, QJSEngine*);
template CashTimerModel* singletonFor(CashTimerModel* UiContext::*, QJSEngine*);
template StringLookup* singletonFor(StringLookup* UiContext::*, QJSEngine*);
template PlayersListModel* singletonFor(PlayersListModel* UiContext::*, QJSEngine*);
template Notices* singletonFor(Notices* UiContext::*, QJSEngine*);
template SavingModel* singletonFor(SavingModel* UiContext::*, QJSEngine*);
template PlayersScreenModel* singletonFor(PlayersScreenModel* UiContext::*, QJSEngine*);
template PrizesScreenModel* singletonFor(PrizesScreenModel* UiContext::*, QJSEngine*);
template JournalModel* singletonFor(JournalModel* UiContext::*, QJSEngine*);

}  // namespace tablemark
