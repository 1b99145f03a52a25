// Precompiled headers shared by every target: the standard library's and Qt's headers that most
// units include, the widgets' among them (the windows, grids and generated forms). Compiled once
// per build and included before each unit, so a unit must still include what it uses itself.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QtCore/QtCore>
#include <QtGui/QtGui>
#include <QtSql/QtSql>
#include <QtWidgets/QtWidgets>
