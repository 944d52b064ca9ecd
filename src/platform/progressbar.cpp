#include "platform/progressbar.h"

#include "platform/errors.h"

namespace rarizarez {

ProgressBar::ProgressBar(QWidget* parent, const QString& name) : QProgressBar(parent) {
    setObjectName(name);
    QProgressBar::setRange(0, 100);
    QProgressBar::setValue(0);
    setTextVisible(false);
}

void ProgressBar::setRange(int min, int max) {
    if (min >= max)
        raiseError(err::InvalidPropertyValue);
    QProgressBar::setRange(min, max);
}

void ProgressBar::setValue(int value) {
    if (value < minimum() || value > maximum())
        raiseError(err::InvalidPropertyValue);
    QProgressBar::setValue(value);
    // Only this bar is drawn again at once; no other window event runs here.
    repaint();
    Q_EMIT valueSet(value);
}

} // namespace rarizarez
