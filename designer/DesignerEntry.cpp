#include "designer/DesignerEntry.h"

#include "designer/DForm.h"

// The designer is up before the game window goes, so the program always has
// a window open and does not end in between.
void openDesigner()
{
    DForm::open();
}
