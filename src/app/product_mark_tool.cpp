// tavrin-mark OUTPUT.svg: writes the product mark, the white sine-wave glyph on the rounded accent tile,
// as the scalable application icon. Run by the build, so the icon is drawn from the same icon font and
// accent colour as the mark inside the app.
#include "core/theme/palette.h"
#include "core/widgets/glyph_fonts.h"

#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QPainterPath>
#include <QTextStream>

namespace {

constexpr int kGlyph = 60628;
// The icon's canvas; the tile leaves a margin as desktop icons do. The mark's proportions are those of
// the in-app mark: a 38-unit tile with 12-unit corners around a 20-unit glyph.
constexpr qreal kCanvas = 128;
constexpr qreal kTile = 112;
constexpr qreal kRadius = kTile * 12 / 38;
constexpr qreal kGlyphSize = kTile * 20 / 38;
constexpr auto kOnAccent = "#ffffff";

QString number(qreal value) {
    return QString::number(value, 'f', 2);
}

QString svgPathData(const QPainterPath& path) {
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QString point = number(element.x) + u' ' + number(element.y);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            data += u'M' + point;
            break;
        case QPainterPath::LineToElement:
            data += u'L' + point;
            break;
        case QPainterPath::CurveToElement:
            data += u'C' + point;
            break;
        case QPainterPath::CurveToDataElement:
            data += u' ' + point;
            break;
        }
    }
    return data;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: tavrin-mark OUTPUT.svg\n";
        return 2;
    }
    const qreal offset = (kCanvas - kGlyphSize) / 2;
    const QPainterPath glyph =
        tavrin::GlyphFonts::shared().path(kGlyph, kGlyphSize).translated(offset, offset);
    if (glyph.isEmpty()) {
        QTextStream(stderr) << "tavrin-mark: the icon font has no glyph " << kGlyph << '\n';
        return 1;
    }
    const qreal margin = (kCanvas - kTile) / 2;
    const QString svg =
        QStringLiteral(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n"
            "  <rect x=\"%2\" y=\"%2\" width=\"%3\" height=\"%3\" rx=\"%4\" fill=\"%5\"/>\n"
            "  <path d=\"%6\" fill=\"%7\"/>\n"
            "</svg>\n")
            .arg(QString::number(int(kCanvas)), number(margin), number(kTile), number(kRadius),
                 QColor::fromRgba(tavrin::palette::kAccent).name(), svgPathData(glyph),
                 QLatin1String(kOnAccent));
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(svg.toUtf8()) < 0 || !out.flush()) {
        QTextStream(stderr) << "tavrin-mark: cannot write " << out.fileName() << '\n';
        return 1;
    }
    return 0;
}
