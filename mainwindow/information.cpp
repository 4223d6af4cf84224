#include "information.h"

namespace trevolin {

void InformationZeigen(QWidget*, int) {}
void DruckereinstellungZeigen(QWidget*, int) {}

}  // namespace trevolin
