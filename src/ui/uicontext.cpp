#include "ui/uicontext.h"

#include <QJSEngine>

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
UiContext* g_context = nullptr;
}

void UiContext::install(UiContext* context) {
    g_context = context;
}

UiContext& UiContext::current() {
    // A view loaded without the application (the projector alone, a tool) finds nothing here.
    static UiContext empty;
    return g_context ? *g_context : empty;
}

template <class T>
T* singletonFor(T* UiContext::*member, QJSEngine*) {
    T* instance = UiContext::current().*member;
    if (instance) {
        QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    }
    return instance;
}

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
