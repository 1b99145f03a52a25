// Precompiled Qt headers shared by the library.
#pragma once
#include <QtCore/QtCore>
#include <QtSql/QtSql>
