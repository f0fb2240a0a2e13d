#pragma once

#include <QWidget>
#include <array>
#include <optional>

#include "ui/message.h"

class QLabel;
class QLineEdit;

namespace tonvella {

struct Outcome;
struct NetworkDetails;

// The one window: built from the control table, its controls found by their form names
// (findChild<QLabel*>("Label3")). It reads its entries, hands them to the calculation and shows
// what comes back; it computes nothing itself.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(MessageSink showMessage = tonvella::showMessage, QWidget* parent = nullptr);

    // What "Calcola" shows for an outcome: results, pictures and at most one message.
    void applyOutcome(const Outcome& outcome);

    // What "Azzera" does: empties the entries and the results; the pictures stay as they are.
    void clearForm();

private:
    void calculateClicked();
    void setResultToolTips(const std::optional<NetworkDetails>& details);

    MessageSink showMessage_;
    std::array<QLineEdit*, 3> entries_{};
    std::array<QLabel*, 4> results_{};
    std::array<QWidget*, 2> generatorSide_{};
    std::array<QWidget*, 2> loadSide_{};
};

}  // namespace tonvella
