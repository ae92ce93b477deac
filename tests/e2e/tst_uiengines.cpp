#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <memory>

#include "app/appcontext.h"
#include "engine/settings/languagestore.h"

namespace tablemark {
namespace {

// A view that reads a feature singleton and makes a form of its own, as the screens do.
const QByteArray kView = R"(
import QtQml
import Tablemark
QtObject {
    id: root
    readonly property string timerTab: Strings.t("nav.timer")
    readonly property QtObject staffForm: Backends.staffForm(root)
    readonly property QtObject projector: Backends.projectorView(root)
}
)";

std::unique_ptr<QObject> makeView(QQmlEngine& engine) {
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(kView, QUrl(QStringLiteral("view.qml")));
    std::unique_ptr<QObject> view(component.create());
    EXPECT_TRUE(view) << component.errorString().toStdString();
    return view;
}

// Each QML engine reaches the application it was furnished with, and only that one: two
// applications in one process keep their own stores, and an engine no application furnished
// gets nothing from either.
TEST(UiEnginesTest, EachEngineReachesOnlyTheApplicationItWasFurnishedWith) {
    QTemporaryDir first;
    QTemporaryDir second;
    AppContext english(first.path());
    AppContext russian(second.path());
    english.language().setLang("en");
    russian.language().setLang("ru");

    QQmlEngine englishEngine;
    QQmlEngine russianEngine;
    QQmlEngine bareEngine;
    english.furnish(englishEngine);
    russian.furnish(russianEngine);

    const auto englishView = makeView(englishEngine);
    const auto russianView = makeView(russianEngine);
    ASSERT_TRUE(englishView && russianView);
    EXPECT_EQ(englishView->property("timerTab").toString(), "Timer");
    EXPECT_EQ(russianView->property("timerTab").toString(), "Таймер");

    // A form made for a view belongs to that view and goes with it.
    auto* form = englishView->property("staffForm").value<QObject*>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->parent(), englishView.get());

    // Unfurnished: no store to work on, so no form; the projector still draws what it is given.
    const auto bareView = makeView(bareEngine);
    ASSERT_TRUE(bareView);
    EXPECT_EQ(bareView->property("staffForm").value<QObject*>(), nullptr);
    EXPECT_NE(bareView->property("projector").value<QObject*>(), nullptr);
}

}  // namespace
}  // namespace tablemark
