/*
 * Sets up the shared reason window for segregation reasons, handing it the caption, function code,
 * field names and the TSegregadoMotivo calls that list, create and delete.
 */
#include "stock/uFrmSegregadoMotivoCadastrar.h"

#include "frame/uFuncao.h"
#include "stock/uTSegregadoMotivo.h"

using namespace Qt::StringLiterals;

TfrmSegregadoMotivoCadastrar::TfrmSegregadoMotivoCadastrar(QWidget* parent)
    : TfrmPadraoMotivo(
          u"Cadastrar Motivo de Segregação"_s, Funcao::CadastroMotivosSegregacao,
          {u"cdSegregadoMotivo"_s, u"nmSegregadoMotivo"_s, [] { return TSegregadoMotivo::Pesquisar({}, {}); },
           [](int pCodigo, const QString& pNome) -> std::unique_ptr<TMotivo> {
               // Code 0 with an empty name asks for a new reason.
               return std::make_unique<TSegregadoMotivo>(pCodigo, pNome);
           },
           [](int pCodigo, THistorico& pHistorico) { TSegregadoMotivo::Excluir(pCodigo, pHistorico); }},
          parent)
{
}
