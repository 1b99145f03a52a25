// The windows and data modules of the outbound orders, volumes, boxes and loads subsystem, made known to the
// frame in one place.
#pragma once

void RegistrarSaidas();
