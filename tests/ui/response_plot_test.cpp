// The frequency-response window, opened from the main window as a user opens it and followed
// through its commands; what it draws measured from its pixels, in a light and a dark theme.
#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFontDatabase>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QListWidget>
#include <QLogValueAxis>
#include <QMenu>
#include <QRegularExpression>
#include <QStackedLayout>
#include <QValueAxis>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "tests/case_name.h"
#include "tests/circuit.h"
#include "tests/ui/form_fixture.h"
#include "tests/ui/themes.h"
#include "ui/band_strips.h"
#include "ui/frequency_axis.h"
#include "ui/swr_chart.h"

namespace tonvella {
namespace {

// The span the plot opens on where f lies in an amateur band from a to b MHz far narrower than the
// SWR <= 2 bands: ten times that band on the logarithmic axis, the band in its middle.
double tenfoldLower(double a, double b)
{
    return std::sqrt(a * b) / std::pow(b / a, 5);
}
double tenfoldUpper(double a, double b)
{
    return std::sqrt(a * b) * std::pow(b / a, 5);
}

class ResponsePlotTest : public FormFixture {
protected:
    // Ctrl+R from wherever the focus is in the main window.
    void pressShortcut() { press(Qt::Key_R, Qt::ControlModifier); }

    QWidget* plot() const { return plotWindow(); }
    QChartView* view() const
    {
        return form.findChild<QChartView*>(QStringLiteral("ResponseChart"));
    }

    QLineSeries* series(const char* name) const
    {
        for (QAbstractSeries* s : view()->chart()->series())
            if (s->objectName() == QLatin1String(name))
                return qobject_cast<QLineSeries*>(s);
        return nullptr;
    }

    const BandStrips* strips() const
    {
        for (QGraphicsItem* item : view()->chart()->childItems())
            if (const auto* s = dynamic_cast<const BandStrips*>(item))
                return s;
        return nullptr;
    }

    QLogValueAxis* frequencyAxis() const
    {
        return qobject_cast<QLogValueAxis*>(view()->chart()->axes(Qt::Horizontal).constFirst());
    }

    // The one line the window shows instead of a plot, or nothing while it shows the plot.
    QString emptyText() const
    {
        auto* pages = qobject_cast<QStackedLayout*>(plot()->layout());
        if (pages->currentWidget()->isAncestorOf(view()))
            return {};
        return qobject_cast<QLabel*>(pages->currentWidget())->text();
    }
};

TEST_F(ResponsePlotTest, OfferedOnlyWithADesign)
{
    pressShortcut();
    EXPECT_EQ(plot(), nullptr);
    compute({"14.2", "50", "50"});
    pressShortcut();
    EXPECT_EQ(plot(), nullptr);
    // A negative frequency is designed, but has no place on a logarithmic axis.
    compute({"-14.2", "50", "200"});
    pressShortcut();
    EXPECT_EQ(plot(), nullptr);
    compute({"14.2", "50", "200"});
    pressShortcut();
    ASSERT_NE(plot(), nullptr);
    EXPECT_TRUE(plot()->isVisible());
    EXPECT_EQ(plot()->windowTitle(),
              QString::fromUtf8("ROS in funzione della frequenza — Tonvella"));
    // The main window names the shortcut for a screen reader; its menus name it beside the item.
    EXPECT_TRUE(form.accessibleDescription().contains(QStringLiteral("Ctrl+R")))
        << form.accessibleDescription().toStdString();
    EXPECT_TRUE(form.accessibleDescription().contains(
        QStringLiteral("mostra il ROS in funzione della frequenza")));
    // The desktop's font, not the form's own face the main window takes.
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    EXPECT_EQ(view()->chart()->legend()->font(), desktop);
    EXPECT_EQ(frequencyAxis()->labelsFont(), desktop);
    EXPECT_EQ(frequencyAxis()->titleFont(), desktop);
}

// A result box's menu names the window and its shortcut, and opens it.
TEST_F(ResponsePlotTest, OpensFromAResultBoxsMenu)
{
    compute({"14.2", "50", "200"});
    QMenu* menu = openMenu("Label11");
    ASSERT_NE(menu, nullptr);
    QAction* item = menu->actions().constLast();
    EXPECT_EQ(item->text(), plotItem);
    EXPECT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    menu->close();
    ASSERT_NE(plot(), nullptr);
    EXPECT_TRUE(plot()->isVisible());
    EXPECT_GT(series("lowPass")->count(), 0);
}

// A screen reader meets the plot as it meets the main window: a frame of the application's own,
// beside the main window rather than inside it, named and described.
TEST_F(ResponsePlotTest, WindowIsAFrameOfTheApplication)
{
    compute({"14.2", "50", "200"});
    pressShortcut();
    ASSERT_NE(plot(), nullptr);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(plot());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("ROS in funzione della frequenza"));
    EXPECT_TRUE(window->text(QAccessible::Description).startsWith(QStringLiteral("ROS visto")))
        << window->text(QAccessible::Description).toStdString();
    QAccessibleInterface* application = window->parent();
    ASSERT_NE(application, nullptr);
    EXPECT_EQ(application->role(), QAccessible::Application);
    EXPECT_GE(application->indexOfChild(window), 0);
    QAccessibleInterface* main = QAccessible::queryAccessibleInterface(&form);
    EXPECT_EQ(main->role(), QAccessible::Window);
    EXPECT_EQ(main->indexOfChild(window), -1);
}

// Opened a second time it is the same window; each "Calcola" redraws it, a rejected one leaves it
// as it is, no network and "Azzera" empty it with a line saying why; it closes with the main
// window.
TEST_F(ResponsePlotTest, FollowsTheMainWindowsCommands)
{
    compute({"14.2", "50", "200"});
    pressShortcut();
    ASSERT_NE(plot(), nullptr);
    pressShortcut();
    EXPECT_EQ(form.findChildren<QChartView*>().size(), 1);
    EXPECT_TRUE(emptyText().isEmpty());
    EXPECT_NEAR(frequencyAxis()->min(), tenfoldLower(14, 14.35), 1e-9);
    EXPECT_NEAR(frequencyAxis()->max(), tenfoldUpper(14, 14.35), 1e-9);
    const qsizetype firstCount = series("lowPass")->count();
    EXPECT_GE(firstCount, 400);

    compute({"28", "200", "50"});
    EXPECT_NEAR(frequencyAxis()->min(), tenfoldLower(28, 29.7), 1e-9);
    EXPECT_NEAR(series("highPass")->at(0).x(), tenfoldLower(28, 29.7), 1e-9);

    messages.clear();
    type("Text1", "");
    click("Command1");
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_TRUE(emptyText().isEmpty());
    EXPECT_NEAR(frequencyAxis()->min(), tenfoldLower(28, 29.7), 1e-9);

    compute({"14.2", "50", "50"});
    EXPECT_TRUE(emptyText().contains(QStringLiteral("Rs uguale a RL")))
        << emptyText().toStdString();
    EXPECT_EQ(plot()->accessibleDescription(), emptyText());

    compute({"7.1", "50", "600"});
    EXPECT_TRUE(emptyText().isEmpty());
    EXPECT_NEAR(series("designFrequency")->at(0).x(), 7.1, 1e-12);

    compute({"-7.1", "50", "600"});
    EXPECT_TRUE(emptyText().contains(QStringLiteral("scala logaritmica")))
        << emptyText().toStdString();
    compute({"7.1", "50", "600"});
    EXPECT_TRUE(emptyText().isEmpty());

    click("Command2");
    EXPECT_TRUE(emptyText().contains(QStringLiteral("azzerati"))) << emptyText().toStdString();
    EXPECT_EQ(form.findChildren<QChartView*>().size(), 1);

    form.close();
    EXPECT_FALSE(plot()->isVisible());
}

// Closed, the plot is left as it was through every "Calcola", and shown again, whether from the
// shortcut or from a result box's menu, it shows the latest design.
TEST_F(ResponsePlotTest, ReopenedAfterCalculationsWhileClosedShowsTheLatestDesign)
{
    compute({"14.2", "50", "200"});
    pressShortcut();
    ASSERT_NE(plot(), nullptr);
    const QList<QPointF> first = series("lowPass")->points();
    plot()->close();
    ASSERT_FALSE(plot()->isVisible());

    compute({"28", "200", "50"});
    compute({"14.2", "50", "50"});
    EXPECT_NEAR(frequencyAxis()->min(), tenfoldLower(14, 14.35), 1e-9)
        << "the closed plot was redrawn";
    EXPECT_EQ(series("lowPass")->points(), first);
    EXPECT_TRUE(emptyText().isEmpty());
    compute({"7.1", "50", "600"});
    EXPECT_NEAR(series("designFrequency")->at(0).x(), 14.2, 1e-12);

    pressShortcut();
    EXPECT_TRUE(plot()->isVisible());
    EXPECT_TRUE(emptyText().isEmpty());
    EXPECT_NEAR(frequencyAxis()->min(), tenfoldLower(7, 7.2), 1e-9);
    EXPECT_NEAR(series("designFrequency")->at(0).x(), 7.1, 1e-12);
    EXPECT_NE(series("lowPass")->points(), first);
    EXPECT_TRUE(plot()->accessibleDescription().contains(QStringLiteral("7,1")) ||
                plot()->accessibleDescription().contains(QStringLiteral("7.1")))
        << plot()->accessibleDescription().toStdString();

    // Closed again: equal resistances, then a design; reopened from a menu, the design is shown.
    plot()->close();
    compute({"3.5", "50", "50"});
    compute({"3.6", "600", "50"});
    QMenu* menu = openMenu("Label4");
    ASSERT_NE(menu, nullptr);
    menu->actions().constLast()->trigger();
    menu->close();
    EXPECT_TRUE(plot()->isVisible());
    EXPECT_TRUE(emptyText().isEmpty());
    EXPECT_NEAR(series("designFrequency")->at(0).x(), 3.6, 1e-12);
    // Around 3,6 MHz, well below the 7,1 MHz design shown before.
    EXPECT_LT(frequencyAxis()->min(), 3.6);
    EXPECT_GT(frequencyAxis()->max(), 3.6);
    EXPECT_LT(frequencyAxis()->max(), 6.0);

    // While shown, it follows each "Calcola" at once.
    compute({"14.2", "50", "50"});
    EXPECT_TRUE(emptyText().contains(QStringLiteral("Rs uguale a RL")))
        << emptyText().toStdString();
}

// Each curve's points are the test's own circuit's SWR at their frequencies, up to the plot's top.
TEST_F(ResponsePlotTest, CurvesAreTheCircuitsResponse)
{
    compute({"14.2", "50", "200"});
    pressShortcut();
    ASSERT_NE(plot(), nullptr);
    // The parts as the result boxes and tooltips give them: 0,97065 µH and 97,065 pF, 1,2942 µH
    // and 129,42 pF; E12 and E24 pairs of the low-pass form 1 µH and 100 pF.
    struct Row {
        const char* name;
        Form form;
        double series;
        double shunt;
    };
    const double lowL = 50 * std::sqrt(3.0) / (2 * 3.141592654 * 14.2);
    const double lowC = 1e6 * std::sqrt(3.0) / (200 * 2 * 3.141592654 * 14.2);
    const double highC1 = 1e6 / (50 * std::sqrt(3.0) * 2 * 3.141592654 * 14.2);
    const double highL1 = 200 / std::sqrt(3.0) / (2 * 3.141592654 * 14.2);
    for (const Row& row :
         {Row{"lowPass", Form::LowPass, lowL, lowC}, Row{"lowPassE24", Form::LowPass, 1.0, 100},
          Row{"highPass", Form::HighPass, highC1, highL1}}) {
        SCOPED_TRACE(row.name);
        const QLineSeries* s = series(row.name);
        ASSERT_NE(s, nullptr);
        for (const QPointF& p : s->points()) {
            const double expected = circuit::swrAtMegahertz(
                {row.form == Form::LowPass, row.series, row.shunt, 200, 50}, p.x());
            if (expected <= 5) {
                EXPECT_NEAR(p.y(), expected, 1e-6 * expected) << p.x();
            } else {
                EXPECT_GT(p.y(), 5) << p.x();
            }
        }
    }
}

// Escape closes the plot and leaves the main window; opened again it is the same window, brought
// up to date with the design calculated meanwhile.
TEST_F(ResponsePlotTest, EscapeClosesItAndItReopens)
{
    compute({"14.2", "50", "200"});
    pressShortcut();
    QWidget* first = plot();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(first));
    QTest::keyClick(first->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(form.isVisible());

    compute({"7.1", "50", "600"});
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.windowHandle(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(plot(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_NEAR(series("designFrequency")->at(0).x(), 7.1, 1e-12);
    EXPECT_NEAR(frequencyAxis()->min(), tenfoldLower(7, 7.2), 1e-9);
    ASSERT_TRUE(QTest::qWaitForWindowActive(first));
    QTest::keyClick(first->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(first->isVisible());
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.windowHandle(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(first->isVisible());
}

// Opened on a screen smaller than it would be, it fits the screen the main window is on, frame
// and all; moved and reopened, it stays where the user put it.
TEST_F(ResponsePlotTest, FitsTheMainWindowsScreen)
{
    compute({"14.2", "50", "200"});
    pressShortcut();
    ASSERT_NE(plot(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plot()));
    const QRect available = form.screen()->availableGeometry();
    // Offscreen, the screen is 800 x 600 pixels, 400 x 300 at 200 %: below the plot's smallest
    // size there, which the table of screens in placement_test holds.
    if (available.width() < 800)
        GTEST_SKIP() << "a screen smaller than the plot's smallest size";
    EXPECT_TRUE(available.contains(plot()->frameGeometry()))
        << plot()->frameGeometry().width() << "x" << plot()->frameGeometry().height() << " in "
        << available.width() << "x" << available.height();
    // Offscreen, the screen is 800 x 600: the width shrinks, the height is as wanted.
    EXPECT_LT(plot()->width(), 800);
    EXPECT_EQ(plot()->height(), 540);
    plot()->move(available.topLeft() + QPoint(3, 5));
    plot()->close();
    pressShortcut();
    EXPECT_EQ(plot()->pos(), available.topLeft() + QPoint(3, 5));
}

// Where no cursor is on the plot, on opening and after a design whose span leaves the cursor's
// frequency out, the line under it tells the user, as the main window does, how to read values
// off it.
TEST_F(ResponsePlotTest, WithoutACursorTheReadoutSaysHowToReadThePlot)
{
    const QString hint = QStringLiteral(
        "Passa con il mouse sul grafico, o usa le frecce, per leggere il ROS a ogni "
        "frequenza; fai clic o premi Invio per un marcatore, usa la rotella o "
        "trascina per lo zoom");
    compute({"14.2", "50", "200"});
    pressShortcut();
    ASSERT_NE(plot(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(plot()));
    auto* readout = plot()->findChild<QLabel*>(QStringLiteral("ResponseReadout"));
    ASSERT_NE(readout, nullptr);
    EXPECT_EQ(readout->text(), hint);
    QTest::keyClick(view(), Qt::Key_Right);
    EXPECT_TRUE(readout->text().contains(QStringLiteral(" MHz: ")))
        << readout->text().toStdString();
    // 1.8 MHz's span lies far below the cursor near 14.2 MHz.
    compute({"1.8", "50", "200"});
    EXPECT_EQ(readout->text(), hint);
}

// The mouse over the plot reads each curve's SWR at the frequency under it, as the tests' own
// circuit gives it at the frequency the readout names; the arrow keys move the same cursor, and a
// screen reader hears the readout from the plot.
TEST_F(ResponsePlotTest, ReadoutGivesTheCircuitsSwrUnderTheCursor)
{
    compute({"14.2", "50", "200"});
    pressShortcut();
    ASSERT_NE(plot(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(plot()));
    auto* readout = plot()->findChild<QLabel*>(QStringLiteral("ResponseReadout"));
    ASSERT_NE(readout, nullptr);
    QChart* chart = view()->chart();
    const QRegularExpression at(QStringLiteral("^([0-9.]+) MHz: "));
    const double lowL = 50 * std::sqrt(3.0) / (2 * 3.141592654 * 14.2);
    const double lowC = 1e6 * std::sqrt(3.0) / (200 * 2 * 3.141592654 * 14.2);
    const double highC1 = 1e6 / (50 * std::sqrt(3.0) * 2 * 3.141592654 * 14.2);
    const double highL1 = 200 / std::sqrt(3.0) / (2 * 3.141592654 * 14.2);
    const auto check = [&](const QString& words) {
        const QRegularExpressionMatch f = at.match(words);
        ASSERT_TRUE(f.hasMatch()) << words.toStdString();
        const double mhz = f.captured(1).toDouble();
        struct Row {
            const char* name;
            bool lowPass;
            double series;
            double shunt;
        };
        for (const Row& row : {Row{"Passa-basso", true, lowL, lowC},
                               Row{"Passa-basso E12 ed E24: L 1.0 µH, C 100 pF", true, 1.0, 100},
                               Row{"Passa-alto", false, highC1, highL1},
                               Row{"Passa-alto E12: L1 1.2 µH, C1 150 pF", false, 150, 1.2}}) {
            SCOPED_TRACE(row.name);
            const QRegularExpression swr(QRegularExpression::escape(QString::fromUtf8(row.name)) +
                                         QStringLiteral(" ROS ([0-9.]+)(;|$)"));
            const QRegularExpressionMatch m = swr.match(words);
            ASSERT_TRUE(m.hasMatch()) << words.toStdString();
            const double expected =
                circuit::swrAtMegahertz({row.lowPass, row.series, row.shunt, 200, 50}, mhz);
            // Half a unit of the last digit written: two decimals below 10, three significant
            // digits from 10 up.
            const double half =
                expected < 10 ? 0.005 : 0.5 * std::pow(10.0, std::floor(std::log10(expected)) - 2);
            EXPECT_NEAR(m.captured(1).toDouble(), expected, half + 1e-9 * expected)
                << mhz << " MHz: " << words.toStdString();
        }
    };
    // Across the span 20 m opens on, some 12,5 to 16 MHz.
    for (const double mhz : {12.6, 13.5, 14.2, 15.0, 15.9}) {
        const QPointF scene = chart->mapToPosition(QPointF(mhz, 3), series("lowPass"));
        QTest::mouseMove(plot()->windowHandle(),
                         view()->viewport()->mapTo(plot(), view()->mapFromScene(scene)));
        SCOPED_TRACE(mhz);
        check(readout->text());
        const double read = at.match(readout->text()).captured(1).toDouble();
        EXPECT_NEAR(read, mhz, mhz * 0.01);
    }
    // The keyboard: the cursor moves right and left from where it is, and is heard.
    view()->setFocus();
    const double before = at.match(readout->text()).captured(1).toDouble();
    QTest::keyClick(view(), Qt::Key_Right);
    QTest::keyClick(view(), Qt::Key_Right);
    const double after = at.match(readout->text()).captured(1).toDouble();
    EXPECT_GT(after, before);
    check(readout->text());
    QTest::keyClick(view(), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_LT(at.match(readout->text()).captured(1).toDouble(), after);
    check(readout->text());
    EXPECT_EQ(view()->accessibleName(), readout->text());
}

// The desktop's theme changed while the plot is open: its background and strips follow at once,
// and back again.
TEST_F(ResponsePlotTest, FollowsAThemeChangeWhileOpen)
{
    compute({"14.2", "50", "200"});
    pressShortcut();
    ASSERT_NE(plot(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plot()));
    const auto background = [&] {
        const QImage image = view()->grab().toImage();
        const QRectF area = view()->chart()->plotArea();
        const qreal scale = view()->devicePixelRatioF();
        return image.pixel(static_cast<int>((area.left() + 3) * scale),
                           static_cast<int>((area.bottom() - 3) * scale));
    };
    EXPECT_GT(luminance(background()), 0.8);
    {
        const ThemedPalette dark(darkPalette());
        EXPECT_LT(luminance(background()), 0.05);
        EXPECT_GT(luminance(view()->chart()->legend()->labelColor().rgb()), 0.8);
    }
    EXPECT_GT(luminance(background()), 0.8);
}

int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
           std::abs(qBlue(a) - qBlue(b));
}

class PlotPixelsTest : public ResponsePlotTest, public testing::WithParamInterface<Theme> {
protected:
    ThemedPalette theme{GetParam().palette()};
};

// At points of each exact curve where the SWR is between 1,2 and 4,8, and along the SWR 2 line,
// the pixels there show the line's colour, at least 3:1 against the plot's background. At 10 MHz,
// in no amateur band, the plot spans both forms' SWR <= 2 bands with a margin, about 5,3 to 19 MHz.
TEST_P(PlotPixelsTest, CurvesAndTheSwr2LineAreDrawnWhereTheyBelong)
{
    compute({"10", "50", "200"});
    pressShortcut();
    ASSERT_NE(plot(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plot()));
    QChart* chart = view()->chart();
    const QImage image = view()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Drawn at the screen's full resolution: two image pixels a window pixel at 200 %.
    const qreal scale = view()->devicePixelRatioF();
    ASSERT_EQ(image.width(), qRound(view()->width() * scale));
    const QRectF area = chart->plotArea();
    const QRgb background = image.pixel(static_cast<int>(area.left() * scale) + 3,
                                        static_cast<int>(area.bottom() * scale) - 3);

    // Within three pixels of a plot point, the pixel nearest the line's colour.
    const auto nearest = [&](const QPointF& value, QAbstractSeries* s, QRgb colour) {
        const QPointF at = view()->mapFromScene(chart->mapToPosition(value, s)) * scale;
        QRgb best = background;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const QRgb c =
                    image.pixel(static_cast<int>(at.x()) + dx, static_cast<int>(at.y()) + dy);
                if (distance(c, colour) < distance(best, colour))
                    best = c;
            }
        return best;
    };

    for (const char* name : {"lowPass", "highPass", "swrLimit"}) {
        SCOPED_TRACE(name);
        QLineSeries* s = series(name);
        ASSERT_NE(s, nullptr);
        const QRgb colour = s->pen().color().rgb();
        EXPECT_GE(contrast(colour, background), 3.0);
        QList<QPointF> samples;
        if (s == series("swrLimit")) {
            for (double f : {5.5, 7.0, 10.0, 14.0, 18.0})
                samples << QPointF(f, 2);
        } else {
            for (const QPointF& p : s->points())
                if (p.y() > 1.2 && p.y() < 4.8)
                    samples << p;
        }
        ASSERT_GE(samples.size(), 5);
        const qsizetype step = samples.size() / 5;
        for (qsizetype i = 0; i < samples.size(); i += step) {
            const QRgb seen = nearest(samples[i], s, colour);
            EXPECT_LE(distance(seen, colour), 60)
                << samples[i].x() << " MHz, SWR " << samples[i].y();
            EXPECT_GE(contrast(seen, background), 3.0) << samples[i].x() << " MHz";
        }
    }
    // Where the plot is empty, nothing of a curve's colour: the top left corner, SWR 4,9 at 5,5 MHz
    // is far from every curve there (the circuit's low-pass form 2,7, high-pass 13,9).
    const QRgb corner =
        nearest(QPointF(5.5, 4.9), series("lowPass"), series("highPass")->pen().color().rgb());
    EXPECT_GT(distance(corner, series("highPass")->pen().color().rgb()), 100);
}

// Every strip the span reaches is at least 4 px wide and stands at least 1.5:1 against the
// background; no band's name crosses another or the mark at f; a curve at a perfect match lies
// clear above the axis line. Sampled just above the axis line, where no curve reaches.
TEST_P(PlotPixelsTest, StripsAndTheirNamesStandOut)
{
    compute({"10", "50", "200"});
    pressShortcut();
    ASSERT_NE(plot(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plot()));
    QChart* chart = view()->chart();
    const QImage image = view()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = view()->devicePixelRatioF();
    const QRectF area = chart->plotArea();
    const int low = static_cast<int>((area.bottom() - 3) * scale);
    // Between 40 m and 30 m, clear of every strip, midway between the frequency axis's lines
    // around 8,5 MHz.
    const auto* swrChart = dynamic_cast<SwrChart*>(chart);
    ASSERT_NE(swrChart, nullptr);
    ASSERT_TRUE(swrChart->frequencyScale().scale());
    const FrequencyScale& scaleLines = *swrChart->frequencyScale().scale();
    std::vector<double> lines = scaleLines.minorLines;
    for (const ScaleLabel& l : scaleLines.labels)
        lines.push_back(l.megahertz);
    std::ranges::sort(lines);
    const auto above = std::ranges::upper_bound(lines, 8.5);
    ASSERT_TRUE(above != lines.begin() && above != lines.end());
    const double between = std::sqrt(*above * *std::prev(above));
    const double clear = chart->mapToPosition(QPointF(between, 1), series("lowPass")).x();
    const QRgb background = image.pixel(static_cast<int>(clear * scale), low);
    const BandStrips* bands = strips();
    ASSERT_NE(bands, nullptr);
    // 60 m (5,3515 to 5,3665 MHz) to 17 m (18,068 to 18,168 MHz), as the span about 5,3 to 19 MHz
    // reaches.
    for (std::size_t i = 4; i <= 8; ++i) {
        SCOPED_TRACE(i);
        const std::optional<std::pair<double, double>> extent = bands->stripExtent(i);
        ASSERT_TRUE(extent);
        EXPECT_GE(extent->second - extent->first, 4.0);
        const QRgb strip =
            image.pixel(static_cast<int>((extent->first + extent->second) / 2 * scale), low);
        EXPECT_GE(contrast(strip, background), 1.5) << std::hex << strip << " on " << background;
    }
    EXPECT_FALSE(bands->stripExtent(3)) << "80 m lies below the span";
    EXPECT_FALSE(bands->stripExtent(9)) << "15 m lies above the span";

    // At 10 MHz the mark stands beside 30 m (10,1 to 10,15 MHz).
    const double mark = chart->mapToPosition(QPointF(10, 3), series("designFrequency")).x();
    const std::vector<const QGraphicsSimpleTextItem*> names = bands->shownNames();
    // 60 m's name does not fit between its strip and the plot's left edge.
    EXPECT_EQ(names.size(), 4U);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const QRectF a = names[i]->sceneBoundingRect();
        SCOPED_TRACE(names[i]->text().toStdString());
        EXPECT_TRUE(area.contains(a));
        EXPECT_FALSE(a.left() <= mark && mark <= a.right()) << "crosses the mark at f";
        for (std::size_t j = i + 1; j < names.size(); ++j)
            EXPECT_FALSE(a.intersects(names[j]->sceneBoundingRect()))
                << "crosses " << names[j]->text().toStdString();
    }

    const double perfect = chart->mapToPosition(QPointF(10, 1), series("lowPass")).y();
    EXPECT_LE(perfect, area.bottom() - 4);
}

INSTANTIATE_TEST_SUITE_P(Themes, PlotPixelsTest,
                         testing::Values(Theme{"Light", lightPalette}, Theme{"Dark", darkPalette}),
                         caseName);

// What a user reads on the plot under Italian settings, typed here: the axes' titles, the names
// of the strips of the amateur bands the span reaches (40 m to 17 m for about 5,3 to 19 MHz at
// 10 MHz), and the legend, whose pairs read as the tooltips write them, the coil
// first.
TEST_F(ResponsePlotTest, ItsTextsAreThoseAUserReads)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    compute({"14.2", "50", "200"});
    pressShortcut();
    ASSERT_NE(plot(), nullptr);
    QChart* chart = view()->chart();
    ASSERT_EQ(chart->axes(Qt::Horizontal).size(), 1);
    ASSERT_EQ(chart->axes(Qt::Vertical).size(), 1);
    EXPECT_EQ(chart->axes(Qt::Horizontal).constFirst()->titleText(),
              QStringLiteral("Frequenza [MHz]"));
    EXPECT_EQ(chart->axes(Qt::Vertical).constFirst()->titleText(), QStringLiteral("ROS"));
    // The frequencies under the plot at 1-2-5 steps, in the unit the span lies in, with the
    // locale's separator and no grouping.
    const auto* swrChart = dynamic_cast<SwrChart*>(chart);
    ASSERT_NE(swrChart, nullptr);
    // 20 m ten times over, some 12,5 to 16 MHz: too narrow for two 1-2-5 steps, even steps of 0,5.
    EXPECT_EQ(swrChart->frequencyScale().labels(),
              (QStringList{"13,0", "13,5", "14,0", "14,5", "15,0", "15,5", "16,0"}));
    EXPECT_EQ(swrChart->frequencyScale().title(), QStringLiteral("Frequenza [MHz]"));
    // In no band, the SWR <= 2 bands with their margin: about 53 to 189 kHz.
    compute({"0.1", "50", "200"});
    EXPECT_EQ(swrChart->frequencyScale().labels(),
              (QStringList{"60", "80", "100", "120", "140", "160", "180"}));
    EXPECT_EQ(swrChart->frequencyScale().title(), QStringLiteral("Frequenza [kHz]"));
    // About 0,79 to 2,8 GHz.
    compute({"1500", "50", "200"});
    EXPECT_EQ(swrChart->frequencyScale().labels(), (QStringList{"1", "2"}));
    EXPECT_EQ(swrChart->frequencyScale().title(), QStringLiteral("Frequenza [GHz]"));
    // About 399 to 463 MHz, beside a legend whose pairs' capacitors are below a picofarad
    // ("C 0,82 pF"): steps of 10.
    compute({"430", "50", "5000"});
    EXPECT_EQ(swrChart->frequencyScale().labels(),
              (QStringList{"400", "410", "420", "430", "440", "450", "460"}));
    // Far below a hertz the labels follow the design, in their own unit: about 198 to 708 nHz.
    compute({"3.74e-13", "50", "200"});
    EXPECT_EQ(swrChart->frequencyScale().labels(), (QStringList{"200", "500"}));
    EXPECT_EQ(swrChart->frequencyScale().title(), QStringLiteral("Frequenza [nHz]"));
    EXPECT_TRUE(emptyText().isEmpty()) << emptyText().toStdString();
    const auto shownStrips = [&] {
        QStringList strips;
        for (QGraphicsItem* item : chart->childItems())
            if (auto* label = dynamic_cast<QGraphicsSimpleTextItem*>(item);
                label && label->isVisible())
                strips << label->text();
        return strips;
    };
    compute({"10", "50", "200"});
    // 60 m, at the plot's left edge, has no room for its name.
    EXPECT_EQ(shownStrips(), (QStringList{"40 m", "30 m", "20 m", "17 m"}));
    compute({"14.2", "50", "200"});
    EXPECT_EQ(shownStrips(), (QStringList{"20 m"}));

    QStringList legend;
    for (QLegendMarker* marker : chart->legend()->markers())
        if (marker->isVisible())
            legend << marker->label();
    // The low-pass form's E12 and E24 pairs are the same, 1 µH and 100 pF: one curve for both.
    EXPECT_EQ(legend, (QStringList{QString::fromUtf8("Passa-basso"),
                                   QString::fromUtf8("Passa-basso E12 ed E24: L 1,0 µH, C 100 pF"),
                                   QString::fromUtf8("Passa-alto"),
                                   QString::fromUtf8("Passa-alto E12: L1 1,2 µH, C1 150 pF"),
                                   QString::fromUtf8("Passa-alto E24: L1 1,3 µH, C1 130 pF"),
                                   QString::fromUtf8("ROS 2"), QString::fromUtf8("f = 14,2 MHz")}));
    EXPECT_EQ(series("lowPassE24")->count(), 0);
    EXPECT_GT(series("lowPassE12")->count(), 0);
    // The same pairs and band, digit for digit, as the high-pass tooltip and the spoken words.
    const QString tip = form.findChild<QWidget*>("Label11")->toolTip();
    EXPECT_TRUE(tip.contains(QString::fromUtf8("Coppia E12 migliore: L1 = 1,2 µH, C1 = 150 pF;")));
    EXPECT_TRUE(tip.contains(QString::fromUtf8("Banda con ROS ≤ 2: da 11,7 a 19,5 MHz\n")));
    // The band, 11,7 to 19,5 MHz, holds the whole plot, 12,5 to 16 MHz.
    EXPECT_TRUE(view()->accessibleDescription().contains(
        QString::fromUtf8("Passa-alto: ROS minimo 1,00 a 14,2 MHz; ROS ≤ 2 su tutto il grafico.")))
        << view()->accessibleDescription().toStdString();
    QLocale::setDefault(previous);
}

// The words for a screen reader: each curve's lowest SWR and its band with SWR <= 2, the band's
// edges where the test's own circuit crosses 2: at 10 MHz, in no amateur band, the plot holds
// both forms' bands.
TEST_F(ResponsePlotTest, DescriptionSaysWhatThePlotShows)
{
    compute({"10", "50", "200"});
    pressShortcut();
    ASSERT_NE(plot(), nullptr);
    const QString words = view()->accessibleDescription();
    const QRegularExpression lowPass(
        QString::fromUtf8("Passa-basso: ROS minimo ([0-9.]+) a ([0-9.]+) MHz; ROS ≤ 2 da ([0-9.]+) "
                          "a ([0-9.]+) MHz\\."));
    const QRegularExpressionMatch m = lowPass.match(words);
    ASSERT_TRUE(m.hasMatch()) << words.toStdString();
    EXPECT_EQ(m.captured(1), QStringLiteral("1.00"));
    EXPECT_EQ(m.captured(2), QStringLiteral("10.0"));
    const double lowL = 50 * std::sqrt(3.0) / (2 * 3.141592654 * 10);
    const double lowC = 1e6 * std::sqrt(3.0) / (200 * 2 * 3.141592654 * 10);
    const auto swr = [&](double f) {
        return circuit::swrAtMegahertz({true, lowL, lowC, 200, 50}, f);
    };
    // Three significant digits, as the tooltip states the band: the stated edge lies within half
    // a unit of the last.
    const double lower = m.captured(3).toDouble();
    const double upper = m.captured(4).toDouble();
    EXPECT_GT(swr(lower - 0.05), 2);
    EXPECT_LT(swr(lower + 0.05), 2);
    EXPECT_LT(swr(upper - 0.05), 2);
    EXPECT_GT(swr(upper + 0.05), 2);
    EXPECT_TRUE(form.findChild<QWidget*>("Label3")->toolTip().contains(
        QString::fromUtf8("Banda con ROS ≤ 2: da %1 a %2 MHz\n")
            .arg(m.captured(3), m.captured(4))));
    for (const char* named : {"60 m", "40 m", "20 m", "17 m"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(named)))
            << named << " in " << words.toStdString();
    // The pairs named as the tooltips name them, in the result boxes' order; the low-pass form's
    // two pairs at 14,2 MHz, being the same, once.
    compute({"14.2", "50", "200"});
    const QString named = view()->accessibleDescription();
    for (const char* name : {"Passa-alto:", "Passa-basso E12 ed E24: L 1.0 µH, C 100 pF:",
                             "Passa-alto E24: L1 1.3 µH, C1 130 pF:", "20 m"})
        EXPECT_TRUE(named.contains(QString::fromUtf8(name)))
            << name << " in " << named.toStdString();
    EXPECT_FALSE(named.contains(QStringLiteral("Passa-basso E24"))) << named.toStdString();
}

// Right-click on the plot: "Copia immagine" puts the plot as drawn on the clipboard.
TEST_F(ResponsePlotTest, RightClickCopiesThePlotAsAnImage)
{
    compute({"14.2", "50", "200"});
    pressShortcut();
    ASSERT_NE(plot(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plot()));
    QApplication::clipboard()->clear();
    QTest::mouseClick(plot()->windowHandle(), Qt::RightButton, {},
                      view()->mapTo(plot(), view()->rect().center()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_GE(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions().constFirst()->text(), QStringLiteral("Copia immagine"));
    EXPECT_EQ(menu->actions().at(1)->text(), QStringLiteral("Copia i marcatori"));
    menu->actions().constFirst()->trigger();
    menu->close();
    // The plot as drawn on top; under it, only where the window lists the legend there, the list.
    const QImage copied = QApplication::clipboard()->image();
    const QImage drawn = view()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto* list = plot()->findChild<QWidget*>(QStringLiteral("ResponseLegend"));
    ASSERT_NE(list, nullptr);
    if (list->isVisible())
        EXPECT_GT(copied.height(), drawn.height());
    else
        EXPECT_EQ(copied.size(), drawn.size());
    EXPECT_EQ(copied.width(), drawn.width());
    EXPECT_EQ(copied.copy(QRect(QPoint(0, 0), drawn.size())).convertToFormat(QImage::Format_RGB32),
              drawn);
}

// The curves of 14.2/50/200 as the tests' own circuit builds them, named as the readout names
// them with a point for the separator: the exact designs (L = RL·Q/ω, C = Q/(Rs·ω); C1 =
// 1/(RL·Q·ω), L1 = Rs/(Q·ω), Q = √3) and the pairs the tooltips give.
struct NamedSection {
    const char* name;
    circuit::Section section;
};

std::vector<NamedSection> twentyMetreCurves()
{
    const double w = 2 * 3.141592654 * 14.2;
    const double q = std::sqrt(3.0);
    return {{"Passa-basso", {true, 50 * q / w, 1e6 * q / (200 * w), 200, 50}},
            {"Passa-basso E12 ed E24: L 1.0 µH, C 100 pF", {true, 1.0, 100, 200, 50}},
            {"Passa-alto", {false, 1e6 / (50 * q * w), 200 / (q * w), 200, 50}},
            {"Passa-alto E12: L1 1.2 µH, C1 150 pF", {false, 150, 1.2, 200, 50}},
            {"Passa-alto E24: L1 1.3 µH, C1 130 pF", {false, 130, 1.3, 200, 50}}};
}

// Each curve's SWR in a readout's or a marker's words against the circuit at the frequency the
// words name, to half a unit of the last digit written; the frequency named.
double checkWords(const QString& words, const std::vector<NamedSection>& curves)
{
    const QRegularExpression at(QStringLiteral("([0-9.]+) MHz: "));
    const QRegularExpressionMatch f = at.match(words);
    EXPECT_TRUE(f.hasMatch()) << words.toStdString();
    const double mhz = f.captured(1).toDouble();
    for (const NamedSection& c : curves) {
        SCOPED_TRACE(c.name);
        const QRegularExpression swr(QRegularExpression::escape(QString::fromUtf8(c.name)) +
                                     QStringLiteral(" ROS ([0-9.]+)(;|$)"));
        const QRegularExpressionMatch m = swr.match(words);
        EXPECT_TRUE(m.hasMatch()) << words.toStdString();
        const double expected = circuit::swrAtMegahertz(c.section, mhz);
        const double half =
            expected < 10 ? 0.005 : 0.5 * std::pow(10.0, std::floor(std::log10(expected)) - 2);
        EXPECT_NEAR(m.captured(1).toDouble(), expected, half + 1e-9 * expected)
            << mhz << " MHz: " << words.toStdString();
    }
    return mhz;
}

class PlotZoomTest : public ResponsePlotTest {
protected:
    void open(const char* f, const char* rl, const char* rs)
    {
        compute({QString::fromLatin1(f), QString::fromLatin1(rl), QString::fromLatin1(rs)});
        pressShortcut();
        ASSERT_NE(plot(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(plot()));
        // The chart laid out as drawn, its legend beside the plot area.
        QApplication::processEvents();
    }

    // The point of the plot window over a frequency, halfway up the SWR axis.
    QPoint over(double megahertz) const
    {
        QChart* chart = view()->chart();
        const QPointF scene = chart->mapToPosition(QPointF(megahertz, 1.5), series("lowPass"));
        return view()->viewport()->mapTo(plot(), view()->mapFromScene(scene));
    }

    void wheel(double megahertz, int notches)
    {
        const QPoint inViewport = view()->viewport()->mapFrom(plot(), over(megahertz));
        QWheelEvent event(inViewport, view()->viewport()->mapToGlobal(inViewport), QPoint(),
                          QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(view()->viewport(), &event);
    }

    void drag(double from, double to)
    {
        QTest::mousePress(plot()->windowHandle(), Qt::LeftButton, {}, over(from));
        QTest::mouseMove(plot()->windowHandle(), over(std::sqrt(from * to)));
        QTest::mouseMove(plot()->windowHandle(), over(to));
        QTest::mouseRelease(plot()->windowHandle(), Qt::LeftButton, {}, over(to));
    }

    QAction* menuItem(const QString& name)
    {
        QTest::mouseClick(plot()->windowHandle(), Qt::RightButton, {},
                          view()->mapTo(plot(), view()->rect().center()));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu == nullptr ? nullptr : findItem(menu, name);
    }

    void choose(const QString& name)
    {
        QAction* item = menuItem(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        item->trigger();
        QApplication::activePopupWidget()->close();
    }

    QListWidget* markers() const
    {
        return plot()->findChild<QListWidget*>(QStringLiteral("ResponseMarkers"));
    }

    double axisWidth() const { return std::log(frequencyAxis()->max() / frequencyAxis()->min()); }

    // Every drawn curve spans the axis from edge to edge, no step wider than a two-hundredth of
    // it, each point the circuit's SWR there.
    void expectDenseCurves()
    {
        const double lower = frequencyAxis()->min();
        const double upper = frequencyAxis()->max();
        const std::vector<NamedSection> curves = twentyMetreCurves();
        const std::pair<const char*, std::size_t> shown[] = {{"lowPass", 0}, {"highPass", 2}};
        for (const auto& [name, index] : shown) {
            SCOPED_TRACE(name);
            const QList<QPointF> points = series(name)->points();
            ASSERT_GE(points.size(), 400);
            EXPECT_NEAR(points.constFirst().x(), lower, 1e-9 * lower);
            EXPECT_NEAR(points.constLast().x(), upper, 1e-9 * upper);
            for (qsizetype i = 1; i < points.size(); ++i)
                EXPECT_LE(std::log(points[i].x() / points[i - 1].x()),
                          std::log(upper / lower) / 200 * (1 + 1e-9));
            for (qsizetype i = 0; i < points.size(); i += points.size() / 7) {
                const double expected =
                    circuit::swrAtMegahertz(curves[index].section, points[i].x());
                EXPECT_NEAR(points[i].y(), expected, 1e-6 * expected) << points[i].x();
            }
        }
    }

    // The numbers under the plot lie within its span: none left from a span shown before.
    void expectLabelsWithin()
    {
        const auto* chart = dynamic_cast<SwrChart*>(view()->chart());
        ASSERT_NE(chart, nullptr);
        ASSERT_TRUE(chart->frequencyScale().scale());
        const std::vector<ScaleLabel>& labels = chart->frequencyScale().scale()->labels;
        ASSERT_GE(labels.size(), 2U);
        for (const ScaleLabel& l : labels) {
            EXPECT_GE(l.megahertz, frequencyAxis()->min() * (1 - 1e-12));
            EXPECT_LE(l.megahertz, frequencyAxis()->max() * (1 + 1e-12));
        }
    }
};

// The wheel narrows the axis about the frequency under the mouse, which stays where it was, with
// the curves computed anew over the new span; it widens it back the other way; bounded both ways.
TEST_F(PlotZoomTest, WheelZoomsAboutTheMouse)
{
    open("14.2", "50", "200");
    const double lower = tenfoldLower(14, 14.35);
    const double upper = tenfoldUpper(14, 14.35);
    const double about = 14.6;
    wheel(about, 1);
    // One notch: four fifths of the width on the log axis, the frequency at the same share of it.
    const double width = std::log(upper / lower);
    EXPECT_NEAR(axisWidth(), 0.8 * width, 1e-3 * width);
    const double share = std::log(about / lower) / width;
    EXPECT_NEAR(std::log(about / frequencyAxis()->min()) / axisWidth(), share, 0.01);
    expectDenseCurves();
    expectLabelsWithin();
    wheel(about, 3);
    EXPECT_NEAR(axisWidth(), std::pow(0.8, 4) * width, 1e-3 * width);
    expectDenseCurves();
    wheel(about, -4);
    EXPECT_NEAR(axisWidth(), width, 1e-3 * width);

    // In as far as it goes: a span some tens of hertz wide, still labelled within itself, the
    // curves still dense.
    for (int i = 0; i < 120; ++i)
        wheel(14.2, 1);
    const double narrowest = axisWidth();
    EXPECT_GT(narrowest, 5e-8);
    EXPECT_LT(narrowest, 1e-5);
    EXPECT_TRUE(emptyText().isEmpty()) << emptyText().toStdString();
    expectLabelsWithin();
    expectDenseCurves();
    wheel(14.2, 1);
    EXPECT_NEAR(axisWidth(), narrowest, 1e-3 * narrowest);

    // Out as far as it goes: wider than the SWR <= 2 bands (10,3 to 19,5 MHz), but no more than
    // four times those bands with their margin, half their width again on either side.
    for (int i = 0; i < 120; ++i)
        wheel(14.2, -1);
    const double widest = axisWidth();
    EXPECT_LT(frequencyAxis()->min(), 10.3);
    EXPECT_GT(frequencyAxis()->max(), 19.5);
    EXPECT_LE(widest, 4 * 2 * std::log(19.54 / 10.32));
    wheel(14.2, -1);
    EXPECT_NEAR(axisWidth(), widest, 1e-9 * widest);
    expectLabelsWithin();
}

// A drag across the plot zooms to the span it selects, and sets no marker; a double click, Home
// and the menu's item each return to the opening span.
TEST_F(PlotZoomTest, DragZoomsToTheSpanAndEachResetReturns)
{
    open("14.2", "50", "200");
    const double lower = tenfoldLower(14, 14.35);
    const double upper = tenfoldUpper(14, 14.35);
    const auto expectOpening = [&] {
        EXPECT_NEAR(frequencyAxis()->min(), lower, 1e-9 * lower);
        EXPECT_NEAR(frequencyAxis()->max(), upper, 1e-9 * upper);
    };
    const auto expectDragged = [&] {
        // To the pixel the drag began and ended at.
        EXPECT_NEAR(frequencyAxis()->min(), 13.5, 0.02);
        EXPECT_NEAR(frequencyAxis()->max(), 14.8, 0.02);
    };
    drag(13.5, 14.8);
    expectDragged();
    expectDenseCurves();
    expectLabelsWithin();
    EXPECT_EQ(markers()->count(), 0);
    QTest::mouseDClick(plot()->windowHandle(), Qt::LeftButton, {}, over(14.2));
    expectOpening();
    EXPECT_EQ(markers()->count(), 0) << "the double click set a marker";

    // Right to left as well.
    drag(14.8, 13.5);
    expectDragged();
    view()->setFocus();
    QTest::keyClick(view(), Qt::Key_Home);
    expectOpening();

    drag(13.5, 14.8);
    expectDragged();
    choose(QStringLiteral("Ripristina la vista iniziale"));
    expectOpening();
    expectDenseCurves();
}

// The SWR axis reaches up to the top chosen from the menu, 5 at first; the curves are held at no
// lower a ceiling, and an entry wholly above the top says so with the chosen top.
TEST_F(PlotZoomTest, TheSwrTopIsChosenFromTheMenu)
{
    open("10", "50", "200");
    auto* swrAxis = qobject_cast<QValueAxis*>(view()->chart()->axes(Qt::Vertical).constFirst());
    ASSERT_NE(swrAxis, nullptr);
    EXPECT_EQ(swrAxis->max(), 5);
    QStringList tops;
    for (const char* top : {"2", "3", "5", "10"}) {
        QAction* item = menuItem(QStringLiteral("ROS fino a %1").arg(QLatin1String(top)));
        ASSERT_NE(item, nullptr) << top;
        EXPECT_TRUE(item->isCheckable());
        if (item->isChecked())
            tops << QLatin1String(top);
        QApplication::activePopupWidget()->close();
    }
    EXPECT_EQ(tops, QStringList{QStringLiteral("5")});

    // At 10 MHz the high-pass form's SWR at the plot's left edge is some 16,8: drawn as it is
    // under a top of 10, above the top of 5 as well.
    const double w = 2 * 3.141592654 * 10;
    const double q = std::sqrt(3.0);
    const circuit::Section highPass{false, 1e6 / (50 * q * w), 200 / (q * w), 200, 50};
    choose(QStringLiteral("ROS fino a 10"));
    EXPECT_EQ(swrAxis->max(), 10);
    EXPECT_TRUE(menuItem(QStringLiteral("ROS fino a 10"))->isChecked());
    QApplication::activePopupWidget()->close();
    const QPointF left = series("highPass")->at(0);
    EXPECT_NEAR(left.y(), circuit::swrAtMegahertz(highPass, left.x()), 1e-6 * left.y());
    EXPECT_GT(left.y(), 10);
    EXPECT_EQ(series("designFrequency")->at(1).y(), 10);
    // Halfway to the top, SWR 5,5, lies above the middle of the plot area.
    QChart* chart = view()->chart();
    EXPECT_LT(chart->mapToPosition(QPointF(10, 5.5), series("lowPass")).y(),
              chart->plotArea().center().y());

    choose(QStringLiteral("ROS fino a 2"));
    EXPECT_EQ(swrAxis->max(), 2);
    EXPECT_EQ(series("designFrequency")->at(1).y(), 2);
    // The zoom is kept: the span is the design's still.
    EXPECT_LT(frequencyAxis()->min(), 7.27);
    choose(QStringLiteral("ROS fino a 3"));
    EXPECT_EQ(swrAxis->max(), 3);
}

// An entry whose whole curve lies above the top says so with the chosen top. At 10/50/200 zoomed
// to about 17 to 18,9 MHz, the circuit's low-pass form goes from 9,9 to 16,8, the high-pass one
// from 2,57 to 2,81.
TEST_F(PlotZoomTest, AnEntryFollowsTheChosenTop)
{
    open("10", "50", "200");
    wheel(18.6, 12);
    ASSERT_GT(frequencyAxis()->min(), 16.5);
    const QString offAtFive = QStringLiteral(" (sopra ROS 5, fuori dal grafico)");
    const QString offAtTwo = QStringLiteral(" (sopra ROS 2, fuori dal grafico)");
    EXPECT_TRUE(series("lowPass")->name().endsWith(offAtFive))
        << series("lowPass")->name().toStdString();
    EXPECT_EQ(series("highPass")->name(), QStringLiteral("Passa-alto"));
    choose(QStringLiteral("ROS fino a 2"));
    EXPECT_TRUE(series("lowPass")->name().endsWith(offAtTwo))
        << series("lowPass")->name().toStdString();
    EXPECT_EQ(series("highPass")->name(), QStringLiteral("Passa-alto") + offAtTwo);
    EXPECT_TRUE(view()->accessibleDescription().contains(
        QStringLiteral("Passa-alto: ROS sempre sopra 2, fuori dal grafico.")))
        << view()->accessibleDescription().toStdString();
}

// A click sets a marker at the frequency under the mouse, Enter one at the cursor; each is drawn
// and listed under the plot with its values, which are the circuit's at the frequency it names;
// they stay through a zoom; "Copia i marcatori" copies the list, Delete and the menu clear it.
TEST_F(PlotZoomTest, MarkersHoldTheCircuitsValues)
{
    open("14.2", "50", "200");
    ASSERT_NE(markers(), nullptr);
    EXPECT_FALSE(markers()->isVisible());
    EXPECT_EQ(markers()->accessibleName(), QStringLiteral("Marcatori"));
    const std::vector<NamedSection> curves = twentyMetreCurves();
    QTest::mouseClick(plot()->windowHandle(), Qt::LeftButton, {}, over(14.35));
    ASSERT_EQ(markers()->count(), 1);
    EXPECT_TRUE(markers()->isVisible());
    const QString first = markers()->item(0)->text();
    EXPECT_TRUE(first.startsWith(QStringLiteral("M1 "))) << first.toStdString();
    EXPECT_NEAR(checkWords(first, curves), 14.35, 0.02);

    // The keyboard: three steps right of the cursor, then Enter.
    view()->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(view(), Qt::Key_Right);
    auto* readout = plot()->findChild<QLabel*>(QStringLiteral("ResponseReadout"));
    QTest::keyClick(view(), Qt::Key_Return);
    ASSERT_EQ(markers()->count(), 2);
    const QString second = markers()->item(1)->text();
    EXPECT_EQ(second, QStringLiteral("M2 ") + readout->text());
    checkWords(second, curves);
    // A screen reader reads each line of the list.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(markers());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Marcatori"));
    ASSERT_EQ(list->childCount(), 2);
    EXPECT_EQ(list->child(1)->text(QAccessible::Name), second);

    // Through a zoom the markers stay, with the same values.
    wheel(14.2, 2);
    ASSERT_EQ(markers()->count(), 2);
    EXPECT_EQ(markers()->item(0)->text(), first);

    QApplication::clipboard()->clear();
    choose(QStringLiteral("Copia i marcatori"));
    EXPECT_EQ(QApplication::clipboard()->text(), first + QLatin1Char('\n') + second);

    view()->setFocus();
    QTest::keyClick(view(), Qt::Key_Delete);
    EXPECT_EQ(markers()->count(), 0);
    EXPECT_FALSE(markers()->isVisible());
    QAction* copy = menuItem(QStringLiteral("Copia i marcatori"));
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isEnabled());
    QApplication::activePopupWidget()->close();

    QTest::mouseClick(plot()->windowHandle(), Qt::LeftButton, {}, over(14.1));
    ASSERT_EQ(markers()->count(), 1);
    choose(QStringLiteral("Cancella i marcatori"));
    EXPECT_EQ(markers()->count(), 0);
}

// A new "Calcola" keeps the markers that lie within the new design's reach, each with the new
// design's values; a design far away drops them.
TEST_F(PlotZoomTest, ANewDesignRecomputesTheMarkers)
{
    open("14.2", "50", "200");
    QTest::mouseClick(plot()->windowHandle(), Qt::LeftButton, {}, over(14.35));
    ASSERT_EQ(markers()->count(), 1);
    compute({"14.2", "50", "300"});
    ASSERT_EQ(markers()->count(), 1);
    // Q = √5 now, and the pairs the tooltips give for it.
    const double w = 2 * 3.141592654 * 14.2;
    const double q = std::sqrt(5.0);
    const std::vector<NamedSection> exact{
        {"Passa-basso", {true, 50 * q / w, 1e6 * q / (300 * w), 300, 50}},
        {"Passa-alto", {false, 1e6 / (50 * q * w), 300 / (q * w), 300, 50}}};
    EXPECT_NEAR(checkWords(markers()->item(0)->text(), exact), 14.35, 0.02);
    compute({"145", "50", "52"});
    EXPECT_EQ(markers()->count(), 0);
}

// At the window's smallest size every legend entry reads whole: none is cut short.
TEST_F(PlotZoomTest, TheLegendReadsWholeAtTheSmallestSize)
{
    open("14.2", "50", "200");
    plot()->resize(plot()->minimumSize());
    EXPECT_EQ(plot()->size(), QSize(760, 400));
    QApplication::processEvents();
    QLegend* legend = view()->chart()->legend();
    // The texts the legend draws, as its items hold them.
    QStringList drawn;
    std::vector<QGraphicsItem*> items{legend};
    while (!items.empty()) {
        QGraphicsItem* item = items.back();
        items.pop_back();
        if (const auto* t = dynamic_cast<QGraphicsTextItem*>(item); t && t->isVisible())
            drawn << t->toPlainText();
        for (QGraphicsItem* child : item->childItems())
            items.push_back(child);
    }
    int seen = 0;
    for (QLegendMarker* marker : legend->markers()) {
        if (!marker->isVisible())
            continue;
        ++seen;
        // Whole, never cut short with "...".
        EXPECT_TRUE(drawn.contains(marker->label()))
            << marker->label().toStdString() << " drawn as " << drawn.join(" | ").toStdString();
    }
    EXPECT_EQ(seen, 7);
    // The plot keeps room to read beside it.
    EXPECT_GE(view()->chart()->plotArea().width(), 300);
    // Every text drawn is one whole entry.
    for (const QString& t : drawn)
        EXPECT_FALSE(t.contains(QChar(0x2026))) << t.toStdString();
}

}  // namespace
}  // namespace tonvella
