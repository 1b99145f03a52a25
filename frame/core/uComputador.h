// What the operating system tells of this workstation.
#pragma once

#include <QString>

// This workstation's name.
QString NomeDoComputador();
