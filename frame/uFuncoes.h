// Utility routines shared by the whole program.
#pragma once

#include <QString>

// The program version, e.g. "3.0.29.11".
QString Versao();
// This workstation's name.
QString NomeDoComputador();
