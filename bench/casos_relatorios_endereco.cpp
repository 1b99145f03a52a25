// The address reports as their windows run them over every sector: stock per address from the
// older stock table (no range, every situation), the picking occupation (all statuses) and the
// picking-use analysis over the longest period ("1 Ano ou mais").
#include "bench/uConsultas.h"

#include "masterdata/uTEndereco.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
const TCasoConsulta enderecoOcupacao(
    "Endereco.GetEnderecoOcupacao", [] { return TEndereco::GetEnderecoOcupacao({}, u"T"_s, {}, {}); },
    [] { return TValores{}; });

const TCasoConsulta enderecamentoPicking(
    "Endereco.ListarEnderecamento", [] { return TEndereco::ListarEnderecamento({}, 0); },
    [] {
        return TValores{{u"pSetor"_s, u"%"_s}};
    });

const TCasoConsulta analiseUsoPicking(
    "Endereco.AnaliseUsoPicking", [] { return TEndereco::AnaliseUsoPicking({}, 12); },
    [] {
        const QDate desde = QDate::currentDate().addDays(-359);
        return TValores{{u"pSetor"_s, u"%"_s}, {u"pDesde"_s, desde}, {u"pDesde2"_s, desde}};
    });
} // namespace
