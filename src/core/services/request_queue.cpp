#include "core/services/request_queue.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace tavrin {

RequestQueue::RequestQueue(QNetworkAccessManager* network, int maxOpen, QObject* parent)
    : QObject(parent)
    , m_network(network)
    , m_maxOpen(maxOpen) {}

void RequestQueue::send(const QNetworkRequest& request, QObject* owner,
                        std::function<void(QNetworkReply*)> sent) {
    m_waiting.append({request, owner, std::move(sent)});
    sendWaiting();
}

void RequestQueue::forget(const QObject* owner) {
    m_waiting.removeIf([owner](const Waiting& waiting) { return waiting.owner == owner; });
}

void RequestQueue::sendWaiting() {
    while (m_open < m_maxOpen && !m_waiting.isEmpty()) {
        const Waiting next = m_waiting.takeFirst();
        if (!next.owner)
            continue;
        QNetworkReply* reply = m_network->get(next.request);
        ++m_open;
        // Finished covers an abort too; this connection is made first, so the place is free again before
        // the owner hears of the end.
        connect(reply, &QNetworkReply::finished, this, [this] {
            --m_open;
            sendWaiting();
        });
        next.sent(reply);
    }
}

} // namespace tavrin
