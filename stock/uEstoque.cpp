/*
 * Tells the frame's registry which classes this subsystem has, first the data modules and then the
 * windows. Each is passed as a template argument only, with no object or setting, so
 * RegistrarEstoque keeps no state of its own. A class added to the subsystem needs its header
 * included here and its own line in the function.
 */
#include "stock/uEstoque.h"

#include "frame/uRegistro.h"
#include "stock/uDmDevolucaoMotivo.h"
#include "stock/uDmEntrada.h"
#include "stock/uDmEntradaConferencia.h"
#include "stock/uDmEntradaRelatorio.h"
#include "stock/uDmEntradaSalvar.h"
#include "stock/uDmEntradaStatus.h"
#include "stock/uDmEntradaTipo.h"
#include "stock/uDmEntradaIndicadores.h"
#include "stock/uDmEntradaCheckIn.h"
#include "stock/uDmEntradaTipoConferencia.h"
#include "stock/uDmEstoqueCrossDocking.h"
#include "stock/uDmEstoqueEspera.h"
#include "stock/uDmEstoqueExpedicao.h"
#include "stock/uDmEstoqueProducao.h"
#include "stock/uDmEstoqueReserva.h"
#include "stock/uDmEstoqueSegregado.h"
#include "stock/uDmEstoqueTipo.h"
#include "stock/uDmMovimentacao.h"
#include "stock/uDmReposicao.h"
#include "stock/uDmReposicaoStatus.h"
#include "stock/uDmReposicaoTipo.h"
#include "stock/uDmSegregadoMotivo.h"
#include "stock/uDmReposicaoAcompanhamento.h"
#include "stock/uFrmDevolucaoMotivoCadastrar.h"
#include "stock/uFrmEntradaTipoCadastrar.h"
#include "stock/uFrmSegregadoMotivoCadastrar.h"

void RegistrarEstoque()
{
    TRegistro::DataModule<TdmEstoqueTipo>();
    TRegistro::DataModule<TdmEstoqueProducao>();
    TRegistro::DataModule<TdmEstoqueEspera>();
    TRegistro::DataModule<TdmEstoqueCrossDocking>();
    TRegistro::DataModule<TdmEstoqueSegregado>();
    TRegistro::DataModule<TdmEstoqueExpedicao>();
    TRegistro::DataModule<TdmEstoqueReserva>();
    TRegistro::DataModule<TdmMovimentacao>();
    TRegistro::DataModule<TdmDevolucaoMotivo>();
    // The constructors of TdmSegregadoMotivo, TdmReposicaoTipo and TdmReposicaoStatus take
    // TdmPrincipal::Principal(), so the main data module must exist before they are built.
    TRegistro::DataModule<TdmSegregadoMotivo>();
    TRegistro::DataModule<TdmEntradaStatus>();
    TRegistro::DataModule<TdmEntradaTipo>();
    TRegistro::DataModule<TdmEntradaTipoConferencia>();
    TRegistro::DataModule<TdmEntrada>();
    TRegistro::DataModule<TdmEntradaRelatorio>();
    TRegistro::DataModule<TdmEntradaConferencia>();
    TRegistro::DataModule<TdmEntradaIndicadores>();
    TRegistro::DataModule<TdmEntradaSalvar>();
    TRegistro::DataModule<TdmReposicao>();
    TRegistro::DataModule<TdmReposicaoTipo>();
    TRegistro::DataModule<TdmReposicaoStatus>();
    TRegistro::DataModule<TdmReposicaoAcompanhamento>();
    TRegistro::DataModule<TdmEntradaCheckIn>();

    // These windows load their grids in their constructors, so the queries behind the lists must
    // be usable as soon as one is created.
    TRegistro::Janela<TfrmEntradaTipoCadastrar>();
    TRegistro::Janela<TfrmDevolucaoMotivoCadastrar>();
    TRegistro::Janela<TfrmSegregadoMotivoCadastrar>();
}
