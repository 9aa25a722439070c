/*
 * Builds the save-mix dialog's layer subtitle and volume percentage strings.
 */
#include "features/playlists/ui/mix_texts.h"

#include <cmath>

namespace tavrin::mixTexts {

QString layersSubtitle(const QStringList& labels) {
    const QString joined = labels.mid(0, 3).join(u" + "_qs);
    return labels.size() > 3 ? joined + u"..."_qs : joined;
}

QString volumePercent(double volume) {
    // lround rounds halves away from zero.
    return QString::number(std::lround(volume * 100)) + u'%';
}

} // namespace tavrin::mixTexts
