// Address logistic data searches as the window makes them: every record (the search dialog's
// "Código" left at 0) and a part of a description (the dialog's "Descrição": the first four
// characters of the first record's).
#include "bench/uConsultas.h"

#include "masterdata/uTEnderecoLogistico.h"

using namespace Qt::StringLiterals;

namespace {
QString parteDaDescricao()
{
    static const QString parte =
        ValorDoBanco(
            u"SELECT SUBSTR(Descricao, 1, 4) FROM TbEnderecoDadosLogistico ORDER BY Codigo LIMIT 1"_s)
            .toString();
    return parte;
}

const TCasoConsulta logisticosTodos(
    "EnderecoLogistico.Lista", [] { return TEnderecoLogistico::Lista(0, {}); },
    [] {
        return TValores{
            {u"pTodos"_s, 1}, {u"pCodigo"_s, 0}, {u"pTodasDescricoes"_s, 1}, {u"pDescricao"_s, u""_s}};
    });

const TCasoConsulta logisticosPelaDescricao(
    "EnderecoLogistico.ListaDescricao",
    [] { return TEnderecoLogistico::Lista(0, TEnderecoLogistico::FiltroDescricao(parteDaDescricao())); },
    [] {
        return TValores{{u"pTodos"_s, 1},
                        {u"pCodigo"_s, 0},
                        {u"pTodasDescricoes"_s, 0},
                        {u"pDescricao"_s, TEnderecoLogistico::FiltroDescricao(parteDaDescricao())}};
    });
} // namespace
