// An empty Qt Quick window, maximised: what any Qt Quick program costs to start, for comparison.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { color: \"white\"; Component.onCompleted: showMaximized() }\n");
    return engine.rootObjects().isEmpty() ? 1 : app.exec();
}
