// The window as it looks on desktops set up in other ways than the designer's: a dark theme, the
// keyboard's focus mark. Everything is measured from the pixels the window really draws.
#include <QApplication>
#include <QChartView>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRegion>
#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "tests/case_name.h"
#include "tests/ui/designed_form.h"
#include "tests/ui/form_fixture.h"
#include "tests/ui/themes.h"
#include "ui/colours.h"

namespace tonvella {
namespace {

// A pixel that differs from the background by this much is taken for part of the text.
constexpr double visiblyDifferent = 1.5;
constexpr double textContrast = 4.5;  // normal text, level AA
constexpr double markContrast = 3.0;  // a focus mark, level AA
// The least ink a caption or a result shows: the smallest, "f", has 18 pixels.
constexpr int minimumTextPixels = 10;

std::string hex(QRgb c)
{
    return QColor(c).name().toStdString();
}

// What a patch of the window shows: its background (the commonest colour), its ink (the pixel of
// greatest contrast with it) and how many pixels stand out from the background.
struct Patch {
    QRgb background = 0;
    QRgb ink = 0;
    double ratio = 1;
    int marked = 0;
};

Patch measure(const QImage& image, const QRegion& region)
{
    QHash<QRgb, int> counts;
    for (const QRect& r : region)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ++counts[image.pixel(x, y)];
    Patch patch;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            patch.background = it.key();
        }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = contrast(it.key(), patch.background);
        if (ratio > patch.ratio) {
            patch.ratio = ratio;
            patch.ink = it.key();
        }
        if (ratio >= visiblyDifferent)
            patch.marked += it.value();
    }
    return patch;
}

// The theme is in place before FormFixture builds the window.
class DesktopTest : protected ThemedPalette,
                    public FormFixture,
                    public testing::WithParamInterface<Theme> {
protected:
    DesktopTest() : ThemedPalette(GetParam().palette()) {}

    QWidget* widget(const designed::Control& c) const { return control(c.name); }

    // The part of a control that is really seen: inside the window and not under a control built
    // after it (the pictures lie over the bottom pixel row of Label15).
    QRegion seen(std::size_t index) const
    {
        QRegion region = QRegion(widget(designed::controls[index])->geometry()) & form.rect();
        for (std::size_t above = index + 1; above < designed::controls.size(); ++above) {
            const QWidget* w = widget(designed::controls[above]);
            if (w->isVisible())
                region -= w->geometry();
        }
        return region;
    }

    void showResults()
    {
        compute();
        ASSERT_EQ(pictures(), "12");
        ASSERT_TRUE(messages.empty());
    }

    QImage picture() { return form.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// The window's orange and the result and picture boxes' white.
const QRgb orange = qRgb(255, 128, 0);
const QRgb paper = qRgb(255, 255, 255);

// The one-pixel frame just inside a rectangle.
QRegion frameLine(const QRect& r)
{
    return QRegion(r) - r.adjusted(1, 1, -1, -1);
}

// Every caption and every result reads black on its orange or white at a contrast of at least
// 4.5:1, and the result and picture boxes keep their black border, whatever the desktop's colours.
TEST_P(DesktopTest, CaptionsAndResultsAreBlackOnTheirBoxes)
{
    showResults();
    const QImage image = picture();
    ASSERT_EQ(image.size(), form.size()) << "one image pixel a window pixel";
    for (std::size_t i = 0; i < designed::controls.size(); ++i) {
        const designed::Control& c = designed::controls[i];
        if (c.kind != designed::Kind::Caption && c.kind != designed::Kind::Result)
            continue;
        const QWidget* box = widget(c);
        QRegion region = seen(i);
        if (c.kind == designed::Kind::Result)
            region &= box->contentsRect().translated(box->pos());
        const Patch patch = measure(image, region);
        const QRgb expected = c.kind == designed::Kind::Caption ? orange : paper;
        EXPECT_EQ(hex(patch.background), hex(expected)) << c.name;
        EXPECT_GE(patch.marked, minimumTextPixels) << c.name << " shows no text";
        EXPECT_GE(patch.ratio, textContrast)
            << c.name << ": " << hex(patch.ink) << " on " << hex(patch.background);
    }
    for (const designed::Control& c : designed::controls) {
        const QWidget* box = widget(c);
        if ((c.kind != designed::Kind::Result && c.kind != designed::Kind::Picture) ||
            !box->isVisible())
            continue;
        double faintest = 21;
        for (const QRect& r : frameLine(box->geometry()))
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    faintest = std::min(faintest, contrast(image.pixel(x, y), paper));
        EXPECT_GE(faintest, textContrast) << c.name << "'s border fades into its white";
    }
}

// The mark the style draws round a button that has the keyboard's focus stands out from the
// window's orange at least 3:1, all the way round; the button's face and text keep the desktop's
// colours.
TEST_P(DesktopTest, FocusMarkStandsOutFromTheOrange)
{
    for (const char* name : {"Command1", "Command2", "Command3"}) {
        QWidget* button = control(name);
        EXPECT_EQ(button->palette().color(QPalette::Button),
                  QApplication::palette().color(QPalette::Button));
        EXPECT_EQ(button->palette().color(QPalette::ButtonText),
                  QApplication::palette().color(QPalette::ButtonText));

        // Only a focus that came from the keyboard is marked.
        tabTo(name);
        ASSERT_EQ(QApplication::focusWidget(), button);
        const QRect around = button->geometry().adjusted(-4, -4, 4, 4);
        const QImage focused = picture().copy(around);
        QTest::keyClick(button, Qt::Key_Tab);
        const QImage unfocused = picture().copy(around);

        const QRect inside = button->rect().translated(4, 4);
        const QRgb background = measure(focused, QRegion(focused.rect()) - inside).background;
        EXPECT_EQ(hex(background), hex(orange));
        int marked = 0;
        double strongest = 1;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x) {
                const QRgb pixel = focused.pixel(x, y);
                if (pixel == unfocused.pixel(x, y))
                    continue;
                strongest = std::max(strongest, contrast(pixel, background));
                if (contrast(pixel, background) >= markContrast)
                    ++marked;
            }
        const int halfWayRound = button->width() + button->height();
        EXPECT_GE(marked, halfWayRound)
            << name << ": the mark reaches only " << strongest << ":1 against the orange";
    }
}

// The focus mark is at least two pixels wide all the way round: its outer pixel stands out from
// the orange at 3:1 or more and its inner pixel from the button's face, whether the desktop's face
// is light or dark.
TEST_P(DesktopTest, FocusMarkIsTwoTonesWideAgainstOrangeAndFace)
{
    for (const char* name : {"Command1", "Command2", "Command3"}) {
        QWidget* button = control(name);
        // A focus that came from the keyboard, as the mark shows only that.
        tabTo(name);
        ASSERT_EQ(QApplication::focusWidget(), button);
        const QRect r = button->geometry();
        const QImage focused = picture();
        QTest::keyClick(button, Qt::Key_Tab);
        const QImage unfocused = picture();
        const QRgb face = measure(unfocused, QRegion(r.adjusted(3, 3, -3, -3))).background;

        // Each side, from its edge inward: depth 0 is the button's outermost pixel.
        struct Side {
            const char* name = nullptr;
            QPoint edge;  // the side's first pixel, corners left out
            QPoint along, inward;
            int length = 0;
        };
        constexpr int corner = 3;
        const std::array<Side, 4> sides{{
            {"top", r.topLeft() + QPoint(corner, 0), {1, 0}, {0, 1}, r.width() - 2 * corner},
            {"bottom", r.bottomLeft() + QPoint(corner, 0), {1, 0}, {0, -1}, r.width() - 2 * corner},
            {"left", r.topLeft() + QPoint(0, corner), {0, 1}, {1, 0}, r.height() - 2 * corner},
            {"right", r.topRight() + QPoint(0, corner), {0, 1}, {-1, 0}, r.height() - 2 * corner},
        }};
        for (const Side& side : sides) {
            double outer = 21;
            double inner = 21;
            int changed = 0;
            for (int i = 0; i < side.length; ++i) {
                const QPoint edge = side.edge + side.along * i;
                const QPoint in = edge + side.inward;
                outer = std::min(outer, contrast(focused.pixel(edge), orange));
                inner = std::min(inner, contrast(focused.pixel(in), face));
                if (focused.pixel(edge) != unfocused.pixel(edge))
                    ++changed;
            }
            EXPECT_GE(outer, markContrast)
                << name << " " << side.name << ": outer edge against the orange";
            EXPECT_GE(inner, markContrast)
                << name << " " << side.name << ": inner edge against the face " << hex(face);
            EXPECT_GE(2 * changed, side.length) << name << " " << side.name << ": no mark";
        }
    }
}

// The plot's background is light where the theme's window is and dark where it is, whatever the
// buttons' face: seen in the pixels of the plot's area, against the window's colour.
TEST_P(DesktopTest, PlotIsDarkWhereTheWindowIs)
{
    compute({"14.2", "50", "200"});
    ASSERT_NE(openPlot(PlotWay::Menu), nullptr);
    auto* view = form.findChild<QChartView*>(QStringLiteral("ResponseChart"));
    ASSERT_NE(view, nullptr);
    const QImage image = view->grab().toImage();
    const QRectF area = view->chart()->plotArea();
    const qreal scale = view->devicePixelRatioF();
    const QRgb background = image.pixel(static_cast<int>((area.left() + 3) * scale),
                                        static_cast<int>((area.bottom() - 3) * scale));
    const double window = luminance(QApplication::palette().color(QPalette::Window).rgb());
    // The themes here are plainly light or plainly dark.
    ASSERT_TRUE(window < 0.05 || window > 0.8) << window;
    if (window < 0.05) {
        EXPECT_LT(luminance(background), 0.05) << hex(background);
    } else {
        EXPECT_GT(luminance(background), 0.8) << hex(background);
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, DesktopTest,
                         testing::Values(Theme{"Light", lightPalette}, Theme{"Dark", darkPalette},
                                         Theme{"LightWithGreenButtons",
                                               lightWithGreenButtonsPalette}),
                         caseName);

struct DarkCase {
    const char* colour;
    bool dark;
};

// A colour is dark where white stands out from it more than black does: the greys meet between
// #757575 (white 4.61:1, black 4.56:1) and #767676 (white 4.54:1, black 4.62:1); pure blue is
// dark (white 8.6:1, black 2.4:1) and pure red light (white 4.0:1, black 5.3:1), though all
// three primaries have a lightness of a half; a lime green of lightness 0.38 is light (white
// 2.2:1, black 9.5:1).
TEST(IsDark, WhereWhiteStandsOutMoreThanBlack)
{
    for (const auto& [colour, dark] :
         {DarkCase{"#757575", true}, DarkCase{"#767676", false}, DarkCase{"#0000ff", true},
          DarkCase{"#ff0000", false}, DarkCase{"#00ff00", false}, DarkCase{"#353535", true},
          DarkCase{"#ff8000", false}, DarkCase{"#efefef", false}, DarkCase{"#000000", true},
          DarkCase{"#ffffff", false}, DarkCase{"#80c000", false}})
        EXPECT_EQ(isDark(QColor(QString::fromLatin1(colour))), dark) << colour;
}

}  // namespace
}  // namespace tonvella
