#include "app/font_library.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest/quicktest.h>

// Same start as the app: Basic style, the compiled-in typefaces.
class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() {
        QQuickStyle::setStyle(u"Basic"_qs);
        tavrin::FontLibrary::load();
    }

    // The module sits at the resource root.
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(u"qrc:/"_qs); }
};

QUICK_TEST_MAIN_WITH_SETUP(widgets, Setup)

#include "test_widgets_qml.moc"
