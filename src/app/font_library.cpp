/*
 * Registers each font file under the text resource folder with Qt's font database and keeps the
 * family of the last file visited, which is empty if that file failed to load.
 */
#include "app/font_library.h"

#include <QDebug>
#include <QDirIterator>
#include <QFontDatabase>

namespace tavrin {
namespace {

QString registerFont(const QString& path) {
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        qDebug().noquote() << u"[FontLibrary] Could not load font "_qs + path;
        return {};
    }
    // A file can declare several families; only the first is kept.
    return families.constFirst();
}

} // namespace

FontLibrary FontLibrary::load() {
    FontLibrary fonts;
    QDirIterator text(u":/fonts/text"_qs);
    while (text.hasNext())
        fonts.textFamily = registerFont(text.next());
    return fonts;
}

} // namespace tavrin
