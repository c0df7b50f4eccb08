// Fixture for driving the real main window headless: a temporary working folder (the
// settings file lands there, never in the user's folder), a recorder in place of the
// message boxes, and the window loaded as the start-up routine loads it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "model/CalcState.h"
#include "ui/main/ZarurEvori.h"
#include "ui/common/Dialogs.h"

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApp();
        ASSERT_TRUE(tmp_.isValid());
        oldDir_ = QDir::currentPath();
        QDir::setCurrent(tmp_.path());
        ResetState();
        previous_ = Dialogs::SetMessageFunction([this](const QString& text) {
            messages.push_back(text.toStdString());
        });
        window = std::make_unique<ZarurEvori>();
        window->writeIni = [this] { ++recalculations; };
        // A modal window nobody closes would hang the run: one still open at two
        // successive checks, two seconds apart, fails the test and is closed.
        watchdog_.setInterval(2000);
        QObject::connect(&watchdog_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal == lastModal_) {
                ADD_FAILURE() << "unexpected modal window " << modal->objectName().toStdString();
                modal->close();
            }
            lastModal_ = modal;
        });
        watchdog_.start();
    }

    void TearDown() override
    {
        watchdog_.stop();
        window.reset();
        Dialogs::SetMessageFunction(previous_);
        QDir::setCurrent(oldDir_);
    }

    void Load()
    {
        window->Form_Load();
        window->Form_Activate();  // the first activation after start-up
    }

    template <class T>
    T* Find(const char* name)
    {
        T* w = window->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    std::string Text(const char* name) { return Find<QLineEdit>(name)->text().toStdString(); }
    std::string Caption(const char* name) { return Find<QLabel>(name)->text().toStdString(); }

    std::unique_ptr<ZarurEvori> window;
    std::vector<std::string> messages;
    int recalculations = 0;  // level-2 runs, counted at their settings write

private:
    QTimer watchdog_;
    QPointer<QWidget> lastModal_;
    QTemporaryDir tmp_;
    QString oldDir_;
    Dialogs::MessageFn previous_;
};
