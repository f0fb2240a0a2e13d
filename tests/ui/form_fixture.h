#pragma once

// The main window, whose messages go to a recorder instead of a modal box, driven as a user drives
// it: typing into the entries, clicking the buttons, pressing keys where the focus is, tabbing,
// right-clicking for a menu, opening the plot.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <QTest>
#include <array>
#include <vector>

#include "ui/form1.h"

namespace tonvella {

using Texts3 = std::array<QString, 3>;
using Texts4 = std::array<QString, 4>;

// The design most window tests start from, f 1 MHz, RL 10 Ω, Rs 50 Ω, and its four results as the
// C locale writes them.
inline const Texts3 exampleEntries{"1", "10", "50"};
inline const Texts4 exampleResults{"318.31E-02", "636.62E+01", "397.89E-02", "795.77E+01"};

// The result box's menu item that opens the plot, as the menu writes it.
inline const QString plotItem = QStringLiteral("Mostra il ROS in funzione della frequenza");

// How a user opens the plot: Ctrl+R anywhere in the window, or a result box's menu.
enum class PlotWay { Shortcut, Menu };

class FormDriver : public testing::Test {
protected:
    std::vector<QString> messages;
    Form1 form{[this](QWidget*, const QString& text) { messages.push_back(text); }};

    // Shows the window and waits until it is the active one, as the desktop makes it at start.
    void showActive()
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    template <typename T = QWidget>
    T* control(const char* name) const
    {
        return form.findChild<T*>(QString::fromLatin1(name));
    }

    // Replaces an entry's text by typing, as a user does.
    void type(const char* entry, const QString& text)
    {
        QLineEdit* box = control<QLineEdit>(entry);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    void click(const char* button) { QTest::mouseClick(control(button), Qt::LeftButton); }

    // Types f, RL and Rs into Text1 to Text3.
    void typeAll(const Texts3& texts)
    {
        type("Text1", texts[0]);
        type("Text2", texts[1]);
        type("Text3", texts[2]);
    }

    // Types f, RL and Rs and clicks Calcola.
    void compute(const Texts3& texts = exampleEntries)
    {
        typeAll(texts);
        click("Command1");
    }

    // A key as the desktop delivers it: to the widget that has the focus, or to the window where
    // none has.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                                 : static_cast<QWidget*>(&form);
        QTest::keyClick(target, key, modifiers);
    }

    // Presses Tab, once at least, until the named control has the focus, so that it came from the
    // keyboard even where it was there already; at most once round the window's seven stops. The
    // caller checks that it got there.
    void tabTo(const char* name)
    {
        QWidget* wanted = control(name);
        for (int tabs = 0; tabs < 7; ++tabs) {
            press(Qt::Key_Tab);
            if (QApplication::focusWidget() == wanted)
                break;
        }
    }

    // Right-clicks the middle of a control, as the desktop delivers a click to its window, and
    // gives the menu that opens: null where none does.
    QMenu* openMenu(const char* name)
    {
        QWidget* widget = control(name);
        QWidget* window = widget->window();
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                          widget->mapTo(window, widget->rect().center()));
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // A menu item's text as the user reads it: without its accelerator mark and shortcut.
    static QString readable(const QAction* action)
    {
        return action->text().remove('&').section('\t', 0, 0);
    }

    // A menu's item by the text the user reads, null where it has none.
    static QAction* findItem(const QMenu* menu, const QString& text)
    {
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && readable(action) == text)
                return action;
        return nullptr;
    }

    // A menu's items as the user reads them, separators left out.
    static QStringList itemTexts(const QMenu* menu)
    {
        QStringList items;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                items << readable(action);
        return items;
    }

    // The plot's window once opened, null before.
    QWidget* plotWindow() const { return control("ResponsePlot"); }

    // Opens the plot as a user does, Ctrl+R where the focus is or a click on the item of Label3's
    // menu, and gives its window once shown on the screen: null where none opened.
    QWidget* openPlot(PlotWay way = PlotWay::Shortcut)
    {
        if (way == PlotWay::Shortcut) {
            press(Qt::Key_R, Qt::ControlModifier);
        } else if (QMenu* menu = openMenu("Label3")) {
            if (QAction* item = findItem(menu, plotItem))
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
            if (menu->isVisible())
                menu->close();
        }
        QWidget* plot = plotWindow();
        if (plot == nullptr || !QTest::qWaitForWindowExposed(plot))
            return nullptr;
        return plot;
    }

    Texts3 entries() const
    {
        return {control<QLineEdit>("Text1")->text(), control<QLineEdit>("Text2")->text(),
                control<QLineEdit>("Text3")->text()};
    }

    Texts4 results() const
    {
        return {control<QLabel>("Label3")->text(), control<QLabel>("Label4")->text(),
                control<QLabel>("Label11")->text(), control<QLabel>("Label12")->text()};
    }

    // Which pictures are shown, as their numbers: "12", "34" or "".
    QString pictures() const
    {
        QString shown;
        for (const char* name : {"Image1", "Image2", "Image3", "Image4"})
            if (control(name)->isVisible())
                shown += name[5];
        return shown;
    }
};

// The window, shown and active before each test.
class FormFixture : public FormDriver {
protected:
    void SetUp() override { showActive(); }
};

}  // namespace tonvella
