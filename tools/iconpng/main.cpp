// vexlo-iconpng: renders the application's SVG icon as a square PNG of a given size, so the
// install tree carries the hicolor sizes that trays and menus look for beside the scalable one
// without checking rendered images into the repository.
//
// Usage: vexlo-iconpng SVG SIZE PNG

#include <cstdio>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fputs("usage: vexlo-iconpng SVG SIZE PNG\n", stderr);
        return 2;
    }
    bool ok = false;
    const int size = QString::fromLocal8Bit(argv[2]).toInt(&ok);
    if (!ok || size < 1 || size > 1024) {
        std::fputs("vexlo-iconpng: SIZE must be a whole number from 1 to 1024\n", stderr);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "vexlo-iconpng: cannot read %s\n", argv[1]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "vexlo-iconpng: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
