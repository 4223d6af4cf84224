/*
 * Defines the help entry point with an empty body.
 */
#include "hilfe.h"

namespace trevolin {

void HilfeAnzeigen(int, Hilfedatei, int, int) {}

}  // namespace trevolin
