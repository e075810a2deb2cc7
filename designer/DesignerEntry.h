#pragma once

// Shows the level designer window (File > Level Designer of the game window).
void openDesigner();
