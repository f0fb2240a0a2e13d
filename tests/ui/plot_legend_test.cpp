// The SWR plot's legend, read whole wherever the window stands: beside the plot where the window
// is wide enough, under it where it is not, each entry's words unabridged and inside the plot's
// view, at the window's smallest size and at the size it opens at, for the main window's design and
// the complex load's four solutions.
#include <gtest/gtest.h>
#include <QAbstractSeries>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "tests/ui/form_fixture.h"

namespace tonvella {
namespace {

class PlotLegendTest : public FormFixture {
protected:
    static QChartView* view(QWidget* plot)
    {
        return plot->findChild<QChartView*>(QStringLiteral("ResponseChart"));
    }

    // Every legend entry shown reads whole: beside the plot, its text as the entry names it, not
    // elided, lying wholly inside the chart's view; or, where the chart has no room for it, in the
    // list under the plot, on a line of its own width, the list tall enough for all its lines.
    // And the window lies within the available area of its screen.
    static void expectLegendWhole(QWidget* plot, const char* where)
    {
        SCOPED_TRACE(where);
        QChartView* chartView = view(plot);
        ASSERT_NE(chartView, nullptr);
        // Let the chart lay itself out for the size it now has. A readout that grew for its
        // words raises the page's smallest height, which the scroll area takes up in an event
        // after.
        for (int settle = 0; settle < 3; ++settle)
            QApplication::processEvents();
        chartView->chart()->layout()->activate();
        QLegend* legend = chartView->chart()->legend();
        const auto* list = plot->findChild<QWidget*>(QStringLiteral("ResponseLegend"));
        ASSERT_NE(list, nullptr);
        // One place or the other, never both nor neither.
        ASSERT_NE(legend->isVisible(), list->isVisible());
        const QRectF room = chartView->mapToScene(chartView->viewport()->rect()).boundingRect();
        const QList<QGraphicsItem*> items = chartView->scene()->items();
        const std::vector<const QLabel*> listed = listedNames(list);
        int entries = 0;
        // The entries are the named series drawn: the curves, the SWR 2 line and the f mark.
        for (const QAbstractSeries* drawn : chartView->chart()->series()) {
            const auto* series = qobject_cast<const QLineSeries*>(drawn);
            if (series == nullptr || series->count() == 0 || series->name().isEmpty())
                continue;
            ++entries;
            const QString label = series->name();
            ASSERT_FALSE(label.isEmpty());
            if (list->isVisible()) {
                // Listed whole on one line: its label as wide as its words, inside the list.
                const auto at = std::ranges::find_if(
                    listed, [&](const QLabel* l) { return l->text() == label; });
                ASSERT_NE(at, listed.end()) << label.toStdString();
                const QLabel* name = *at;
                EXPECT_GE(name->width(), name->fontMetrics().horizontalAdvance(label))
                    << label.toStdString();
                EXPECT_EQ(name->height(), name->sizeHint().height()) << label.toStdString();
                EXPECT_TRUE(list->rect().contains(name->geometry()))
                    << label.toStdString() << " at " << name->geometry().x() << "+"
                    << name->geometry().width() << " in " << list->width();
                continue;
            }
            const QGraphicsTextItem* shown = nullptr;
            for (const QGraphicsItem* item : items)
                if (const auto* t = dynamic_cast<const QGraphicsTextItem*>(item))
                    if (t->isVisible() && t->toPlainText() == label)
                        shown = t;
            ASSERT_NE(shown, nullptr) << "entry cut short or hidden: " << label.toStdString();
            const QRectF box = shown->sceneBoundingRect();
            EXPECT_TRUE(room.contains(box))
                << label.toStdString() << " at " << box.x() << "," << box.y() << " " << box.width()
                << "x" << box.height() << " outside " << room.width() << "x" << room.height();
        }
        if (list->isVisible()) {
            // A screen reader names the list, and reads its entries as they stand.
            EXPECT_EQ(list->accessibleName(), QStringLiteral("Legenda"));
            EXPECT_EQ(listed.size(), static_cast<std::size_t>(entries));
            // No two entries' names cross.
            for (std::size_t i = 0; i < listed.size(); ++i)
                for (std::size_t j = i + 1; j < listed.size(); ++j)
                    EXPECT_FALSE(listed[i]->geometry().intersects(listed[j]->geometry()))
                        << listed[i]->text().toStdString() << " / "
                        << listed[j]->text().toStdString();
            EXPECT_TRUE(plot->rect().contains(list->geometry()));
            // The plot keeps some room above the list.
            EXPECT_GE(chartView->height(), list->height());
        }
        // The main window's design draws at least its pairs and exact designs' curves, with the
        // SWR 2 line and the f mark.
        EXPECT_GE(entries, 6);
        const QRect available = plot->screen()->availableGeometry();
        EXPECT_TRUE(available.contains(plot->frameGeometry()))
            << plot->frameGeometry().width() << "x" << plot->frameGeometry().height() << " on "
            << available.width() << "x" << available.height();
        // No word of the chart cut short: the axes' labels stand apart however short the plot.
        for (const QGraphicsItem* item : items) {
            const auto* t = dynamic_cast<const QGraphicsTextItem*>(item);
            if (t != nullptr && t->isVisible()) {
                // Qt Charts cuts a label short with three dots.
                EXPECT_FALSE(t->toPlainText().contains(QChar(0x2026)) ||
                             t->toPlainText().contains(QStringLiteral("...")))
                    << t->toPlainText().toStdString();
            }
        }
        // The plot, the list and the readout one under another, none over the next, the readout's
        // words whole; where the window is too short for them all, its page scrolls to them.
        const auto* readout = plot->findChild<QLabel*>(QStringLiteral("ResponseReadout"));
        ASSERT_NE(readout, nullptr);
        const QWidget* under = list->isVisible() ? list : readout;
        EXPECT_LE(chartView->geometry().bottom(), under->geometry().top())
            << "page " << chartView->parentWidget()->height() << " min "
            << chartView->parentWidget()->minimumSizeHint().height() << " minsize "
            << chartView->parentWidget()->minimumHeight() << " list " << list->height()
            << " readout " << readout->height() << "/" << readout->minimumHeight() << " markers "
            << plot->findChild<QWidget*>(QStringLiteral("ResponseMarkers"))->isVisible();
        EXPECT_LE(list->geometry().bottom(), readout->geometry().top());
        EXPECT_GE(readout->height(), readout->heightForWidth(readout->width()));
        EXPECT_GE(chartView->height(), 150);
        const QWidget* page = chartView->parentWidget();
        if (page->height() > plot->height()) {
            const auto* scroller = plot->findChild<QScrollArea*>();
            ASSERT_NE(scroller, nullptr);
            EXPECT_TRUE(scroller->verticalScrollBar()->isVisible());
            EXPECT_EQ(scroller->verticalScrollBar()->maximum(),
                      page->height() - scroller->viewport()->height());
        }
    }

    // The names in the list under the plot, as shown: the labels with words, in their order.
    static std::vector<const QLabel*> listedNames(const QWidget* list)
    {
        std::vector<const QLabel*> names;
        for (const QLabel* l : list->findChildren<const QLabel*>())
            if (l->isVisibleTo(list) && !l->text().isEmpty())
                names.push_back(l);
        return names;
    }

    // The window at its smallest size, as a user drags it down to.
    static void shrink(QWidget* plot)
    {
        plot->resize(plot->minimumSize());
        QApplication::processEvents();
        ASSERT_EQ(plot->size(), plot->minimumSize());
    }
};

struct Design {
    const char* name;
    Texts3 entries;
};

void PrintTo(const Design& design, std::ostream* out)
{
    *out << design.name;
}

class MainPlotLegendTest : public PlotLegendTest, public testing::WithParamInterface<Design> {};

TEST_P(MainPlotLegendTest, EveryEntryWholeAtTheOpeningAndTheSmallestSize)
{
    showActive();
    compute(GetParam().entries);
    QWidget* plot = openPlot();
    ASSERT_NE(plot, nullptr);
    expectLegendWhole(plot, "as opened");
    shrink(plot);
    expectLegendWhole(plot, "smallest");
}

INSTANTIATE_TEST_SUITE_P(Designs, MainPlotLegendTest,
                         testing::Values(Design{"HfUp", {"7.1", "50", "2500"}},
                                         Design{"UhfUp", {"430", "50", "5000"}},
                                         Design{"HfDown", {"14.2", "200", "50"}}),
                         [](const testing::TestParamInfo<Design>& p) {
                             return std::string(p.param.name);
                         });

// On a screen with room for the default window and its frame, the window opens as before:
// 920 x 540 with the legend beside the plot, right of its plot area.
TEST_F(PlotLegendTest, OpensWithTheLegendBesideWhereTheScreenHasRoom)
{
    showActive();
    compute({"7.1", "50", "2500"});
    QWidget* plot = openPlot();
    ASSERT_NE(plot, nullptr);
    // Run on such screens only: room for the window as it opens, with a frame.
    const QSize available = plot->screen()->availableGeometry().size();
    ASSERT_GE(available.width(), 920 + 8);
    ASSERT_GE(available.height(), 540 + 31);
    EXPECT_EQ(plot->size(), QSize(920, 540));
    QChart* chart = view(plot)->chart();
    EXPECT_EQ(chart->legend()->alignment(), Qt::AlignRight);
    EXPECT_GE(chart->legend()->geometry().left(), chart->plotArea().right());
}

// Where the legend stands under the plot (a small screen at a high scale), each entry's
// mark is its own series' line: the pen's colour along its middle row, broken by gaps where the
// series is dashed or dotted (the pairs and the SWR 2 line), unbroken where it is solid (the exact
// designs and the f mark). "Copia immagine" then copies the legend with the plot.
TEST_F(PlotLegendTest, UnderThePlotEachMarkIsItsSeriesLineAndIsCopiedWithIt)
{
    showActive();
    compute({"7.1", "50", "2500"});
    QWidget* plot = openPlot();
    ASSERT_NE(plot, nullptr);
    shrink(plot);
    QApplication::processEvents();
    auto* list = plot->findChild<QWidget*>(QStringLiteral("ResponseLegend"));
    ASSERT_NE(list, nullptr);
    // Run where the screen is too small for the legend beside the plot.
    ASSERT_TRUE(list->isVisible());
    EXPECT_FALSE(view(plot)->chart()->legend()->isVisible());

    std::vector<const QLineSeries*> named;
    for (const QAbstractSeries* drawn : view(plot)->chart()->series())
        if (const auto* s = qobject_cast<const QLineSeries*>(drawn);
            s != nullptr && s->count() > 0 && !s->name().isEmpty())
            named.push_back(s);
    // Each name's mark, as the list is drawn: the row through the middle of its name, over the
    // two lines' width just left of it, where the mark stands (leaving its ends).
    const QImage listImage = list->grab().toImage();
    const qreal ratio = listImage.devicePixelRatio();
    int dashed = 0;
    for (const QLineSeries* series : named) {
        SCOPED_TRACE(series->name().toStdString());
        const QLabel* name = nullptr;
        for (const QLabel* l : listedNames(list))
            if (l->text() == series->name())
                name = l;
        ASSERT_NE(name, nullptr);
        const QRect at = name->geometry();
        const int line = name->fontMetrics().height();
        const int right = at.left() - 4 - 2;
        const int left = at.left() - 4 - 2 * line + 2;
        ASSERT_GE(left, 0);
        const int y = qRound(at.center().y() * ratio);
        const QColor pen = series->pen().color();
        // How many columns hold the pen's colour, and how often a run of them is broken.
        int inked = 0;
        int gaps = 0;
        bool wasInked = false;
        for (int x = qRound(left * ratio); x < qRound(right * ratio); ++x) {
            // A pixel of the pen's colour in the column, within two pixels of the middle row.
            bool ink = false;
            for (int dy = -2; dy <= 2; ++dy) {
                const QColor c = listImage.pixelColor(x, y + dy);
                ink = ink || (std::abs(c.red() - pen.red()) < 40 &&
                              std::abs(c.green() - pen.green()) < 40 &&
                              std::abs(c.blue() - pen.blue()) < 40);
            }
            gaps += wasInked && !ink ? 1 : 0;
            inked += ink ? 1 : 0;
            wasInked = ink;
        }
        EXPECT_GE(inked, qRound((right - left) * ratio / 4));
        if (series->pen().style() == Qt::SolidLine) {
            EXPECT_EQ(gaps, 0);
        } else {
            EXPECT_GE(gaps, 2);
            ++dashed;
        }
    }
    // Four pairs at 7.1/50/2500 and the SWR 2 line.
    EXPECT_EQ(dashed, 5);

    QApplication::clipboard()->clear();
    QChartView* chartView = view(plot);
    QTest::mouseClick(plot->windowHandle(), Qt::RightButton, {},
                      chartView->mapTo(plot, chartView->rect().center()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* copy = findItem(menu, QStringLiteral("Copia immagine"));
    ASSERT_NE(copy, nullptr);
    copy->trigger();
    menu->close();
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_EQ(copied.width(), qRound(chartView->width() * ratio));
    EXPECT_EQ(copied.height(), qRound((list->geometry().bottom() + 1 - chartView->y()) * ratio));
}

// The complex load's window, Ctrl+K, its solutions at 14.2 MHz for R 25, X -40, Rs 50 computed and
// their plot opened by Ctrl+R: twelve curves at most and the SWR 2 line and f mark.
TEST_F(PlotLegendTest, ComplexSolutionsEveryEntryWholeAtTheOpeningAndTheSmallestSize)
{
    showActive();
    press(Qt::Key_K, Qt::ControlModifier);
    QWidget* complex = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &form && w->isVisible() && w->objectName() != QStringLiteral("ResponsePlot") &&
            !w->findChildren<QLineEdit*>().isEmpty())
            complex = w;
    ASSERT_NE(complex, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(complex));
    const std::array<std::pair<const char*, QString>, 4> values{
        {{"Frequenza", "14.2"},
         {"Resistenza del carico", "25"},
         {"Reattanza del carico", "-40"},
         {"Resistenza del generatore", "50"}}};
    for (const auto& [name, value] : values) {
        QLineEdit* box = nullptr;
        for (QLineEdit* e : complex->findChildren<QLineEdit*>())
            if (e->accessibleName().startsWith(QString::fromUtf8(name)))
                box = e;
        ASSERT_NE(box, nullptr) << name;
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, value);
    }
    QPushButton* calculate = nullptr;
    for (QPushButton* b : complex->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Calcola"))
            calculate = b;
    ASSERT_NE(calculate, nullptr);
    QTest::mouseClick(calculate, Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    QWidget* plot =
        complex->findChild<QWidget*>(QStringLiteral("ResponsePlot"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(plot, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plot));
    int curves = 0;
    for (const QAbstractSeries* s : view(plot)->chart()->series())
        curves += qobject_cast<const QLineSeries*>(s)->count() > 0 ? 1 : 0;
    // Four solutions, each its exact design and its pairs: well more than the main window's six.
    EXPECT_GE(curves, 10);
    expectLegendWhole(plot, "as opened");
    shrink(plot);
    expectLegendWhole(plot, "smallest");
}

}  // namespace
}  // namespace tonvella
