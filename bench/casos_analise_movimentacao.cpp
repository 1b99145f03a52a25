// The in/out movement analysis as the user meets it: the window's search over the year of the
// middle receipt, every filter off and for the sector with the most products, loaded into the
// window's grid; and the sector's search through the receipt class alone (the year's
// unfiltered one is measured with the other receipt reports).
#include "bench/uConsultas.h"

#include "frame/data/uClientDataSet.h"
#include "reports/uFrmAnaliseMovimentacaoEntrSaida.h"
#include "stock/uTEntrada.h"

#include <QDate>
#include <QLineEdit>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace {
int anoDoMeio()
{
    static const int ano =
        ValorDoBanco(u"SELECT dtEntrada FROM tbEntrada WHERE cdEntrada >= (SELECT (MIN(cdEntrada) + "
                     u"MAX(cdEntrada)) / 2 FROM tbEntrada) ORDER BY cdEntrada LIMIT 1"_s)
            .toString()
            .left(4)
            .toInt();
    return ano;
}

int setorComMaisProdutos()
{
    static const int setor =
        ValorDoBanco(u"SELECT cdEnderecoSetor FROM vwProduto WHERE cdEnderecoSetor IS NOT NULL "
                     u"GROUP BY cdEnderecoSetor ORDER BY COUNT(*) DESC, cdEnderecoSetor LIMIT 1"_s)
            .toInt();
    return setor;
}

TValores valoresDoAno()
{
    const QDate inicio(anoDoMeio(), 1, 1);
    const QString de = inicio.toString(u"yyyy-MM-dd"_s);
    const QString ate = inicio.addYears(1).toString(u"yyyy-MM-dd"_s);
    return TValores{
        {u"pInicioEntrada"_s, de}, {u"pFimEntrada"_s, ate}, {u"pInicioSaida"_s, de}, {u"pFimSaida"_s, ate}};
}

TValores valoresDoSetor()
{
    TValores v = valoresDoAno();
    v.emplace_back(u"pCdEnderecoSetor"_s, setorComMaisProdutos());
    return v;
}

// The window, made once; it lives until the program ends.
TFrmAnaliseMovimentacaoEntrSaida& janela()
{
    static auto* j = new TFrmAnaliseMovimentacaoEntrSaida();
    return *j;
}

// The window's search on the year, with the sector's code typed (empty: every sector).
TDataPacket pesquisar(const QString& pSetor)
{
    janela().findChild<QSpinBox*>(u"spnAnoBase"_s)->setValue(anoDoMeio());
    janela().findChild<QLineEdit*>(u"edtCodigoSetor"_s)->setText(pSetor);
    janela().Pesquisar();
    return janela().Analise().Data();
}

const TCasoConsulta janelaAno(
    "AnaliseMovimentacao.JanelaAno", [] { return pesquisar({}); }, valoresDoAno);

const TCasoConsulta janelaSetor(
    "AnaliseMovimentacao.JanelaSetor", [] { return pesquisar(QString::number(setorComMaisProdutos())); },
    valoresDoSetor);

const TCasoConsulta setorAno(
    "Entrada.AnaliseMovimentacaoEntrSaidaSetor",
    [] { return TEntrada::AnaliseMovimentacaoEntrSaida(anoDoMeio(), 0, setorComMaisProdutos(), 0); },
    valoresDoSetor);
} // namespace
