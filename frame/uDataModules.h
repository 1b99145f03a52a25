// The data modules of the program, created once at start-up in a fixed order (the main
// data module first: every other module's queries use its connections) and freed at the end.
#pragma once

// False when the database could not be opened: the connection message was shown and the
// program must end.
bool CriarDataModules();
void DestruirDataModules();
