// The keyboard and the mouse beyond the plain clicks: Return on a button, Qt's own menus in
// Italian, and copying results through the clipboard.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <ostream>

#include "tests/case_name.h"
#include "tests/ui/form_fixture.h"

namespace tonvella {
namespace {

using InputTest = FormFixture;

const Texts4& computed = exampleResults;
const Texts4 none{"", "", "", ""};

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class ButtonKeyTest : public FormFixture, public testing::WithParamInterface<KeyCase> {};

// Return and Enter on a focused button click it, as Space does.
TEST_P(ButtonKeyTest, ClicksTheFocusedButton)
{
    const auto [name, key, modifiers] = GetParam();
    typeAll(exampleEntries);

    QWidget* calcola = control("Command1");
    calcola->setFocus();
    QTest::keyClick(calcola, key, modifiers);
    EXPECT_EQ(results(), computed);

    QWidget* azzera = control("Command2");
    azzera->setFocus();
    QTest::keyClick(azzera, key, modifiers);
    EXPECT_EQ(results(), none);
    EXPECT_EQ(entries(), (Texts3{"", "", ""}));
    EXPECT_TRUE(messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeyTest,
                         testing::Values(KeyCase{"Return", Qt::Key_Return, Qt::NoModifier},
                                         KeyCase{"Enter", Qt::Key_Enter, Qt::KeypadModifier},
                                         KeyCase{"Space", Qt::Key_Space, Qt::NoModifier}),
                         caseName);

// There is no default button: Return in an entry computes nothing and shows no message.
TEST_F(InputTest, ReturnInAnEntryDoesNothing)
{
    typeAll(exampleEntries);
    QTest::keyClick(control("Text3"), Qt::Key_Return);
    QTest::keyClick(control("Text3"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(results(), none);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(QApplication::focusWidget(), control("Text3"));
}

TEST_F(InputTest, EntryMenuSpeaksItalian)
{
    QMenu* menu = openMenu("Text1");
    ASSERT_NE(menu, nullptr);
    const QStringList items = itemTexts(menu);
    for (const char* word : {"Annulla", "Taglia", "Copia", "Incolla", "Seleziona tutto"})
        EXPECT_TRUE(items.contains(QString::fromUtf8(word)))
            << word << " in " << items.join(", ").toStdString();
    menu->close();
}

TEST_F(InputTest, ResultMenuCopiesOneValueOrAllResults)
{
    compute();
    QWidget* const focused = QApplication::focusWidget();

    QMenu* menu = openMenu("Label4");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(itemTexts(menu),
              (QStringList{"Copia valore", "Copia tutti i risultati", "Adatta un carico complesso…",
                           "Mostra il ROS in funzione della frequenza"}));
    ASSERT_NE(findItem(menu, "Copia valore"), nullptr);
    findItem(menu, "Copia valore")->trigger();
    menu->close();
    EXPECT_EQ(QApplication::clipboard()->text(), "636.62E+01");

    menu = openMenu("Label12");
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(findItem(menu, "Copia tutti i risultati"), nullptr);
    findItem(menu, "Copia tutti i risultati")->trigger();
    menu->close();
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.endsWith("\nCalcolato per f = 1 MHz, RL = 10 Ω, Rs = 50 Ω\n"))
        << copied.toStdString();
    EXPECT_TRUE(copied.startsWith(
        "L 318.31E-02 µH\nC 636.62E+01 pF\nL1 397.89E-02 µH\nC1 795.77E+01 pF\n"));

    // A rejected input leaves the results, and the report keeps the details they came with.
    type("Text2", "abc");
    click("Command1");
    QApplication::clipboard()->clear();
    menu = openMenu("Label3");
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(findItem(menu, "Copia tutti i risultati"), nullptr);
    findItem(menu, "Copia tutti i risultati")->trigger();
    menu->close();
    EXPECT_EQ(QApplication::clipboard()->text(), copied);
    // The boxes still take no focus.
    EXPECT_EQ(QApplication::focusWidget(), focused);
}

TEST_F(InputTest, ResultMenuHasNothingToCopyBeforeAComputation)
{
    QApplication::clipboard()->setText("before");
    QMenu* menu = openMenu("Label3");
    ASSERT_NE(menu, nullptr);
    // Only the complex load's window, which needs no result, is offered.
    const QString complexLoad = QString::fromUtf8("Adatta un carico complesso…");
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) {
            EXPECT_EQ(action->isEnabled(), action->text() == complexLoad)
                << action->text().toStdString();
        }
    menu->close();
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
}

}  // namespace
}  // namespace tonvella
