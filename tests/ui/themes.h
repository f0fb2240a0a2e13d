#pragma once

// The desktop themes the window tests run under, and the contrast its pixels are judged by.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <ostream>

namespace tonvella {

// Relative luminance and contrast ratio as the accessibility guidelines (WCAG 2) define them.
inline double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double luminance(QRgb c)
{
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

inline double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The style's own light palette.
inline QPalette lightPalette()
{
    return QApplication::style()->standardPalette();
}

// The dark palette many desktops use with Qt's Fusion style.
inline QPalette darkPalette()
{
    const QColor window(0x35, 0x35, 0x35), base(0x2a, 0x2a, 0x2a), light(Qt::white);
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, light);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, light);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, light);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, light);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Link, QColor(0x2a, 0x82, 0xda));
    return p;
}

// The style's light palette with buttons of a lime green, #80c000: its lightness is 0.38, as a dark
// colour's is, yet white on it reaches only 2.2:1 and black 9.5:1. A light window with a face that
// a rule of lightness calls dark.
inline QPalette lightWithGreenButtonsPalette()
{
    QPalette p = lightPalette();
    p.setColor(QPalette::Button, QColor(0x80, 0xc0, 0x00));
    p.setColor(QPalette::ButtonText, Qt::black);
    return p;
}

// A row of a table of themes.
struct Theme {
    const char* name;
    QPalette (*palette)();
    friend void PrintTo(const Theme& t, std::ostream* os) { *os << t.name; }
};

// A theme's palette, in place for the application from construction (before a window is built,
// as a desktop's theme is) and given back afterwards.
class ThemedPalette {
public:
    explicit ThemedPalette(const QPalette& palette) : saved_(QApplication::palette())
    {
        QApplication::setPalette(palette);
    }
    ~ThemedPalette() { QApplication::setPalette(saved_); }
    ThemedPalette(const ThemedPalette&) = delete;
    ThemedPalette& operator=(const ThemedPalette&) = delete;
    ThemedPalette(ThemedPalette&&) = delete;
    ThemedPalette& operator=(ThemedPalette&&) = delete;

private:
    QPalette saved_;
};

}  // namespace tonvella
