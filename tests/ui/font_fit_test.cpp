// The form's fonts on a machine whose stand-in face has other metrics than the one the form was
// designed with: shrunk by one factor just far enough that every caption fits, never enlarged.
// The build runs these, with the layout tests, under font configurations that hide faces.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <string>

#include "tests/ui/designed_form.h"
#include "tests/ui/drawn_text.h"
#include "ui/form1.h"

namespace tonvella {
namespace {

class FontFitTest : public testing::Test {
protected:
    Form1 form;

    QWidget* widget(const designed::Control& c) const
    {
        return form.findChild<QWidget*>(QString::fromLatin1(c.name));
    }

    // The form's default font, as a caption designed in it shows it.
    QFont defaultFont() const { return form.findChild<QWidget*>(QStringLiteral("Label2"))->font(); }

    // Whether every caption, drawn with its font enlarged by this factor, would still lie inside
    // its box (as the layout tests judge it at the window's own fonts).
    bool captionsFitAt(double factor) const
    {
        bool all = true;
        for (const designed::Control& c : designed::controls) {
            if (c.kind != designed::Kind::Caption && c.kind != designed::Kind::Button)
                continue;
            QWidget* w = widget(c);
            const QFont own = w->font();
            QFont larger = own;
            larger.setPointSizeF(own.pointSizeF() * factor);
            w->setFont(larger);
            all = all && captionFit(w).fits;
            w->setFont(own);
        }
        return all;
    }
};

// The form's default font is the designed 8.25 points times one factor, never above 1; where
// the face the form was laid out for in this family's metrics stands in, nothing shrinks. (That
// every control's font is its designed size times the same factor is a layout test.)
TEST_F(FontFitTest, OneFactorNeverLarger)
{
    const double factor = defaultFont().pointSizeF() / designed::defaultPoints;
    EXPECT_LE(factor, 1.0);
    EXPECT_GT(factor, 0.5);
    const QString face = QFontInfo(defaultFont()).family();
    if (face == "Liberation Sans" || face == "MS Sans Serif") {
        EXPECT_DOUBLE_EQ(factor, 1.0) << face.toStdString();
    }
    // The application keeps the desktop's font: the popups take it (DesktopFontTest).
    EXPECT_NE(QFontInfo(QApplication::font()).pointSizeF(), QFontInfo(defaultFont()).pointSizeF());
}

// The fonts shrink only as far as the captions need: 2.5 % larger, some caption would not fit.
TEST_F(FontFitTest, ShrinksNoFurtherThanTheCaptionsNeed)
{
    form.show();
    EXPECT_TRUE(captionsFitAt(1.0));
    if (defaultFont().pointSizeF() < designed::defaultPoints) {
        EXPECT_FALSE(captionsFitAt(1.025)) << "shrunk to " << defaultFont().pointSizeF() << " pt";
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
    const QString used = QFontInfo(defaultFont()).family();
    for (const QString& face : hidden) {
        EXPECT_FALSE(QFontDatabase::hasFamily(face)) << face.toStdString();
        EXPECT_NE(used, face);
    }
    RecordProperty("face", used.toStdString());
    RecordProperty("points", std::to_string(defaultFont().pointSizeF()));
}

}  // namespace
}  // namespace tonvella
