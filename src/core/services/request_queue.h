#pragma once

#include <QList>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace tavrin {

// Sends requests with at most a few open at a time, in the order they were asked for. Qt would queue the
// rest itself, but with their time-outs already running; here each request is sent, and timed, only once a
// place is free.
class RequestQueue : public QObject {
public:
    RequestQueue(QNetworkAccessManager* network, int maxOpen, QObject* parent = nullptr);

    // Sends `request` once a place is free and hands its reply to `sent`, unless `owner` is gone by then.
    void send(const QNetworkRequest& request, QObject* owner, std::function<void(QNetworkReply*)> sent);
    // Drops the requests of `owner` that are still waiting.
    void forget(const QObject* owner);

private:
    struct Waiting {
        QNetworkRequest request;
        QPointer<QObject> owner;
        std::function<void(QNetworkReply*)> sent;
    };

    void sendWaiting();

    QNetworkAccessManager* m_network;
    int m_maxOpen;
    int m_open = 0;
    QList<Waiting> m_waiting;
};

} // namespace tavrin
