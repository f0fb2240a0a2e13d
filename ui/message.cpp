#include "ui/message.h"

#include <QMessageBox>

#include "ui/form_table.h"

namespace tonvella {

void showMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(messageTitle), text, QMessageBox::Ok,
                    parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace tonvella
