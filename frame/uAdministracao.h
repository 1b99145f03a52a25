// The frame's own windows and data modules (administration: parameters, users, history,
// workstation), registered like those of every subsystem.
#pragma once

void RegistrarAdministracao();
