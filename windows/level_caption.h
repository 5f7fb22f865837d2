// A level as every window names it ("2 уровень"): one text, translated once.
#pragma once

#include <QString>

namespace windows {

QString level_caption(int level);

} // namespace windows
