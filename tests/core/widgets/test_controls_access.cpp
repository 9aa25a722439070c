/*
 * Builds small QML windows of the shared Tavrin controls and checks them the way a screen reader
 * and a keyboard user reach them: through QAccessible interfaces and through simulated key and
 * mouse input on a real window. Each test passes QML items to show(), which wraps them in a host
 * Window whose `presses` counter and `volume` value the controls' handlers change. item() and
 * accessible() then look the controls up by objectName in that window. initTestCase prepares
 * style, fonts and the import path once, and cleanup drops the window after each test.
 */
#include "app/font_library.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

// The shared controls as a screen reader and the keyboard reach them: through QAccessible's interfaces,
// which the desktop's accessibility bridge calls, and through key presses on a real window.
class TestControlsAccess : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void pressActionPresses_data();
    void pressActionPresses();
    void toggleStateFollowsTheHost();
    void plainCardStaysOutOfTheTree();
    void scrubberValueReachesTheHost();
    void scrubberFollowsTheHostNotTheReader();
    void textFieldIsEditable();
    void keyboardReachesAndPressesEveryControl();

private:
    // A window of the given QML items, with `presses` and `volume` for the hosts' handlers to change.
    QQuickWindow* show(const QByteArray& items);
    // Searches the current window's descendants by objectName and returns nullptr when none
    // matches; it dereferences m_window, so it is only usable after show() produced a window.
    QQuickItem* item(const char* name) const;
    // Returns nullptr rather than querying when the named item is missing, so a missing control
    // fails a QVERIFY instead of reaching QAccessible.
    QAccessibleInterface* accessible(const char* name) const;
    // The counter that the handlers in the test's QML increment; it starts at 0 in every window
    // that show() builds.
    int presses() const { return m_window->property("presses").toInt(); }

    // Declared before m_window, so members are destroyed in reverse order and the window is
    // deleted before the engine that created it.
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

// Runs once before any test: the style, the fonts and the qrc:/ import path have to be in place
// before show() creates its first component, which imports Tavrin.Controls.
void TestControlsAccess::initTestCase() {
    QQuickStyle::setStyle(u"Basic"_qs);
    tavrin::FontLibrary::load();
    m_engine.addImportPath(u"qrc:/"_qs);
}

// Runs after each test function, deleting its window so the next test starts with no leftover
// window or focus.
void TestControlsAccess::cleanup() {
    m_window.reset();
}

// Every control lands in a Column at (20, 20) with 12 px spacing, so a click at (10, 10) in an
// item's own coordinates falls inside it. A failed compile returns nullptr and prints the errors,
// which makes QVERIFY(show(...)) fail. A window that is never exposed only warns and is still
// returned.
QQuickWindow* TestControlsAccess::show(const QByteArray& items) {
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick\nimport Tavrin.Controls\n"
                      "Window {\n width: 480; height: 400; visible: true\n"
                      " property int presses: 0\n property real volume: 0.5\n"
                      " Column {\n x: 20; y: 20; spacing: 12\n" +
                          items + "\n }\n}\n",
                      QUrl(u"host.qml"_qs));
    // component.create() returns nullptr on errors, and qobject_cast also gives nullptr if the
    // root is not a window; reset() deletes any earlier window either way.
    m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
    if (!m_window)
        qWarning().noquote() << component.errorString();
    else if (!QTest::qWaitForWindowExposed(m_window.get()))
        qWarning() << "host window never shown";
    return m_window.get();
}

QQuickItem* TestControlsAccess::item(const char* name) const {
    return m_window->findChild<QQuickItem*>(QString::fromLatin1(name));
}

QAccessibleInterface* TestControlsAccess::accessible(const char* name) const {
    QQuickItem* found = item(name);
    return found ? QAccessible::queryAccessibleInterface(found) : nullptr;
}

// Each row gives the QML for one control, the accessible name it must report, and how far
// `presses` must rise after a single press action. The rows fix the name order as semanticLabel,
// then tooltip, then label, with "Close" for a close button given no text. A disabled control must
// not count the press.
void TestControlsAccess::pressActionPresses_data() {
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("presses");

    QTest::newRow("button by its label")
        << QByteArray("TavrinButton { objectName: 'control'; label: 'Play'; onClicked: presses++ }")
        << u"Play"_qs << 1;
    QTest::newRow("chip") << QByteArray("TavrinCapsuleButton { objectName: 'control'; label: 'Rain'; "
                                        "glyph: 60246; onClicked: presses++ }")
                          << u"Rain"_qs << 1;
    QTest::newRow("icon button by its tooltip")
        << QByteArray("TavrinIconButton { objectName: 'control'; glyph: 60742; tooltip: 'Play'; "
                      "onClicked: presses++ }")
        << u"Play"_qs << 1;
    QTest::newRow("semantic label before tooltip and label")
        << QByteArray("TavrinButton { objectName: 'control'; glyph: 60742; label: 'Go'; tooltip: 'Play'; "
                      "semanticLabel: 'Play the mix'; onClicked: presses++ }")
        << u"Play the mix"_qs << 1;
    QTest::newRow("close button") << QByteArray(
                                         "TavrinCloseButton { objectName: 'control'; onClicked: presses++ }")
                                  << u"Close"_qs << 1;
    QTest::newRow("interactive card")
        << QByteArray("TavrinCard { objectName: 'control'; interactive: true; semanticLabel: 'Rainy Cabin'; "
                      "width: 200; height: 80; onTapped: presses++ }")
        << u"Rainy Cabin"_qs << 1;
    QTest::newRow("disabled button")
        << QByteArray("TavrinButton { objectName: 'control'; label: 'Play'; enabled: false; "
                      "onClicked: presses++ }")
        << u"Play"_qs << 0;
}

// One press action per row, done only after the role, the name and the presence of pressAction are
// confirmed, so a failure points at the first missing piece.
void TestControlsAccess::pressActionPresses() {
    QFETCH(QByteArray, control);
    QFETCH(QString, name);
    QFETCH(int, presses);
    QVERIFY(show(control));

    QAccessibleInterface* button = accessible("control");
    QVERIFY(button);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), name);
    QVERIFY(button->actionInterface());
    QVERIFY(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(this->presses(), presses);
}

// The chip's isOn is bound to `presses` being odd, so the host alone decides its state. Click 1
// makes it 1 and checked, click 2 makes it 2 and unchecked, click 3 makes it 3 and checked.
void TestControlsAccess::toggleStateFollowsTheHost() {
    QVERIFY(show("TavrinCapsuleButton { objectName: 'chip'; label: 'Rain'; isToggle: true; "
                 "isOn: presses % 2 === 1; onClicked: presses++ }\n"
                 "TavrinCapsuleButton { objectName: 'kept'; label: 'Wind'; isToggle: true }\n"
                 "TavrinButton { objectName: 'plain'; label: 'Play' }"));
    QAccessibleInterface* chip = accessible("chip");
    QCOMPARE(chip->role(), QAccessible::CheckBox);
    QVERIFY(chip->state().checkable);
    QVERIFY(!chip->state().checked);

    // Press, the check box's own toggle action and the pointer all ask the host, which decides.
    chip->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(chip->state().checked);
    chip->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(!chip->state().checked);
    // mapToScene turns a point inside the chip into window coordinates, which is what
    // QTest::mouseClick on the window expects.
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, item("chip")->mapToScene({10, 10}).toPoint());
    QVERIFY(chip->state().checked);
    QCOMPARE(presses(), 3);

    // A host that keeps its state keeps the control as it was.
    QAccessibleInterface* kept = accessible("kept");
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, item("kept")->mapToScene({10, 10}).toPoint());
    kept->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(!item("kept")->property("checked").toBool());
    QVERIFY(!kept->state().checked);

    QCOMPARE(accessible("plain")->role(), QAccessible::Button);
    QVERIFY(!accessible("plain")->state().checkable);
}

// A non-interactive card must be left out of the accessibility tree and the Tab chain, so its
// button's accessible parent is something else. An interactive card must be the direct accessible
// parent of its button.
void TestControlsAccess::plainCardStaysOutOfTheTree() {
    QVERIFY(show("TavrinCard { objectName: 'plain'; width: 200; height: 60\n"
                 "  TavrinButton { objectName: 'inPlain'; label: 'Favourite' } }\n"
                 "TavrinCard { objectName: 'tappable'; interactive: true; width: 200; height: 60\n"
                 "  TavrinButton { objectName: 'inTappable'; label: 'Favourite' } }"));
    // The plain card's button is announced as if the card were not there; the tappable card holds its.
    QAccessibleInterface* plainButtonParent = accessible("inPlain")->parent();
    QVERIFY(plainButtonParent);
    QVERIFY(plainButtonParent->object() != item("plain"));
    QCOMPARE(accessible("inTappable")->parent()->object(), item("tappable"));
    QVERIFY(!item("plain")->activeFocusOnTab());

    // A press that reaches a plain card anyway changes nothing.
    QVERIFY(QObject::connect(item("plain"), SIGNAL(tapped()), m_window.get(), SLOT(close())));
    accessible("plain")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(m_window->isVisible());
}

void TestControlsAccess::scrubberValueReachesTheHost() {
    QVERIFY(show("TavrinWaveformScrubber { objectName: 'scrubber'; width: 200; height: 24; value: volume; "
                 "onMoved: v => volume = v }"));
    QQuickItem* scrubber = item("scrubber");
    QAccessibleInterface* slider =
        QAccessible::queryAccessibleInterface(scrubber->property("slider").value<QQuickItem*>());
    QVERIFY(slider);
    QCOMPARE(slider->role(), QAccessible::Slider);
    QCOMPARE(slider->text(QAccessible::Name), u"Volume level"_qs);
    QCOMPARE(slider->text(QAccessible::Description), u"50%"_qs);

    QAccessibleValueInterface* value = slider->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toDouble(), 0.5);
    QCOMPARE(value->minimumValue().toDouble(), 0.0);
    QCOMPARE(value->maximumValue().toDouble(), 1.0);

    value->setCurrentValue(0.8);
    QCOMPARE(m_window->property("volume").toDouble(), 0.8);
    QCOMPARE(scrubber->property("value").toDouble(), 0.8);
    QCOMPARE(slider->text(QAccessible::Description), u"80%"_qs);

    QAccessibleActionInterface* actions = slider->actionInterface();
    // The step here is 0.05: 0.8 rises to 0.85, then two decreases give 0.75. QCOMPARE on doubles
    // is fuzzy, so floating-point rounding in these sums does not fail it.
    actions->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(m_window->property("volume").toDouble(), 0.85);
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(m_window->property("volume").toDouble(), 0.75);

    // Out of range values stop at the ends.
    value->setCurrentValue(1.7);
    QCOMPARE(m_window->property("volume").toDouble(), 1.0);
    actions->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(m_window->property("volume").toDouble(), 1.0);
    value->setCurrentValue(-3);
    QCOMPARE(m_window->property("volume").toDouble(), 0.0);
}

// Without onMoved the host's volume stays 0.5, so a reader's 0.9 must not stick. A later host
// change to 0.2 must still show, which means the value binding survived the reader's write.
void TestControlsAccess::scrubberFollowsTheHostNotTheReader() {
    // A host that keeps its value: the control keeps showing it, and later host changes still arrive.
    QVERIFY(show("TavrinWaveformScrubber { objectName: 'scrubber'; width: 200; height: 24; value: volume }"));
    auto* slider = item("scrubber")->property("slider").value<QQuickItem*>();
    QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(slider)->valueInterface();

    value->setCurrentValue(0.9);
    QCOMPARE(value->currentValue().toDouble(), 0.5);
    m_window->setProperty("volume", 0.2);
    QCOMPARE(value->currentValue().toDouble(), 0.2);
}

// hintText doubles as the accessible name. Setting the Value text must reach the host through
// onEdited with the whole text, exactly as typing does.
void TestControlsAccess::textFieldIsEditable() {
    QVERIFY(show("TavrinTextField { objectName: 'field'; hintText: 'Search sounds'; "
                 "property string reported: ''; onEdited: t => reported = t }"));
    QAccessibleInterface* field = accessible("field");
    QCOMPARE(field->role(), QAccessible::EditableText);
    QCOMPARE(field->text(QAccessible::Name), u"Search sounds"_qs);
    QVERIFY(field->state().focusable);

    // What a screen reader's "set text contents" does, and what it reads back.
    field->setText(QAccessible::Value, u"rain"_qs);
    QCOMPARE(item("field")->property("reported").toString(), u"rain"_qs);
    QAccessibleTextInterface* text = field->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 4);
    QCOMPARE(text->text(0, text->characterCount()), u"rain"_qs);

    // Typing reports every edit the same way.
    item("field")->forceActiveFocus(Qt::TabFocusReason);
    // The field must report "rainy", which means the typed key lands after the text set by the
    // reader.
    QTest::keyClick(m_window.get(), 'y');
    QCOMPARE(item("field")->property("reported").toString(), u"rainy"_qs);
    QCOMPARE(field->text(QAccessible::Value), u"rainy"_qs);
}

void TestControlsAccess::keyboardReachesAndPressesEveryControl() {
    QVERIFY(show("TavrinButton { objectName: 'button'; label: 'Play'; onClicked: presses += 1 }\n"
                 "TavrinCard { width: 200; height: 40 }\n"
                 "TavrinCard { objectName: 'card'; interactive: true; width: 200; height: 40; "
                 "onTapped: presses += 10 }\n"
                 "TavrinCapsuleButton { objectName: 'chip'; label: 'Rain'; onClicked: presses += 100 }\n"
                 "TavrinWaveformScrubber { objectName: 'scrubber'; width: 200; height: 24; value: volume; "
                 "onMoved: v => volume = v }\n"
                 "TavrinTextField { objectName: 'field' }"));
    // Key events only reach the focused item of an active window, hence the activation request and
    // the wait.
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    auto* slider = item("scrubber")->property("slider").value<QQuickItem*>();

    // Tab walks the controls in order and skips the plain card; each shows the focus ring while focused.
    const QList<QQuickItem*> order = {item("button"), item("card"), item("chip"), slider, item("field")};
    for (QQuickItem* expected : order) {
        QTest::keyClick(m_window.get(), Qt::Key_Tab);
        QCOMPARE(m_window->activeFocusItem(), expected);
        if (expected == item("field"))
            continue; // the field shows focus with its accent border
        // Only a direct child named focusRing counts, so a ring inside a nested control would not
        // satisfy the check.
        auto* ring = expected->findChild<QQuickItem*>(u"focusRing"_qs, Qt::FindDirectChildrenOnly);
        QVERIFY(ring);
        QVERIFY(ring->isVisible());
    }

    // Space and Enter press buttons and cards.
    const QList<std::pair<QQuickItem*, int>> pressed = {
        {item("button"), 1}, {item("card"), 10}, {item("chip"), 100}};
    for (const auto& [control, weight] : pressed) {
        control->forceActiveFocus(Qt::TabFocusReason);
        const int before = presses();
        QTest::keyClick(m_window.get(), Qt::Key_Space);
        QTest::keyClick(m_window.get(), Qt::Key_Return);
        QTest::keyClick(m_window.get(), Qt::Key_Enter);
        QCOMPARE(presses() - before, 3 * weight);
    }

    // Arrows move the volume a step, Home and End to the ends.
    slider->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(m_window.get(), Qt::Key_Right);
    QCOMPARE(m_window->property("volume").toDouble(), 0.55);
    QTest::keyClick(m_window.get(), Qt::Key_Down);
    QTest::keyClick(m_window.get(), Qt::Key_Down);
    QCOMPARE(m_window->property("volume").toDouble(), 0.45);
    QTest::keyClick(m_window.get(), Qt::Key_End);
    QCOMPARE(m_window->property("volume").toDouble(), 1.0);
    QTest::keyClick(m_window.get(), Qt::Key_Home);
    QCOMPARE(m_window->property("volume").toDouble(), 0.0);

    // A pointer press focuses nothing, so no ring appears under the mouse.
    m_window->contentItem()->forceActiveFocus();
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, item("button")->mapToScene({10, 10}).toPoint());
    QVERIFY(!item("button")->hasActiveFocus());
    QVERIFY(!item("button")->findChild<QQuickItem*>(u"focusRing"_qs)->isVisible());
}

// QTEST_MAIN supplies main() and the application object. The .moc include is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestControlsAccess)

#include "test_controls_access.moc"
