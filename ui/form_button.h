#pragma once

#include <QPushButton>

namespace tonvella {

// A push button that Return and Enter click while it has the focus, as Space does. It is never
// the window's default button: Return in an entry box does nothing.
class FormButton : public QPushButton {
public:
    FormButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace tonvella
