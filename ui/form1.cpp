#include "ui/form1.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <limits>
#include <string_view>

#include "core/calculate.h"
#include "core/network_details.h"
#include "ui/fonts.h"
#include "ui/form_table.h"
#include "ui/pictures.h"
#include "ui/result_details.h"
#include "ui/twips.h"

namespace tonvella {

namespace {

QColor toColor(Rgb c)
{
    return QColor(c.red, c.green, c.blue);
}

void setBackground(QWidget* widget, Rgb colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, toColor(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QFont faceFont(Face face)
{
    switch (face) {
        case Face::Bold:
            return formFont(true);
        case Face::Heading:
            return formFont(true, 12);
        case Face::Default:
            break;
    }
    return formFont();
}

void makeControl(const Control& c, QWidget* form)
{
    const QString caption = QString::fromUtf8(c.caption);
    QWidget* widget = nullptr;
    switch (c.kind) {
        case Kind::Caption: {
            auto* label = new QLabel(caption, form);
            label->setWordWrap(true);
            label->setAlignment((c.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
            setBackground(label, form1.background);
            widget = label;
            break;
        }
        case Kind::Result: {
            auto* label = new QLabel(form);
            label->setFrameShape(QFrame::Box);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label->setMargin(1);
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
            label->setFocusPolicy(Qt::NoFocus);
            setBackground(label, resultBackground);
            widget = label;
            break;
        }
        case Kind::Entry: {
            auto* entry = new QLineEdit(form);
            entry->setAlignment(Qt::AlignRight);
            entry->setMaxLength(std::numeric_limits<int>::max());
            widget = entry;
            break;
        }
        case Kind::Button: {
            auto* button = new QPushButton(caption, form);
            button->setAutoDefault(false);
            button->setDefault(false);
            widget = button;
            break;
        }
        case Kind::Picture: {
            auto* view = new PictureView(caption, form);
            setBackground(view, resultBackground);
            view->hide();
            widget = view;
            break;
        }
    }
    widget->setObjectName(QString::fromLatin1(c.name));
    widget->setGeometry(twipsToPixels(c.left, c.top, c.width, c.height));
    widget->setFont(faceFont(c.face));
    if (*c.accessibleName)
        widget->setAccessibleName(QString::fromUtf8(c.accessibleName));
}

template <typename T = QWidget>
T* child(const QWidget* form, const char* name)
{
    return form->findChild<T*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

QIcon formIcon()
{
    QIcon icon;
    icon.addPixmap(readEmbedded(QStringLiteral(":/icon16.png")));
    icon.addPixmap(readEmbedded(QStringLiteral(":/icon32.png")));
    return icon;
}

}  // namespace

Form1::Form1(MessageSink showMessage, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      showMessage_(std::move(showMessage))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(form1.caption));
    setWindowIcon(formIcon());
    setBackground(this, form1.background);
    setFixedSize(twipsToPixels(form1.clientWidth), twipsToPixels(form1.clientHeight));
    move(twipsToPixels(form1.left), twipsToPixels(form1.top));

    for (const Control& c : controls)
        makeControl(c, this);

    for (std::size_t i = 0; i < entries_.size(); ++i)
        entries_[i] = child<QLineEdit>(this, entryNames[i]);
    for (std::size_t i = 0; i < results_.size(); ++i)
        results_[i] = child<QLabel>(this, resultNames[i]);
    for (std::size_t i = 0; i < 2; ++i) {
        generatorSide_[i] = child(this, generatorSidePictures[i]);
        loadSide_[i] = child(this, loadSidePictures[i]);
    }

    setResultToolTips(std::nullopt);

    QWidget* previous = nullptr;
    for (const char* name : focusOrder) {
        QWidget* widget = child(this, name);
        previous ? setTabOrder(previous, widget) : widget->setFocus();
        previous = widget;
    }

    connect(child<QPushButton>(this, "Command1"), &QPushButton::clicked, this,
            &Form1::calculateClicked);
    connect(child<QPushButton>(this, "Command2"), &QPushButton::clicked, this, &Form1::clearForm);
    connect(child<QPushButton>(this, "Command3"), &QPushButton::clicked, this, &QWidget::close);
}

void Form1::calculateClicked()
{
    const auto view = [](const QByteArray& utf8) {
        return std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    };
    // Results are written with the user's decimal separator; the entries always take a point.
    const QByteArray separator = QLocale().decimalPoint().toUtf8();
    const QByteArray f = entries_[0]->text().toUtf8();
    const QByteArray rl = entries_[1]->text().toUtf8();
    const QByteArray rs = entries_[2]->text().toUtf8();
    applyOutcome(calculate(view(f), view(rl), view(rs), view(separator)));
}

void Form1::applyOutcome(const Outcome& outcome)
{
    if (outcome.kind == OutcomeKind::Matched) {
        const bool generatorSide = outcome.diagram == DiagramPair::GeneratorSide;
        for (QWidget* picture : generatorSide_)
            picture->setVisible(generatorSide);
        for (QWidget* picture : loadSide_)
            picture->setVisible(!generatorSide);
    }
    if (outcome.kind != OutcomeKind::Rejected)
        for (std::size_t i = 0; i < results_.size(); ++i)
            results_[i]->setText(QString::fromStdString(outcome.results[i]));
    const QByteArray f = entries_[0]->text().toUtf8();
    const QByteArray rl = entries_[1]->text().toUtf8();
    const QByteArray rs = entries_[2]->text().toUtf8();
    setResultToolTips(outcome.kind == OutcomeKind::Matched
                          ? networkDetails(f.toStdString(), rl.toStdString(), rs.toStdString())
                          : std::nullopt);
    if (!outcome.message.empty())
        showMessage_(this, QString::fromStdString(outcome.message));
}

void Form1::setResultToolTips(const std::optional<NetworkDetails>& details)
{
    for (std::size_t i = 0; i < results_.size(); ++i)
        results_[i]->setToolTip(resultToolTip(details, static_cast<int>(i), QLocale()));
}

void Form1::clearForm()
{
    for (QLineEdit* entry : entries_)
        entry->clear();
    for (QLabel* result : results_)
        result->clear();
    setResultToolTips(std::nullopt);
}

}  // namespace tonvella
