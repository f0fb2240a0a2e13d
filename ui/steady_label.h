#pragma once

// A word-wrapped label whose height at a given width never shrinks as its text changes. The
// readout under the plot is one: its words take a line more or fewer as the cursor moves or the
// design changes, and a label that followed them would resize the plot above it each time, and
// have it laid out and painted a second time after the frame its change was painted in.
#include <QLabel>
#include <map>

namespace tonvella {

class SteadyLabel : public QLabel {
public:
    explicit SteadyLabel(QWidget* parent = nullptr);

    // The most the label's texts have needed at this width.
    int heightForWidth(int width) const override;

private:
    mutable std::map<int, int> tallest_;
};

}  // namespace tonvella
