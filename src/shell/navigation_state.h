#pragma once

#include <QString>

// The menu's process-wide state, held as text the way the rest of the
// program compares it: the id of the entry or tool button last highlighted
// by a hover ("0" for none), and the open level ("1" to "4").
QString& HoverItem();
QString& OpenLevel();
