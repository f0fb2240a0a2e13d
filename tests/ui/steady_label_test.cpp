#include "ui/steady_label.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

namespace tonvella {
namespace {

// A window as the plot's: a widget taking what room is left, and the label under it.
class SteadyLabelTest : public testing::Test {
protected:
    SteadyLabelTest()
    {
        auto* column = new QVBoxLayout(&window);
        column->addWidget(above, 1);
        column->addWidget(label);
        window.resize(300, 400);
        window.show();
    }

    // The room left above the label once the window has laid itself out for a text.
    int roomAbove(const char* words)
    {
        label->setText(QString::fromLatin1(words));
        QApplication::processEvents();
        window.layout()->activate();
        return above->height();
    }

    QWidget window;
    QWidget* above = new QWidget(&window);
    SteadyLabel* label = new SteadyLabel(&window);
};

const char* const oneLine = "14 MHz";
const char* const manyLines =
    "14,35 MHz: Passa-basso ROS 1,31; Passa-basso E12 ed E24 ROS 1,29; Passa-alto ROS 1,24; "
    "Passa-alto E12 ROS 1,38; Passa-alto E24 ROS 1,27";

// A longer text takes the lines it needs; a shorter one after it leaves the room as it was, so
// that the widget above keeps its size; at another width the label fits its text anew.
TEST_F(SteadyLabelTest, KeepsItsHeightAsItsTextShrinks)
{
    ASSERT_TRUE(label->wordWrap());
    const int short1 = roomAbove(oneLine);
    const int tall = roomAbove(manyLines);
    const int lineHeight = label->fontMetrics().lineSpacing();
    EXPECT_LE(tall, short1 - 2 * lineHeight) << "the long text takes three lines or more";
    EXPECT_EQ(roomAbove(oneLine), tall);
    EXPECT_EQ(roomAbove(manyLines), tall);

    window.resize(2000, 400);
    window.layout()->activate();
    const int wide = roomAbove(oneLine);
    EXPECT_GE(wide, short1 - 1) << "at its new width the label holds one line";
    EXPECT_EQ(roomAbove(manyLines), wide) << "the long text fits one line at 2000 pixels";
}

}  // namespace
}  // namespace tonvella
