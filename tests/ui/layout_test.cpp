#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <string_view>

#include "ui/form1.h"
#include "ui/form_table.h"

namespace tonvella {
namespace {

class LayoutTest : public testing::Test {
protected:
    Form1 form;

    template <typename T = QWidget>
    T* control(std::string_view name) const
    {
        T* widget = form.findChild<T*>(
            QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    void showActive()
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
};

TEST_F(LayoutTest, WindowIsFixedOrangeAndTitled)
{
    EXPECT_EQ(form.windowTitle(), "Tonvella");
    EXPECT_EQ(form.size(), QSize(568, 421));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(255, 128, 0));
    EXPECT_EQ(form.pos(), QPoint(76, 116));
}

TEST_F(LayoutTest, StartsEmptyWithPicturesHidden)
{
    showActive();
    for (const char* name : {"Text1", "Text2", "Text3"})
        EXPECT_TRUE(control<QLineEdit>(name)->text().isEmpty()) << name;
    for (const char* name : {"Label3", "Label4", "Label11", "Label12"})
        EXPECT_TRUE(control<QLabel>(name)->text().isEmpty()) << name;
    for (const char* name : {"Image1", "Image2", "Image3", "Image4"})
        EXPECT_FALSE(control(name)->isVisible()) << name;
    EXPECT_EQ(QApplication::focusWidget(), control("Command1"));
}

// Pressing Tab walks the form's order and comes round again; Shift+Tab walks it back.
TEST_F(LayoutTest, TabFollowsTheFocusOrder)
{
    showActive();
    const QStringList forward{"Text1",    "Text2",    "Text3", "Command2",
                              "Command3", "Command1", "Text1"};
    for (const QString& expected : forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), expected);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Command1");
}

// Each caption fits its box at the form's font: wrapped onto lines within the label's height,
// with no word wider than the label. Label2 is meant to run past the window's right edge.
TEST_F(LayoutTest, EveryCaptionFitsItsBox)
{
    for (const Control& c : controls) {
        if (c.kind != ControlKind::Caption && c.kind != ControlKind::Button)
            continue;
        QWidget* widget = control(c.name);
        const QString text = QString::fromUtf8(c.caption);
        const QFontMetrics metrics(widget->font());
        if (c.kind == ControlKind::Button) {
            EXPECT_LE(metrics.horizontalAdvance(text) + 8, widget->width()) << c.name;
            EXPECT_LE(metrics.height() + 4, widget->height()) << c.name;
            continue;
        }
        const QRect box = widget->contentsRect();
        const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 10000),
                                                  Qt::TextWordWrap | Qt::AlignLeft, text);
        EXPECT_LE(needed.width(), box.width()) << c.name;
        EXPECT_LE(needed.height(), box.height()) << c.name << " needs " << needed.height();
        if (std::string_view(c.name) == "Label2") {
            EXPECT_GT(widget->geometry().right(), form.width()) << "Label2 runs past the edge";
            const QRect oneLine = metrics.boundingRect(QRect(0, 0, 100000, 10000),
                                                       Qt::TextWordWrap | Qt::AlignLeft, text);
            EXPECT_EQ(needed.height(), oneLine.height()) << "Label2 stays on one line";
        }
    }
}

TEST_F(LayoutTest, CaptionsKeepTheirExactSpacing)
{
    EXPECT_EQ(control<QLabel>("Label2")->text(),
              "Dati : Rs; RL ; f   trovo L e C che permettono il massimo trasferimento di energia "
              "dal generatore al carico (adattamento)");
    EXPECT_EQ(control<QLabel>("Label15")->text(),
              "Scrivi i valori di Rs, RL, f e premi Calcola, lo schema della rete comparir\u00e0  "
              "qui sotto");
    EXPECT_EQ(control<QLabel>("Label9")->text(), "L ");
    // The ohm sign is a real Ω in a face that has it, not a W in a symbol-encoded face.
    for (const char* name : {"Label17", "Label18"}) {
        QLabel* ohm = control<QLabel>(name);
        EXPECT_EQ(ohm->text(), "[\u03a9]");
        EXPECT_TRUE(QFontMetrics(ohm->font()).inFontUcs4(0x03a9)) << name;
        EXPECT_TRUE(ohm->font().bold());
    }
}

// No two controls overlap, except the two pictures of each slot, which are never shown together.
// The form's own design lets the instructions' box (Label15, 840 + 435 twips) reach 15 twips into
// the upper picture slot (1260): that pixel row is below its two lines of text, and the pictures
// lie on top of it, so their border is whole.
TEST_F(LayoutTest, NoControlsOverlap)
{
    auto sameSlot = [](const Control& a, const Control& b) {
        return a.kind == ControlKind::Picture && b.kind == ControlKind::Picture && a.top == b.top;
    };
    auto designed = [](const Control& a, const Control& b) {
        return std::string_view(a.name) == "Label15" &&
               (std::string_view(b.name) == "Image1" || std::string_view(b.name) == "Image3");
    };
    for (const char* picture : {"Image1", "Image3"}) {
        const QObjectList& order = form.children();
        EXPECT_GT(order.indexOf(control(picture)), order.indexOf(control("Label15"))) << picture;
    }
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            if (sameSlot(controls[i], controls[j]) || designed(controls[i], controls[j]))
                continue;
            EXPECT_FALSE(control(controls[i].name)
                             ->geometry()
                             .intersects(control(controls[j].name)->geometry()))
                << controls[i].name << " overlaps " << controls[j].name;
        }
}

TEST_F(LayoutTest, EntriesButtonsAndResultsBehaveAsDesigned)
{
    for (const char* name : {"Text1", "Text2", "Text3"}) {
        QLineEdit* entry = control<QLineEdit>(name);
        EXPECT_EQ(entry->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight) << name;
        EXPECT_EQ(entry->maxLength(), entryMaxLength) << name;
        EXPECT_FALSE(entry->accessibleName().isEmpty()) << name;
    }
    for (const char* name : {"Command1", "Command2", "Command3"}) {
        QPushButton* button = control<QPushButton>(name);
        EXPECT_FALSE(button->isDefault() || button->autoDefault()) << name;
        EXPECT_FALSE(button->text().contains('&')) << name;
        EXPECT_TRUE(button->font().bold()) << name;
    }
    for (const char* name : {"Label3", "Label4", "Label11", "Label12"}) {
        QLabel* result = control<QLabel>(name);
        EXPECT_EQ(result->palette().color(QPalette::Window), QColor(255, 255, 255)) << name;
        EXPECT_EQ(result->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight) << name;
        EXPECT_FALSE(result->accessibleName().isEmpty()) << name;
    }
}

struct PictureCase {
    const char* name = nullptr;
    QSize pixels;
};

// Each embedded schematic is a greyscale JPEG of its natural size, with a drawing at twice the
// size, shown unscaled in a view that is the picture plus its border.
TEST_F(LayoutTest, PicturesAreGreyscaleJpegsAtTheirSize)
{
    for (const auto& [name, pixels] :
         {PictureCase{"Image1", {323, 157}}, PictureCase{"Image2", {318, 149}},
          PictureCase{"Image3", {310, 149}}, PictureCase{"Image4", {309, 151}}}) {
        const QString resource =
            QStringLiteral(":/%1.jpg").arg(QString::fromLatin1(name).toLower());
        for (int scale : {1, 2}) {
            QString file = resource;
            if (scale == 2)
                file.insert(file.lastIndexOf('.'), "@2x");
            QImageReader reader(file);
            EXPECT_EQ(reader.format(), "jpeg") << file.toStdString();
            const QImage image = reader.read();
            ASSERT_FALSE(image.isNull())
                << file.toStdString() << ": " << reader.errorString().toStdString();
            EXPECT_EQ(image.size(), pixels * scale) << file.toStdString();
            EXPECT_TRUE(image.isGrayscale()) << file.toStdString();
        }
        QLabel* view = control<QLabel>(name);
        form.show();
        view->show();
        ASSERT_FALSE(view->pixmap().isNull()) << name;
        EXPECT_EQ(view->pixmap().deviceIndependentSize().toSize(), pixels) << name;
        EXPECT_EQ(view->size(), pixels + QSize(4, 4)) << name;
        EXPECT_FALSE(view->hasScaledContents());
        EXPECT_FALSE(view->accessibleName().isEmpty()) << name;
    }
}

// Every size a desktop asks for is drawn; the two smallest classic sizes keep to 16 colours, with
// the sea's white glints and without the grey specks a smoothed-down drawing leaves.
// The window carries the small sizes of the icon; every size is drawn, the smallest two in the
// sixteen colours of the original art.
TEST_F(LayoutTest, IconHasEverySizeSmallOnesInSixteenColours)
{
    const QList<QSize> available = form.windowIcon().availableSizes();
    for (int size : {TONVELLA_WINDOW_ICON_SIZES})
        EXPECT_TRUE(available.contains(QSize(size, size))) << size;
    EXPECT_EQ(available.size(), std::size({TONVELLA_WINDOW_ICON_SIZES}));
    for (int size : {TONVELLA_ICON_SIZES}) {
        const QImage icon(QStringLiteral(TONVELLA_RESOURCES_DIR "/icon%1.png").arg(size));
        ASSERT_EQ(icon.size(), QSize(size, size));
        QSet<QRgb> colours;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                colours.insert(icon.pixel(x, y));
        EXPECT_TRUE(colours.contains(qRgb(255, 255, 255))) << size << ": white glints";
        if (size != 16 && size != 32)
            continue;
        EXPECT_LE(colours.size(), 16) << size;
        EXPECT_GE(colours.size(), 7) << "sky, sea, sun, shore, sand, palm and glints";
        for (const QRgb speck : {qRgb(128, 128, 128), qRgb(192, 192, 192), qRgb(0, 128, 128)})
            EXPECT_FALSE(colours.contains(speck))
                << size << ": grey or teal " << QColor(speck).name().toStdString();
    }
}

}  // namespace
}  // namespace tonvella
