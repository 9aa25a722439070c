#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tavrin {

// Texts the save-mix dialog makes from the layers it saves.
namespace mixTexts {

// The first three labels joined with " + ", and "..." after them when there are more.
QString layersSubtitle(const QStringList& labels);
// A volume of 0..1 as a whole percentage: 0.555 reads "56%".
QString volumePercent(double volume);

} // namespace mixTexts

class MixTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static MixTexts* create(QQmlEngine*, QJSEngine*) { return new MixTexts; }

    Q_INVOKABLE QString layersSubtitle(const QStringList& labels) const {
        return mixTexts::layersSubtitle(labels);
    }
    Q_INVOKABLE QString volumePercent(double volume) const { return mixTexts::volumePercent(volume); }

private:
    MixTexts() = default;
};

} // namespace tavrin
