#include "stock/uTEntrada.h"

using namespace Qt::StringLiterals;

TEntrada::TEntrada() = default;

TEntrada::~TEntrada() = default;
