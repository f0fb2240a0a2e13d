// The form's fonts on a machine whose stand-in face has other metrics than the one the form was
// designed with: shrunk by one factor just far enough that every caption fits, never enlarged.
// The build runs these, with the layout tests, under font configurations that hide faces.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <string>

#include "ui/fonts.h"
#include "ui/form1.h"
#include "ui/form_table.h"

namespace tonvella {
namespace {

double designedPointSize(Typeface typeface)
{
    return typeface == Typeface::FormHeading ? 12 : 8.25;
}

class FontFitTest : public testing::Test {
protected:
    Form1 form;

    const QWidget* widget(const Control& c) const
    {
        return form.findChild<QWidget*>(QString::fromLatin1(std::string(c.name).c_str()));
    }

    // Whether every caption would still fit its box with its font enlarged by this factor: on
    // lines wrapped within the label's width and height; a button's on one line inside its bevel.
    bool captionsFitAt(double factor) const
    {
        for (const Control& c : controls) {
            if (c.kind != ControlKind::Caption && c.kind != ControlKind::Button)
                continue;
            QFont font = widget(c)->font();
            font.setPointSizeF(font.pointSizeF() * factor);
            const QFontMetrics metrics(font);
            const QString text = QString::fromUtf8(c.caption);
            const QSize box = widget(c)->size();
            if (c.kind == ControlKind::Button) {
                if (metrics.horizontalAdvance(text) + 8 > box.width() ||
                    metrics.height() + 4 > box.height())
                    return false;
                continue;
            }
            const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 10000),
                                                      Qt::TextWordWrap | Qt::AlignLeft, text);
            if (needed.width() > box.width() || needed.height() > box.height())
                return false;
        }
        return true;
    }
};

// One factor for every text on the form, the entries' and results' too, and never above 1.
TEST_F(FontFitTest, OneFactorForEveryFontAndNeverLarger)
{
    const double factor = formFont().pointSizeF() / designedPointSize(Typeface::WindowDefault);
    EXPECT_LE(factor, 1.0);
    EXPECT_GT(factor, 0.5);
    for (const Control& c : controls) {
        if (c.kind == ControlKind::Picture)
            continue;
        EXPECT_DOUBLE_EQ(widget(c)->font().pointSizeF(), designedPointSize(c.typeface) * factor)
            << c.name;
    }
    // The application keeps the desktop's font: the popups take it (DesktopFontTest).
    EXPECT_NE(QFontInfo(QApplication::font()).pointSizeF(), QFontInfo(formFont()).pointSizeF());
}

// The fonts shrink only as far as the captions need: 2.5 % larger, some caption would not fit.
TEST_F(FontFitTest, ShrinksNoFurtherThanTheCaptionsNeed)
{
    EXPECT_TRUE(captionsFitAt(1.0));
    if (formFont().pointSizeF() < designedPointSize(Typeface::WindowDefault)) {
        EXPECT_FALSE(captionsFitAt(1.025)) << "shrunk to " << formFont().pointSizeF() << " pt";
    }
}

// The families a font configuration file rejects.
QStringList rejectedFamilies(const QString& file)
{
    QFile config(file);
    EXPECT_TRUE(config.open(QIODevice::ReadOnly)) << file.toStdString();
    QXmlStreamReader xml(&config);
    QStringList families;
    bool rejecting = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.name() == QLatin1String("rejectfont"))
            rejecting = xml.isStartElement();
        else if (rejecting && xml.isStartElement() && xml.name() == QLatin1String("string"))
            families << xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return families;
}

// Under a font configuration that hides faces, none of them is there to stand in, so the fit
// above was really tried with another face.
TEST_F(FontFitTest, HiddenFacesAreNotUsed)
{
    const QString file = qEnvironmentVariable("FONTCONFIG_FILE");
    if (file.isEmpty())
        GTEST_SKIP() << "the machine's own font configuration";
    const QStringList hidden = rejectedFamilies(file);
    EXPECT_TRUE(hidden.contains("Liberation Sans"));
    const QString used = QFontInfo(formFont()).family();
    for (const QString& face : hidden) {
        EXPECT_FALSE(QFontDatabase::hasFamily(face)) << face.toStdString();
        EXPECT_NE(used, face);
    }
    RecordProperty("face", used.toStdString());
    RecordProperty("points", std::to_string(formFont().pointSizeF()));
}

}  // namespace
}  // namespace tonvella
