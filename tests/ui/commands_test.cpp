// The window's commands, driven as a user drives them: typing into the entries and clicking the
// buttons. Messages go to a recorder instead of a modal box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "tests/case_name.h"
#include "tests/message_texts.h"
#include "tests/ui/form_fixture.h"
#include "ui/form1.h"

namespace tonvella {
namespace {

const Texts4 none{"", "", "", ""};
const Texts4 zeros{"0", "0", "0", "0"};
const Texts4& tenToFifty = exampleResults;
QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const QString noNetwork = fromUtf8(texts::noNetwork);
const QString frequencyForgotten = fromUtf8(texts::frequencyEmpty);

using CommandsTest = FormFixture;

// One user action and what the window shows after it.
struct Step {
    std::optional<Texts3> typed;  // typed into Text1..Text3 first, when set
    const char* button;
    Texts3 entries;
    Texts4 results;
    QString pictures;
    std::optional<QString> message;  // the one message the click shows, if any
};

struct Scenario {
    const char* name;
    std::vector<Step> steps;
    friend void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }
};

class ScenarioTest : public CommandsTest, public testing::WithParamInterface<Scenario> {};

TEST_P(ScenarioTest, WindowShowsWhatEachClickLeaves)
{
    int number = 0;
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE(testing::Message() << "step " << ++number << ", " << step.button);
        if (step.typed)
            typeAll(*step.typed);
        messages.clear();
        click(step.button);
        EXPECT_EQ(entries(), step.entries);
        EXPECT_EQ(results(), step.results);
        EXPECT_EQ(pictures(), step.pictures);
        if (step.message) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages.front(), *step.message);
        } else {
            EXPECT_TRUE(messages.empty());
        }
    }
}

const Texts3 noEntries{"", "", ""};
const Texts3& generatorSide = exampleEntries;
const Texts3 loadSide{"1", "50", "10"};
const Texts3 equal{"1", "50", "50.0"};

INSTANTIATE_TEST_SUITE_P(
    Commands, ScenarioTest,
    testing::Values(Scenario{"ClearRightAfterStart",
                             {{std::nullopt, "Command2", noEntries, none, "", {}}}},
                    Scenario{"ComputeThenClear",
                             {{generatorSide, "Command1", generatorSide, tenToFifty, "12", {}},
                              {std::nullopt, "Command2", noEntries, none, "12", {}}}},
                    Scenario{"GeneratorSideThenLoadSide",
                             {{generatorSide, "Command1", generatorSide, tenToFifty, "12", {}},
                              {loadSide, "Command1", loadSide, tenToFifty, "34", {}},
                              {generatorSide, "Command1", generatorSide, tenToFifty, "12", {}}}},
                    Scenario{"EqualResistancesRightAfterStart",
                             {{equal, "Command1", equal, zeros, "", noNetwork}}},
                    Scenario{"EqualResistancesKeepThePictures",
                             {{loadSide, "Command1", loadSide, tenToFifty, "34", {}},
                              {equal, "Command1", equal, zeros, "34", noNetwork}}},
                    Scenario{"EmptyFrequencyAfterAResult",
                             {{generatorSide, "Command1", generatorSide, tenToFifty, "12", {}},
                              {Texts3{"", "10", "50"}, "Command1", Texts3{"", "10", "50"},
                               tenToFifty, "12", frequencyForgotten}}},
                    Scenario{"RejectedRightAfterStart",
                             {{Texts3{"1", "abc", ""}, "Command1", Texts3{"1", "abc", ""}, none, "",
                               fromUtf8(texts::loadInvalid)}}}),
    caseName);

struct SeparatorCase {
    const char* name;
    QLocale locale;
    Texts4 results;
    friend void PrintTo(const SeparatorCase& c, std::ostream* os) { *os << c.name; }
};

class SeparatorTest : public CommandsTest, public testing::WithParamInterface<SeparatorCase> {};

// The results take the desktop's decimal separator, whatever its length: Italian's comma, the
// Arabic separator "٫" (two bytes in UTF-8) that Qt gives for Egypt, and the point.
TEST_P(SeparatorTest, ResultsUseTheDesktopsDecimalSeparator)
{
    QLocale::setDefault(GetParam().locale);
    compute();
    QLocale::setDefault(QLocale::system());
    EXPECT_EQ(results(), GetParam().results);
    EXPECT_TRUE(messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Locales, SeparatorTest,
    testing::Values(SeparatorCase{"Italian",
                                  QLocale(QLocale::Italian, QLocale::Italy),
                                  {"318,31E-02", "636,62E+01", "397,89E-02", "795,77E+01"}},
                    SeparatorCase{"ArabicEgypt",
                                  QLocale(QLocale::Arabic, QLocale::Egypt),
                                  {"318\u066b31E-02", "636\u066b62E+01", "397\u066b89E-02",
                                   "795\u066b77E+01"}},
                    SeparatorCase{"EnglishUnitedStates",
                                  QLocale(QLocale::English, QLocale::UnitedStates),
                                  {"318.31E-02", "636.62E+01", "397.89E-02", "795.77E+01"}}),
    caseName);

// A pasted text far longer than an entry takes: the entry keeps its first maxLength()
// characters, the check refuses them with one clear message, and the window goes on working.
TEST_F(CommandsTest, PastedPageOfTextIsRefusedAndTheWindowGoesOn)
{
    QString page;
    while (page.size() < 1000000)
        page += "Lorem ipsum dolor sit amet, 50 ohm; ";
    QApplication::clipboard()->setText(page);
    QLineEdit* frequency = control<QLineEdit>("Text1");
    ASSERT_LT(frequency->maxLength(), page.size() / 100);
    QTest::mouseClick(frequency, Qt::LeftButton);
    QTest::keyClick(frequency, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(frequency->text(), page.left(frequency->maxLength()));
    type("Text2", "10");
    type("Text3", "50");

    click("Command1");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front(), fromUtf8(texts::frequencyInvalid));
    EXPECT_EQ(results(), none);

    type("Text1", "1");
    click("Command1");
    EXPECT_EQ(results(), tenToFifty);
    EXPECT_EQ(pictures(), "12");
}

// "Azzera" keeps nothing of what the entries held: not even in their undo history, where a long
// paste would otherwise stay in memory and come back with Ctrl+Z.
TEST_F(CommandsTest, AzzeraLeavesNothingToUndo)
{
    QApplication::clipboard()->setText(QString(100000, '5'));
    for (const char* name : {"Text1", "Text2", "Text3"}) {
        QLineEdit* entry = control<QLineEdit>(name);
        QTest::mouseClick(entry, Qt::LeftButton);
        QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClicks(entry, "1");
        ASSERT_TRUE(entry->isUndoAvailable()) << name;
    }

    click("Command2");
    EXPECT_EQ(entries(), noEntries);
    for (const char* name : {"Text1", "Text2", "Text3"}) {
        QLineEdit* entry = control<QLineEdit>(name);
        EXPECT_FALSE(entry->isUndoAvailable()) << name;
        QTest::mouseClick(entry, Qt::LeftButton);
        QTest::keyClick(entry, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(entry->text(), "") << name;
    }
}

TEST_F(CommandsTest, EsciClosesTheWindow)
{
    click("Command3");
    EXPECT_FALSE(form.isVisible());
}

// The real box, once: closed from a timer, as it would be by the user's OK.
TEST(ShowMessage, IsAModalBoxTitledTonvellaWithOnlyOk)
{
    QWidget parent;
    parent.show();
    bool inspected = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        inspected = true;
        EXPECT_EQ(box->windowTitle(), "tonvella");
        EXPECT_EQ(box->text(), noNetwork);
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box->buttons().size(), 1);
        EXPECT_TRUE(box->isModal());
        QTest::keyClick(box, Qt::Key_Return);
    });
    showMessage(&parent, noNetwork);
    EXPECT_TRUE(inspected);
}

}  // namespace
}  // namespace tonvella
