#pragma once

#include <QPushButton>

namespace tonvella {

// A push button that Return and Enter click while it has the focus, as Space does. It is never
// the window's default button: Return in an entry box does nothing. A focus that came from the
// keyboard is marked by drawFocusMark instead of the style's mark, which is faint on the orange.
class FormButton : public QPushButton {
public:
    FormButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tonvella
