#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace tonvella {

// Shows a message in a modal box titled "tonvella" with one OK button and no icon; returns when
// the user has pressed OK or closed the box.
void showMessage(QWidget* parent, const QString& text);

// Where the window sends its messages: showMessage, or a test's recorder.
using MessageSink = std::function<void(QWidget* parent, const QString& text)>;

}  // namespace tonvella
