#pragma once
// A progress bar with the classic Min, Max and Value. Setting Value from code
// only redraws the bar: it runs no handler and processes no other event.

#include <QProgressBar>

namespace rarizarez {

class ProgressBar : public QProgressBar {
    Q_OBJECT
  public:
    ProgressBar(QWidget* parent, const QString& name);

    int min() const { return minimum(); }
    int max() const { return maximum(); }
    // Raises 380 when min is not below max.
    void setRange(int min, int max);
    int value() const { return QProgressBar::value(); }
    // Raises 380 for a value outside Min to Max.
    void setValue(int value);

  Q_SIGNALS:
    // Every value set from code, also one equal to the value shown.
    void valueSet(int value);
};

} // namespace rarizarez
