// Rows the print containers read themselves: the address occupation (every address, and
// one sector) and the stock without a storage address.
#include "bench/uConsultas.h"

#include "reports/uTImpressaoEstoque.h"

using namespace Qt::StringLiterals;

namespace {
int primeiroSetor()
{
    static const int setor =
        ValorDoBanco(u"SELECT MIN(CdEnderecoSetor) FROM TbEndereco WHERE CdEnderecoSetor > 0"_s).toInt();
    return setor;
}

// The printout reads the occupation window's statement: its only parameters are the sectors
// asked for, one marker each.
const TCasoConsulta ocupacao(
    "ImpressaoEstoque.OcupacaoEnderecos", [] { return TImpressaoEstoque::OcupacaoEnderecos(); },
    [] { return TValores{}; });

const TCasoConsulta ocupacaoSetor(
    "ImpressaoEstoque.OcupacaoEnderecosSetor",
    [] { return TImpressaoEstoque::OcupacaoEnderecos({primeiroSetor()}); },
    [] {
        return TValores{{u"pSetor0"_s, primeiroSetor()}};
    });

const TCasoConsulta semEndereco(
    "ImpressaoEstoque.EstoqueSemEndereco", [] { return TImpressaoEstoque::EstoqueSemEndereco(); },
    [] { return TValores{}; });
} // namespace
