#include "feldbuttons.h"

namespace trevolin {

void FeldButtonClick(QWidget*, Maschine&, const QString&) {}

}  // namespace trevolin
