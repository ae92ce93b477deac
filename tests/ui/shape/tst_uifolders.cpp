#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace tablemark {
namespace {

// The shared ground every screen may use: words, formatting and the common controls.
const QSet<QString> kShared = {QStringLiteral("text"), QStringLiteral("components"),
                               QStringLiteral("icons")};

// Each screen's folder stands on the engine, the records and the shared ground only: no screen's
// C++ includes another screen's, so a screen can change, or go, without touching the others.
// The interface's composition root (the files directly in src/ui) is the one place that knows
// them all.
TEST(UiFoldersTest, NoScreenFolderIncludesAnothers) {
    const QString root = QStringLiteral(TABLEMARK_SOURCE_DIR "/src/ui/");
    const QRegularExpression include(QStringLiteral(R"re(#include "ui/([a-z]+)/)re"));
    QDirIterator it(root, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(root.size());
        if (!relative.contains(QLatin1Char('/'))) {
            continue;
        }
        const QString folder = relative.section(QLatin1Char('/'), 0, 0);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString source = QString::fromUtf8(file.readAll());
        ++files;
        auto matches = include.globalMatch(source);
        while (matches.hasNext()) {
            const QString other = matches.next().captured(1);
            if (other != folder && !kShared.contains(other)) {
                ADD_FAILURE() << relative.toStdString() << " includes ui/" << other.toStdString();
            }
        }
    }
    EXPECT_GT(files, 20) << "the sources were not found";
}

}  // namespace
}  // namespace tablemark
