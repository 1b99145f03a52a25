// What the inbound report windows ask before a search: the receipt types as their type list
// shows them, and whether a search by product holds enough to run.
#pragma once

#include <QList>
#include <QString>

#include <utility>

class TFiltrosEntrada
{
public:
    // Every receipt type as (code, name), by name.
    static QList<std::pair<int, QString>> TiposPorNome();
    // The code of the type of that name; blank for any other text ("Todos").
    static QString CodigoDoTipo(const QList<std::pair<int, QString>>& pTipos, const QString& pNome);
    // Refuses "Informe os dados para Pesquisa(Produto e/ou Período)!!!" when neither a
    // product code nor a date (a digit in either date text) is given.
    static void ConferirPesquisaPorProduto(const QString& pProduto, const QString& pDataInicial,
                                           const QString& pDataFinal);
};
