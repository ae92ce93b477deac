/*
 * Gives QML its Notices object by passing UiContext's member to singletonFor.
 */
#include "ui/frame/noticesforeign.h"

#include "ui/uicontext.h"

namespace tablemark {

Notices* NoticesForeign::create(QQmlEngine*, QJSEngine* engine) {
    return singletonFor(&UiContext::notices, engine);
}

}  // namespace tablemark
