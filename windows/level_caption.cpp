#include "windows/level_caption.h"

#include <QCoreApplication>

namespace windows {

QString level_caption(int level) {
    //: A level: in the lists of levels, the chart's and the balance's rows, the title strip's large caption.
    return QCoreApplication::translate("windows::Levels", "%1 уровень").arg(level);
}

} // namespace windows
