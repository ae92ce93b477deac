/*
 * Reads and writes files through HostUserFiles, whose answers arrive in callbacks. The fixture's
 * helpers turn each request into a plain call by waiting for its callback, so the tests read as a
 * sequence of steps. Files are planted directly in a temporary folder and then read through the
 * class, or the other way round.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include "host/hostuserfiles.h"
#include "support/foldersnapshot.h"
#include "support/waitfor.h"

namespace tablemark::test {
namespace {

using Status = UserFiles::ReadResult::Status;

class UserFilesTest : public ::testing::Test {
protected:
    // The file is closed when the helper returns, so the content is on disk before a test reads
    // it.
    QString put(const QString& name, const QByteArray& content) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    UserFiles::ReadResult read(const QString& path, qint64 maxBytes,
                               UserFiles::Encoding encoding = UserFiles::Encoding::Bytes) {
        std::optional<UserFiles::ReadResult> got;
        // Recorded inside the callback to prove that the answer comes on the asking thread, and
        // not before the call has returned.
        QThread* answeredOn = nullptr;
        files.read(path, maxBytes, encoding, [&](const UserFiles::ReadResult& r) {
            got = r;
            answeredOn = QThread::currentThread();
        });
        EXPECT_FALSE(got.has_value()) << "answered inside the call";
        EXPECT_TRUE(waitFor([&] { return got.has_value(); }));
        EXPECT_EQ(answeredOn, QThread::currentThread());
        return got.value_or(UserFiles::ReadResult{});
    }
    // An empty text means success. The fallback is not empty, so a missing answer cannot pass for
    // one.
    QString write(const QString& path, const QByteArray& content) {
        std::optional<QString> error;
        files.write(path, content, [&](const QString& e) { error = e; });
        EXPECT_TRUE(waitFor([&] { return error.has_value(); }));
        return error.value_or(QStringLiteral("no answer"));
    }

    QTemporaryDir dir;
    HostUserFiles files;
};

TEST_F(UserFilesTest, ReadsUpToTheLimitAndRefusesOneByteMore) {
    const QString path = put("level.json", QByteArray(1000, 'x'));
    const UserFiles::ReadResult exact = read(path, 1000);
    EXPECT_EQ(exact.status, Status::Read);
    EXPECT_EQ(exact.content.size(), 1000);
    // The file has 1000 bytes: a limit of 1000 reads it, 999 refuses it and hands over no partial
    // content.
    const UserFiles::ReadResult over = read(path, 999);
    EXPECT_EQ(over.status, Status::TooLarge);
    EXPECT_TRUE(over.content.isEmpty());

    const UserFiles::ReadResult missing = read(dir.filePath("nothing.json"), 1000);
    EXPECT_EQ(missing.status, Status::Unreadable);
    EXPECT_FALSE(missing.error.isEmpty());
}

TEST_F(UserFilesTest, PicturesComeAsDataUrlsOfTheirMediaType) {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The content decides, whatever the name says.
    const QString path = put("picture.bin", png);
    const UserFiles::ReadResult result = read(path, 1 << 20, UserFiles::Encoding::DataUrl);
    ASSERT_EQ(result.status, Status::Read);
    EXPECT_EQ(result.content, "data:image/png;base64," + png.toBase64());
}

TEST_F(UserFilesTest, WritesWholeFilesAndReportsWhereItCannot) {
    const QString path = dir.filePath("blind-structure.json");
    // The old content is longer than the new, so a write that did not replace the whole file would
    // leave a tail behind "[]".
    put("blind-structure.json", "old and longer content");
    EXPECT_EQ(write(path, "[]"), QString());
    EXPECT_EQ(read(path, 100).content, "[]");

    const QString nowhere = unmakeableFolder(dir.path()) + "/blind-structure.json";
    // Where the folder cannot be created, the answer still arrives and carries a reason.
    EXPECT_FALSE(write(nowhere, "[]").isEmpty());
}

}  // namespace
}  // namespace tablemark::test
