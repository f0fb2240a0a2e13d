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

#include "tests/ui/designed_form.h"
#include "tests/ui/drawn_text.h"
#include "tests/ui/form_fixture.h"
#include "ui/form1.h"

namespace tonvella {
namespace {

// Built, and shown only where a test asks.
class LayoutTest : public FormDriver {
protected:
    // A control by its name; the test fails where the window has none of that name.
    template <typename T = QWidget>
    T* control(std::string_view name) const
    {
        T* widget = form.findChild<T*>(
            QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
};

TEST_F(LayoutTest, WindowIsFixedOrangeAndTitled)
{
    EXPECT_EQ(form.windowTitle(), designed::windowTitle);
    EXPECT_EQ(form.size(), QSize(568, 421));
    EXPECT_EQ(form.size(), QSize(designed::pixels(designed::clientWidth),
                                 designed::pixels(designed::clientHeight)));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(255, 128, 0));
    EXPECT_EQ(form.pos(), QPoint(76, 116));
    EXPECT_EQ(form.pos(), QPoint(designed::pixels(designed::windowLeft),
                                 designed::pixels(designed::windowTop)));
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
        press(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), expected);
    }
    press(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Command1");
}

// Every control of the design is there under its name, of its kind, at its place and size, with
// its exact caption (blanks included) in its font; and the window holds no other control. The
// fonts are the designed sizes times the one factor that a caption in the default font shows.
TEST_F(LayoutTest, EveryControlIsAsDesigned)
{
    const double factor = control("Label2")->font().pointSizeF() / designed::defaultPoints;
    QStringList names;
    for (const designed::Control& c : designed::controls) {
        names << c.name;
        QWidget* widget = control(c.name);
        if (widget == nullptr)
            continue;
        const QPoint place(designed::pixels(c.left), designed::pixels(c.top));
        EXPECT_EQ(widget->pos(), place) << c.name;
        if (c.kind != designed::Kind::Picture) {
            EXPECT_EQ(widget->size(), QSize(designed::pixels(c.width), designed::pixels(c.height)))
                << c.name;
        }
        EXPECT_EQ(widget->font().bold(), c.font != designed::Font::Default) << c.name;
        EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), designed::points(c.font) * factor) << c.name;
        const QString caption = QString::fromUtf8(c.caption);
        switch (c.kind) {
            case designed::Kind::Caption: {
                const auto* label = qobject_cast<QLabel*>(widget);
                ASSERT_NE(label, nullptr) << c.name;
                EXPECT_EQ(label->text(), caption) << c.name;
                EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask,
                          c.centred ? Qt::AlignHCenter : Qt::AlignLeft)
                    << c.name;
                break;
            }
            case designed::Kind::Button:
                ASSERT_NE(qobject_cast<QPushButton*>(widget), nullptr) << c.name;
                EXPECT_EQ(qobject_cast<QPushButton*>(widget)->text(), caption) << c.name;
                break;
            case designed::Kind::Entry:
                EXPECT_NE(qobject_cast<QLineEdit*>(widget), nullptr) << c.name;
                break;
            case designed::Kind::Result:
            case designed::Kind::Picture:
                EXPECT_NE(qobject_cast<QLabel*>(widget), nullptr) << c.name;
                break;
        }
    }
    // The windows it owns (the result boxes' menu, the plot) are not controls on the form.
    for (const QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(child->isWindow() || names.contains(child->objectName()))
            << "undesigned control " << child->objectName().toStdString();
}

// The ohm sign is a real Ω in a face that has it, not a W in a symbol-encoded face.
TEST_F(LayoutTest, OhmSignIsARealOmega)
{
    for (const char* name : {"Label17", "Label18"}) {
        QLabel* ohm = control<QLabel>(name);
        EXPECT_EQ(ohm->text(), "[\u03a9]");
        EXPECT_TRUE(QFontMetrics(ohm->font()).inFontUcs4(0x03a9)) << name;
    }
}

// Each caption is drawn whole inside its box: drawn taller, no line shows below the box, and no
// word reaches its right edge, where the box would cut it; a button's caption lies inside the face
// its bevel leaves. Label2 is meant to run past the window's right edge, on one line.
TEST_F(LayoutTest, EveryCaptionFitsItsBox)
{
    form.show();
    for (const designed::Control& c : designed::controls) {
        if (c.kind != designed::Kind::Caption && c.kind != designed::Kind::Button)
            continue;
        QWidget* widget = control(c.name);
        const CaptionFit fit = captionFit(widget);
        EXPECT_FALSE(fit.ink.isEmpty()) << c.name << " shows no text";
        EXPECT_TRUE(fit.fits) << c.name << ": ink at " << geometryText(fit.ink) << " in "
                              << geometryText(fit.room);
    }
    QLabel* label2 = control<QLabel>("Label2");
    EXPECT_GT(label2->geometry().right(), form.width()) << "Label2 runs past the edge";
    EXPECT_LT(captionInk(label2).height(), 2 * QFontMetrics(label2->font()).lineSpacing())
        << "Label2 stays on one line";
}

// No two controls overlap, except the two pictures of each slot, which are never shown together.
// The form's own design lets the instructions' box (Label15, 840 + 435 twips) reach 15 twips into
// the upper picture slot (1260): that pixel row is below its two lines of text, and the pictures
// lie on top of it, so their border is whole.
TEST_F(LayoutTest, NoControlsOverlap)
{
    using designed::Control;
    auto sameSlot = [](const Control& a, const Control& b) {
        return a.kind == designed::Kind::Picture && b.kind == designed::Kind::Picture &&
               a.top == b.top;
    };
    auto allowed = [](const Control& a, const Control& b) {
        return std::string_view(a.name) == "Label15" &&
               (std::string_view(b.name) == "Image1" || std::string_view(b.name) == "Image3");
    };
    for (const char* picture : {"Image1", "Image3"}) {
        const QObjectList& order = form.children();
        EXPECT_GT(order.indexOf(control(picture)), order.indexOf(control("Label15"))) << picture;
    }
    const auto& controls = designed::controls;
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            if (sameSlot(controls[i], controls[j]) || allowed(controls[i], controls[j]))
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
        EXPECT_EQ(entry->maxLength(), 4096) << name;
    }
    for (const char* name : {"Command1", "Command2", "Command3"}) {
        QPushButton* button = control<QPushButton>(name);
        EXPECT_FALSE(button->isDefault() || button->autoDefault()) << name;
        EXPECT_FALSE(button->text().contains('&')) << name;
    }
    for (const char* name : {"Label3", "Label4", "Label11", "Label12"}) {
        QLabel* result = control<QLabel>(name);
        EXPECT_EQ(result->palette().color(QPalette::Window), QColor(255, 255, 255)) << name;
        EXPECT_EQ(result->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight) << name;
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
