/*
 * Clicks the button on Return or Enter and marks keyboard focus over a control drawn as if
 * unfocused.
 */
#include "ui/form_button.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "ui/colours.h"

namespace tonvella {

FormButton::FormButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent)
{
    setAutoDefault(false);
    setDefault(false);
}

void FormButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, so that bit is ignored; Ctrl+Return goes to
    // QPushButton.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // Repeats of a held key are accepted without another click.
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void FormButton::paintEvent(QPaintEvent* /*event*/)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const bool marked = option.state.testFlag(QStyle::State_HasFocus) &&
                        option.state.testFlag(QStyle::State_KeyboardFocusChange);
    option.state.setFlag(QStyle::State_HasFocus, false);
    {
        // The block ends this painter before drawFocusMark: a widget takes one active painter at a
        // time.
        QStylePainter painter(this);
        painter.drawControl(QStyle::CE_PushButton, option);
    }
    if (marked)
        drawFocusMark(this);
}

}  // namespace tonvella
