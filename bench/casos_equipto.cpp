// Transit equipment searches as the window makes them: every equipment (the export and the
// search dialog with a blank code) and a part of a name (the dialog's "Nome": the first four
// characters of the first equipment's).
#include "bench/uConsultas.h"

#include "masterdata/uTEquiptoTransit.h"

using namespace Qt::StringLiterals;

namespace {
QString parteDoEquipamento()
{
    static const QString parte =
        ValorDoBanco(u"SELECT SUBSTR(NmEquipto, 1, 4) FROM TbEquiptoTransitavel ORDER BY CdEquipto LIMIT 1"_s)
            .toString();
    return parte;
}

const TCasoConsulta equipamentosTodos(
    "EquiptoTransit.Lista", [] { return TEquiptoTransit::Lista(0, {}); },
    [] {
        return TValores{
            {u"pTodos"_s, 1}, {u"pCdEquipto"_s, 0}, {u"pTodosNomes"_s, 1}, {u"pNmEquipto"_s, u""_s}};
    });

const TCasoConsulta equipamentosPeloNome(
    "EquiptoTransit.ListaNome",
    [] { return TEquiptoTransit::Lista(0, TEquiptoTransit::FiltroNome(parteDoEquipamento())); },
    [] {
        return TValores{{u"pTodos"_s, 1},
                        {u"pCdEquipto"_s, 0},
                        {u"pTodosNomes"_s, 0},
                        {u"pNmEquipto"_s, TEquiptoTransit::FiltroNome(parteDoEquipamento())}};
    });
} // namespace
