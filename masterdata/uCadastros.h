// The windows and data modules of the warehouse layout and master data (addresses, products, suppliers,
// clients, carriers, routes) subsystem, made known to the frame in one place.
#pragma once

void RegistrarCadastros();
