// Renders the application's SVG icon into the square PNG sizes of the desktop's icon theme:
// iconrender <icon.svg> <output folder> <size>... writes <folder>/<size>/<icon name>.png.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
    // Must be set before the application object exists, since Qt picks its platform plugin in that
    // constructor. With it the tool runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: iconrender <icon.svg> <output folder> <size>...\n");
        return 2;
    }
    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "iconrender: %s is not a readable SVG\n", qPrintable(args[1]));
        return 1;
    }
    const QString name = QFileInfo(args[1]).completeBaseName() + QStringLiteral(".png");
    for (const QString& sizeText : args.mid(3)) {
        // toInt gives 0 for text that is not a number, so "48px" is refused by the same test as 0
        // or -5. Sizes handled before it stay written.
        const int size = sizeText.toInt();
        if (size <= 0) {
            std::fprintf(stderr, "iconrender: %s is not a size\n", qPrintable(sizeText));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, which would show through wherever the icon paints
        // nothing.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        // Painting has to end before the image is saved.
        painter.end();
        const QString folder = args[2] + QLatin1Char('/') + sizeText;
        QDir().mkpath(folder);
        if (!image.save(folder + QLatin1Char('/') + name, "PNG")) {
            std::fprintf(stderr, "iconrender: cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
