// What a screen reader and a hovering pointer learn of the window, through Qt's accessibility
// interface: the same tree that AT-SPI hands to a screen reader on the desktop.
#include <gtest/gtest.h>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "tests/ui/form_fixture.h"
#include "ui/form1.h"

namespace tonvella {
namespace {

// Switches on the platform's accessibility, as a screen reader's presence does on a desktop (Qt
// offers no public switch), and records the events the window raises.
class ReadingTest : public FormFixture {
protected:
    struct Event {
        QObject* object;
        QAccessible::Event type;
    };
    static inline std::vector<Event> events;

    static void record(QAccessibleEvent* event)
    {
        events.push_back({event->object(), event->type()});
    }

    void SetUp() override
    {
        FormFixture::SetUp();
        platformAccessibility()->setActive(true);
        QAccessible::installUpdateHandler(record);
        events.clear();
    }

    void TearDown() override
    {
        QAccessible::installUpdateHandler(nullptr);
        platformAccessibility()->setActive(false);
    }

    static QPlatformAccessibility* platformAccessibility()
    {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }

    static QString nameOf(QObject* object)
    {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    }

    static long nameChangesOf(QObject* object)
    {
        return std::ranges::count_if(events, [object](const Event& event) {
            return event.object == object && event.type == QAccessible::NameChanged;
        });
    }

    static bool nameChangeRaisedFor(QObject* object)
    {
        return std::ranges::any_of(events, [object](const Event& event) {
            return event.object == object && event.type == QAccessible::NameChanged;
        });
    }

    void calculate(const Texts3& texts)
    {
        typeAll(texts);
        events.clear();
        click("Command1");
    }
};

TEST_F(ReadingTest, WindowIsAFrameNamedByItsTitle)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Tonvella");
}

struct ResultReading {
    const char* box;
    QString empty;
    QString computed;
};

TEST_F(ReadingTest, ResultBoxesReadAsQuantityValueAndUnit)
{
    // Each exponent's minus a true one (U+2212), which speech says.
    const std::vector<ResultReading> readings{{"Label3", "L", "L 318.31E\u221202 µH"},
                                              {"Label4", "C", "C 636.62E+01 pF"},
                                              {"Label11", "L1", "L1 397.89E\u221202 µH"},
                                              {"Label12", "C1", "C1 795.77E+01 pF"}};
    for (const auto& [box, empty, computed] : readings)
        EXPECT_EQ(nameOf(control(box)), empty) << box;

    calculate({"1", "10", "50"});
    for (const auto& [box, empty, computed] : readings) {
        EXPECT_EQ(nameOf(control(box)), computed) << box;
        EXPECT_TRUE(nameChangeRaisedFor(control(box))) << box;
    }

    events.clear();
    click("Command2");
    for (const auto& [box, empty, computed] : readings) {
        EXPECT_EQ(nameOf(control(box)), empty) << box;
        EXPECT_TRUE(nameChangeRaisedFor(control(box))) << box;
    }
}

// Under an Italian desktop, 14.2 MHz, 50 and 200 Ω: the box shows the value as it is written,
// while a screen reader is given each exponent's sign as a minus it can say.
TEST_F(ReadingTest, ANegativeExponentIsSpokenAsMinus)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    calculate({"14.2", "50", "200"});
    QLocale::setDefault(previous);
    const std::vector<std::pair<const char*, QString>> shownAndSpoken{{"Label3", "970,65E-03"},
                                                                      {"Label4", "970,65E-01"},
                                                                      {"Label11", "129,42E-02"},
                                                                      {"Label12", "129,42E+00"}};
    const std::vector<QString> spoken{"L 970,65E\u221203 µH", "C 970,65E\u221201 pF",
                                      "L1 129,42E\u221202 µH", "C1 129,42E+00 pF"};
    for (std::size_t i = 0; i < spoken.size(); ++i) {
        const auto& [box, shown] = shownAndSpoken[i];
        EXPECT_EQ(control<QLabel>(box)->text(), shown) << box;
        EXPECT_EQ(nameOf(control(box)), spoken[i]) << box;
        EXPECT_FALSE(nameOf(control(box)).contains('-')) << box;
    }
}

TEST_F(ReadingTest, EntriesAndPicturesKeepTheirNames)
{
    EXPECT_EQ(nameOf(control("Text1")), "f [MHz]");
    EXPECT_EQ(nameOf(control("Text2")), "RL [Ω]");
    EXPECT_EQ(nameOf(control("Text3")), "Rs [Ω]");
    // Each schematic says which element lies across which side, as its picture shows it.
    EXPECT_EQ(nameOf(control("Image1")),
              "Schema passa-basso: C in parallelo al generatore, L in serie verso il carico");
    EXPECT_EQ(nameOf(control("Image2")),
              "Schema passa-alto: L1 in parallelo al generatore, C1 in serie verso il carico");
    EXPECT_EQ(nameOf(control("Image3")),
              "Schema passa-basso: L in serie dal generatore, C in parallelo al carico");
    EXPECT_EQ(nameOf(control("Image4")),
              "Schema passa-alto: C1 in serie dal generatore, L1 in parallelo al carico");
}

// A screen reader says the units as words, not as the brackets and letters the labels show.
TEST_F(ReadingTest, UnitsReadAsWords)
{
    const std::vector<std::pair<const char*, QString>> units{
        {"Label16", "megahertz"},  {"Label17", "ohm"},       {"Label18", "ohm"},
        {"Label19", "microhenry"}, {"Label20", "picofarad"}, {"Label21", "microhenry"},
        {"Label22", "picofarad"}};
    for (const auto& [label, spoken] : units)
        EXPECT_EQ(nameOf(control(label)), spoken) << label;
}

// Each entry's tooltip names its quantity and unit and says, as the field's error message does,
// which numbers it takes.
TEST_F(ReadingTest, EntriesHintTheirQuantityAndTheFormOfANumber)
{
    const std::vector<std::pair<const char*, QString>> quantities{
        {"Text1", "Frequenza f, in MHz."},
        {"Text2", "Resistenza del carico RL, in ohm (Ω)."},
        {"Text3", "Resistenza del generatore Rs, in ohm (Ω)."}};
    for (const auto& [entry, quantity] : quantities) {
        const QString hint = control(entry)->toolTip();
        EXPECT_TRUE(hint.startsWith(quantity + '\n')) << entry;
        EXPECT_TRUE(hint.contains("con il punto come separatore decimale")) << entry;
        EXPECT_TRUE(hint.contains("forma esponenziale")) << entry;
        EXPECT_TRUE(hint.contains("Ad es: 1.23 , 1E-5 , 5E3")) << entry;
    }
}

// A result box's right-click menu as a screen reader reads it, opened again and again on one box
// and on others: every item there each time, named and with its role, its parent the menu, and
// usable through its accessible action. The first two items' texts are the window's own; the
// last, which opens the plot, is read as the menu shows it.
TEST_F(ReadingTest, EveryMenuItemReadsAndWorksOnEveryOpening)
{
    calculate({"1", "10", "50"});
    struct Opening {
        const char* box;
        std::size_t pressed;  // the item pressed through the accessibility interface
    };
    const std::vector<Opening> openings{{"Label3", 1}, {"Label3", 0},  {"Label12", 1},
                                        {"Label4", 0}, {"Label11", 3}, {"Label3", 4}};
    for (const auto& [box, pressed] : openings) {
        SCOPED_TRACE(box);
        QApplication::clipboard()->setText("before");
        QMenu* menu = openMenu(box);
        ASSERT_NE(menu, nullptr);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(menu);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->role(), QAccessible::PopupMenu);
        ASSERT_EQ(reader->childCount(), 5);
        std::vector<QAccessibleInterface*> items;
        for (int i = 0; i < reader->childCount(); ++i) {
            QAccessibleInterface* item = reader->child(i);
            ASSERT_NE(item, nullptr) << i;
            EXPECT_TRUE(item->isValid()) << i;
            ASSERT_NE(item->parent(), nullptr) << i;
            EXPECT_EQ(item->parent()->object(), menu) << i;
            EXPECT_EQ(reader->indexOfChild(item), i);
            items.push_back(item);
        }
        EXPECT_EQ(items[0]->text(QAccessible::Name), "Copia valore");
        EXPECT_EQ(items[1]->text(QAccessible::Name), "Copia tutti i risultati");
        EXPECT_EQ(items[2]->role(), QAccessible::Separator);
        for (std::size_t i : {3U, 4U}) {
            EXPECT_EQ(items[i]->text(QAccessible::Name), menu->actions()
                                                             .at(static_cast<qsizetype>(i))
                                                             ->text()
                                                             .remove('&')
                                                             .section('\t', 0, 0));
            EXPECT_FALSE(items[i]->text(QAccessible::Name).isEmpty());
        }
        for (std::size_t i : {0U, 1U, 3U, 4U}) {
            EXPECT_EQ(items[i]->role(), QAccessible::MenuItem) << i;
            EXPECT_FALSE(items[i]->state().disabled) << i;
            ASSERT_NE(items[i]->actionInterface(), nullptr) << i;
            EXPECT_TRUE(items[i]->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()))
                << i;
        }
        items[pressed]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        if (menu->isVisible())
            QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_FALSE(menu->isVisible());
        if (pressed == 0) {
            EXPECT_EQ(QApplication::clipboard()->text(), control<QLabel>(box)->text());
        } else if (pressed == 1) {
            EXPECT_TRUE(QApplication::clipboard()->text().contains(
                "L 318.31E-02 µH\nC 636.62E+01 pF\nL1 397.89E-02 µH\nC1 795.77E+01 pF\n"))
                << QApplication::clipboard()->text().toStdString();
        }
    }
    // The last two items pressed opened the complex load's window and the plot.
    QWidget* complex = form.findChild<QWidget*>(QStringLiteral("ComplexLoad"));
    ASSERT_NE(complex, nullptr);
    EXPECT_TRUE(complex->isVisible());
    QWidget* plot = form.findChild<QWidget*>(QStringLiteral("ResponsePlot"));
    ASSERT_NE(plot, nullptr);
    EXPECT_TRUE(plot->isVisible());
}

TEST(ReadingMessages, TheMessageBoxIsAnAlert)
{
    QWidget parent;
    parent.show();
    QAccessible::Role role = QAccessible::NoRole;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        role = QAccessible::queryAccessibleInterface(box)->role();
        QTest::keyClick(box, Qt::Key_Return);
    });
    showMessage(&parent, "Hai dimenticato di scrivere la RL!!");
    EXPECT_EQ(role, QAccessible::AlertMessage);
}

// The plot's readout as a screen reader hears it: each move of the cursor, by the arrow keys or
// the mouse, changes the name of the focused chart once, to the readout's words, and is announced
// once; a screen reader told twice would say it twice.
TEST_F(ReadingTest, EachCursorMoveIsAnnouncedOnce)
{
    compute();
    QWidget* plot = openPlot();
    ASSERT_NE(plot, nullptr);
    auto* chart = plot->findChild<QWidget*>(QStringLiteral("ResponseChart"));
    auto* readout = plot->findChild<QLabel*>(QStringLiteral("ResponseReadout"));
    ASSERT_NE(chart, nullptr);
    ASSERT_NE(readout, nullptr);
    chart->setFocus();
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}) {
        const QString before = nameOf(chart);
        events.clear();
        QTest::keyClick(chart, key);
        SCOPED_TRACE(before.toStdString());
        EXPECT_NE(nameOf(chart), before);
        EXPECT_EQ(nameOf(chart), readout->text());
        EXPECT_EQ(nameChangesOf(chart), 1);
    }
    auto* area = static_cast<QAbstractScrollArea*>(chart)->viewport();
    for (const double across : {0.3, 0.4}) {
        const QString before = nameOf(chart);
        events.clear();
        const QPoint at(static_cast<int>(area->width() * across), area->height() / 2);
        QTest::mouseMove(plot->windowHandle(), area->mapTo(plot, at));
        SCOPED_TRACE(across);
        EXPECT_NE(nameOf(chart), before);
        EXPECT_EQ(nameOf(chart), readout->text());
        EXPECT_EQ(nameChangesOf(chart), 1);
    }
}

}  // namespace
}  // namespace tonvella
