// The search and report harness: each case is one call of the system as a window makes it
// (business method -> data packet -> client dataset), measured beside the same statement run
// through the bare client library (the SQLite C library, libpq) with the same values.
//
// The statement is not written twice: the harness runs the business call once with the
// command log at DEBUG and takes the last SELECT the call sent; the case names the values
// of its parameters by marker name (compared without case). A case is a few lines in a
// bench/casos_*.cpp file:
//
//     const TCasoConsulta usuarios(
//         "Usuario.Pesquisar", [] { return TUsuario::Pesquisar({}, {}); },
//         [] { return TValores{{u"pCdUsuario"_s, u"%"_s}, {u"pNmUsuario"_s, u"%"_s}}; });
//
// The call runs as it is on every iteration: anything it needs (a key to look for) is read
// once beforehand, for instance into a static value, with ValorDoBanco.
#pragma once

#include "frame/data/uDataPacket.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <utility>
#include <vector>

using TValores = std::vector<std::pair<QString, QVariant>>;

// What a case is held to beside its bare statement: a search or a report at most 1.3 times
// its statement plus 3 ms; a window's whole load (several statements, the last SELECT being
// its largest) at most twice its largest statement.
enum class TLimiteCaso
{
    Consulta,
    CargaDeJanela
};

struct TCasoConsulta
{
    // Registers the case; the values are asked for once, after the data modules exist.
    TCasoConsulta(const char* nome, std::function<TDataPacket()> chamada, std::function<TValores()> valores,
                  TLimiteCaso limite = TLimiteCaso::Consulta);
};

// The value of one column of the first row of a statement on the database being measured
// (for cases that search for a key that exists: an order, a load, a product).
QVariant ValorDoBanco(const QString& sql);
