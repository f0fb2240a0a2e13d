#pragma once

// A shown window whose messages go to a recorder instead of a modal box, driven as a user drives
// it: typing into the entries and clicking the buttons.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <array>
#include <vector>

#include "ui/form1.h"

namespace tonvella {

using Texts3 = std::array<QString, 3>;
using Texts4 = std::array<QString, 4>;

// The design most window tests start from, f 1 MHz, RL 10 Ω, Rs 50 Ω, and its four results as the
// C locale writes them.
inline const Texts3 exampleEntries{"1", "10", "50"};
inline const Texts4 exampleResults{"318.31E-02", "636.62E+01", "397.89E-02", "795.77E+01"};

class FormFixture : public testing::Test {
protected:
    std::vector<QString> messages;
    Form1 form{[this](QWidget*, const QString& text) { messages.push_back(text); }};

    void SetUp() override
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    template <typename T = QWidget>
    T* control(const char* name) const
    {
        return form.findChild<T*>(QString::fromLatin1(name));
    }

    // Replaces an entry's text by typing, as a user does.
    void type(const char* entry, const QString& text)
    {
        QLineEdit* box = control<QLineEdit>(entry);
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
    }

    void click(const char* button) { QTest::mouseClick(control(button), Qt::LeftButton); }

    // Types f, RL and Rs into Text1 to Text3.
    void typeAll(const Texts3& texts)
    {
        type("Text1", texts[0]);
        type("Text2", texts[1]);
        type("Text3", texts[2]);
    }

    // Types f, RL and Rs and clicks Calcola.
    void compute(const Texts3& texts = exampleEntries)
    {
        typeAll(texts);
        click("Command1");
    }

    Texts3 entries() const
    {
        return {control<QLineEdit>("Text1")->text(), control<QLineEdit>("Text2")->text(),
                control<QLineEdit>("Text3")->text()};
    }

    Texts4 results() const
    {
        return {control<QLabel>("Label3")->text(), control<QLabel>("Label4")->text(),
                control<QLabel>("Label11")->text(), control<QLabel>("Label12")->text()};
    }

    // Which pictures are shown, as their numbers: "12", "34" or "".
    QString pictures() const
    {
        QString shown;
        for (const char* name : {"Image1", "Image2", "Image3", "Image4"})
            if (control(name)->isVisible())
                shown += name[5];
        return shown;
    }
};

}  // namespace tonvella
