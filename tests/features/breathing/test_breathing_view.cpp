/*
 * Drives the breathing view end to end. Each test builds a small QML host around one of the real
 * components and puts it in its own window. Where the cycle already exists, its clock is swapped
 * for a ManualFrameClock before the window is shown. Items are reached by objectName through
 * findItem, which skips hidden ones, and are pressed by mouse, keyboard or the accessibility press
 * action. The checks read displayed texts, phase chip labels in left-to-right order, accessible
 * names and checked states, and whether the clock runs. The engine is shared across tests, while
 * the window, clock and root are made anew for each test.
 */
#include "app/font_library.h"
#include "features/breathing/breathing_cycle.h"
#include "features/breathing/frame_clock.h"
#include "l10n/app_localizations.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace tavrin;

// The breathing view as a person meets it: the real QML, pressed with the mouse or through the
// accessibility interface a screen reader uses, paced by a manual clock.
class TestBreathingView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Sets the style and import path once, before any component is created. Qt Quick Controls take
    // their style when they first load, and the resource-root path lets "import Tavrin.Breathing"
    // resolve.
    void initTestCase();
    void init();
    void cleanup();

    void pickingPatternShowsItsPhases_data();
    void pickingPatternShowsItsPhases();
    void phaseAndCountdownFollowTheClock();
    void hidingTheViewStopsTheClock();
    void modalPageClosesAndStartsAfresh();
    void speaksIndonesian();

private:
    // The view in a window of its own, its cycle on the manual clock.
    void show(const QByteArray& qml);
    QQuickItem* item(const QString& name) const;
    QString text(const QString& name) const { return item(name)->property("text").toString(); }
    QStringList chipLabels() const;
    // How: "mouse", "screen reader" (the accessible press) or "keyboard" (Tab to it, then Space).
    void press(const QString& name, const QString& how = u"mouse"_qs);

    // One engine serves every test, so imports resolve once; each test gets its own window and
    // clock.
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<ManualFrameClock> m_clock;
    QQuickItem* m_root = nullptr;
};

namespace {

// A depth-first search that returns the first match. isVisible is the effective visibility, so
// anything under a hidden ancestor never matches, which is how tests tell that closed content is
// gone.
QQuickItem* findItem(QQuickItem* under, const QString& name) {
    for (QQuickItem* child : under->childItems()) {
        if (child->objectName() == name && child->isVisible())
            return child;
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// Unlike findItem, this gathers every match by name prefix, hidden or not, and also searches
// inside the matches themselves.
void collect(QQuickItem* under, const QString& prefix, QList<QQuickItem*>& found) {
    for (QQuickItem* child : under->childItems()) {
        if (child->objectName().startsWith(prefix))
            found.append(child);
        collect(child, prefix, found);
    }
}

} // namespace

void TestBreathingView::initTestCase() {
    QQuickStyle::setStyle(u"Basic"_qs);
    FontLibrary::load();
    m_engine.addImportPath(u"qrc:/"_qs);
}

void TestBreathingView::init() {
    m_clock = std::make_unique<ManualFrameClock>();
}

void TestBreathingView::cleanup() {
    // The window goes before the clock, so the clock still exists while the window is torn down.
    m_window.reset();
    m_clock.reset();
}

void TestBreathingView::show(const QByteArray& qml) {
    QQmlComponent component(&m_engine);
    // Both imports are prepended, so a test passes only the component text; the host.qml URL gives
    // the inline source a base URL.
    component.setData("import QtQuick\nimport Tavrin.Breathing\n" + qml, QUrl(u"host.qml"_qs));
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(1000, 760);
    m_root = qobject_cast<QQuickItem*>(component.create());
    QVERIFY2(m_root, qPrintable(component.errorString()));
    m_root->setParentItem(m_window->contentItem());
    // The root fills the window, which is not yet shown at this point.
    m_root->setSize(m_window->size());
    // Not shown yet, so nothing ran on the real clock.
    if (auto* cycle = qobject_cast<BreathingCycle*>(findItem(m_root, u"breathingCycle"_qs)))
        cycle->setClock(m_clock.get());
    // When the view holds no cycle yet, as with a page whose content is made on opening, the real
    // clock is left in place and the test sets the manual one after opening.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// Searches from the window's content item instead of m_root, so it reaches anything in the window.
QQuickItem* TestBreathingView::item(const QString& name) const {
    QQuickItem* found = findItem(m_window->contentItem(), name);
    // A missing name only warns; callers that need the item check for it themselves.
    if (!found)
        qWarning().noquote() << "no item named" << name;
    return found;
}

QStringList TestBreathingView::chipLabels() const {
    QList<QQuickItem*> chips;
    collect(m_window->contentItem(), u"phaseChip_"_qs, chips);
    // Sorting by x gives the chips' on-screen order, left to right, whatever their order among the
    // children.
    std::sort(chips.begin(), chips.end(), [](QQuickItem* a, QQuickItem* b) { return a->x() < b->x(); });
    QStringList labels;
    for (QQuickItem* chip : chips)
        labels.append(chip->property("label").toString());
    return labels;
}

void TestBreathingView::press(const QString& name, const QString& how) {
    QQuickItem* target = item(name);
    // Inside this void helper, QVERIFY returns only from press, but the failure is still recorded
    // for the running test.
    QVERIFY(target);
    if (how == u"mouse") {
        // Clicks the target's centre in scene coordinates, which are what mouseClick on the window
        // expects.
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());
    } else if (how == u"keyboard") {
        // Presses Tab up to eight times, stopping as soon as the target holds active focus.
        for (int tabs = 0; tabs < 8 && !target->hasActiveFocus(); ++tabs)
            QTest::keyClick(m_window.get(), Qt::Key_Tab);
        QVERIFY2(target->hasActiveFocus(), "Tab does not reach it");
        // A visible focusRing must exist inside the target, because findItem ignores hidden items.
        QVERIFY2(findItem(target, u"focusRing"_qs), "no focus ring shows where the keyboard is");
        QTest::keyClick(m_window.get(), Qt::Key_Space);
    } else {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(target);
        QVERIFY(accessible && accessible->actionInterface());
        // Otherwise the press goes through the accessible action, as a screen reader sends it.
        accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
}

void TestBreathingView::pickingPatternShowsItsPhases_data() {
    QTest::addColumn<QString>("tile");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("chips");

    // Chip labels for box and 4-6; box's two holds both read Hold 4s.
    const QStringList box{u"Inhale 4s"_qs, u"Hold 4s"_qs, u"Exhale 4s"_qs, u"Hold 4s"_qs};
    const QStringList calm{u"Inhale 4s"_qs, u"Exhale 6s"_qs};
    // Each of the two tiles is pressed in each of the three ways, giving six rows.
    for (const QString& how : {u"mouse"_qs, u"screen reader"_qs, u"keyboard"_qs}) {
        QTest::addRow("box, %s", qPrintable(how)) << u"patternTile_1"_qs << how << box;
        QTest::addRow("4-6, %s", qPrintable(how)) << u"patternTile_2"_qs << how << calm;
    }
}

void TestBreathingView::pickingPatternShowsItsPhases() {
    QFETCH(QString, tile);
    QFETCH(QString, how);
    QFETCH(QStringList, chips);

    show("ZenBreathingModal {}");
    // A new modal starts on 4-7-8 and shows its three chips.
    QCOMPARE(chipLabels(), (QStringList{u"Inhale 4s"_qs, u"Hold 7s"_qs, u"Exhale 8s"_qs}));
    QCOMPARE(text(u"breathingCycles"_qs), u"Cycles completed: 0"_qs);
    QAccessibleInterface* relax = QAccessible::queryAccessibleInterface(item(u"patternTile_0"_qs));
    // The accessible name joins the cadence and the pattern's name, and the tile reports itself as
    // checked.
    QCOMPARE(relax->text(QAccessible::Name), u"4\u20137\u20138, Relax"_qs);
    QVERIFY(relax->state().checked);

    // One 19 s cycle plus 5000 ms: one cycle is counted, and the view is one second into the hold.
    m_clock->advance(19000 + 5000);
    QCOMPARE(text(u"breathingCycles"_qs), u"Cycles completed: 1"_qs);
    QCOMPARE(text(u"breathingPhaseTitle"_qs), u"Hold breath"_qs);

    press(tile, how);
    // Polled, in case the chips change only after further events are handled.
    QTRY_COMPARE(chipLabels(), chips);
    // A new pattern starts over with a breath in.
    QCOMPARE(text(u"breathingCycles"_qs), u"Cycles completed: 0"_qs);
    QCOMPARE(text(u"breathingPhaseTitle"_qs), u"Inhale deeply"_qs);
    QCOMPARE(text(u"breathingCountdown"_qs), u"4"_qs);
    QVERIFY(QAccessible::queryAccessibleInterface(item(tile))->state().checked);
    // The tiles act as a single choice: checking one unchecks Relax.
    QVERIFY(!relax->state().checked);

    // The chosen tile again changes nothing.
    m_clock->advance(2000);
    press(tile, how);
    // The countdown still reads 4 - 2 = 2; a restart would show 4.
    QCOMPARE(text(u"breathingCountdown"_qs), u"2"_qs);
}

void TestBreathingView::phaseAndCountdownFollowTheClock() {
    show("ZenBreathingModal {}");
    QCOMPARE(text(u"breathingPhaseTitle"_qs), u"Inhale deeply"_qs);
    QCOMPARE(text(u"breathingInstruction"_qs), u"Draw breath through your nose"_qs);
    QCOMPARE(text(u"breathingCountdown"_qs), u"4"_qs);
    QVERIFY(item(u"phaseChip_0"_qs)->property("current").toBool());

    // One second into the inhale, the countdown reads 3. At 4000 ms the hold begins at 7, and its
    // chip becomes the only current one.
    m_clock->advance(1000);
    QCOMPARE(text(u"breathingCountdown"_qs), u"3"_qs);
    m_clock->advance(3000);
    QCOMPARE(text(u"breathingPhaseTitle"_qs), u"Hold breath"_qs);
    QCOMPARE(text(u"breathingInstruction"_qs), u"Keep stillness within"_qs);
    QCOMPARE(text(u"breathingCountdown"_qs), u"7"_qs);
    QVERIFY(item(u"phaseChip_1"_qs)->property("current").toBool());
    QVERIFY(!item(u"phaseChip_0"_qs)->property("current").toBool());

    // 4000 + 7000 = 11000 ms, which begins the exhale at 8.
    m_clock->advance(7000);
    QCOMPARE(text(u"breathingPhaseTitle"_qs), u"Exhale slowly"_qs);
    QCOMPARE(text(u"breathingInstruction"_qs), u"Release tension through your mouth"_qs);
    QCOMPARE(text(u"breathingCountdown"_qs), u"8"_qs);

    // Pressing box restarts the cycle at zero. Its empty hold begins 12000 ms in, making the
    // fourth chip current and showing the Hold empty title instead of Hold breath.
    press(u"patternTile_1"_qs);
    m_clock->advance(12000);
    QCOMPARE(text(u"breathingPhaseTitle"_qs), u"Hold empty"_qs);
    QCOMPARE(text(u"breathingInstruction"_qs), u"Rest in silence"_qs);
    QVERIFY(item(u"phaseChip_3"_qs)->property("current").toBool());
}

void TestBreathingView::hidingTheViewStopsTheClock() {
    show("Item { ZenSanctuaryPage { objectName: \"page\"; anchors.fill: parent } }");
    QVERIFY(m_clock->isActive());
    m_clock->advance(2000);
    QCOMPARE(text(u"breathingCountdown"_qs), u"2"_qs);

    QQuickItem* page = item(u"page"_qs);
    // Hiding the page that holds the cycle stops the clock at once, so no polling is needed.
    page->setVisible(false);
    QVERIFY(!m_clock->isActive());
    m_clock->advance(10000);

    page->setVisible(true);
    QVERIFY(m_clock->isActive());
    // The hidden time did not count: the view is still 2000 ms into the inhale, so 4 - 2 = 2.
    QCOMPARE(text(u"breathingCountdown"_qs), u"2"_qs);
    QCOMPARE(text(u"breathingPhaseTitle"_qs), u"Inhale deeply"_qs);
}

void TestBreathingView::modalPageClosesAndStartsAfresh() {
    show("Item { ZenBreathingPage { objectName: \"page\" } }");
    QQuickItem* host = m_root;
    // The page is reached as a plain QObject, through its open method and its visible and opacity
    // properties.
    auto* page = host->findChild<QObject*>(u"page"_qs);
    QVERIFY(page);
    // Before opening, the breathing content is not shown.
    QVERIFY(!findItem(m_window->contentItem(), u"zenBreathing"_qs));

    QMetaObject::invokeMethod(page, "open");
    // Waits for the close button and for full opacity, so the presses land after opening has
    // finished.
    QTRY_VERIFY(item(u"breathingClose"_qs));
    QTRY_COMPARE(page->property("opacity").toReal(), 1.0);
    // The cycle exists only once the page is opened, so its clock is swapped here.
    auto* cycle = qobject_cast<BreathingCycle*>(item(u"breathingCycle"_qs));
    QVERIFY(cycle);
    cycle->setClock(m_clock.get());
    press(u"patternTile_2"_qs);
    // 4-6's 10 s cycle fits once into 12000 ms.
    m_clock->advance(12000);
    QCOMPARE(text(u"breathingCycles"_qs), u"Cycles completed: 1"_qs);

    QAccessibleInterface* close = QAccessible::queryAccessibleInterface(item(u"breathingClose"_qs));
    QCOMPARE(close->text(QAccessible::Name), u"Close"_qs);
    press(u"breathingClose"_qs);
    QTRY_VERIFY(!page->property("visible").toBool());
    QVERIFY(!findItem(m_window->contentItem(), u"zenBreathing"_qs));
    // Closing hides the content and stops the clock.
    QVERIFY(!m_clock->isActive());

    // Opened again, it begins with the first pattern and no cycles; Escape closes it too.
    QMetaObject::invokeMethod(page, "open");
    QTRY_VERIFY(item(u"breathingCycles"_qs));
    QCOMPARE(text(u"breathingCycles"_qs), u"Cycles completed: 0"_qs);
    QVERIFY(QAccessible::queryAccessibleInterface(item(u"patternTile_0"_qs))->state().checked);
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    QTRY_VERIFY(!page->property("visible").toBool());
}

void TestBreathingView::speaksIndonesian() {
    l10n::AppLocalizations localizations;
    // Retranslating the engine on languageChanged is what makes texts already on screen switch
    // language.
    connect(&localizations, &l10n::AppLocalizations::languageChanged, &m_engine, &QQmlEngine::retranslate);
    show("ZenBreathingModal { showCloseButton: true }");
    // The language is loaded after showing, so the test covers a view that changes language while
    // open.
    localizations.load(u"id"_qs);

    // Polled until the retranslation has reached the bindings.
    QTRY_COMPARE(text(u"breathingTitle"_qs), u"Suaka Zen"_qs);
    QCOMPARE(text(u"breathingCycles"_qs), u"Siklus selesai: 0"_qs);
    QCOMPARE(text(u"breathingPhaseTitle"_qs), u"Tarik napas dalam-dalam"_qs);
    QCOMPARE(text(u"breathingInstruction"_qs), u"Tarik napas melalui hidung Anda"_qs);
    QCOMPARE(chipLabels(), (QStringList{u"Tarik 4s"_qs, u"Tahan 7s"_qs, u"Hembus 8s"_qs}));
    QCOMPARE(QAccessible::queryAccessibleInterface(item(u"patternTile_2"_qs))->text(QAccessible::Name),
             u"4\u20136, Keseimbangan"_qs);
    QCOMPARE(QAccessible::queryAccessibleInterface(item(u"breathingClose"_qs))->text(QAccessible::Name),
             u"Tutup"_qs);
    // 11000 ms is the start of 4-7-8's exhale.
    m_clock->advance(11000);
    QCOMPARE(text(u"breathingPhaseTitle"_qs), u"Hembuskan perlahan"_qs);
    QCOMPARE(text(u"breathingInstruction"_qs), u"Lepaskan ketegangan melalui mulut Anda"_qs);
}

QTEST_MAIN(TestBreathingView)
#include "test_breathing_view.moc"
