// Renders the program's icon into the PNG sizes of the hicolor theme: render_icons ICON.svg OUTDIR
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: render_icons ICON.svg OUTDIR\n");
        return 2;
    }
    // Qt picks its platform when the application object is made, so this must come first;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_icons: cannot read %s\n", argv[1]);
        return 1;
    }
    // Each size is drawn afresh from the vector picture, not scaled from another PNG.
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it is cleared before drawing.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        // Painting must be finished before the image is saved.
        painter.end();
        const QString path = QString("%1/ladderwise-%2.png").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        // A failure stops the run, but sizes saved before it stay.
        if (!image.save(path)) {
            std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
