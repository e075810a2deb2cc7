#include "designer/DesignerEntry.h"

// Placeholder until the designer window lands: the menu entry leaves the game
// window in place.
void openDesigner() {}
