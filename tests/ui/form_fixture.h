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
