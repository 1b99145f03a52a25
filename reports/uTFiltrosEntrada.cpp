/*
 * Supplies the receipt types with the lookup from name back to code, and stops a product search
 * that has no criterion at all.
 */
#include "reports/uTFiltrosEntrada.h"

#include "frame/core/uException.h"
#include "frame/data/uDataPacket.h"
#include "frame/uFuncoes.h"
#include "stock/uTEntradaTipo.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QList<std::pair<int, QString>> TFiltrosEntrada::TiposPorNome()
{
    const TDataPacket tipos = TEntradaTipo::ListarTipos();
    QList<std::pair<int, QString>> lista;
    lista.reserve(tipos.RecordCount());
    for (int i = 0; i < tipos.RecordCount(); ++i)
        lista.append({tipos.AsInteger(i, u"cdEntradaTipo"_s), tipos.AsString(i, u"nmEntradaTipo"_s)});
    // Names that differ only in case count as equal and keep the order of the type list.
    std::stable_sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.second, b.second, Qt::CaseInsensitive) < 0;
    });
    return lista;
}

QString TFiltrosEntrada::CodigoDoTipo(const QList<std::pair<int, QString>>& pTipos, const QString& pNome)
{
    // The name must match exactly, case included; of two types with the same name the first wins.
    for (const auto& [codigo, nome] : pTipos)
        if (nome == pNome)
            return QString::number(codigo);
    return {};
}

void TFiltrosEntrada::ConferirPesquisaPorProduto(const QString& pProduto, const QString& pDataInicial,
                                                 const QString& pDataFinal)
{
    // One date alone is enough; whether it is a real date is not checked here.
    if (pProduto.trimmed().isEmpty() && !TemDigito(pDataInicial) && !TemDigito(pDataFinal))
        throw Exception(u"Informe os dados para Pesquisa(Produto e/ou Período)!!!"_s);
}
