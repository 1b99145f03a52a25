/*
 * Keeps one process-wide connection handle that callers read by copy and replace whole, and
 * rewrites an owner's link rows by deleting them and inserting the marked ones.
 */
#include "frame/data/uModuloDados.h"

using namespace Qt::StringLiterals;

namespace {
TConexao& conexaoDosModulos()
{
    static TConexao conexao;
    return conexao;
}
} // namespace

TConexao ConexaoDosModulos()
{
    return conexaoDosModulos();
}

void DefinirConexaoDosModulos(const TConexao& pConexao)
{
    conexaoDosModulos() = pConexao;
}

void RegravarVinculos(TQuery& pExcluir, TQuery& pInserir, int pDono, const TDataPacket& pPacote,
                      const QString& pCampoCodigo)
{
    // Nothing was loaded, so nothing was changed: deleting would lose every link.
    if (pPacote.FieldCount() == 0)
        return;
    const int ativo = pPacote.IndiceDoCampo(u"Ativo"_s);
    const int codigo = pPacote.IndiceDoCampo(pCampoCodigo);
    // No transaction is opened here, so the caller's transaction decides whether a failing insert
    // also undoes the delete.
    pExcluir.Executar({pDono});
    for (int i = 0; i < pPacote.RecordCount(); ++i) {
        if (pPacote.Value(i, ativo).toInt() == 1)
            pInserir.Executar({pDono, pPacote.Value(i, codigo)});
    }
}
