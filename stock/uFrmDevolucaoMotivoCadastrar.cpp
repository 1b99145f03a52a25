/*
 * Sets up the shared reason window for return reasons: caption, function code, field names and
 * three operations that forward to TDevolucaoMotivo.
 */
#include "stock/uFrmDevolucaoMotivoCadastrar.h"

#include "frame/uFuncao.h"
#include "stock/uTDevolucaoMotivo.h"

using namespace Qt::StringLiterals;

TfrmDevolucaoMotivoCadastrar::TfrmDevolucaoMotivoCadastrar(QWidget* parent)
    : TfrmPadraoMotivo(
          u"Cadastrar Motivo de Devolução"_s, Funcao::CadastroMotivosDevolucao,
          {u"cdDevolucaoMotivo"_s, u"nmDevolucaoMotivo"_s, [] { return TDevolucaoMotivo::Pesquisar({}, {}); },
           [](int pCodigo, const QString& pNome) -> std::unique_ptr<TMotivo> {
               // For a new reason the base passes code 0 and an empty name.
               return std::make_unique<TDevolucaoMotivo>(pCodigo, pNome);
           },
           [](int pCodigo, THistorico& pHistorico) { TDevolucaoMotivo::Excluir(pCodigo, pHistorico); }},
          parent)
{
}
