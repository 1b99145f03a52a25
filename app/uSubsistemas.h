// Registers the windows and data modules of the frame and of every subsystem. The program
// calls it once before creating the data modules and the main window; the tests do too.
#pragma once

void RegistrarSubsistemas();
