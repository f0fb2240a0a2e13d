// Every border of the result boxes, entries and pictures as the window's pixels show it, at the
// scale the test runs under (ctest runs it at 1, 1.25, 1.5, 1.75, 2 and 2.5): each side a line
// darker than both the box and the orange, unbroken from corner to corner, with nothing lighter
// than the orange right outside it. Fractional scales round each widget's edges on their own, which
// is where a line goes missing or a sliver of a box shows beyond its border.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <string>
#include <vector>

#include "tests/ui/form_fixture.h"

namespace tonvella {
namespace {

int lightness(QRgb p)
{
    return (299 * qRed(p) + 587 * qGreen(p) + 114 * qBlue(p)) / 1000;
}

// What may lie just outside a border: the window's orange (lightness 151), or a shade of the
// line that an entry's smoothed frame spreads onto it; never anything lighter, such as a
// box's white.
bool isOutside(QRgb p)
{
    return lightness(p) <= 160 && qBlue(p) <= 8;
}

// Darker than the orange (lightness 151) and than the white of a box by a clear margin.
bool isLine(QRgb p)
{
    return lightness(p) < 125;
}

// Notes that the watched widget has been painted.
class PaintSeen : public QObject {
public:
    bool seen = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return QObject::eventFilter(watched, event);
    }
};

class BordersTest : public FormFixture {
protected:
    QImage shot;
    double ratio = 1;

    // What the window shows, in the device's pixels. The offscreen platform cuts a screen grab to
    // the window's size in logical pixels, so there the backing store's own image stands in for
    // the screen.
    QImage grabOnce()
    {
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            QBackingStore* store = form.backingStore();
            if (store == nullptr || store->paintDevice()->devType() != QInternal::Image)
                return {};
            return static_cast<QImage*>(store->paintDevice())
                ->convertToFormat(QImage::Format_RGB32);
        }
        return form.screen()
            ->grabWindow(form.winId(), 0, 0, form.width(), form.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // The window once it shows what the test typed and clicked: a repaint of the whole window is
    // asked for, which Qt merges with the repaints the test's typing and clicking asked for; once
    // it is painted, the window is grabbed until two grabs in a row agree (a display server shows
    // the frame a little after the program sends it).
    void grabWindow()
    {
        PaintSeen paint;
        form.installEventFilter(&paint);
        form.update();
        QImage previous;
        const bool settled = QTest::qWaitFor(
            [&] {
                if (!paint.seen)
                    return false;
                const QImage now = grabOnce();
                const bool same = !now.isNull() && now == previous;
                previous = now;
                return same;
            },
            10000);
        form.removeEventFilter(&paint);
        ASSERT_TRUE(paint.seen) << "the window was not painted within 10 s";
        ASSERT_TRUE(settled) << "the window's grabs did not settle within 10 s";
        shot = previous;
        ratio = form.devicePixelRatioF();
        // Run under a desktop's own scale (Xft.dpi), the scale it must have set.
        if (qEnvironmentVariableIsSet("TONVELLA_EXPECTED_SCALE")) {
            ASSERT_DOUBLE_EQ(ratio, qEnvironmentVariable("TONVELLA_EXPECTED_SCALE").toDouble());
        }
    }

    // The pixel column or row, searching outward-in from just outside a side, that is a line
    // along the whole side; -1 where there is none. `along` runs over the side's length.
    struct Side {
        bool vertical;  // a left or right side: a column of pixels
        int outside;    // the first pixel outside the widget's rounded edge
        int inward;     // +1 or -1: the direction into the widget
        int from, to;   // the side's extent, corners left out
    };

    QRgb at(const Side& s, int across, int along) const
    {
        return s.vertical ? shot.pixel(across, along) : shot.pixel(along, across);
    }

    bool wholeLine(const Side& s, int across) const
    {
        for (int along = s.from; along <= s.to; ++along)
            if (!isLine(at(s, across, along)))
                return false;
        return true;
    }

    // Checks the four sides of the named control: each has a line from corner to corner within
    // three pixels of its edge, and nothing lighter than the orange just outside that line.
    void checkBorders(const char* name)
    {
        QWidget* widget = control(name);
        ASSERT_NE(widget, nullptr) << name;
        const QRectF r(QPointF(widget->mapTo(&form, QPoint(0, 0))) * ratio,
                       QSizeF(widget->size()) * ratio);
        const int left = static_cast<int>(std::floor(r.left()));
        const int top = static_cast<int>(std::floor(r.top()));
        const int right = static_cast<int>(std::ceil(r.right())) - 1;
        const int bottom = static_cast<int>(std::ceil(r.bottom())) - 1;
        // Rounded corners (the entries') and a corner pixel of either rounding left out.
        const int corner = static_cast<int>(std::ceil(3 * ratio));
        const std::vector<std::pair<std::string, Side>> sides{
            {"top", {false, top - 1, +1, left + corner, right - corner}},
            {"bottom", {false, bottom + 1, -1, left + corner, right - corner}},
            {"left", {true, left - 1, +1, top + corner, bottom - corner}},
            {"right", {true, right + 1, -1, top + corner, bottom - corner}},
        };
        for (const auto& [sideName, s] : sides) {
            int line = -1;
            for (int step = 0; step <= 3 && line < 0; ++step)
                if (wholeLine(s, s.outside + step * s.inward))
                    line = s.outside + step * s.inward;
            EXPECT_GE(line, 0) << name << " has no whole " << sideName << " border at " << ratio;
            if (line < 0)
                continue;
            const int beyond = line - s.inward;
            for (int along = s.from; along <= s.to; ++along)
                if (!isOutside(at(s, beyond, along))) {
                    ADD_FAILURE() << name << ": " << std::hex << at(s, beyond, along) << std::dec
                                  << " beyond its " << sideName << " border at " << ratio
                                  << ", pixel " << along;
                    break;
                }
        }
    }

    void checkAll(const std::vector<const char*>& pictures)
    {
        grabWindow();
        for (const char* name :
             {"Text1", "Text2", "Text3", "Label3", "Label4", "Label11", "Label12"})
            checkBorders(name);
        for (const char* name : pictures)
            checkBorders(name);
    }
};

TEST_F(BordersTest, WholeWithTheGeneratorSidePictures)
{
    compute({"14", "10", "50"});
    checkAll({"Image1", "Image2"});
}

TEST_F(BordersTest, WholeWithTheLoadSidePictures)
{
    compute({"1", "200", "50"});
    checkAll({"Image3", "Image4"});
}

}  // namespace
}  // namespace tonvella
