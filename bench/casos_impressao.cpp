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

TValores valoresOcupacao(const QString& setores)
{
    return {{u"pSetores1"_s, setores},   {u"pSetores2"_s, setores}, {u"pInicial1"_s, QString()},
            {u"pInicial2"_s, QString()}, {u"pFinal1"_s, QString()}, {u"pFinal2"_s, QString()},
            {u"pSituacao1"_s, u"T"_s},   {u"pSituacao2"_s, u"T"_s}, {u"pSituacao3"_s, u"T"_s}};
}

const TCasoConsulta ocupacao(
    "ImpressaoEstoque.OcupacaoEnderecos", [] { return TImpressaoEstoque::OcupacaoEnderecos(); },
    [] { return valoresOcupacao({}); });

const TCasoConsulta ocupacaoSetor(
    "ImpressaoEstoque.OcupacaoEnderecosSetor",
    [] { return TImpressaoEstoque::OcupacaoEnderecos({primeiroSetor()}); },
    [] { return valoresOcupacao(QString::number(primeiroSetor())); });

const TCasoConsulta semEndereco(
    "ImpressaoEstoque.EstoqueSemEndereco", [] { return TImpressaoEstoque::EstoqueSemEndereco(); },
    [] { return TValores{}; });
} // namespace
