#include "erklaerungen.h"

namespace trevolin {

void ErklaerungZeigen(QWidget*, int, const QString&) {}

}  // namespace trevolin
