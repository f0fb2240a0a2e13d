/*
 * Builds the widget for one row of the control table in two steps. makeWidget picks the class by
 * the row's kind and sets what only that kind needs; makeControl then applies what the kinds
 * share: object name, place, font, accessible name and tooltip. The form passed in becomes the Qt
 * parent and so owns the widget.
 */
#include "ui/controls.h"

#include <QLabel>
#include <QLineEdit>

#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/form_button.h"
#include "ui/form_table.h"
#include "ui/pictures.h"
#include "ui/result_box.h"
#include "ui/twips.h"

namespace tonvella {

namespace {

QWidget* makeWidget(const Control& c, QWidget* form)
{
    const QString caption = QString::fromUtf8(c.caption);
    switch (c.kind) {
        case ControlKind::Caption: {
            auto* label = new QLabel(caption, form);
            label->setWordWrap(true);
            label->setAlignment((c.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
            paintInkOn(label, formWindow.background);
            return label;
        }
        case ControlKind::Result: {
            auto* box = new ResultBox(form);
            paintInkOn(box, paper);
            return box;
        }
        case ControlKind::Entry: {
            auto* entry = new QLineEdit(form);
            entry->setAlignment(Qt::AlignRight);
            entry->setMaxLength(entryMaxLength);
            entry->setToolTip(QString::fromUtf8(c.toolTip) + '\n' +
                              QString::fromUtf8(texts::entryHint));
            return entry;
        }
        case ControlKind::Button: {
            return new FormButton(caption, form);
        }
        case ControlKind::Picture: {
            auto* view = new PictureView(caption, form);
            paintInkOn(view, paper);
            // Hidden explicitly, so showing the form does not show it; Form1::applyOutcome decides
            // which pictures appear after a match.
            view->hide();
            return view;
        }
    }
    // makeControl uses the widget at once, so a kind added to ControlKind needs a case above.
    return nullptr;
}

}  // namespace

QWidget* makeControl(const Control& c, QWidget* form)
{
    QWidget* widget = makeWidget(c, form);
    widget->setObjectName(
        QString::fromLatin1(c.name.data(), static_cast<qsizetype>(c.name.size())));
    widget->setGeometry(twipsToPixels(c.left, c.top, c.width, c.height));
    widget->setFont(typefaceFont(c.typeface));
    if (*c.accessibleName)
        widget->setAccessibleName(QString::fromUtf8(c.accessibleName));
    // An entry already has its tooltip from makeWidget, with the hint on a second line; setting it
    // again would drop that hint.
    if (*c.toolTip && c.kind != ControlKind::Entry)
        widget->setToolTip(QString::fromUtf8(c.toolTip));
    return widget;
}

}  // namespace tonvella
