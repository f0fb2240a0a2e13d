// Copying results from the keyboard: Ctrl+C copies what the mouse selected in a result box
// (which takes no focus), a double click selects a whole value, and one shortcut copies every
// result from anywhere in the window, as the menu and the entries' hint say.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTest>

#include "tests/ui/form_fixture.h"

namespace tonvella {
namespace {

// The values for 1 MHz, RL 10 ohm, Rs 50 ohm under an Italian desktop: L = 20/(2π) µH,
// C = 0.04/(2π·10⁶) F, L1 = 25/(2π) µH, C1 = 0.05/(2π·10⁶) F.
constexpr const char* lowPassL = "318,31E-02";
// The copied report opens with the four results one a line and ends with the inputs.
constexpr const char* fourResults =
    "L 318,31E-02 µH\nC 636,62E+01 pF\nL1 397,89E-02 µH\nC1 795,77E+01 pF\n";
constexpr const char* reportEnd = "\nCalcolato per f = 1 MHz, RL = 10 Ω, Rs = 50 Ω\n";

class CopyTest : public FormFixture {
protected:
    QLocale previous;

    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        FormFixture::SetUp();
        QApplication::clipboard()->setText("before");
    }

    void TearDown() override { QLocale::setDefault(previous); }

    QLabel* box(const char* name) const { return control<QLabel>(name); }

    void doubleClick(const char* name)
    {
        QTest::mouseDClick(box(name), Qt::LeftButton, {}, box(name)->rect().center());
    }

    static QString clipboard() { return QApplication::clipboard()->text(); }
};

TEST_F(CopyTest, DoubleClickSelectsTheWholeValueAndCtrlCCopiesIt)
{
    compute();
    QWidget* const focused = QApplication::focusWidget();
    ASSERT_EQ(focused, control("Command1"));

    doubleClick("Label3");
    EXPECT_EQ(box("Label3")->selectedText(), lowPassL);
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), lowPassL);
    EXPECT_EQ(QApplication::focusWidget(), focused);
}

// A double click offers the whole value to the desktop's primary selection, which a middle click
// pastes, as a drag over it does; the clipboard itself waits for Ctrl+C. Qt's offscreen platform
// has no primary selection (the end-to-end run reads it on X); there the clipboard must still be
// left alone.
TEST_F(CopyTest, DoubleClickOffersTheWholeValueToThePrimarySelection)
{
    compute();
    QClipboard* clipboard = QApplication::clipboard();
    if (clipboard->supportsSelection())
        clipboard->setText("before", QClipboard::Selection);
    doubleClick("Label11");
    EXPECT_EQ(clipboard->text(), "before");
    if (clipboard->supportsSelection())
        EXPECT_EQ(clipboard->text(QClipboard::Selection), "397,89E-02");
    else
        EXPECT_EQ(QGuiApplication::platformName(), "offscreen")
            << "a platform without a primary selection: "
            << QGuiApplication::platformName().toStdString();
}

TEST_F(CopyTest, CtrlCInAnEntryCopiesTheLatestSelection)
{
    compute();
    QLineEdit* entry = control<QLineEdit>("Text2");
    entry->setFocus();
    entry->selectAll();

    // Selecting a result clears the entry's selection: Ctrl+C in the entry copies the result.
    doubleClick("Label12");
    EXPECT_FALSE(entry->hasSelectedText());
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), "795,77E+01");
    EXPECT_EQ(QApplication::focusWidget(), entry);

    // Selecting in the entry again clears the result's: Ctrl+C copies the entry's text.
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(box("Label12")->hasSelectedText());
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), "10");
}

TEST_F(CopyTest, OneResultSelectedAtATime)
{
    compute();
    doubleClick("Label3");
    doubleClick("Label11");
    EXPECT_FALSE(box("Label3")->hasSelectedText());
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), "397,89E-02");
}

TEST_F(CopyTest, CtrlCWithNothingSelectedLeavesTheClipboard)
{
    compute();
    press(Qt::Key_C, Qt::ControlModifier);
    control("Text1")->setFocus();
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), "before");
}

TEST_F(CopyTest, CtrlShiftCCopiesEveryResultFromAnywhere)
{
    press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(clipboard(), "before") << "nothing to copy before a computation";

    compute();
    for (const char* name : {"Command1", "Text1", "Text2", "Text3", "Command2", "Command3"}) {
        QApplication::clipboard()->setText("before");
        control(name)->setFocus();
        press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(clipboard().startsWith(fourResults) && clipboard().endsWith(reportEnd))
            << name << ": " << clipboard().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), control(name));
    }
}

TEST_F(CopyTest, TheMenuAndTheEntriesTellTheShortcut)
{
    compute();
    QMenu* menu = openMenu("Label4");
    ASSERT_NE(menu, nullptr);
    QAction* copyAll = findItem(menu, QString::fromUtf8("Copia tutti i risultati"));
    ASSERT_NE(copyAll, nullptr);
    EXPECT_EQ(copyAll->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    menu->close();

    // The key as the menu writes it, in the entries' hint that a screen reader reads.
    const QString key = copyAll->shortcut().toString(QKeySequence::NativeText);
    for (const char* name : {"Text1", "Text2", "Text3"}) {
        QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(control(name));
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->text(QAccessible::Description)
                        .endsWith('\n' + key + QString::fromUtf8(" copia tutti i risultati.")))
            << name << ": " << entry->text(QAccessible::Description).toStdString();
    }
}

}  // namespace
}  // namespace tonvella
