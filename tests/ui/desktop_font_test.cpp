// Menus, tooltips and the message box in the desktop's font and size, as a bare Qt window gets
// them from the platform theme, while the form's own controls keep their designed font. Run on
// a desktop's theme (e2e/desktop_font.sh: GTK with a 14-point font), TONVELLA_EXPECTED_POINTS
// says the size that theme gives, so that the check is known to run against it.
#include <gtest/gtest.h>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformtheme.h>
#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QToolTip>
#include <string>
#include <utility>

#include "tests/ui/form_fixture.h"

namespace tonvella {
namespace {

// The font Qt gives a bare application's widgets of this kind: the theme's own for the kind,
// else its system font, else Qt's default.
QFont themeFont(QPlatformTheme::Font kind)
{
    const QPlatformTheme* theme = QGuiApplicationPrivate::platformTheme();
    const QFont* font = theme ? theme->font(kind) : nullptr;
    if (font == nullptr && theme)
        font = theme->font(QPlatformTheme::SystemFont);
    return font ? *font : QFont();
}

// The face and size the widget really draws with, against those of the theme's font.
void expectFont(const QWidget* widget, QPlatformTheme::Font kind, const char* what)
{
    ASSERT_NE(widget, nullptr) << what;
    const QFontInfo shown(widget->font());
    const QFontInfo expected(themeFont(kind));
    EXPECT_EQ(shown.family().toStdString(), expected.family().toStdString()) << what;
    EXPECT_DOUBLE_EQ(shown.pointSizeF(), expected.pointSizeF()) << what;
    // The face drawn at whole pixels: 14 points at 96 dots per inch are 19 pixels, 14.25 points.
    if (qEnvironmentVariableIsSet("TONVELLA_EXPECTED_POINTS")) {
        EXPECT_NEAR(shown.pointSizeF(), qEnvironmentVariable("TONVELLA_EXPECTED_POINTS").toDouble(),
                    0.5)
            << what;
    }
    testing::Test::RecordProperty(
        what, shown.family().toStdString() + " " + std::to_string(shown.pointSizeF()) + " pt");
}

using DesktopFontTest = FormFixture;

TEST_F(DesktopFontTest, MenusTakeTheDesktopsFont)
{
    compute();
    for (const auto& [name, what] : {std::pair{"Label3", "result menu"}, {"Text1", "entry menu"}}) {
        QMenu* menu = openMenu(name);
        expectFont(menu, QPlatformTheme::MenuFont, what);
        if (menu)
            menu->close();
    }
}

TEST_F(DesktopFontTest, TooltipsTakeTheDesktopsFont)
{
    QWidget* entry = control("Text1");
    QToolTip::showText(entry->mapToGlobal(entry->rect().center()), entry->toolTip(), entry);
    QWidget* tip = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->inherits("QTipLabel") && window->isVisible())
            tip = window;
    expectFont(tip, QPlatformTheme::TipLabelFont, "tooltip");
    QToolTip::hideText();
}

TEST_F(DesktopFontTest, TheMessageBoxTakesTheDesktopsFont)
{
    QWidget* shown = nullptr;
    QFont font;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        shown = box;
        if (box) {
            font = box->font();
            box->accept();
        }
    });
    showMessage(&form, "Hai dimenticato di scrivere la RL!!");
    ASSERT_NE(shown, nullptr);
    QWidget probe;
    probe.setFont(font);
    expectFont(&probe, QPlatformTheme::MessageBoxFont, "message box");
}

}  // namespace
}  // namespace tonvella
