// The user guide (docs/guide.md, compiled into the program with its pictures), shown in
// a window of its own that stays open beside the calculator.
#pragma once

#include <QDialog>

class QTextBrowser;

class Guide : public QDialog {
    Q_OBJECT
public:
    explicit Guide(QWidget* parent = nullptr);

    // Opens the guide, or brings the open one to the front.
    static Guide* Open(QWidget* parent);

    QTextBrowser* Browser() const { return browser_; }

private:
    void FitPictures(int width);

    QTextBrowser* browser_ = nullptr;
};
