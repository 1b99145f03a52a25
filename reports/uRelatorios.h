// The windows and data modules of the reports and analyses subsystem, made known to the frame in one place.
#pragma once

void RegistrarRelatorios();
