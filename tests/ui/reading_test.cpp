// What a screen reader and a hovering pointer learn of the window, through Qt's accessibility
// interface: the same tree that AT-SPI hands to a screen reader on the desktop.
#include <gtest/gtest.h>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QAccessible>
#include <QLineEdit>
#include <QMessageBox>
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
    const std::vector<ResultReading> readings{{"Label3", "L", "L 318.31E-02 µH"},
                                              {"Label4", "C", "C 636.62E+01 pF"},
                                              {"Label11", "L1", "L1 397.89E-02 µH"},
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

}  // namespace
}  // namespace tonvella
