#include "stock/uEstoque.h"

#include "frame/uRegistro.h"
#include "stock/uDmDevolucaoMotivo.h"
#include "stock/uDmEntrada.h"
#include "stock/uDmEntradaRelatorio.h"
#include "stock/uDmEntradaStatus.h"
#include "stock/uDmEntradaTipo.h"
#include "stock/uDmEntradaIndicadores.h"
#include "stock/uDmEntradaTipoConferencia.h"
#include "stock/uDmEstoqueCrossDocking.h"
#include "stock/uDmEstoqueEspera.h"
#include "stock/uDmEstoqueExpedicao.h"
#include "stock/uDmEstoqueProducao.h"
#include "stock/uDmEstoqueReserva.h"
#include "stock/uDmEstoqueSegregado.h"
#include "stock/uDmEstoqueTipo.h"
#include "stock/uDmMovimentacao.h"
#include "stock/uDmSegregadoMotivo.h"
#include "stock/uFrmDevolucaoMotivoCadastrar.h"
#include "stock/uFrmEntradaTipoCadastrar.h"
#include "stock/uFrmSegregadoMotivoCadastrar.h"

using namespace Qt::StringLiterals;

void RegistrarEstoque()
{
    // Each window and data module of this folder is registered here, e.g.
    // TRegistro::DataModule<TdmExemplo>(u"TdmExemplo"_s) and
    // TRegistro::Janela<TfrmExemplo>(u"TfrmExemplo"_s).
    TRegistro::DataModule<TdmEstoqueTipo>(u"TdmEstoqueTipo"_s);
    TRegistro::DataModule<TdmEstoqueProducao>(u"TdmEstoqueProducao"_s);
    TRegistro::DataModule<TdmEstoqueEspera>(u"TdmEstoqueEspera"_s);
    TRegistro::DataModule<TdmEstoqueCrossDocking>(u"TdmEstoqueCrossDocking"_s);
    TRegistro::DataModule<TdmEstoqueSegregado>(u"TdmEstoqueSegregado"_s);
    TRegistro::DataModule<TdmEstoqueExpedicao>(u"TdmEstoqueExpedicao"_s);
    TRegistro::DataModule<TdmEstoqueReserva>(u"TdmEstoqueReserva"_s);
    TRegistro::DataModule<TdmMovimentacao>(u"TdmMovimentacao"_s);
    TRegistro::DataModule<TdmDevolucaoMotivo>(u"TdmDevolucaoMotivo"_s);
    TRegistro::DataModule<TdmSegregadoMotivo>(u"TdmSegregadoMotivo"_s);
    TRegistro::DataModule<TdmEntradaStatus>(u"TdmEntradaStatus"_s);
    TRegistro::DataModule<TdmEntradaTipo>(u"TdmEntradaTipo"_s);
    TRegistro::DataModule<TdmEntradaTipoConferencia>(u"TdmEntradaTipoConferencia"_s);
    TRegistro::DataModule<TdmEntrada>(u"TdmEntrada"_s);
    TRegistro::DataModule<TdmEntradaRelatorio>(u"TdmEntradaRelatorio"_s);
    TRegistro::DataModule<TdmEntradaIndicadores>(u"TdmEntradaIndicadores"_s);

    TRegistro::Janela<TfrmEntradaTipoCadastrar>(u"TfrmEntradaTipoCadastrar"_s);
    TRegistro::Janela<TfrmDevolucaoMotivoCadastrar>(u"TfrmDevolucaoMotivoCadastrar"_s);
    TRegistro::Janela<TfrmSegregadoMotivoCadastrar>(u"TfrmSegregadoMotivoCadastrar"_s);
}
