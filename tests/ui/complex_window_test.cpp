// The complex load's window, reached as a user reaches it: Ctrl+K or the result boxes' menu in
// the main window, typing into its entries and pressing "Calcola".
#include <QAccessible>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <cmath>
#include <complex>
#include <map>
#include <ranges>

#include "tests/case_name.h"
#include "tests/circuit.h"
#include "tests/ui/form_fixture.h"
#include "tests/ui/themes.h"

namespace tonvella {
namespace {

const QString title = QString::fromUtf8("Carico complesso — Tonvella");
const QString openItem = QString::fromUtf8("Adatta un carico complesso…");

class ComplexWindowTest : public FormFixture {
protected:
    static QWidget* complexWindow()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowTitle() == title)
                return w;
        return nullptr;
    }

    static int complexWindows()
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += w->windowTitle() == title ? 1 : 0;
        return n;
    }

    void pressOpen()
    {
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget()
                                                                 : static_cast<QWidget*>(&form);
        QTest::keyClick(target, Qt::Key_K, Qt::ControlModifier);
    }

    QWidget* open()
    {
        pressOpen();
        QWidget* w = complexWindow();
        if (w != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        }
        return w;
    }

    // The window's entries, found by the start of their accessible names.
    static QLineEdit* entry(const char* nameStart)
    {
        for (QLineEdit* e : complexWindow()->findChildren<QLineEdit*>())
            if (e->accessibleName().startsWith(QString::fromUtf8(nameStart)))
                return e;
        return nullptr;
    }

    static std::array<QLineEdit*, 4> entries()
    {
        return {entry("Frequenza"), entry("Resistenza del carico"), entry("Reattanza del carico"),
                entry("Resistenza del generatore")};
    }

    static void typeInto(QLineEdit* box, const QString& text)
    {
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    static QPushButton* calculateButton()
    {
        for (QPushButton* b : complexWindow()->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("Calcola"))
                return b;
        return nullptr;
    }

    // Types f, R, X and Rs and clicks "Calcola".
    static void computeComplex(const Texts4& texts)
    {
        const auto boxes = entries();
        for (std::size_t i = 0; i < boxes.size(); ++i)
            typeInto(boxes[i], texts[i]);
        QTest::mouseClick(calculateButton(), Qt::LeftButton);
    }

    // What the window shows of each solution, in order, as a screen reader finds it: every
    // object named "Soluzione N", with its description.
    static QStringList solutions()
    {
        QStringList found;
        for (int n = 1;; ++n) {
            const QLabel* hit = nullptr;
            for (const QLabel* l : complexWindow()->findChildren<QLabel*>())
                if (l->isVisible() && l->accessibleName() == QStringLiteral("Soluzione %1").arg(n))
                    hit = l;
            if (hit == nullptr)
                return found;
            QAccessibleInterface* a =
                QAccessible::queryAccessibleInterface(const_cast<QLabel*>(hit));
            EXPECT_EQ(a->text(QAccessible::Description), hit->text());
            found << hit->text();
        }
    }

    static QStringList schematics()
    {
        QStringList names;
        for (const QLabel* l : complexWindow()->findChildren<QLabel*>())
            if (l->isVisible() && !l->pixmap().isNull())
                names << l->accessibleName();
        return names;
    }
};

TEST_F(ComplexWindowTest, OpensOnceByShortcutOrMenuAndTakesTheMainEntries)
{
    compute({"14.2", "25", "50"});
    QWidget* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    std::array<QString, 4> shown;
    const auto boxes = entries();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        ASSERT_NE(boxes[i], nullptr) << i;
        shown[i] = boxes[i]->text();
    }
    EXPECT_EQ(shown, (std::array<QString, 4>{"14.2", "25", "0", "50"}));
    // Nothing calculated yet, though the entries are written: the user checks them first.
    QStringList lines;
    for (const QLabel* l : w->findChildren<QLabel*>())
        if (l->isVisible())
            lines << l->text();
    EXPECT_TRUE(lines.contains("Nessun risultato: scrivi o controlla i valori e premi Calcola."))
        << lines.join('\n').toStdString();

    pressOpen();
    EXPECT_EQ(complexWindows(), 1);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());

    // From a result box's menu; the entries are taken again.
    type("Text1", "7.1");
    form.activateWindow();
    QWidget* box = control("Label4");
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {},
                      box->mapTo(&form, box->rect().center()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* item = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == openItem)
            item = a;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut().toString(), "Ctrl+K");
    item->trigger();
    menu->close();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(entries()[0]->text(), "7.1");
    EXPECT_EQ(complexWindows(), 1);

    form.close();
    EXPECT_FALSE(w->isVisible());
}

TEST_F(ComplexWindowTest, EntriesStartEmptyWhereTheMainWindowWouldRefuseThem)
{
    typeAll({"1,5", "", "5 0"});
    ASSERT_NE(open(), nullptr);
    for (QLineEdit* e : entries())
        EXPECT_EQ(e->text(), QString()) << e->accessibleName().toStdString();
}

TEST_F(ComplexWindowTest, TheMainEntriesNameTheShortcut)
{
    for (const char* name : {"Text1", "Text2", "Text3"})
        EXPECT_TRUE(control(name)->toolTip().contains(
            QString::fromUtf8("Ctrl+K adatta un carico complesso")))
            << name;
}

TEST_F(ComplexWindowTest, ABadValueNamesItsFieldAndLeavesTheResults)
{
    ASSERT_NE(open(), nullptr);
    computeComplex({"14.2", "25", "-40", "50"});
    const QStringList before = solutions();
    ASSERT_EQ(before.size(), 4);
    ASSERT_TRUE(messages.empty());

    struct Bad {
        Texts4 texts;
        const char* message = nullptr;
    };
    const std::array<Bad, 4> bad{{
        {{"14.2", "25", "-40,5", "50"},
         "Errore di inserimento dati per la reattanza del carico X. Puoi scrivere soltanto numeri "
         "razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: "
         "1.23 , 1E-5 , 5E3"},
        {{"14.2", "", "-40", "50"}, "Hai dimenticato di scrivere la resistenza del carico R!!"},
        {{"14.2", "-25", "-40", "50"}, "La resistenza del carico R non può essere negativa!"},
        {{"14.2", "25", "", "50"}, "Hai dimenticato di scrivere la reattanza del carico X!!"},
    }};
    for (const Bad& b : bad) {
        messages.clear();
        computeComplex(b.texts);
        ASSERT_EQ(messages.size(), 1U) << b.message;
        EXPECT_EQ(messages[0], QString::fromUtf8(b.message));
        EXPECT_EQ(solutions(), before) << b.message;
    }
}

// With X = 0 the window's solutions are the main window's two forms: the same values as the result
// boxes, the same best pairs, SWRs, band and Q as their tooltips.
struct Agreement {
    const char* name;
    Texts3 main;  // f, RL, Rs
};

class AgreementTest : public ComplexWindowTest, public testing::WithParamInterface<Agreement> {};

// name = value pairs of a line, such as "Coppia E12 migliore: L = 3,3 µH, C = 6,8 nF; ROS 1,05".
std::map<QString, QString> valuesIn(const QString& line)
{
    std::map<QString, QString> values;
    static const QRegularExpression pair(QStringLiteral("(\\w+) = ([^,;]+)"));
    for (const QRegularExpressionMatch& m : pair.globalMatch(line))
        values[m.captured(1)] = m.captured(2);
    return values;
}

// A solution's lines as they are told, each whole: the window breaks a long line and indents
// each further piece by two spaces.
QString unwrapped(QString text)
{
    return text.replace(QStringLiteral("\n  "), QStringLiteral(" "));
}

QString lineStarting(const QString& text, const QString& start)
{
    for (const QString& line : text.split('\n'))
        if (line.startsWith(start))
            return line;
    return {};
}

TEST_P(AgreementTest, ZeroReactanceGivesTheMainWindowsTwoForms)
{
    const Agreement& a = GetParam();
    compute(a.main);
    const Texts4 boxes = results();
    const QString lowTip = control("Label3")->toolTip();
    const QString highTip = control("Label12")->toolTip();
    ASSERT_NE(open(), nullptr);
    computeComplex({a.main[0], a.main[1], "0", a.main[2]});
    QStringList shown = solutions();
    ASSERT_EQ(shown.size(), 2);
    for (QString& block : shown)
        block = unwrapped(block);

    struct Form {
        QString tip;
        QString seriesBox, shuntBox;  // the main window's result texts
        const char* seriesName;       // the main window's names, then the complex window's
        const char* shuntName;
        const char* complexSeries;
        const char* complexShunt;
    };
    const std::array<Form, 2> forms{{
        {lowTip, boxes[0], boxes[1], "L", "C", "Ls", "Cp"},
        {highTip, boxes[3], boxes[2], "C1", "L1", "Cs", "Lp"},
    }};
    for (const Form& f : forms) {
        const QString* match = nullptr;
        for (const QString& s : shown)
            if (valuesIn(lineStarting(s, "Soluzione"))[f.complexSeries].startsWith(f.seriesBox))
                match = &s;
        ASSERT_NE(match, nullptr) << f.seriesName << " " << shown.join("\n\n").toStdString();
        const std::map<QString, QString> parts = valuesIn(lineStarting(*match, "Soluzione"));
        EXPECT_EQ(parts.at(f.complexSeries),
                  f.seriesBox + (f.seriesName[0] == 'L' ? " µH" : " pF"));
        EXPECT_EQ(parts.at(f.complexShunt), f.shuntBox + (f.shuntName[0] == 'L' ? " µH" : " pF"));
        for (const char* start : {"Coppia E12", "Coppia E24"}) {
            const auto mainPair = valuesIn(lineStarting(f.tip, start));
            const auto ownPair = valuesIn(lineStarting(*match, start));
            ASSERT_FALSE(mainPair.empty()) << start;
            EXPECT_EQ(ownPair.at(f.complexSeries), mainPair.at(f.seriesName)) << start;
            EXPECT_EQ(ownPair.at(f.complexShunt), mainPair.at(f.shuntName)) << start;
            EXPECT_EQ(lineStarting(*match, start).section("; ", -1),
                      lineStarting(f.tip, start).section("; ", -1))
                << start;
        }
        for (const char* start : {"Con tolleranza", "Banda con ROS", "Bande radioamatoriali",
                                  "La coppia E12 copre", "La coppia E24 copre"})
            EXPECT_EQ(lineStarting(*match, start), lineStarting(f.tip, start)) << start;
        EXPECT_EQ(lineStarting(*match, "Perdite").section("): ", 1),
                  lineStarting(f.tip, "Perdite").section("): ", 1));
        EXPECT_EQ(lineStarting(*match, "Q al nodo").section(": ", 1),
                  lineStarting(f.tip, "Q della rete").section(": ", 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, AgreementTest,
                         testing::Values(Agreement{"LoadBelow", {"1", "10", "50"}},
                                         Agreement{"LoadAbove", {"14.2", "200", "50"}},
                                         Agreement{"NearlyEqual", {"7.1", "51", "50"}},
                                         Agreement{"LongWave", {"0.1357", "1000", "50"}},
                                         Agreement{"Microwave", {"2400", "0.5", "75"}}),
                         CaseName{});

TEST_F(ComplexWindowTest, EverySolutionShownWithItsSchematicAndDetails)
{
    ASSERT_NE(open(), nullptr);
    computeComplex({"14.2", "25", "-40", "50"});
    const QStringList shown = solutions();
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(schematics().size(), 4);
    for (int i = 0; i < shown.size(); ++i) {
        const QString& s = shown[i];
        EXPECT_TRUE(s.startsWith(QStringLiteral("Soluzione %1: ").arg(i + 1))) << s.toStdString();
        for (const char* start : {"Coppia E12", "Coppia E24", "Con tolleranza", "Perdite",
                                  "Potenza dissipata", "Q al nodo"})
            EXPECT_FALSE(lineStarting(s, start).isEmpty()) << start << '\n' << s.toStdString();
        EXPECT_TRUE(s.contains(QString::fromUtf8("con 100 W al carico")));
        EXPECT_TRUE(s.contains(QString::fromUtf8("con 1 kW al carico")));
    }
    // The high-pass solution tends to SWR 2 itself upwards (series C and load capacitor shorts,
    // the shunt coil open: 25 Ω against 50 Ω), so its band's upper edge is in doubt and left out;
    // the others have a band, each with its amateur bands.
    EXPECT_EQ(shown.filter(QString::fromUtf8("Banda con ROS ≤ 2:")).size(), 3);
    EXPECT_EQ(shown.filter(QString::fromUtf8("Bande radioamatoriali coperte")).size(), 3);
    // The low-pass one attenuates harmonics; a shunt coil across the load gives a DC path.
    EXPECT_EQ(shown.filter(QString::fromUtf8("attenua le armoniche")).size(), 1);
    EXPECT_FALSE(shown.filter(QString::fromUtf8("Percorso in continua")).isEmpty());
    // The sentence on why four, and on the load model, as a coil's or capacitor's.
    QLabel* head = nullptr;
    for (QLabel* l : complexWindow()->findChildren<QLabel*>())
        if (l->text().startsWith(QString::fromUtf8("Carico R + jX")))
            head = l;
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(head->text().contains(QString::fromUtf8("Quattro soluzioni")));
    EXPECT_TRUE(head->text().contains(QString::fromUtf8("R fissa e X di un condensatore")));
}

// A number as the window writes it, with either decimal separator.
double shownNumber(const QString& text)
{
    return QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// Each solution's E12 and E24 pairs told as the main window tells its pairs: "migliore" only for
// a practical match (SWR below 3) of practical parts, else the reason; the SWR within tolerance,
// the adjustable part where fixed parts could exceed SWR 2, and the amateur bands the pair's own
// band covers. Loads whose pairs leave SWR 3 or more, and one at 2.4 GHz whose capacitors are
// below 0.5 pF.
TEST_F(ComplexWindowTest, EachPairHasItsOwnVerdictAndBands)
{
    ASSERT_NE(open(), nullptr);
    int best = 0;
    int noMatch = 0;
    int unpractical = 0;
    int adjustable = 0;
    for (const Texts4& load : {Texts4{"14.2", "2", "300", "50"}, Texts4{"2400", "25", "-40", "50"},
                               Texts4{"14.2", "25", "-40", "50"}}) {
        computeComplex(load);
        const QStringList shown = solutions();
        ASSERT_FALSE(shown.isEmpty());
        for (const QString& block : shown) {
            const QStringList lines = unwrapped(block).split('\n');
            for (const QString& series : {QStringLiteral("E12"), QStringLiteral("E24")}) {
                SCOPED_TRACE((series + '\n' + block).toStdString());
                const auto at = std::find_if(lines.begin(), lines.end(), [&](const QString& l) {
                    return l.startsWith("Coppia " + series);
                });
                ASSERT_NE(at, lines.end());
                const double swr = shownNumber(at->section("; ROS ", -1));
                auto next = at + 1;
                const QString covers = "La coppia " + series + " copre per intero: ";
                if (swr >= 3) {
                    EXPECT_TRUE(at->startsWith("Coppia " + series + ": "));
                    ASSERT_NE(next, lines.end());
                    EXPECT_EQ(*next,
                              "La coppia " + series +
                                  QString::fromUtf8(" non è un adattamento pratico: ROS 3 o più"));
                    EXPECT_TRUE(lines.filter(covers).isEmpty());
                    ++noMatch;
                    continue;
                }
                bool partsPractical = true;
                while (next != lines.end() &&
                       next->contains(QString::fromUtf8(" non è una parte realizzabile (da "))) {
                    partsPractical = false;
                    ++next;
                }
                ++(partsPractical ? best : unpractical);
                EXPECT_EQ(at->startsWith("Coppia " + series + " migliore: "), partsPractical);
                ASSERT_NE(next, lines.end());
                ASSERT_TRUE(next->startsWith(QString::fromUtf8("Con tolleranza ±")));
                const double worst = shownNumber(next->section("ROS fino a ", -1));
                ++next;
                const bool adjust = swr <= 2 && worst > 2;
                ASSERT_NE(next, lines.end());
                EXPECT_EQ(*next == QString::fromUtf8("Con parti fisse può superare ROS 2: usare un "
                                                     "compensatore o una bobina regolabile"),
                          adjust);
                adjustable += adjust ? 1 : 0;
                if (adjust)
                    ++next;
                ASSERT_NE(next, lines.end());
                EXPECT_TRUE(next->startsWith(covers));
            }
        }
    }
    EXPECT_GT(best, 0);
    EXPECT_GT(noMatch, 0);
    EXPECT_GT(unpractical, 0);
    EXPECT_GT(adjustable, 0);
}

// Long lines break after 80 characters at a semicolon, colon, comma or space, each further piece
// indented by two spaces, so that a window of 640 by 480 shows every line whole without scrolling
// sideways; the labels themselves never wrap, since a wrapped selectable label is laid out again
// for every width a layout pass tries.
TEST_F(ComplexWindowTest, LongLinesBreakToFitAWindowOfNormalSize)
{
    QWidget* w = open();
    ASSERT_NE(w, nullptr);
    w->resize(640, 480);
    auto* scroll = w->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    for (const Texts4& load : {Texts4{"14.2", "25", "-40", "50"}, Texts4{"2400", "25", "-40", "50"},
                               Texts4{"14", "50", "0", "100.000000001"}}) {
        computeComplex(load);
        QApplication::processEvents();
        const QStringList shown = solutions();
        ASSERT_FALSE(shown.isEmpty());
        for (const QString& block : shown) {
            for (const QString& line : block.split('\n'))
                EXPECT_LE(line.size(), 80) << line.toStdString();
        }
        for (const QLabel* label : w->findChildren<QLabel*>()) {
            if (label->accessibleName().startsWith(QLatin1String("Soluzione "))) {
                EXPECT_FALSE(label->wordWrap()) << label->accessibleName().toStdString();
            }
        }
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible()) << load[0].toStdString();
    }
    // A part's line of 101 characters, broken after its semicolon.
    computeComplex({"14.2", "25", "-40", "50"});
    static const QRegularExpression part(
        QString::fromUtf8("^Cp, condensatore in parallelo al generatore: 224[.,]16E\\+00 pF "
                          "\\(224[.,]16 pF\\);\n  reattanza a 14[.,]2 MHz: −50[.,]000 Ω$"),
        QRegularExpression::MultilineOption);
    EXPECT_EQ(solutions().filter(part).size(), 1) << solutions().join("\n\n").toStdString();
}

TEST_F(ComplexWindowTest, EqualResistancesNeedNoNetwork)
{
    ASSERT_NE(open(), nullptr);
    computeComplex({"14.2", "50", "0", "50"});
    EXPECT_TRUE(solutions().isEmpty());
    QTest::keyClick(calculateButton(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().contains(
        QString::fromUtf8("Non occorre rete adattatrice")))
        << QApplication::clipboard()->text().toStdString();
}

TEST_F(ComplexWindowTest, OnePartSolutionSaysSo)
{
    ASSERT_NE(open(), nullptr);
    computeComplex({"14.2", "50", "30", "50"});
    const QStringList shown = solutions();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown.filter(QString::fromUtf8("Una parte sola")).size(), 1);
}

// A one-part solution's standard part is told as a pair is, as one part: at 7 MHz, 50 + j30 Ω
// into 50 Ω the series capacitor of 757.88 pF is best as 820 pF of E12 (SWR 1.05) and 750 pF of
// E24, whose own bands hold 60 m to 30 m.
TEST_F(ComplexWindowTest, OnePartSolutionsStandardPart)
{
    ASSERT_NE(open(), nullptr);
    computeComplex({"7", "50", "30", "50"});
    const QStringList alone = solutions().filter(QString::fromUtf8("Una parte sola"));
    ASSERT_EQ(alone.size(), 1);
    const QString& s = alone[0];
    static const QRegularExpression e12(
        QString::fromUtf8("^Parte E12 migliore: Cs = 820 pF; ROS 1[.,]05$"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression e24(
        QString::fromUtf8("^Parte E24 migliore: Cs = 750 pF; ROS 1[.,]0\\d$"),
        QRegularExpression::MultilineOption);
    EXPECT_TRUE(e12.match(s).hasMatch()) << s.toStdString();
    EXPECT_TRUE(e24.match(s).hasMatch()) << s.toStdString();
    for (const char* series : {"E12", "E24"})
        EXPECT_EQ(lineStarting(s, QStringLiteral("La parte %1 copre").arg(series)),
                  QStringLiteral("La parte %1 copre per intero: 60 m, 40 m, 30 m").arg(series));
}

TEST_F(ComplexWindowTest, ReportByShortcutAndMenuHoldsEverySolutionInOrder)
{
    ASSERT_NE(open(), nullptr);
    computeComplex({"14.2", "25", "-40", "50"});
    const QStringList shown = solutions();
    ASSERT_EQ(shown.size(), 4);

    QApplication::clipboard()->setText("before");
    QTest::keyClick(calculateButton(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString report = QApplication::clipboard()->text();
    EXPECT_TRUE(report.startsWith(QString::fromUtf8(
                    "Carico R + jX: f = 14.2 MHz, R = 25 Ω, X = −40 Ω, Rs = 50 Ω\n")) ||
                report.startsWith(QString::fromUtf8(
                    "Carico R + jX: f = 14,2 MHz, R = 25 Ω, X = −40 Ω, Rs = 50 Ω\n")))
        << report.toStdString();
    qsizetype at = 0;
    for (const QString& s : shown) {
        const qsizetype found = report.indexOf('\n' + s + '\n', at);
        EXPECT_GT(found, at) << s.toStdString();
        at = found;
    }

    QApplication::clipboard()->setText("before");
    QWidget* w = complexWindow();
    QWidget* label = nullptr;
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->accessibleName() == QLatin1String("Soluzione 2"))
            label = l;
    ASSERT_NE(label, nullptr);
    QTest::mouseClick(w->windowHandle(), Qt::RightButton, {}, label->mapTo(w, QPoint(4, 4)));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* copyAll = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == QString::fromUtf8("Copia il rapporto completo"))
            copyAll = a;
    ASSERT_NE(copyAll, nullptr);
    copyAll->trigger();
    menu->close();
    EXPECT_EQ(QApplication::clipboard()->text(), report);
}

TEST_F(ComplexWindowTest, CtrlCCopiesTheSelectedValue)
{
    ASSERT_NE(open(), nullptr);
    computeComplex({"14.2", "25", "-40", "50"});
    QLabel* label = nullptr;
    for (QLabel* l : complexWindow()->findChildren<QLabel*>())
        if (l->accessibleName() == QLatin1String("Soluzione 1"))
            label = l;
    ASSERT_NE(label, nullptr);
    // A double click on the first part's value, just after "Soluzione 1: Xx = ".
    const QString first = label->text().section('\n', 0, 0);
    const qsizetype valueAt = first.indexOf(QLatin1String(" = ")) + 3;
    const QFontMetrics metrics(label->font());
    const int x = label->contentsRect().left() + metrics.horizontalAdvance(first.left(valueAt)) + 3;
    QTest::mouseDClick(label, Qt::LeftButton, {}, QPoint(x, label->contentsRect().top() + 5));
    ASSERT_TRUE(label->hasSelectedText());
    QApplication::clipboard()->setText("before");
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), label->selectedText());
    EXPECT_TRUE(first.mid(valueAt).startsWith(label->selectedText()))
        << label->selectedText().toStdString();
}

TEST_F(ComplexWindowTest, KeyboardGoesThroughEntriesButtonAndSolutions)
{
    ASSERT_NE(open(), nullptr);
    const auto boxes = entries();
    typeInto(boxes[0], "14.2");
    typeInto(boxes[1], "25");
    typeInto(boxes[2], "-40");
    typeInto(boxes[3], "50");
    boxes[0]->setFocus();
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), boxes[i]) << i;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), calculateButton());
    QTest::keyClick(calculateButton(), Qt::Key_Return);
    ASSERT_EQ(solutions().size(), 4);
    QStringList reached;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->accessibleName();
    }
    EXPECT_EQ(reached.mid(1),
              (QStringList{"Soluzione 1", "Soluzione 2", "Soluzione 3", "Soluzione 4"}));
}

// The window at the scale the test runs under (ctest runs it at 1 to 2.5 by QT_SCALE_FACTOR): each
// solution's frame and each entry with a whole border, the schematics drawn for the screen's pixels
// and shown one to one, and no picture or line cut by the frame it sits in.
class ComplexScaleTest : public ComplexWindowTest {
protected:
    static int lightness(QRgb p)
    {
        return (299 * qRed(p) + 587 * qGreen(p) + 114 * qBlue(p)) / 1000;
    }

    // Whether one side of `r` (device pixels in `shot`) has, within three pixels of its edge, a
    // row or column darker than the background all along it, corners left out.
    static bool wholeSide(const QImage& shot, const QRect& r, int side, int background)
    {
        const int corner = 4;
        for (int step = 0; step <= 3; ++step) {
            bool whole = true;
            const bool vertical = side >= 2;
            const int across = side == 0   ? r.top() + step
                               : side == 1 ? r.bottom() - step
                               : side == 2 ? r.left() + step
                                           : r.right() - step;
            const int from = (vertical ? r.top() : r.left()) + corner;
            const int to = (vertical ? r.bottom() : r.right()) - corner;
            for (int along = from; along <= to && whole; ++along) {
                const QRgb p = vertical ? shot.pixel(across, along) : shot.pixel(along, across);
                whole = lightness(p) < background - 25;
            }
            if (whole)
                return true;
        }
        return false;
    }

    // A widget's rectangle in the device pixels of `inside`'s grab.
    static QRect deviceRect(const QWidget* widget, const QWidget* inside, double ratio)
    {
        const QRectF r(QPointF(widget->mapTo(inside, QPoint(0, 0))) * ratio,
                       QSizeF(widget->size()) * ratio);
        return QRect(
            QPoint(static_cast<int>(std::floor(r.left())), static_cast<int>(std::floor(r.top()))),
            QPoint(static_cast<int>(std::ceil(r.right())) - 1,
                   static_cast<int>(std::ceil(r.bottom())) - 1));
    }
};

TEST_F(ComplexScaleTest, BordersWholePicturesSharpNothingCut)
{
    QWidget* w = open();
    ASSERT_NE(w, nullptr);
    computeComplex({"14.2", "25", "-40", "50"});
    // The layouts of the frames, the results and the scroll area's content each settle in a pass
    // of their own.
    QTest::qWait(100);
    ASSERT_EQ(solutions().size(), 4);
    const double ratio = w->devicePixelRatioF();
    const int background = lightness(w->palette().color(QPalette::Window).rgb());
    auto* results = w->findChild<QWidget*>(QStringLiteral("ComplexResults"));
    ASSERT_NE(results, nullptr);
    const QImage shot = results->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_NEAR(shot.devicePixelRatio(), ratio, 1e-9);
    int frames = 0;
    for (const QFrame* frame : results->findChildren<QFrame*>()) {
        // The solutions' frames; a label is a frame too.
        if (!frame->isVisible() || frame->parentWidget() != results ||
            qobject_cast<const QLabel*>(frame) != nullptr)
            continue;
        ++frames;
        const QRect r = deviceRect(frame, results, ratio);
        for (int side = 0; side < 4; ++side)
            EXPECT_TRUE(wholeSide(shot, r, side, background))
                << "frame " << frames << " side " << side << " at " << ratio;
        const QRect inside = frame->contentsRect();
        for (const QLabel* label : frame->findChildren<QLabel*>()) {
            // Nothing cut: the label inside the frame, and as large as what it shows.
            EXPECT_TRUE(inside.contains(label->geometry()))
                << label->accessibleName().toStdString() << " at " << ratio;
            EXPECT_GE(label->width(), label->sizeHint().width()) << ratio;
            EXPECT_GE(label->height(), label->sizeHint().height()) << ratio;
            const QPixmap picture = label->pixmap();
            if (picture.isNull())
                continue;
            // The schematic of 340 by 157 pixels at 100 %, drawn for the screen's own pixels and
            // shown one to one: the window's pixels where it lies are the picture's.
            EXPECT_NEAR(picture.devicePixelRatio(), ratio, 1e-9);
            EXPECT_NEAR(picture.width(), 340 * ratio, 1.0);
            EXPECT_NEAR(picture.height(), 157 * ratio, 1.0);
            const QImage drawn = picture.toImage().convertToFormat(QImage::Format_RGB32);
            const QPointF at = QPointF(label->mapTo(results, QPoint(0, 0))) * ratio;
            const QPoint origin(static_cast<int>(std::lround(at.x())),
                                static_cast<int>(std::lround(at.y())));
            int differing = 0;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    differing += shot.pixel(origin + QPoint(x, y)) != drawn.pixel(x, y) ? 1 : 0;
            EXPECT_EQ(differing, 0) << label->accessibleName().toStdString() << " at " << ratio;
        }
    }
    EXPECT_EQ(frames, 4);
    const QImage window = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const QLineEdit* e : entries()) {
        const QRect r = deviceRect(e, w, ratio);
        for (int side = 0; side < 4; ++side)
            EXPECT_TRUE(wholeSide(window, r, side, background))
                << e->accessibleName().toStdString() << " side " << side << " at " << ratio;
    }
}

// The window in a light and a dark theme: its text readable on its background, the schematics
// black on white, and everything inside the screen; screenshots kept where
// TONVELLA_SCREENSHOTS names a folder.
class ComplexThemeTest : public testing::TestWithParam<Theme> {};

TEST_P(ComplexThemeTest, ReadableAndOnTheScreen)
{
    const ThemedPalette themed(GetParam().palette());
    std::vector<QString> messages;
    Form1 form{[&](QWidget*, const QString& text) { messages.push_back(text); }};
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_K, Qt::ControlModifier);
    QWidget* w = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowTitle() == title)
            w = top;
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const auto edits = w->findChildren<QLineEdit*>();
    ASSERT_EQ(edits.size(), 4);
    const std::array<const char*, 4> values{"14.2", "25", "-40", "50"};
    for (std::size_t i = 0; i < values.size(); ++i)
        edits[static_cast<qsizetype>(i)]->setText(QString::fromLatin1(values[i]));
    for (QPushButton* b : w->findChildren<QPushButton*>())
        QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
    const QRect screen = w->screen()->availableGeometry();
    EXPECT_LE(w->frameGeometry().width(), screen.width());
    EXPECT_LE(w->frameGeometry().height(), screen.height());

    const QImage shot = w->grab().toImage();
    if (const QByteArray dir = qgetenv("TONVELLA_SCREENSHOTS"); !dir.isEmpty())
        shot.save(QDir(QString::fromLocal8Bit(dir))
                      .filePath(QStringLiteral("complex-%1-%2.png")
                                    .arg(QLatin1String(GetParam().name))
                                    .arg(qgetenv("QT_SCALE_FACTOR").isEmpty()
                                             ? QByteArray("1")
                                             : qgetenv("QT_SCALE_FACTOR"))));
    QLabel* label = nullptr;
    for (QLabel* l : w->findChildren<QLabel*>())
        if (l->accessibleName() == QLatin1String("Soluzione 1"))
            label = l;
    ASSERT_NE(label, nullptr);
    const QImage text = label->grab().toImage();
    const QRgb background = text.pixel(text.width() - 1, text.height() - 1);
    double best = 1;
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x)
            best = std::max(best, contrast(text.pixel(x, y), background));
    EXPECT_GE(best, 7.0) << GetParam().name;
}

// The SWR plot of the solutions, opened from the complex window by Ctrl+R or its button: a window
// of its own, apart from the main window's plot.
class ComplexPlotTest : public ComplexWindowTest {
protected:
    static QWidget* complexPlot()
    {
        const QList<QWidget*> found = complexWindow()->findChildren<QWidget*>(
            QStringLiteral("ResponsePlot"), Qt::FindDirectChildrenOnly);
        EXPECT_LE(found.size(), 1);
        return found.isEmpty() ? nullptr : found.constFirst();
    }
    static QChartView* view(QWidget* plot)
    {
        return plot->findChild<QChartView*>(QStringLiteral("ResponseChart"));
    }
    static QLineSeries* series(QWidget* plot, const QString& name)
    {
        for (QAbstractSeries* s : view(plot)->chart()->series())
            if (s->objectName() == name)
                return qobject_cast<QLineSeries*>(s);
        return nullptr;
    }
    static QStringList legend(QWidget* plot)
    {
        QStringList names;
        for (QLegendMarker* m : view(plot)->chart()->legend()->markers())
            if (m->isVisible())
                names << m->label();
        return names;
    }
    // The one line the plot shows instead of a chart, or nothing while it shows the chart.
    static QString emptyText(QWidget* plot)
    {
        if (view(plot)->isVisible())
            return {};
        return plot->findChild<QLabel*>(QStringLiteral("ResponseMessage"))->text();
    }
    static void pressPlotShortcut()
    {
        QWidget* target =
            QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : complexWindow();
        QTest::keyClick(target, Qt::Key_R, Qt::ControlModifier);
    }
    static QPushButton* plotButton()
    {
        for (QPushButton* b : complexWindow()->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Mostra il ROS in funzione della frequenza"))
                return b;
        return nullptr;
    }
};

// A part's value as the plot's legend writes it: a number and a prefixed unit, "1.2 µH", "6.8 nF".
double partValue(const QString& number, const QString& unit)
{
    const double v = number.toDouble();
    const QString prefix = unit.left(unit.size() - 1);
    const double scale = prefix == QStringLiteral("p")      ? 1e-12
                         : prefix == QStringLiteral("n")    ? 1e-9
                         : prefix == QString::fromUtf8("µ") ? 1e-6
                         : prefix == QStringLiteral("m")    ? 1e-3
                                                            : 1;
    return v * scale;
}

// A solution built from its parts' names and values (henries, farads), in the order they stand
// from the generator to the load, with the load R + jX at f taken as R and a capacitor (X < 0) or
// a coil across frequency; the SWR the generator of rs sees at f2 MHz.
double solutionSwr(const std::vector<std::pair<QString, double>>& parts, double f, double r,
                   double x, double rs, double f2)
{
    const double w = circuit::programOmega(f2);
    const circuit::Impedance load(r, x < 0 ? x * f / f2 : x * f2 / f);
    const auto z = [&](const std::pair<QString, double>& p) {
        return p.first.startsWith('L') ? circuit::Impedance(0, w * p.second)
                                       : circuit::Impedance(0, -1 / (w * p.second));
    };
    const auto isShunt = [](const std::pair<QString, double>& p) { return p.first.endsWith('p'); };
    circuit::Impedance seen = load;
    // From the load back to the generator.
    for (const auto& part : std::ranges::reverse_view(parts))
        seen = isShunt(part) ? circuit::parallel(z(part), seen) : seen + z(part);
    return circuit::standingWaveRatio(seen, rs);
}

TEST_F(ComplexPlotTest, OpensByShortcutOrButtonAndFollowsEachCalculation)
{
    // The main window's plot open on a design of its own first.
    typeAll({"14.2", "50", "200"});
    click("Command1");
    QTest::keyClick(control("Text1"), Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(
        form.findChildren<QWidget*>(QStringLiteral("ResponsePlot"), Qt::FindDirectChildrenOnly)
            .size(),
        1);
    form.activateWindow();
    ASSERT_NE(open(), nullptr);
    // Before a calculation it opens saying why it has nothing to draw.
    pressPlotShortcut();
    QWidget* plot = complexPlot();
    ASSERT_NE(plot, nullptr);
    EXPECT_TRUE(plot->isVisible());
    EXPECT_EQ(plot->windowTitle(), QString::fromUtf8("ROS in funzione della frequenza — Tonvella"));
    EXPECT_TRUE(emptyText(plot).contains(QStringLiteral("premi Calcola")))
        << emptyText(plot).toStdString();
    computeComplex({"14.2", "25", "-40", "50"});
    EXPECT_EQ(emptyText(plot), QString());
    ASSERT_NE(series(plot, "solution4"), nullptr);
    EXPECT_GT(series(plot, "solution4")->count(), 0);
    // Equal resistances and no reactance: no network, and the plot says so.
    computeComplex({"14.2", "50", "0", "50"});
    EXPECT_TRUE(emptyText(plot).contains(QStringLiteral("non occorre rete")))
        << emptyText(plot).toStdString();
    // A bad value changes neither the results nor the plot.
    computeComplex({"7.1", "12", "30", "50"});
    const QStringList before = legend(plot);
    ASSERT_FALSE(before.isEmpty());
    computeComplex({"7.1", "abc", "30", "50"});
    if (QWidget* box = QApplication::activeModalWidget())
        box->close();
    EXPECT_EQ(legend(plot), before);
    // Closed, its button opens the same window again.
    plot->close();
    ASSERT_NE(plotButton(), nullptr);
    QTest::mouseClick(plotButton(), Qt::LeftButton);
    EXPECT_EQ(complexPlot(), plot);
    EXPECT_TRUE(plot->isVisible());
    // The main window's own plot is another window, with the main window's design in its slots.
    const QList<QWidget*> mainPlots =
        form.findChildren<QWidget*>(QStringLiteral("ResponsePlot"), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(mainPlots.size(), 1);
    EXPECT_NE(mainPlots.constFirst(), plot);
    EXPECT_EQ(legend(mainPlots.constFirst()).constFirst(), QStringLiteral("Passa-basso"));
    EXPECT_EQ(series(mainPlots.constFirst(), "solution1"), nullptr);
    EXPECT_GT(series(mainPlots.constFirst(), "lowPass")->count(), 0);
    EXPECT_EQ(legend(plot), before);
}

// 14.2 MHz, 25 - j40 ohms into 50: four solutions, each drawn exact and with its E12 and E24 pairs
// (one curve where they are the same), every curve the circuit's SWR with the load taken as R and
// a capacitor, named in the legend as the window names the solution and its pair's parts; the
// readout names every curve, a click sets a marker with the same values.
TEST_F(ComplexPlotTest, EachSolutionsCurvesAreTheCircuits)
{
    ASSERT_NE(open(), nullptr);
    computeComplex({"14.2", "25", "-40", "50"});
    const QStringList shown = solutions();
    ASSERT_EQ(shown.size(), 4);
    pressPlotShortcut();
    QWidget* plot = complexPlot();
    ASSERT_NE(plot, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plot));
    const QStringList names = legend(plot);
    const QRegularExpression pairName(
        QString::fromUtf8("^Soluzione ([1-4]) (E12 ed E24|E12|E24): (\\w+) ([0-9.]+) ([pnµm]?[HF])"
                          "(?:, (\\w+) ([0-9.]+) ([pnµm]?[HF]))?$"));
    int exact = 0;
    int pairs = 0;
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        if (name == QStringLiteral("ROS 2") || name.startsWith(QStringLiteral("f = ")))
            continue;
        std::vector<std::pair<QString, double>> parts;
        QString object;
        const QRegularExpressionMatch m = pairName.match(name);
        if (m.hasMatch()) {
            ++pairs;
            const int n = m.captured(1).toInt();
            object = QStringLiteral("solution%1%2").arg(n).arg(m.captured(2).left(3));
            parts.emplace_back(m.captured(3), partValue(m.captured(4), m.captured(5)));
            if (!m.captured(6).isEmpty())
                parts.emplace_back(m.captured(6), partValue(m.captured(7), m.captured(8)));
            // The same parts as the window's own line for that pair.
            const QString line = lineStarting(
                unwrapped(shown[n - 1]), QStringLiteral("Coppia %1").arg(m.captured(2).left(3)));
            const std::map<QString, QString> own = valuesIn(line);
            EXPECT_EQ(own.at(m.captured(3)), m.captured(4) + ' ' + m.captured(5))
                << line.toStdString();
        } else {
            const QRegularExpression solution(QStringLiteral("^Soluzione ([1-4])$"));
            const QRegularExpressionMatch s = solution.match(name);
            ASSERT_TRUE(s.hasMatch());
            ++exact;
            const int n = s.captured(1).toInt();
            object = QStringLiteral("solution%1").arg(n);
            // The exact parts as the window writes them: "Soluzione 1: Ls = 0.4484 µH; Cp = ...",
            // in the order they stand from the generator to the load.
            const QString line = lineStarting(shown[n - 1], QStringLiteral("Soluzione"));
            static const QRegularExpression part(
                QString::fromUtf8("(\\w+) = ([0-9.]+(?:E[-+]?[0-9]+)?) (µH|pF)"));
            for (const QRegularExpressionMatch& p : part.globalMatch(line))
                parts.emplace_back(p.captured(1), partValue(p.captured(2), p.captured(3)));
            ASSERT_FALSE(parts.empty()) << line.toStdString();
        }
        const QLineSeries* s = series(plot, object);
        ASSERT_NE(s, nullptr) << object.toStdString();
        const QList<QPointF> points = s->points();
        ASSERT_GE(points.size(), 400);
        for (qsizetype i = 0; i < points.size(); i += 53) {
            const double expected =
                std::min(solutionSwr(parts, 14.2, 25, -40, 50, points[i].x()), 20.0);
            // The exact parts as written to five or so digits; the pairs' parts exactly.
            const double tolerance = m.hasMatch() ? 1e-6 : 2e-3;
            EXPECT_NEAR(points[i].y(), expected, tolerance * expected) << points[i].x() << " MHz";
        }
        if (!m.hasMatch()) {
            EXPECT_NEAR(solutionSwr(parts, 14.2, 25, -40, 50, 14.2), 1, 2e-3);
        }
    }
    EXPECT_EQ(exact, 4);
    EXPECT_GE(pairs, 4);
    EXPECT_LE(names.size(), 14);
    // The readout at the design frequency names every curve in the legend.
    QChart* chart = view(plot)->chart();
    const QPointF scene = chart->mapToPosition(QPointF(14.2, 3), series(plot, "solution1"));
    QTest::mouseMove(plot->windowHandle(),
                     view(plot)->viewport()->mapTo(plot, view(plot)->mapFromScene(scene)));
    const QString words = plot->findChild<QLabel*>(QStringLiteral("ResponseReadout"))->text();
    for (const QString& name : names) {
        if (name.startsWith(QStringLiteral("Soluzione"))) {
            EXPECT_TRUE(words.contains(name + QStringLiteral(" ROS ")))
                << name.toStdString() << '\n'
                << words.toStdString();
        }
    }
    EXPECT_TRUE(words.contains(QStringLiteral("Soluzione 1 ROS 1.00"))) << words.toStdString();
    // A click sets a marker, listed with the readout's words.
    QTest::mouseClick(plot->windowHandle(), Qt::LeftButton, {},
                      view(plot)->viewport()->mapTo(plot, view(plot)->mapFromScene(scene)));
    auto* markers = plot->findChild<QListWidget*>(QStringLiteral("ResponseMarkers"));
    ASSERT_EQ(markers->count(), 1);
    EXPECT_EQ(markers->item(0)->text(), QStringLiteral("M1 ") + words);
    // Spoken: every solution named in the description.
    for (int n = 1; n <= 4; ++n)
        EXPECT_TRUE(plot->accessibleDescription().contains(QStringLiteral("Soluzione %1:").arg(n)));
}

INSTANTIATE_TEST_SUITE_P(Themes, ComplexThemeTest,
                         testing::Values(Theme{"Light", lightPalette}, Theme{"Dark", darkPalette}),
                         CaseName{});

}  // namespace
}  // namespace tonvella
