#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "core/complex_load.h"
#include "ui/form1.h"
#include "ui/response_plot.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QVBoxLayout;

namespace tonvella {

// What the window shows as text for a match, with the locale's decimal separator: the inputs,
// why there are that many solutions and how the bands take the load; each solution's block, from
// its line "Soluzione N:" with its parts and values to its details; and the whole report.
struct ComplexTexts {
    QString head;
    QStringList solutions;
    QString report;
};
ComplexTexts complexTexts(const ComplexMatch& match, const QLocale& locale);

// The window that matches the generator to a load R + jX as an antenna analyser measures it:
// four entries and "Calcola", then every L solution the core finds, each with its schematic, its
// parts and its details, in a scroll area. It belongs to the main window it was opened from: it
// closes with it, and Escape closes it. It reads its entries, hands them to the core and shows
// what comes back; it computes nothing itself.
class ComplexLoadWindow : public QWidget {
    Q_OBJECT

public:
    ComplexLoadWindow(QWidget* mainWindow, MessageSink showMessage);

    // Fills the entries: f, R, X and Rs as texts, each empty where it is not to be filled.
    void setEntries(const std::array<QString, 4>& texts);

    // The plain-text report Ctrl+Shift+C copies: the inputs, then each solution from a line
    // beginning "Soluzione N:", with its details; empty before a calculation.
    QString report() const;

    // The SWR plot of the solutions shown (Ctrl+R), made when first asked for; it follows each
    // "Calcola" while it is open.
    void showResponse();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void calculateClicked();
    void showMatch(const ComplexMatch& match);
    void fitToScreen();
    QLabel* selectedLabel() const;
    void followInPlot();

    MessageSink showMessage_;
    std::array<QLineEdit*, 4> entries_{};
    QPushButton* calculate_ = nullptr;
    QWidget* results_ = nullptr;  // inside the scroll area, below the button
    QVBoxLayout* resultsLayout_ = nullptr;
    // The inputs, why there are that many solutions and the load model; then each solution's frame
    // with its schematic and its lines, shown as far as there are solutions (four at most).
    QLabel* head_ = nullptr;
    std::array<QWidget*, 4> frames_{};
    std::array<QLabel*, 4> pictures_{};
    std::array<QLabel*, 4> solutions_{};
    QAction* copyAll_ = nullptr;
    QAction* copySelection_ = nullptr;
    QMenu* menu_ = nullptr;
    QString report_;
    QPushButton* showPlot_ = nullptr;
    QAction* showResponse_ = nullptr;
    std::optional<ComplexMatch> match_;
    ResponsePlot* plot_ = nullptr;  // a child of this window, once opened
};

}  // namespace tonvella
