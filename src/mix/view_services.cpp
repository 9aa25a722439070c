/*
 * Queues the desktop's mix links until the home view takes them all at once, and signals when new
 * ones arrive.
 */
#include "mix/view_services.h"

#include "mix/link/mix_link.h"

#include <QDebug>

namespace tavrin {

void ViewServices::receiveLinks(const QStringList& uris) {
    qsizetype received = 0;
    for (const QString& uri : uris) {
        if (!MixLink::hasScheme(uri)) {
            // Only the link's length is logged, never its text.
            qDebug().noquote() << u"[ViewServices] Ignored a link that is not a mix link ("_qs +
                                      QString::number(uri.size()) + u" characters)"_qs;
            continue;
        }
        m_mixLinks.append(uri);
        ++received;
    }
    // One signal per batch, and none when no mix link came.
    if (received > 0)
        Q_EMIT mixLinksArrived();
}

QStringList ViewServices::takeMixLinks() {
    return std::exchange(m_mixLinks, {});
}

} // namespace tavrin
