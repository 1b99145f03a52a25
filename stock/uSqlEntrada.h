// Pieces shared by the SQL of the receipt data modules.
#pragma once

#include "frame/uDmPrincipal.h"
#include "stock/uSqlEstoque.h"

#include <QString>
#include <QVariantList>

namespace sqlentrada {

// One code filter appended to a WHERE clause: nothing for "%", equality for a plain whole
// number (which the indexes serve), LIKE on the code's text otherwise (a pattern typed by the
// user). The value joins pValores in the order of the markers.
inline void FiltrarCodigo(QString& pSql, QVariantList& pValores, const QString& pColuna,
                          const QString& pValor, const QString& pMarcador)
{
    if (pValor == QStringLiteral("%"))
        return;
    if (sqlestoque::ProdutoExato(pValor)) {
        pSql += QStringLiteral(" AND ") + pColuna + QStringLiteral(" = :") + pMarcador;
        pValores << pValor.toLongLong();
    } else {
        pSql += QStringLiteral(" AND ") + TdmPrincipal::Principal().Dialeto().ComoTexto(pColuna) +
                QStringLiteral(" LIKE :") + pMarcador;
        pValores << pValor;
    }
}

} // namespace sqlentrada
